/*
 * Converts between a serialised array of bundle records and a map keyed by bundle name. Reading
 * decodes the array against one fixed class description, turns each object into a record and
 * leaves it to the constructor to reject duplicates. Writing uses the same description, so both
 * directions agree on the layout.
 */
#include "assets/bundle_file_info.h"

#include <stdexcept>

#include "base/nrbf.h"

namespace Halcyra {
namespace {

// The order here fixes the member indices: ToData reads 0, 1 and 2 as name, size and md5, and
// Write fills them in that order, so all three must change together.
const base::nrbf::ClassSpec& DataClass() {
  static const base::nrbf::ClassSpec spec{BundleFileInfo::kDataTypeName,
                                          {{"bundleName", base::nrbf::MemberKind::String},
                                           {"size", base::nrbf::MemberKind::Int32},
                                           {"md5", base::nrbf::MemberKind::String}}};
  return spec;
}

BundleFileInfo::Data ToData(const base::nrbf::ClassObject& object) {
  const auto* name = std::get_if<std::string>(&object.members[0]);
  if (name == nullptr) throw base::nrbf::FormatError("a bundle file record has no bundle name");
  const auto* md5 = std::get_if<std::string>(&object.members[2]);
  // A null md5 is accepted as an empty string, whereas a null name fails the read.
  return {*name, std::get<int32_t>(object.members[1]), md5 != nullptr ? *md5 : std::string()};
}

}  // namespace

BundleFileInfo::BundleFileInfo(const std::vector<Data>& records) {
  for (const Data& record : records) {
    // emplace leaves an existing entry alone and reports false, which is how a repeated name is
    // noticed.
    if (!records_.emplace(record.bundleName, record).second) {
      throw std::invalid_argument("bundle \"" + record.bundleName + "\" is listed twice");
    }
  }
}

BundleFileInfo BundleFileInfo::Read(std::span<const uint8_t> bytes) {
  std::vector<Data> records;
  for (const auto& element : base::nrbf::ReadClassArray(bytes, DataClass())) {
    if (!element) throw base::nrbf::FormatError("a bundle file record is null");
    records.push_back(ToData(*element));
  }
  return BundleFileInfo(records);
}

base::Bytes BundleFileInfo::Write(const std::vector<Data>& records) {
  std::vector<base::nrbf::ClassObject> objects;
  objects.reserve(records.size());
  for (const Data& record : records) objects.push_back({{record.bundleName, record.size, record.md5}});
  return base::nrbf::WriteClassArray(DataClass(), kLibraryName, objects);
}

const BundleFileInfo::Data* BundleFileInfo::Find(const std::string& bundleName) const {
  auto found = records_.find(bundleName);
  return found == records_.end() ? nullptr : &found->second;
}

}  // namespace Halcyra

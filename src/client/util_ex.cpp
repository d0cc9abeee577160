/*
 * Gives scripts an MD5 of text and whole-file text reading and writing, and registers the four
 * functions with the Lua class registry while the program's static objects are being initialised.
 * Text handed in or read from a file goes through the same UTF-8 to UTF-16 and back conversion, so
 * the digest, the text read and the text written share one form.
 */
#include "client/util_ex.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/atomic_file.h"
#include "base/md5.h"
#include "base/utf16.h"
#include "engine/core/application.h"
#include "luabind/class_registry.h"

namespace Vesk::OldPrjAdapter {

namespace {

std::string AsPlatformText(std::string_view bytes) { return base::Utf16ToUtf8(base::Utf8ToUtf16(bytes)); }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string UtilEx::md5Data(std::string_view text) { return base::Md5Hex(AsPlatformText(text)); }

// A missing file is told apart from an unreadable one before opening: the first gives an empty
// text, the second throws.
std::string UtilEx::readText(const std::string& filepath) {
  if (!std::filesystem::exists(filepath)) return std::string();
  std::ifstream in(filepath, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "readText: cannot open " + filepath);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::system_error(errno, std::generic_category(), "readText: cannot read " + filepath);
  std::string_view content(bytes);
  // The mark goes before the conversion, and only one at the very start: bytes EF BB BF 41 give
  // "A".
  if (content.starts_with(kUtf8Mark)) content.remove_prefix(kUtf8Mark.size());
  return AsPlatformText(content);
}

std::string UtilEx::getDataPath() { return engine::Application::persistentDataPath() + "/"; }

bool UtilEx::writeText(const std::string& filepath, std::string_view text) {
  std::filesystem::path target(filepath);
  // A bare name such as "a.txt" has no parent path, so there is no folder to make.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  base::WriteFileAtomically(target, AsPlatformText(text));
  return true;
}

namespace {

void RegisterUtilEx(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.OldPrjAdapter.UtilEx")
      .Function("md5Data", [](const std::string& text) { return UtilEx::md5Data(text); })
      .Function("readText", &UtilEx::readText)
      .Function("getDataPath", &UtilEx::getDataPath)
      .Function("writeText", [](const std::string& filepath, const std::string& text) {
        return UtilEx::writeText(filepath, text);
      });
}

// Initialising this constant is what runs the registration; its value carries nothing.
const bool kRegistered = [] {
  RegisterUtilEx(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Vesk::OldPrjAdapter

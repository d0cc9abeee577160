#include "base/nrbf.h"

#include <map>
#include <set>

namespace base::nrbf {
namespace {

// Record types of the subset.
enum RecordType : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySingleObject = 16,
};

constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kBinaryTypeString = 1;
constexpr uint8_t kBinaryTypeClass = 4;
constexpr uint8_t kPrimitiveInt32 = 8;
constexpr uint8_t kArraySingle = 0;

// A member or element before references are resolved.
struct Slot {
  enum Kind { Null, Reference, Number } kind;
  int32_t value = 0;
};

struct PendingClass {
  std::vector<Slot> members;  // in spec order
};

struct PendingArray {
  std::vector<Slot> elements;
};

using PendingObject = std::variant<std::string, PendingClass, PendingArray>;

// For each member in stream order, its index among the members the caller asked for.
using Layout = std::vector<size_t>;

class Reader {
 public:
  Reader(std::span<const uint8_t> data, const ClassSpec& spec) : in_(data), spec_(spec) {}

  std::vector<std::optional<ClassObject>> Read() {
    int32_t rootId = ReadHeader();
    for (uint8_t type = NextRecordType(); type != kMessageEnd; type = NextRecordType()) ReadTopLevel(type);
    if (!in_.AtEnd()) throw FormatError("bytes after the message end");
    return Resolve(rootId);
  }

 private:
  int32_t ReadHeader() {
    if (in_.ReadU8() != kHeader) throw FormatError("no serialization header");
    int32_t rootId = in_.ReadI32();
    in_.ReadI32();  // header id, unused
    int32_t major = in_.ReadI32();
    int32_t minor = in_.ReadI32();
    if (major != 1 || minor != 0) throw FormatError("unsupported format version");
    return rootId;
  }

  // The next record's type, reading the library records that may precede any record.
  uint8_t NextRecordType() {
    uint8_t type = in_.ReadU8();
    while (type == kBinaryLibrary) {
      int32_t id = in_.ReadI32();
      in_.ReadLengthPrefixedString();  // the library name plays no part in binding
      if (!libraries_.insert(id).second) throw FormatError("library id " + std::to_string(id) + " defined twice");
      type = in_.ReadU8();
    }
    return type;
  }

  void ReadTopLevel(uint8_t type) {
    switch (type) {
      case kClassWithId:
      case kClassWithMembersAndTypes:
        ReadClass(type);
        return;
      case kBinaryObjectString:
        ReadString();
        return;
      case kBinaryArray:
      case kArraySingleObject:
        ReadArray(type);
        return;
      default:
        throw NotAllowed(type);
    }
  }

  static FormatError NotAllowed(uint8_t type) {
    return FormatError("record type " + std::to_string(type) + " is not allowed here");
  }

  void AddObject(int32_t id, PendingObject object) {
    if (id == 0 || !objects_.emplace(id, std::move(object)).second) {
      throw FormatError("object id " + std::to_string(id) + " is invalid or used twice");
    }
  }

  void RequireLibrary(int32_t id) const {
    if (!libraries_.contains(id)) throw FormatError("library id " + std::to_string(id) + " is not defined");
  }

  void RequireClassName(const std::string& name) const {
    if (name != spec_.typeName) throw FormatError("class \"" + name + "\" is not allowed");
  }

  int32_t ReadString() {
    int32_t id = in_.ReadI32();
    AddObject(id, in_.ReadLengthPrefixedString());
    return id;
  }

  void ReadArray(uint8_t type) {
    int32_t id = in_.ReadI32();
    if (type == kBinaryArray) {
      if (in_.ReadU8() != kArraySingle || in_.ReadI32() != 1) throw FormatError("only one-dimensional arrays");
    }
    int32_t length = in_.ReadI32();
    if (length < 0 || static_cast<size_t>(length) > in_.remaining()) throw FormatError("array length out of bounds");
    if (type == kBinaryArray) {
      if (in_.ReadU8() != kBinaryTypeClass) throw FormatError("array elements must be of a class");
      RequireClassName(in_.ReadLengthPrefixedString());
      RequireLibrary(in_.ReadI32());
    }
    PendingArray array;
    array.elements.reserve(static_cast<size_t>(length));
    while (array.elements.size() < static_cast<size_t>(length)) {
      size_t left = static_cast<size_t>(length) - array.elements.size();
      uint8_t element = NextRecordType();
      switch (element) {
        case kObjectNull:
          array.elements.push_back({Slot::Null});
          break;
        case kObjectNullMultiple256:
          AddNulls(array, in_.ReadU8(), left);
          break;
        case kObjectNullMultiple:
          AddNulls(array, in_.ReadI32(), left);
          break;
        case kMemberReference:
          array.elements.push_back({Slot::Reference, in_.ReadI32()});
          break;
        case kClassWithId:
        case kClassWithMembersAndTypes:
          array.elements.push_back({Slot::Reference, ReadClass(element)});
          break;
        default:
          throw NotAllowed(element);
      }
    }
    AddObject(id, std::move(array));
  }

  static void AddNulls(PendingArray& array, int64_t count, size_t left) {
    if (count < 1 || static_cast<uint64_t>(count) > left) throw FormatError("null run out of bounds");
    array.elements.insert(array.elements.end(), static_cast<size_t>(count), Slot{Slot::Null});
  }

  int32_t ReadClass(uint8_t type) {
    int32_t id = in_.ReadI32();
    const Layout* layout = nullptr;
    if (type == kClassWithMembersAndTypes) {
      RequireClassName(in_.ReadLengthPrefixedString());
      auto [entry, added] = layouts_.emplace(id, ReadLayout());
      if (!added) throw FormatError("class metadata id " + std::to_string(id) + " used twice");
      layout = &entry->second;
    } else {
      auto found = layouts_.find(in_.ReadI32());
      if (found == layouts_.end()) throw FormatError("class record refers to unknown metadata");
      layout = &found->second;
    }
    AddObject(id, ReadMembers(*layout));
    return id;
  }

  Layout ReadLayout() {
    int32_t count = in_.ReadI32();
    if (count < 0 || static_cast<size_t>(count) != spec_.members.size()) throw FormatError("wrong member count");
    Layout layout;
    std::set<size_t> seen;
    for (int32_t i = 0; i < count; ++i) {
      std::string name = in_.ReadLengthPrefixedString();
      size_t index = 0;
      while (index < spec_.members.size() && spec_.members[index].name != name) ++index;
      if (index == spec_.members.size() || !seen.insert(index).second) {
        throw FormatError("member \"" + name + "\" is not allowed");
      }
      layout.push_back(index);
    }
    for (size_t index : layout) {
      uint8_t binaryType = in_.ReadU8();
      uint8_t wanted = spec_.members[index].kind == MemberKind::String ? kBinaryTypeString : kBinaryTypePrimitive;
      if (binaryType != wanted) throw FormatError("member \"" + spec_.members[index].name + "\" has the wrong type");
    }
    for (size_t index : layout) {
      if (spec_.members[index].kind == MemberKind::Int32 && in_.ReadU8() != kPrimitiveInt32) {
        throw FormatError("member \"" + spec_.members[index].name + "\" is not a 32-bit integer");
      }
    }
    RequireLibrary(in_.ReadI32());
    return layout;
  }

  PendingClass ReadMembers(const Layout& layout) {
    PendingClass object;
    object.members.resize(spec_.members.size(), Slot{Slot::Null});
    for (size_t index : layout) {
      if (spec_.members[index].kind == MemberKind::Int32) {
        object.members[index] = {Slot::Number, in_.ReadI32()};
        continue;
      }
      uint8_t type = NextRecordType();
      if (type == kBinaryObjectString) {
        object.members[index] = {Slot::Reference, ReadString()};
      } else if (type == kMemberReference) {
        object.members[index] = {Slot::Reference, in_.ReadI32()};
      } else if (type != kObjectNull) {
        throw NotAllowed(type);
      }
    }
    return object;
  }

  template <typename T>
  const T& Lookup(int32_t id, const char* what) const {
    auto found = objects_.find(id);
    if (found == objects_.end()) throw FormatError("reference to missing object " + std::to_string(id));
    const T* object = std::get_if<T>(&found->second);
    if (object == nullptr) throw FormatError("object " + std::to_string(id) + " is not " + what);
    return *object;
  }

  std::vector<std::optional<ClassObject>> Resolve(int32_t rootId) const {
    const PendingArray& root = Lookup<PendingArray>(rootId, "an array");
    std::vector<std::optional<ClassObject>> result;
    result.reserve(root.elements.size());
    for (const Slot& element : root.elements) {
      if (element.kind == Slot::Null) {
        result.emplace_back();
        continue;
      }
      const PendingClass& pending = Lookup<PendingClass>(element.value, "a class object");
      ClassObject object;
      for (const Slot& member : pending.members) {
        if (member.kind == Slot::Number) {
          object.members.emplace_back(member.value);
        } else if (member.kind == Slot::Reference) {
          object.members.emplace_back(Lookup<std::string>(member.value, "a string"));
        } else {
          object.members.emplace_back(std::monostate{});
        }
      }
      result.push_back(std::move(object));
    }
    return result;
  }

  ByteReader in_;
  const ClassSpec& spec_;
  std::set<int32_t> libraries_;
  std::map<int32_t, PendingObject> objects_;
  std::map<int32_t, Layout> layouts_;
};

void WriteMemberValues(ByteWriter& out, const ClassSpec& spec, const ClassObject& object, int32_t& nextStringId) {
  if (object.members.size() != spec.members.size()) throw std::invalid_argument("wrong number of member values");
  for (size_t i = 0; i < spec.members.size(); ++i) {
    const MemberValue& value = object.members[i];
    if (spec.members[i].kind == MemberKind::Int32) {
      if (!std::holds_alternative<int32_t>(value)) throw std::invalid_argument("member value is not an integer");
      out.WriteI32(std::get<int32_t>(value));
    } else if (std::holds_alternative<std::monostate>(value)) {
      out.WriteU8(kObjectNull);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      out.WriteU8(kBinaryObjectString);
      out.WriteI32(nextStringId++);
      out.WriteLengthPrefixedString(*text);
    } else {
      throw std::invalid_argument("member value is not a string");
    }
  }
}

void WriteClassMetadata(ByteWriter& out, const ClassSpec& spec, int32_t libraryId) {
  out.WriteLengthPrefixedString(spec.typeName);
  out.WriteI32(static_cast<int32_t>(spec.members.size()));
  for (const MemberSpec& member : spec.members) out.WriteLengthPrefixedString(member.name);
  for (const MemberSpec& member : spec.members) {
    out.WriteU8(member.kind == MemberKind::String ? kBinaryTypeString : kBinaryTypePrimitive);
  }
  for (const MemberSpec& member : spec.members) {
    if (member.kind == MemberKind::Int32) out.WriteU8(kPrimitiveInt32);
  }
  out.WriteI32(libraryId);
}

}  // namespace

std::vector<std::optional<ClassObject>> ReadClassArray(std::span<const uint8_t> data, const ClassSpec& spec) {
  try {
    return Reader(data, spec).Read();
  } catch (const EndOfData& error) {
    throw FormatError(std::string("truncated stream: ") + error.what());
  }
}

Bytes WriteClassArray(const ClassSpec& spec, std::string_view libraryName, const std::vector<ClassObject>& objects) {
  constexpr int32_t kRootId = 1;
  constexpr int32_t kLibraryId = 2;
  constexpr int32_t kFirstClassId = 3;
  const auto count = static_cast<int32_t>(objects.size());

  ByteWriter out;
  out.WriteU8(kHeader);
  out.WriteI32(kRootId);
  out.WriteI32(-1);
  out.WriteI32(1);
  out.WriteI32(0);

  out.WriteU8(kBinaryLibrary);
  out.WriteI32(kLibraryId);
  out.WriteLengthPrefixedString(libraryName);

  out.WriteU8(kBinaryArray);
  out.WriteI32(kRootId);
  out.WriteU8(kArraySingle);
  out.WriteI32(1);
  out.WriteI32(count);
  out.WriteU8(kBinaryTypeClass);
  out.WriteLengthPrefixedString(spec.typeName);
  out.WriteI32(kLibraryId);
  for (int32_t i = 0; i < count; ++i) {
    out.WriteU8(kMemberReference);
    out.WriteI32(kFirstClassId + i);
  }

  int32_t nextStringId = kFirstClassId + count;
  for (int32_t i = 0; i < count; ++i) {
    if (i == 0) {
      out.WriteU8(kClassWithMembersAndTypes);
      out.WriteI32(kFirstClassId);
      WriteClassMetadata(out, spec, kLibraryId);
    } else {
      out.WriteU8(kClassWithId);
      out.WriteI32(kFirstClassId + i);
      out.WriteI32(kFirstClassId);
    }
    WriteMemberValues(out, spec, objects[static_cast<size_t>(i)], nextStringId);
  }
  out.WriteU8(kMessageEnd);
  return out.TakeBytes();
}

}  // namespace base::nrbf

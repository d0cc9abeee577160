#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/byte_stream.h"

namespace base::nrbf {

// A stream that is not exactly an array of the expected class in the binary object format.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MemberKind { String, Int32 };

struct MemberSpec {
  std::string name;
  MemberKind kind;
};

// The one class a stream may hold: bound by its full type name alone, whatever library it names.
struct ClassSpec {
  std::string typeName;
  std::vector<MemberSpec> members;
};

// A member's value: a null string (monostate), a string or a 32-bit integer.
using MemberValue = std::variant<std::monostate, std::string, int32_t>;

// One object of the class, its member values in the order of the ClassSpec's members.
struct ClassObject {
  std::vector<MemberValue> members;
};

// Reads a stream whose root is a one-dimensional array (BinaryArray or ArraySingleObject) of objects of
// `spec`: header, libraries, class records (with members and types, or by id), strings, member
// references (also forward ones), nulls and null runs, message end. Every other record, class, member or
// member type is rejected, as is any length that the remaining bytes cannot hold. Null elements are
// none. Throws FormatError.
std::vector<std::optional<ClassObject>> ReadClassArray(std::span<const uint8_t> data, const ClassSpec& spec);

// Writes the objects as a BinaryArray of `spec` from the library `libraryName`, in the reader's subset:
// the elements as references to class records that follow the array, strings as string records.
Bytes WriteClassArray(const ClassSpec& spec, std::string_view libraryName, const std::vector<ClassObject>& objects);

}  // namespace base::nrbf

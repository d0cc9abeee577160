/*
 * Stores keyword switches as bits of one integer and keeps a shared table of their names. The bit
 * operations check the index first and then work on a masked copy of it, while the name functions
 * skip the table for an index out of range. The enumerator walks a copy of the bits, so later
 * changes to the set don't affect it.
 */
#include "render/shader_keywords.h"

#include "engine/core/console.h"

namespace Halcyra {

namespace {

bool InRange(int index, int low) { return index >= low && index < ShaderKeywords::kCount; }

// The mask keeps the shift below 32, as a larger one would be undefined. Index 33 becomes bit 1
// and index -1 becomes bit 31.
std::uint32_t Bit(int index) { return std::uint32_t{1} << (static_cast<unsigned>(index) & 31u); }

void CheckIndex(int index, int low) {
  engine::Debug::Assert(InRange(index, low), "shader keyword index " + std::to_string(index) +
                                                 " is outside " + std::to_string(low) + " to 31");
}

}  // namespace

std::array<std::optional<std::string>, ShaderKeywords::kCount>& ShaderKeywords::keywordNames() {
  static std::array<std::optional<std::string>, kCount> names;
  return names;
}

void ShaderKeywords::SetKeywordName(int index, std::string name) {
  CheckIndex(index, 0);
  if (InRange(index, 0)) keywordNames()[static_cast<std::size_t>(index)] = std::move(name);
}

const std::optional<std::string>& ShaderKeywords::GetKeywordName(int index) {
  // Static, so the returned reference stays valid after the call.
  static const std::optional<std::string> none;
  CheckIndex(index, 0);
  return InRange(index, 0) ? keywordNames()[static_cast<std::size_t>(index)] : none;
}

void ShaderKeywords::SetKeyword(int index) {
  CheckIndex(index, 0);
  keywords = static_cast<std::int32_t>(static_cast<std::uint32_t>(keywords) | Bit(index));
}

void ShaderKeywords::UnsetKeyword(int index) {
  CheckIndex(index, 0);
  keywords = static_cast<std::int32_t>(static_cast<std::uint32_t>(keywords) & ~Bit(index));
}

void ShaderKeywords::ToggleKeyword(int index) {
  CheckIndex(index, 0);
  keywords = static_cast<std::int32_t>(static_cast<std::uint32_t>(keywords) ^ Bit(index));
}

bool ShaderKeywords::HasKeyword(int index) const {
  CheckIndex(index, 1);
  return (static_cast<std::uint32_t>(keywords) & Bit(index)) != 0;
}

bool ShaderKeywords::Enumerator::MoveNext() {
  // The index starts at -1, so the first step tests bit 0. For bits 5 (binary 101) the calls stop
  // at 0 and 2, then return false.
  while (++index < kCount) {
    if ((static_cast<std::uint32_t>(bits) & Bit(index)) != 0) return true;
  }
  // Parking at kCount keeps further calls returning false until Reset.
  index = kCount;
  return false;
}

const engine::RecordInfo& ShaderKeywords::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<ShaderKeywords>(
      "Halcyra.ShaderKeywords", [](engine::RecordBuilder<ShaderKeywords>& record) {
        record.Field("keywords", &ShaderKeywords::keywords);
      });
  return info;
}

}  // namespace Halcyra

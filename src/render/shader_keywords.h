#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/type_registry.h"

namespace Halcyra {

// A set of up to 32 shader keywords as bits: bit n set means keyword n is on. Keyword names are
// registered once per index for the whole run. An index outside 0 to 31 is reported as an assertion
// failure; the bit operations then use the index & 31.
struct ShaderKeywords {
  std::int32_t keywords = 0;

  static constexpr int kCount = 32;

  // An index outside 0 to 31 stores nothing and reads none.
  static void SetKeywordName(int index, std::string name);
  static const std::optional<std::string>& GetKeywordName(int index);

  void SetKeyword(int index);
  void UnsetKeyword(int index);
  void ToggleKeyword(int index);
  void Merge(ShaderKeywords other) { keywords |= other.keywords; }
  // Its assertion accepts 1 to 31, so asking for index 0 also reports one.
  bool HasKeyword(int index) const;
  bool Equals(ShaderKeywords other) const { return keywords == other.keywords; }
  int GetHashCode() const { return keywords; }
  bool operator==(const ShaderKeywords& other) const = default;

  // Walks the indices of the set bits, ascending, 0 first.
  class Enumerator {
   public:
    explicit Enumerator(ShaderKeywords set) : bits(set.keywords) {}
    bool MoveNext();
    int Current() const { return index; }
    void Reset() { index = -1; }

   private:
    std::int32_t bits;
    int index = -1;
  };
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  static const engine::RecordInfo& StaticRecord();

 private:
  static std::array<std::optional<std::string>, kCount>& keywordNames();
};

}  // namespace Halcyra

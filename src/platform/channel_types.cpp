#include "platform/channel_types.h"

namespace Halcyra {

namespace {

template <std::size_t N>
std::string Named(const std::array<std::string_view, N>& names, int32_t value) {
  if (value >= 0 && static_cast<std::size_t>(value) < N)
    return std::string(names[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

}  // namespace

std::string NameOf(LoginKey key) { return Named(kLoginKeyNames, static_cast<int32_t>(key)); }

std::string NameOf(BehaviourType type) { return Named(kBehaviourTypeNames, static_cast<int32_t>(type)); }

}  // namespace Halcyra

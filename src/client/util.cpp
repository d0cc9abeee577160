#include "client/util.h"

#include <stdexcept>

#include "base/md5.h"

namespace Vesk {

std::string Util::md5(std::string_view text) { return base::Md5Hex(text); }

std::string Util::md5file(const std::filesystem::path& file) {
  try {
    return base::Md5HexOfFile(file);
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string("md5file() fail, error:") + failure.what());
  }
}

}  // namespace Vesk

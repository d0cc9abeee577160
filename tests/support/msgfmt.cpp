/*
 * Writes the catalog text into the temporary folder, runs msgfmt on it and returns the compiled
 * file's bytes.
 */
#include "support/msgfmt.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

std::vector<uint8_t> CompileCatalog(const TempDir& dir, const std::string& po,
                                    const std::string& byte_order) {
  const auto source = dir.Write("catalog.po", po);
  // The byte order in the name keeps little- and big-endian results apart in one folder.
  const auto output = dir / ("catalog-" + byte_order + ".mo");
  const std::string command =
      "msgfmt --endianness=" + byte_order + " -o '" + output.string() + "' '" + source.string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("msgfmt failed: " + command);
  const std::string bytes = TempDir::Read(output);
  return {bytes.begin(), bytes.end()};
}

}  // namespace testing_support

// docs/lua-api.md is the listing `halcyra-host --lua-api` prints; regenerate it with
//   build/test/apps/halcyra-host --lua-api > docs/lua-api.md
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(LuaApiDoc, MatchesTheHostsListing) {
  // popen captures standard output alone, so anything the tool prints on standard error stays out
  // of the comparison.
  FILE* pipe = popen((std::string(HALCYRA_HOST_TOOL) + " --lua-api").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string listing;
  std::array<char, 4096> buffer;
  // fread gives 0 at the end of the output. The last chunk is usually shorter than the buffer, so
  // got bounds the append.
  for (size_t got = 0; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    listing.append(buffer.data(), got);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // An empty listing would equal an empty document, so one known heading is checked separately.
  EXPECT_NE(listing.find("## Vesk.LuaManager (class)"), std::string::npos);
  const std::string documented =
      testing_support::TempDir::Read(std::filesystem::path(HALCYRA_SOURCE_DIR) / "docs/lua-api.md");
  EXPECT_EQ(documented, listing)
      << "docs/lua-api.md is out of date: run halcyra-host --lua-api > docs/lua-api.md";
}

}  // namespace

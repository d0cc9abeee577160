/*
 * Checks a configuration read from JSON text or from single name=value assignments. Dotted names
 * lead into nested sections, and each getter takes the default to return when the value is absent
 * or of another type.
 */
#include "base/host_config.h"

#include <gtest/gtest.h>

namespace {

TEST(HostConfig, ReadsNestedSectionsWithDefaultsBesideTheReader) {
  base::HostConfig config;
  config.LoadText(R"({"web": {"connectTimeoutSeconds": 7, "insecure": false}, "name": "demo"})");
  EXPECT_EQ(config.GetInt("web.connectTimeoutSeconds", 30), 7);
  EXPECT_EQ(config.GetInt("web.lowSpeedSeconds", 30), 30);
  // The default is the opposite of the stored value, so a getter that ignored the text would be
  // noticed.
  EXPECT_FALSE(config.GetBool("web.insecure", true));
  EXPECT_EQ(config.GetString("name", ""), "demo");
  EXPECT_EQ(config.GetString("web.connectTimeoutSeconds", "x"), "x") << "a value of another type reads as absent";
}

TEST(HostConfig, CommandLineAssignmentsParseJsonOrKeepText) {
  base::HostConfig config;
  config.SetAssignment("net.maxFrame=1024");
  // This value is not valid JSON and stays text, while 1024 and true become a number and a
  // boolean.
  config.SetAssignment("net.host=game.example");
  config.SetAssignment("net.on=true");
  EXPECT_EQ(config.GetInt("net.maxFrame", 0), 1024);
  EXPECT_EQ(config.GetString("net.host", ""), "game.example");
  EXPECT_TRUE(config.GetBool("net.on", false));
  EXPECT_THROW(config.SetAssignment("novalue"), std::invalid_argument);
  // Two dots in a row leave an empty section name, which is refused.
  EXPECT_THROW(config.SetAssignment("a..b=1"), std::invalid_argument);
}

TEST(HostConfig, RejectsTextThatIsNotAnObject) {
  base::HostConfig config;
  EXPECT_THROW(config.LoadText("[1,2]"), std::runtime_error);
  EXPECT_THROW(config.LoadText("{bad"), std::runtime_error);
  // Well-formed JSON the parser still refuses: a number too large for a double.
  EXPECT_THROW(config.LoadText(R"({"net": {"limit": 1e999}})"), std::runtime_error);
}

}  // namespace

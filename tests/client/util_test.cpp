/*
 * Exercises the static helpers scripts and client code share: number conversion, small text
 * services, file digests, lookups in the object tree and logging. The conversions take a Value
 * that may be empty, a number or text; an empty one gives zero, unreadable text raises
 * invalid_argument and a number outside the target type raises out_of_range. The engine fixture
 * supplies the scene objects and the captured console.
 */
#include "client/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/foundation_fixture.h"
#include "support/temp_dir.h"

namespace {

using Vesk::Util;
using Value = Util::Value;

class UtilTest : public foundation_testing::FoundationTest {};

TEST_F(UtilTest, IntegerConversionsRoundHalvesToEvenAndCheckTheirRange) {
  EXPECT_EQ(Util::Int(Value{}), 0);
  EXPECT_EQ(Util::Int(2.5), 2);
  EXPECT_EQ(Util::Int(3.5), 4);
  // A half goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
  EXPECT_EQ(Util::Int(-2.5), -2);
  EXPECT_EQ(Util::Int(std::string(" -42 ")), -42);
  EXPECT_EQ(Util::Int(-2147483648.0), std::numeric_limits<int32_t>::min());
  // The literal is 2^53 + 1, which a double cannot hold; it is already 9007199254740992 before the
  // call.
  EXPECT_EQ(Util::Long(9007199254740993.0), 9007199254740992);
  EXPECT_EQ(Util::Long(std::string("9223372036854775807")), std::numeric_limits<int64_t>::max());
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The range is checked after rounding: 2147483647.5 rounds to the even 2147483648, one past the
  // int32 maximum.
  for (double bad : {std::nan(""), kInf, -kInf, 2147483647.5, 3e9}) {
    EXPECT_THROW(Util::Int(bad), std::out_of_range) << bad;
  }
  EXPECT_THROW(Util::Long(9.3e18), std::out_of_range);
  EXPECT_THROW(Util::Long(std::string("9223372036854775808")), std::out_of_range);
  for (const char* bad : {"", "abc", "1.5", "12x"}) EXPECT_THROW(Util::Int(std::string(bad)), std::invalid_argument);
}

TEST_F(UtilTest, FloatRoundsToTwoDecimals) {
  EXPECT_FLOAT_EQ(Util::Float(3.14159), 3.14f);
  EXPECT_FLOAT_EQ(Util::Float(std::string("2.675")), 2.67f) << "2.675 is stored just below";
  EXPECT_FLOAT_EQ(Util::Float(0.125), 0.12f) << "halves to even";
  EXPECT_EQ(Util::Float(Value{}), 0.0f);
  EXPECT_THROW(Util::Float(std::nan("")), std::out_of_range);
  EXPECT_THROW(Util::Float(1e39), std::out_of_range);
  EXPECT_THROW(Util::Float(std::string("x")), std::invalid_argument);
}

TEST_F(UtilTest, SmallTextAndNumberServices) {
  EXPECT_EQ(Util::Uid("a_b_42"), "42");
  EXPECT_EQ(Util::Uid("42"), "42");
  for (int i = 0; i < 50; ++i) {
    // The integer form excludes its upper bound, so Random(1, 2) can give nothing but 1. The float
    // form is checked with both bounds allowed.
    EXPECT_EQ(Util::Random(1, 2), 1);
    float value = Util::Random(0.5f, 0.75f);
    EXPECT_GE(value, 0.5f);
    EXPECT_LE(value, 0.75f);
  }
  int64_t now = Util::GetTime();
  EXPECT_GT(now, 1'600'000'000'000);
  EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Util::md5("héllo"), "be50e8478cf24ff3595bc7307fb91b50") << "the UTF-8 bytes";
  EXPECT_TRUE(Util::CheckEnvironment());
}

TEST_F(UtilTest, Md5OfFiles) {
  testing_support::TempDir dir;
  EXPECT_EQ(Util::md5file(dir.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Util::md5file(dir.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  try {
    Util::md5file(dir / "missing");
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("md5file() fail, error:", 0), 0u) << error.what();
  }
}

TEST_F(UtilTest, ChildrenAndPeersByPath) {
  auto* root = engine::GameObject::Create("Root");
  auto* panel = engine::GameObject::Create("Panel");
  auto* button = engine::GameObject::Create("Button");
  auto* label = engine::GameObject::Create("Label");
  panel->transform()->SetParent(root->transform());
  button->transform()->SetParent(panel->transform());
  label->transform()->SetParent(root->transform());
  EXPECT_EQ(Util::Child(root, "Panel/Button"), button);
  EXPECT_EQ(Util::Child(root->transform(), "Panel/Nothing"), nullptr);
  EXPECT_EQ(Util::Peer(panel, "Label"), label);
  // Peer resolves the path from the parent of the given object: Label's parent is Root, so
  // "Panel/Button" is found there.
  EXPECT_EQ(Util::Peer(label->transform(), "Panel/Button"), button);
  // Root has no parent to search from, which is an error and not a null result.
  EXPECT_THROW(Util::Peer(root, "Label"), std::logic_error);

  Util::ClearChild(root->transform());
  // The count is read after a step, so the test does not promise that the children are gone when
  // ClearChild returns.
  Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(UtilTest, LogsGoToTheConsole) {
  Util::Log("info");
  Util::LogWarning("careful");
  Util::LogError("broken");
  EXPECT_EQ(console->messages(engine::LogType::Log), std::vector<std::string>{"info"});
  EXPECT_EQ(console->messages(engine::LogType::Warning), std::vector<std::string>{"careful"});
  EXPECT_EQ(console->messages(engine::LogType::Error), std::vector<std::string>{"broken"});
}

}  // namespace

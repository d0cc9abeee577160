// BrumelFramework.Tools from Lua: formatting, colour tags, the distance test, path pieces, child
// paths, whole-word search and layers of a tree, as one table of cases with their exact answers.
#include "luabridge/tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "luabridge/lua_manager_fixture.h"
#include "support/lua_eval.h"

namespace BrumelFramework {
namespace {

// try(f) gives f's results as text, or "fail:" with the error text without its location. A, B and C
// are the transforms of the tree A/B/C; Other stands apart.
constexpr const char* kPrelude = R"lua(
T = BrumelFramework.Tools
G = BrumelFramework.GameObjectToLua
function try(f)
  local ok, result = pcall(f)
  if not ok then return 'fail:' .. (tostring(result):gsub('^[^:]*:%d+: ', '')) end
  return tostring(result)
end
local a = G.NewWithNameParent('A', 0)
local b = G.NewWithNameParent('B', a)
local c = G.NewWithNameParent('C', b)
A, B, C = G.GetGameObject(a).transform, G.GetGameObject(b).transform, G.GetGameObject(c).transform
Other = G.GetGameObject(G.New()).transform
)lua";

// Evaluates Lua expressions against BrumelFramework.Tools and compares the answers as text, so
// that a value, a nil and a raised error fit in one table. SetUp installs the prelude's globals,
// Try evaluates through them, and the tests then read from C++ what that text cannot show: the
// captured log and the layers.
class ToolsTest : public luabridge_testing::LuaManagerTest {
 protected:
  // The base SetUp goes first because Run needs its Lua manager. The prelude creates A, B, C and
  // Other in that order, and the layer test finds C and Other by the handles 3 and 4, so an object
  // created earlier would shift them.
  void SetUp() override {
    LuaManagerTest::SetUp();
    Run(kPrelude);
  }
  std::string Try(const std::string& expression) {
    // Wrapping the expression in a function lets pcall inside try catch an error it raises. The
    // text must be able to follow return, and just its first result is kept: 3 becomes "3" and nil
    // becomes "nil".
    return testing_support::EvalToString(*manager->lua(), "try(function() return " + expression + " end)");
  }
};

TEST_F(ToolsTest, EveryHelperAnswersItsCasesFromLua) {
  std::string words;
  // Makes 200000 characters holding 100000 separate words, so the count has to work through a long
  // subject.
  for (int i = 0; i < 100000; ++i) words += "a ";
  Run("Long = '" + words + "'");
  struct Case {
    std::string expression;
    std::string expected;
  };
  // Colour channels are multiplied by 255 and cut, not rounded: 0.1 gives 25.5, then 25, hex 19.
  // They are not clamped either, so 1.5 gives 382, hex 17E, and -0.1 gives -25, which takes eight
  // digits. The searched word is a regular expression put between two \b, so 'a.' matches a1, and
  // an empty one matches at both edges of ab.
  const std::vector<Case> cases{
      {"T.formatString('{0}/{1}', 'a', 'b')", "a/b"},
      {"T.formatString('{0}', 'c')", "c"},
      {"T.formatString('{0}{1}{2}{3}', 'a', 'b', 'c', 'd')", "abcd"},
      {"T.formatString('{0,4}|{1}|{2}', 1.5, true, nil)", " 1.5|True|"},
      {"T.formatString('no places')", "no places"},
      {"T.formatString('{1}', 'a')", "fail:format \"{1}\" refers to argument 1 of 1"},
      {"T.formatString('{0', 'a')", "fail:bad format item in \"{0\""},
      {"T.formatString('{0:X2}', 10)", "fail:format X needs an integer"},
      {"T.ColorToBBCode(Color.New(1, 1, 1, 1))", "[FFFFFF]"},
      {"T.ColorToBBCode(Color.New(0.1, 0.1, 0.1, 0))", "[191919]"},
      {"T.ColorToBBCode(Color.New(1, 0.5, 0, 1))", "[FF7F00]"},
      {"T.ColorToBBCode(Color.New(1.5, 0, 0, 1))", "[17E0000]"},
      {"T.ColorToBBCode(Color.New(-0.1, 0, 0, 1))", "[FFFFFFE70000]"},
      {"T.ColorToBBCode(Color.New(0/0, 1e10, 0, 1))", "[800000008000000000]"},
      {"T.isDisLonger(5, Vector3.New(0, 0, 0), Vector3.New(3, 4, 0))", "false"},
      {"T.isDisLonger(5.01, Vector3.New(0, 0, 0), Vector3.New(3, 4, 0))", "true"},
      {"T.GetPathFileName('dir/sub/name.ext')", "name"},
      {"T.GetPathFileName('name.tar.gz')", "name.tar"},
      {"T.GetPathFileName('dir.d/name')",
       "fail:Tools::GetPathFileName error!no extension after the last \"/\"!file path=dir.d/name"},
      {"T.GetPathFileName('name')",
       "fail:Tools::GetPathFileName error!no extension after the last \"/\"!file path=name"},
      {"T.GetPathForder('dir\\\\file')", "dir\\"},
      {"T.GetPathForder('dir/a\\\\b')", "dir/"},
      {"T.GetPathForder('file')", "nil"},
      {"T.FindChildPath(C, A)", "B/C"},
      {"T.FindChildPath(C, C)", "A/B/C"},  // ch is not its own ancestor
      {"T.FindChildPath(C, Other)", "A/B/C"},
      {"T.FindChildPath(C, nil)", "A/B/C"},
      {"T.FindChildPath(nil, A)", "nil"},
      {"T.IsWholeWordMatch('the cat sat', 'cat')", "true"},
      {"T.IsWholeWordMatch('concatenate', 'cat')", "false"},
      {"T.IsWholeWordMatch('über alles', 'über')", "true"},
      {"T.IsWholeWordMatch('a1 b', 'a.')", "true"},
      {"T.GetWholeWordMatchCount('a a a', 'a')", "3"},
      {"T.GetWholeWordMatchCount(Long, 'a')", "100000"},
      {"T.GetWholeWordMatchCount('ab', '')", "2"},
      {"T.IsWholeWordMatch('x', '(')",
       "fail:invalid pattern \"\\b(\\b\" at offset 5: missing closing parenthesis"},
      {"T.IsWholeWordMatch('a\\255', 'a')",
       "fail:the match failed: UTF-8 error: illegal byte (0xfe or 0xff)"},
      {"T.setLayerRecursively(nil, 3)", "nil"},
      {"tostring(T.New())", "BrumelFramework.Tools"},
  };
  for (const Case& c : cases) EXPECT_EQ(Try(c.expression), c.expected) << c.expression;
  // A path without a separator answers nil and puts its reason in the log instead of raising it,
  // so the table alone cannot check the message.
  EXPECT_TRUE(capture->Contains("Tool::GetPathForder error!invalid file path=file"));
}

TEST_F(ToolsTest, SetLayerRecursivelyReachesTheWholeTree) {
  ASSERT_EQ(Try("T.setLayerRecursively(A.gameObject, 9)"), "nil");
  // C was the third object created, hence handle 3; its parent is B and its root is A, so one
  // lookup reaches the three levels.
  engine::Transform* c = LuaObjectPool::singleton().GetTransform(3);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->layer(), 9);
  EXPECT_EQ(c->parent()->gameObject()->layer(), 9);
  EXPECT_EQ(c->root()->gameObject()->layer(), 9);
  EXPECT_EQ(LuaObjectPool::singleton().GetGameObject(4)->layer(), 0) << "Other stands apart";
}

}  // namespace
}  // namespace BrumelFramework

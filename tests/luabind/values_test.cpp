/*
 * Checks how C++ values cross into Lua and back: value types as tables, byte vectors as strings,
 * arrays and dictionaries as tables, engine objects as userdata. SetUp publishes small conversion
 * functions on Test.Values and opens the Lua state as its last step. Each test then drives a
 * conversion by running a chunk that asserts inside Lua, or by comparing result and error text in
 * C++. Engine objects pass between the bound lambdas and the tests through three namespace
 * globals, which SetUp refills for each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector3.h"
#include "lua_fixture.h"

namespace {

using engine::GameObject;

class Probe : public engine::Behaviour {
  ENGINE_OBJECT(Probe, engine::Behaviour)
  int pings = 0;
};
ENGINE_DEFINE_TYPE(Probe, "Test.Probe")

GameObject* current = nullptr;
std::vector<GameObject*> listed;
GameObject* received = nullptr;

class ValuesTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    current = GameObject::Create("current");
    listed = {GameObject::Create("first"), nullptr, GameObject::Create("third")};
    // Starting non-null means a later null in received can only come from a Take call that really
    // ran.
    received = current;
    registry.Class<GameObject>("engine.GameObject")
        .ReadOnly("name", [](GameObject& object) { return object.name(); })
        .Method("Rename", [](GameObject& object, const std::string& name) { object.set_name(name); });
    // Published on the base class only, so a Probe has to find name through inheritance.
    registry.Class<engine::Component>("engine.Component").ReadOnly("name", [](engine::Component& c) { return c.name(); });
    registry.Class<Probe>("Test.Probe").Component().Method("Ping", [](Probe& probe) { return ++probe.pings; });
    // The parameter and return types of each lambda select the conversion under test: Area only
    // reads a table, Box only creates one, and Scale does both.
    registry.StaticClass("Test.Values")
        .Function("Scale", [](engine::Vector3 v, float k) { return engine::Vector3(v.x * k, v.y * k, v.z * k); })
        .Function("Red", [] { return engine::Color(1, 0, 0, 0.5f); })
        .Function("Area", [](engine::Rect r) { return r.width * r.height; })
        .Function("Box", [] { return engine::Rect(1, 2, 3, 4); })
        .Function("Moved", [](const engine::Matrix4x4& m) { return m * engine::Matrix4x4::Translate({1, 2, 3}); })
        .Function("Int", [](int value) { return value; })
        .Function("Long", [](std::int64_t value) { return value; })
        .Function("Echo", [](const std::vector<std::uint8_t>& bytes) { return bytes; })
        .Function("Size", [](const std::vector<std::uint8_t>& bytes) { return static_cast<int>(bytes.size()); })
        .Function("Sum", [](const std::vector<int>& items) {
          int sum = 0;
          for (int item : items) sum += item;
          return sum;
        })
        .Function("Pairs",
                  [](const base::OrderedMap<std::string, int>& dictionary) {
                    // The text follows the map's iteration order and keeps a space after every
                    // entry, so expected strings end in a space.
                    std::string text;
                    for (const auto& [key, value] : dictionary) text += key + "=" + std::to_string(value) + " ";
                    return text;
                  })
        .Function("Squares",
                  [](const base::OrderedMap<int, int>& dictionary) {
                    base::OrderedMap<int, int> squares;
                    for (const auto& [key, value] : dictionary) squares[key] = value * value;
                    return squares;
                  })
        .Function("Objects", [] { return listed; })
        .Function("Current", [] { return current; })
        .Function("Component", [] { return static_cast<engine::Component*>(current->AddComponent<Probe>()); })
        .Function("Take", [](GameObject* object) { received = object; });
    Open();
  }
};

TEST_F(ValuesTest, ValueTypesAreTablesOfTheRuntimeClassesAndAnyTableIsReadByFieldName) {
  // Moved multiplies by Translate(1, 2, 3) on the right, so m03 is 2 * 1 = 2 and m13 is 1 * 2 = 2.
  // With the factors swapped m03 would be 1.
  Run(R"(
    local v = Test.Values.Scale(Vector3.New(1, 2, 3), 2)
    assert(getmetatable(v) == Vector3 and v.x == 2 and v.y == 4 and v.z == 6, "vector")
    local plain = Test.Values.Scale({x = 1, y = 2}, 3)
    assert(plain.x == 3 and plain.y == 6 and plain.z == 0, "plain table, missing field is 0")
    local c = Test.Values.Red()
    assert(getmetatable(c) == Color and c.r == 1 and c.a == 0.5, "colour")
    assert(Test.Values.Area(Rect.New(0, 0, 2, 5)) == 10, "rect in")
    local r = Test.Values.Box()
    assert(getmetatable(r) == Rect and r.width == 3 and r.height == 4, "rect out")
    assert(Color.New(0.1, 0.2, 0.3).a == 1 and Quaternion.New().w == 0, "constructors")
    local m = Test.Values.Moved(Matrix4x4.New(2, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1))
    assert(getmetatable(m) == Matrix4x4 and m.m03 == 2 and m.m13 == 2 and m.m00 == 2 and m.m10 == 0, "matrix")
  )");
  // A missing field reads as 0, but a field that is present with the wrong type is an error naming
  // both the function and the field.
  EXPECT_NE(ErrorOf("Test.Values.Scale({x = 'a'}, 1)").find("Test.Values.Scale: field x is not a number"),
            std::string::npos);
}

TEST_F(ValuesTest, BytesCrossAsLuaStrings) {
  // The raw C++ literal leaves the escapes for Lua to decode into four bytes: a, zero, b and 255.
  // A conversion that stopped at the zero byte would give size 1.
  Run(R"(
    local bytes = "a\0b\255"
    assert(Test.Values.Size(bytes) == 4)
    assert(Test.Values.Echo(bytes) == bytes)
  )");
}

TEST_F(ValuesTest, IntegersTruncateTowardZeroAndRefuseNaNInfinityAndOutOfRange) {
  // The range applies to the truncated value, so -2147483648.5 is accepted as the int minimum. Lua
  // prints 2^53 rounded, so that row checks the magnitude and not the last digits.
  const std::pair<const char*, const char*> good[] = {
      {"Test.Values.Int(2.9)", "2"},          {"Test.Values.Int(-2.9)", "-2"},
      {"Test.Values.Int(2147483647)", "2147483647"}, {"Test.Values.Int(-2147483648.5)", "-2147483648"},
      {"Test.Values.Long(2^53)", "9.007199254741e+15"},
  };
  for (const auto& [call, expected] : good) EXPECT_EQ(Eval(call), expected) << call;
  // 2147483648 and 2^63 each lie one above the largest value of their type. The Sum row shows that
  // array elements get the same check, though the message cannot name an argument.
  const std::pair<const char*, const char*> bad[] = {
      {"Test.Values.Int(0/0)", "argument #1 is not a finite number"},
      {"Test.Values.Int(math.huge)", "argument #1 is not a finite number"},
      {"Test.Values.Int(-math.huge)", "argument #1 is not a finite number"},
      {"Test.Values.Int(2147483648)", "argument #1 is out of integer range"},
      {"Test.Values.Long(2^63)", "argument #1 is out of integer range"},
      {"Test.Values.Sum({1, 0/0})", "value is not a finite number"},
  };
  for (const auto& [call, expected] : bad) EXPECT_NE(ErrorOf(call).find(expected), std::string::npos) << call;
}

TEST_F(ValuesTest, ArraysAreOneBasedTablesWithTheirLength) {
  // The null in the middle of listed still counts, so n is 3 although objects[2] is nil. Reading
  // works the other way round: both short sums are 1 + 2 = 3, one stopped by the nil and one by n
  // = 2.
  Run(R"(
    local objects = Test.Values.Objects()
    assert(objects.n == 3 and objects[1].name == "first" and objects[2] == nil and objects[3].name == "third")
    assert(Test.Values.Sum({1, 2, 3}) == 6, "up to the end")
    assert(Test.Values.Sum({1, 2, nil, 4}) == 3, "up to the first nil without n")
    assert(Test.Values.Sum({1, 2, 3, n = 2}) == 3, "1..n with n")
  )");
  // Once n is given, a nil inside 1..n is an error instead of the end of the array, and the
  // message counts elements from one.
  EXPECT_NE(ErrorOf("Test.Values.Sum({1, nil, 3, n = 3})").find("array element 2 is not of type integer"), std::string::npos);
}

TEST_F(ValuesTest, DictionariesAreTablesFromKeyToValueReadInKeyOrder) {
  EXPECT_EQ(Eval("Test.Values.Pairs({c = 3, a = 1, b = 2})"), "a=1 b=2 c=3 ");
  EXPECT_EQ(Eval("Test.Values.Pairs({})"), "");
  // A dictionary result has no n, which would look like one more entry.
  Run(R"(
    local squares = Test.Values.Squares({[10] = 2, [-4] = 3})
    assert(squares[10] == 4 and squares[-4] == 9 and squares.n == nil)
  )");
  // A numeric key is not turned into a string, so {1} is refused. Keys 1 and 1.5 both truncate to
  // 1, and the clash is reported instead of one value replacing the other.
  const std::pair<const char*, const char*> bad[] = {
      {"Test.Values.Pairs({a = 'x'})", "dictionary entry is not string = integer"},
      {"Test.Values.Pairs({1})", "dictionary entry is not string = integer"},
      {"Test.Values.Squares({[1] = 1, [1.5] = 2})", "two keys that read as the same integer"},
      {"Test.Values.Squares({[1e300] = 1})", "out of integer range"},
  };
  for (const auto& [call, expected] : bad) EXPECT_NE(ErrorOf(call).find(expected), std::string::npos) << call;
}

TEST_F(ValuesTest, EachEngineObjectHasOneUserdata) {
  // Lua compares userdata used as table keys by identity, so a second userdata for the same object
  // would miss the entry in seen.
  Run(R"(
    local a, b = Test.Values.Current(), Test.Values.Current()
    assert(type(a) == "userdata" and rawequal(a, b), "same userdata")
    local seen = {[a] = true}
    assert(seen[b], "usable as a table key")
    a:Rename("renamed")
    assert(b.name == "renamed")
    assert(Test.Values.Objects()[1] == Test.Values.Objects()[1])
  )");
  EXPECT_EQ(current->name(), "renamed");
  Run("Test.Values.Take(nil)");
  EXPECT_EQ(received, nullptr);
  Run("Test.Values.Take(Test.Values.Current())");
  EXPECT_EQ(received, current);
}

TEST_F(ValuesTest, EngineObjectsGetTheMethodsOfTheirMostDerivedPublishedClass) {
  // The bound function returns a plain engine::Component pointer, so finding Ping requires the
  // object's runtime type and not the declared one.
  Run(R"(
    local probe = Test.Values.Component()
    assert(probe:Ping() == 1 and probe:Ping() == 2, "own method")
    assert(probe.name == "current", "base class property")
  )");
  // Only Test.Probe was published with Component(), so the plain base class and the static class
  // both answer null.
  EXPECT_EQ(registry.ComponentType("Test.Probe"), &Probe::StaticType());
  EXPECT_EQ(registry.ComponentType("engine.Component"), nullptr);
  EXPECT_EQ(registry.ComponentType("Test.Values"), nullptr);
  EXPECT_TRUE(registry.HasMember(*registry.Find("Test.Probe"), "name"));
}

TEST_F(ValuesTest, ADestroyedObjectCountsAsNoneAndItsMethodsFail) {
  // held is a global so that the later chunks can still reach it after the object is destroyed.
  Run("held = Test.Values.Current(); assert(not IsNull(held))");
  GameObject::DestroyImmediate(current);
  Run(R"(
    assert(IsNull(held) and IsNull(nil) and not IsNull({}) and not IsNull(0), "IsNull")
    assert(type(held) == "userdata")
  )");
  // As an argument a destroyed object arrives as a null pointer, while using it as the receiver of
  // a method or property raises an error.
  Run("Test.Values.Take(held)");
  EXPECT_EQ(received, nullptr);
  EXPECT_NE(ErrorOf("held:Rename('x')").find("the engine.GameObject object has been destroyed"), std::string::npos);
  EXPECT_NE(ErrorOf("local n = held.name").find("has been destroyed"), std::string::npos);
}

}  // namespace

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "luabind/lua_function.h"
#include "lua_fixture.h"

namespace {

using luabind::Rest;

class Counter {
 public:
  explicit Counter(int start) : value_(start) {}
  virtual ~Counter() = default;
  void Add(int amount) { value_ += amount * step_; }
  int value() const { return value_; }
  int step() const { return step_; }
  void set_step(int step) { step_ = step; }
  std::string label;

 private:
  int value_;
  int step_ = 1;
};

class NamedCounter : public Counter {
 public:
  NamedCounter(std::string name, int start) : Counter(start), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

enum class Mode { A = 1, B = 2 };

int Twice(int value) { return value * 2; }

int limit = 10;
std::string sunk;

class PublishTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    limit = 10;
    sunk.clear();
    registry.StaticClass("Vesk.Calc")
        .Function("Pick", [](int) { return std::string("int"); })
        .Function("Pick", [](const std::string&) { return std::string("string"); })
        .Function("Pick", [](int, int) { return std::string("two ints"); })
        .Function("Pick", [](bool) { return std::string("boolean"); })
        .Function("Pick", [](int, const std::string&) { return std::string("int and string"); })
        .Function("Sum", [](Rest<int> items) {
          int sum = 0;
          for (int item : items.values) sum += item;
          return sum;
        })
        .Function("Twice", &Twice)
        .Function("Both", [](int a, int b) { return std::make_tuple(a + b, a * b); })
        .Function("Fail", []() -> int { throw std::runtime_error("host failure with a long enough text to allocate"); })
        .Function("CallBack", [](const luabind::LuaFunction& callback) { callback.Call(7); })
        .StaticProperty("Limit", [] { return limit; }, [](int value) { limit = value; })
        .StaticReadOnly("Version", [] { return std::string("1.2"); })
        .StaticWriteOnly("Sink", [](const std::string& text) { sunk = text; });
    registry.Enum<Mode>("Vesk.Calc.Mode").Value("A", Mode::A).Value("B", Mode::B);
    registry.StaticClass("Vesk.OldPrjAdapter.AdapterToLua").Function("Hello", [] { return std::string("hi"); });
    registry.StaticClass("CheckMethodTool").Function("Ok", [] { return true; });
    registry.Class<Counter>("Halcyra.Counter")
        .Constructor<int>()
        .Method("Add", &Counter::Add)
        .ReadOnly("value", &Counter::value)
        .Property("step", &Counter::step, &Counter::set_step)
        .WriteOnly("label", [](Counter& counter, const std::string& text) { counter.label = text; })
        .DeclareMember("OnChanged");
    registry.Class<NamedCounter>("Halcyra.NamedCounter")
        .Base<Counter>()
        .Constructor<std::string, int>()
        .Method("Name", &NamedCounter::Name);
    registry.StaticClass("Vesk.Bridge").Unpublished().Function("Native", [] {});
    Open();
  }
};

TEST_F(PublishTest, NamespacesGlobalsAndNestedNamesBecomeTables) {
  EXPECT_EQ(Eval("type(Vesk.Calc)"), "table");
  EXPECT_EQ(Eval("Vesk.Calc.Mode.B"), "2");
  EXPECT_EQ(Eval("Vesk.OldPrjAdapter.AdapterToLua.Hello()"), "hi");
  EXPECT_EQ(Eval("CheckMethodTool.Ok()"), "true");
  EXPECT_EQ(Eval("type(Halcyra.Counter.New)"), "function");
  EXPECT_EQ(Eval("Vesk.Bridge"), "nil");
}

TEST_F(PublishTest, OverloadsAreChosenByArgumentCountAndLuaType) {
  const std::pair<const char*, const char*> cases[] = {
      {"Vesk.Calc.Pick(1)", "int"},
      {"Vesk.Calc.Pick('1')", "string"},
      {"Vesk.Calc.Pick(true)", "boolean"},
      {"Vesk.Calc.Pick(1, 2)", "two ints"},
      {"Vesk.Calc.Pick(1, 'x')", "int and string"},
      {"Vesk.Calc.Sum()", "0"},
      {"Vesk.Calc.Sum(1, 2, 3)", "6"},
      {"select(2, Vesk.Calc.Both(3, 4))", "12"},
      {"Vesk.Calc.Twice(4)", "8"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(Eval(expression), expected) << expression;
}

TEST_F(PublishTest, WrongArgumentsNameTheMethod) {
  const char* calls[] = {"Vesk.Calc.Pick({})", "Vesk.Calc.Pick()", "Vesk.Calc.Pick(1, 2, 3)",
                         "Vesk.Calc.Pick('a', 1)", "Vesk.Calc.Pick(nil)"};
  for (const char* call : calls) {
    std::string message = ErrorOf(call);
    EXPECT_NE(message.find("invalid arguments to method: Vesk.Calc.Pick"), std::string::npos)
        << call << ": " << message;
  }
  EXPECT_NE(ErrorOf("Vesk.Calc.Sum(1, 'x')").find("invalid arguments to method: Vesk.Calc.Sum"), std::string::npos);
  EXPECT_NE(ErrorOf("local c = Halcyra.Counter.New(1); c.Add('x', 1)")
                .find("invalid arguments to method: Halcyra.Counter.Add"),
            std::string::npos);
}

TEST_F(PublishTest, StaticPropertiesKeepTheirAccessModes) {
  Run("Vesk.Calc.Limit = Vesk.Calc.Limit + 5");
  EXPECT_EQ(limit, 15);
  EXPECT_EQ(Eval("Vesk.Calc.Version"), "1.2");
  EXPECT_NE(ErrorOf("Vesk.Calc.Version = '2'").find("property Vesk.Calc.Version is read-only"), std::string::npos);
  Run("Vesk.Calc.Sink = 'kept'");
  EXPECT_EQ(sunk, "kept");
  EXPECT_NE(ErrorOf("local x = Vesk.Calc.Sink").find("property Vesk.Calc.Sink is write-only"), std::string::npos);
  EXPECT_NE(ErrorOf("Vesk.Calc.Limit = 'many'").find("invalid arguments to method: Vesk.Calc.Limit"),
            std::string::npos);
}

TEST_F(PublishTest, InstancesAreUserdataWithMethodsPropertiesAndBaseMethods) {
  Run(R"(
    local c = Halcyra.Counter.New(5)
    c.step = 2
    c:Add(3)
    assert(type(c) == "userdata" and c.value == 11 and c.step == 2, "counter")
    c.label = "x"
    local n = Halcyra.NamedCounter.New("n", 1)
    n:Add(1)
    assert(n:Name() == "n" and n.value == 2, "derived")
  )");
  EXPECT_NE(ErrorOf("local c = Halcyra.Counter.New(1); c.value = 3").find("property Halcyra.Counter.value is read-only"),
            std::string::npos);
  EXPECT_NE(ErrorOf("local c = Halcyra.Counter.New(1); local l = c.label").find("write-only"), std::string::npos);
  EXPECT_NE(ErrorOf("local c = Halcyra.Counter.New(1); c.other = 1").find("Halcyra.Counter has no writable member 'other'"),
            std::string::npos);
  // A base instance is not a derived one.
  EXPECT_NE(ErrorOf("local c = Halcyra.Counter.New(1); c.Name = nil").find("no writable member"), std::string::npos);
  EXPECT_NE(ErrorOf("local n = Halcyra.NamedCounter.New('n', 1); n.Name(Halcyra.Counter.New(1))")
                .find("invalid arguments to method: Halcyra.NamedCounter.Name"),
            std::string::npos);
}

TEST_F(PublishTest, HostExceptionsBecomeLuaErrorsAndLuaErrorsCrossBackAsHostExceptions) {
  EXPECT_NE(ErrorOf("Vesk.Calc.Fail()").find("host failure with a long enough text"), std::string::npos);
  Run(R"(
    local ok, err = pcall(Vesk.Calc.Fail)
    assert(not ok and err:find("host failure", 1, true), "pcall sees the host failure")
  )");
  // Lua -> host -> Lua error -> host exception -> Lua error in the first caller.
  std::string message = ErrorOf("Vesk.Calc.CallBack(function(n) error('inner ' .. n) end)");
  EXPECT_NE(message.find("inner 7"), std::string::npos) << message;
  EXPECT_NE(message.find("stack traceback"), std::string::npos) << message;
  Run("local seen; Vesk.Calc.CallBack(function(n) seen = n end); assert(seen == 7)");
}

TEST_F(PublishTest, TheRegistryAnswersNameQueriesAndListsTheApi) {
  const luabind::ClassDef* counter = registry.FindIgnoreCase("HALCYRA.NAMEDCOUNTER");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->fullName, "Halcyra.NamedCounter");
  EXPECT_EQ(registry.MethodNames(*counter), (std::vector<std::string>{"Add", "Name", "New"}));
  EXPECT_TRUE(registry.HasMember(*counter, "step"));
  EXPECT_TRUE(registry.HasMember(*counter, "OnChanged"));
  EXPECT_FALSE(registry.HasMethod(*counter, "OnChanged"));
  const luabind::ClassDef* calc = registry.Find("Vesk.Calc");
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(registry.HasMember(*calc, "Mode"));
  EXPECT_TRUE(registry.HasMember(*calc, "Limit"));
  EXPECT_EQ(registry.Find("Vesk.Calc.Mode")->enumValues.size(), 2u);
  EXPECT_NE(registry.Find("Vesk.Bridge"), nullptr);
  EXPECT_EQ(registry.Find("vesk.calc"), nullptr);

  std::ostringstream text;
  registry.WriteApiText(text);
  const char* lines[] = {"## Vesk.Calc (static class)", "- function `Pick(integer, string)`",
                         "- static property `Version` (read-only)", "## Halcyra.NamedCounter (class)",
                         "Base: Halcyra.Counter", "- method `Add(Halcyra.Counter, integer)`", "- `B` = 2",
                         "- function `Sum(...integer)`"};
  for (const char* line : lines) EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
  EXPECT_EQ(text.str().find("Vesk.Bridge"), std::string::npos);
}

}  // namespace

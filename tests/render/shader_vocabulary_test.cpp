// The shader vocabulary: names and addition-light slots, property ids, the global setters by name and
// the property paths of saved fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "render/addition_light.h"
#include "render/property_tool.h"
#include "render/set_property_attribute.h"
#include "render/shader_param_handler.h"
#include "render/shader_property_ids.h"
#include "render/shader_property_name.h"

namespace {

using engine::Shader;
using Vitrel::PropertyTool;
using Vitrel::PropertyValue;
using Vitrel::ShaderPropertyName;

// Holds the kinds of saved fields a path walks through.
class PathProbe : public engine::Behaviour {
  ENGINE_OBJECT(PathProbe, engine::Behaviour)

 public:
  // An element type for the array of records, holding an array of its own so that a path can pass
  // through two arrays in a row.
  struct Entry {
    std::string label;
    std::vector<float> weights;
    // The description is built on the first call and shared afterwards, since it is a local
    // static. The strings given to Field are the names a path uses.
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info =
          engine::MakeRecord<Entry>("Testing.PathProbe.Entry", [](engine::RecordBuilder<Entry>& record) {
            record.Field("label", &Entry::label).Field("weights", &Entry::weights);
          });
      return info;
    }
  };
  std::vector<std::int32_t> numbers;
  std::vector<Entry> entries;
  engine::Ref<engine::GameObject> other;
  float scale = 1.5f;
};

// A path finds a field by the name registered here, so a member left out of this list could not be
// reached by one.
void DescribePathProbe(engine::TypeBuilder<PathProbe>& type) {
  type.Field("numbers", &PathProbe::numbers)
      .Field("entries", &PathProbe::entries)
      .Field("other", &PathProbe::other)
      .Field("scale", &PathProbe::scale);
}

}  // namespace

// Placed outside the unnamed namespace, which is closed above and opened again below. PathProbe
// can still be named here because it is in the same source file.
ENGINE_DEFINE_TYPE(PathProbe, "Testing.PathProbe", &DescribePathProbe)

namespace {

class ShaderVocabularyTest : public engine_testing::EngineTest {
 protected:
  // Shader globals and keywords are static, so they are cleared before the next test can read
  // them.
  void TearDown() override {
    Shader::ClearGlobals();
    EngineTest::TearDown();
  }
};

// Slots 0 to 3 come from the stored names and higher ones are put together from the prefix and the
// number. Both must follow one pattern, so slots on either side of the limit are asked for; 12
// also covers a number of two digits.
TEST_F(ShaderVocabularyTest, AdditionLightSlotNamesAreStoredBelowFourAndMadeAbove) {
  EXPECT_EQ(ShaderPropertyName::MaxAdditionLightCount(), 4);
  EXPECT_EQ(ShaderPropertyName::GetAdditionLightColor(2), "VTL_GAdditionLightColor2");
  EXPECT_EQ(ShaderPropertyName::GetAdditionLightColor(7), "VTL_GAdditionLightColor7");
  EXPECT_EQ(ShaderPropertyName::GetAdditionLightDir(0), "VTL_GAdditionLightDir0");
  EXPECT_EQ(ShaderPropertyName::GetAdditionLightKeyworld(3), "VTL_ADDITION_LIGHT3");
  EXPECT_EQ(ShaderPropertyName::GetAdditionLightKeyworld(12), "VTL_ADDITION_LIGHT12");
  EXPECT_EQ(ShaderPropertyName::ZORIN_AMBIENT_COLOR, "glstate_lightmodel_ambient");
  EXPECT_EQ(ShaderPropertyName::REFLECTION_CUBEMAP_GLOBAL1, "VTL_GReflectionCubemap1");
}

// The size is compared with its earlier value because the table is static and may already hold
// names. The test needs a name that has not gone through ShaderPropertyIds before; otherwise the
// table would not grow by one.
TEST_F(ShaderVocabularyTest, IdsAreAskedOfTheEngineOncePerName) {
  const std::size_t before = Vitrel::ShaderPropertyIds::lookup().size();
  const int first = Vitrel::ShaderPropertyIds::Get("VTL_SceneTopLightPower");
  EXPECT_EQ(Vitrel::ShaderPropertyIds::Get("VTL_SceneTopLightPower"), first);
  EXPECT_EQ(first, Shader::PropertyToID("VTL_SceneTopLightPower"));
  EXPECT_EQ(Vitrel::ShaderPropertyIds::lookup().size(), before + 1);
}

// Values are set through the name constants and read back through the literal names, so a wrong
// constant fails here as well as a wrong setter.
TEST_F(ShaderVocabularyTest, TheHandlerSetsGlobalsByName) {
  using Vitrel::ShaderParamHandler;
  auto cube = std::make_shared<engine::Texture2D>(2, 2);
  ShaderParamHandler::SetGlobalTexture(ShaderPropertyName::REFLECTION_CUBEMAP_GLOBAL0, cube);
  ShaderParamHandler::SetGlobalFloat(ShaderPropertyName::SCENE_TOP_LIGHT_INTENSITY, 0.5f);
  ShaderParamHandler::SetGlobalColor("_GlobalDirColor0", engine::Color::red);
  ShaderParamHandler::SetGlobalVector("_GlobalDirParamter0", {1, 2, 3, 4});
  ShaderParamHandler::SetGlobalMatrix(ShaderPropertyName::SCENE_TOP_LIGHT_WORLD2PROJECTOR_MATRIX,
                                      engine::Matrix4x4::identity);
  EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("VTL_GReflectionCubemap0")), cube);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("VTL_SceneTopLightIntensity")), 0.5f);
  EXPECT_EQ(Shader::GetGlobalColor(Shader::PropertyToID("_GlobalDirColor0")), engine::Color::red);
  EXPECT_EQ(Shader::GetGlobalVector(Shader::PropertyToID("_GlobalDirParamter0")),
            engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(Shader::GetGlobalMatrix(Shader::PropertyToID("VTL_SceneTopLightWorld2ProjectorMatrix")),
            engine::Matrix4x4::identity);
  // Setting null has to clear the global; the texture set above would otherwise still be returned.
  ShaderParamHandler::SetGlobalTexture(ShaderPropertyName::REFLECTION_CUBEMAP_GLOBAL0, nullptr);
  EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("VTL_GReflectionCubemap0")), nullptr);

  // Switching off a keyword that was never on must leave it off and cause no error.
  ShaderParamHandler::EnableKeyword("VTL_NEVER_ENABLED", false);
  EXPECT_FALSE(Shader::IsKeywordEnabled("VTL_NEVER_ENABLED"));
  ShaderParamHandler::EnableKeyword("VTL_ADDITION_LIGHT0", true);
  EXPECT_TRUE(Shader::IsKeywordEnabled("VTL_ADDITION_LIGHT0"));
  ShaderParamHandler::EnableKeyword("VTL_ADDITION_LIGHT0", false);
  EXPECT_FALSE(Shader::IsKeywordEnabled("VTL_ADDITION_LIGHT0"));
}

TEST_F(ShaderVocabularyTest, PropertyPathsWalkSavedFieldsArraysRecordsAndReferences) {
  engine::GameObject* holder = engine::GameObject::Create("holder");
  auto* probe = holder->AddComponent<PathProbe>();
  // Thirteen values make index 12 the last valid one, with two digits to parse and the value 12 *
  // 10 = 120, and index 13 the first one out of range.
  for (int i = 0; i < 13; ++i) probe->numbers.push_back(i * 10);
  probe->entries = {{"first", {0.5f}}, {"second", {1.5f, 2.5f}}};
  // The reference points back at the object that carries the probe, so the expected result is
  // already at hand as holder.
  probe->other = engine::Ref<engine::GameObject>(holder);
  const PropertyValue root = PropertyValue::Of(probe);
  auto resolve = [&](const char* path) { return PropertyTool::GetObjectWithPropertyPath(root, path); };

  // An array element takes two steps in a path, Array and then data[n]; the number in the brackets
  // is the index from zero.
  PropertyValue twelfth = resolve("numbers.Array.data[12]");
  ASSERT_FALSE(twelfth.isNone());
  EXPECT_EQ(*twelfth.As<std::int32_t>(), 120);
  PropertyValue array = resolve("numbers.Array.size");
  EXPECT_EQ(array.address, &probe->numbers) << "a step other than data[n] gives the array itself";
  EXPECT_EQ(resolve("numbers.Array").address, &probe->numbers);
  // Goes to the second entry, then to its weights, then to the second of those: {1.5, 2.5} at
  // index 1 is 2.5.
  EXPECT_FLOAT_EQ(*resolve("entries.Array.data[1].weights.Array.data[1]").As<float>(), 2.5f);
  EXPECT_EQ(*resolve("entries.Array.data[0].label").As<std::string>(), "first");
  EXPECT_EQ(resolve("other").object, holder) << "a reference reads as its object";
  // The path leads past a reference to a name inside the object it points at, and no object comes
  // back.
  EXPECT_EQ(resolve("other.m_Name").object, nullptr);
  EXPECT_FLOAT_EQ(*resolve("scale").As<float>(), 1.5f);

  // In order: an unknown field, an index equal to the size, an index that is no number, a negative
  // index, a missing closing bracket, an array step on a plain float, and a step below a field
  // that does not exist. Each must give an empty value and not a partial result.
  const char* none[] = {"missing",
                        "numbers.Array.data[13]",
                        "numbers.Array.data[x]",
                        "numbers.Array.data[-1]",
                        "numbers.Array.data[1",
                        "scale.Array.data[0]",
                        "missing.deeper"};
  for (const char* path : none) EXPECT_TRUE(resolve(path).isNone()) << path;
  // An empty root has nothing to walk from, so a path that works on the probe gives an empty value
  // here.
  EXPECT_TRUE(PropertyTool::GetObjectWithPropertyPath({}, "scale").isNone());
}

// The marks are collected in the order of the fields and compared as a list, so an additional mark
// or a changed order fails as well as a missing one. The other attribute type must be on none of
// the fields.
TEST_F(ShaderVocabularyTest, AdditionLightFieldsCarryTheSetterMarks) {
  const engine::TypeInfo& type = Vitrel::AdditionLight::StaticType();
  std::vector<std::string> marks;
  for (const engine::FieldInfo& field : type.fields()) {
    if (const auto* mark = field.FindAttribute<Vitrel::SetPropertyAttribute>()) marks.push_back(mark->Name);
    EXPECT_EQ(field.FindAttribute<Vitrel::SetCustomDrawerPropertyAttribute>(), nullptr);
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"Color", "Intensity", "Layer"}));
}

}  // namespace

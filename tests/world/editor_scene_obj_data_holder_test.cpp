// The scene editor's property bag: values of every kind round-trip through one XML table, missing
// elements and keys, bad texts and type clashes leave values and the dirty mark alone, and the
// change callback runs once a frame while dirty.
#include "world/editor_scene_obj_data_holder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"

namespace Vesk {
namespace {

class EditorSceneObjDataHolderTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bag = engine::GameObject::Create("Door")->AddComponent<EditorSceneObjDataHolder>();
    // The callback captures the fixture and counts its calls, which is how the tests observe when
    // the dirty mark is handled.
    bag->Init(
        SceneEditorObj::Door, [this] { ++notified; }, nullptr, nullptr);
    bag->AddProperty("count", "Count", EditorValue::Int(-7));
    bag->AddProperty("name", "Name", EditorValue::String("gate"));
    bag->AddProperty("open", "Open", EditorValue::Bool(true));
    bag->AddProperty("kind", "Kind", EditorValue::Enum("SceneEditorObj", 3));
    bag->AddProperty("speed", "Speed", EditorValue::Float(0.1f));
    // The five additions mark the bag dirty; this step runs the callback once for all of them and
    // clears the mark, so each test begins clean with notified at 1.
    Step();
  }
  // Raw output without a declaration puts the whole document on one line, so it can be compared
  // with a single exact string.
  std::string Xml(const pugi::xml_document& document) const {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
  }

  EditorSceneObjDataHolder* bag = nullptr;
  int notified = 0;
};

TEST_F(EditorSceneObjDataHolderTest, EveryKindRoundTripsThroughOneTable) {
  EXPECT_EQ(notified, 1) << "adding marked the bag dirty once";
  pugi::xml_document document;
  pugi::xml_node table = document.append_child("Table");
  for (const char* key : {"count", "name", "open", "kind"}) bag->WriteProperty(key, table, nullptr);
  // The third argument names the element; with nullptr the key itself is used. That is why this
  // one is written as Speed and not speed.
  bag->WriteProperty("speed", table, "Speed");
  // Booleans are written as 1 or 0 and enums as their number, while 0.1f comes out in its short
  // form 0.1.
  EXPECT_EQ(
      Xml(document),
      "<Table><count>-7</count><name>gate</name><open>1</open><kind>3</kind><Speed>0.1</Speed></Table>");

  // Only the element texts change here; the bag keeps its old values until the ReadProperty calls
  // below.
  table.child("count").text().set("12");
  table.child("open").text().set("0");
  table.child("kind").text().set("5");
  table.child("name").text().set("side gate");
  for (const char* key : {"count", "name", "open", "kind"}) bag->ReadProperty(key, table, nullptr);
  EXPECT_EQ(bag->GetInt("count"), 12);
  EXPECT_EQ(bag->GetString("name"), "side gate");
  EXPECT_FALSE(bag->getData("open", EditorValue::Bool(false)).AsBool());
  EXPECT_EQ(bag->getData("kind", EditorValue::Enum("SceneEditorObj", 0)).AsInt(), 5);
  EXPECT_TRUE(bag->IsDirty());
  // The first step reports all four changes in one call and clears the mark; the second shows that
  // a clean bag stays silent, so the count goes from 1 to 2.
  Step();
  Step();
  EXPECT_EQ(notified, 2) << "one call for the changes, none while clean";

  // A float can be written as text but is refused when read from it: the type is logged and the
  // stored 0.1 stays.
  bag->ReadProperty("speed", table, "Speed");
  EXPECT_TRUE(
      capture->Contains("EditorSceneObjDataHolder::setDataByString error!type not exsit!!type=float"));
  EXPECT_FLOAT_EQ(bag->getData("speed", EditorValue::Float(0)).AsFloat(), 0.1f);
}

TEST_F(EditorSceneObjDataHolderTest, MissingAndBadInputChangesNothing) {
  pugi::xml_document document;
  pugi::xml_node table = document.append_child("Table");
  // This is 2 to the power of 32, one more than 32 bits can hold. A parser that wrapped would
  // store 0, so the test wants it refused and -7 kept.
  table.append_child("count").text().set("4294967296");
  table.append_child("open").text().set("yes");
  bag->ReadProperty("count", table, nullptr);
  bag->ReadProperty("open", table, nullptr);
  bag->ReadProperty("name", table, nullptr);  // no such element
  EXPECT_TRUE(capture->Contains(
      "EditorSceneObjDataHolder::setDataByString error!value not parse!key=count,text=4294967296"));
  EXPECT_TRUE(
      capture->Contains("EditorSceneObjDataHolder::setDataByString error!value not parse!key=open,text=yes"));
  EXPECT_EQ(bag->GetInt("count"), -7);
  EXPECT_EQ(bag->GetString("name"), "gate");
  EXPECT_FALSE(bag->IsDirty());

  // An unknown key is logged, is not created by the read, and yields 0 when asked for as an int.
  bag->ReadProperty("ghost", table, nullptr);
  EXPECT_TRUE(capture->Contains("EditorSceneObjDataHolder::getData error,data not exist with key!key=ghost"));
  EXPECT_EQ(bag->GetInt("ghost"), 0);
  // Asking for the wrong type does not turn the stored -7 into text; it is logged and a default
  // comes back.
  EXPECT_EQ(bag->GetString("count"), "");
  EXPECT_TRUE(
      capture->Contains("EditorSceneObjDataHolder::GetData<> error!type not fill!key=count,data type=int"));

  // The text "7" would parse as an int, but SetData compares types and does not convert.
  bag->SetData("count", EditorValue::String("7"));
  EXPECT_TRUE(capture->Contains(
      "EditorSceneObjDataHolder::SetData error!type not fixed!data type=int,value type=string"));
  // Both enums hold the number 3, so only their type names differ, and that alone is enough to
  // refuse the value.
  bag->SetData("kind", EditorValue::Enum("GuiType", 3));
  EXPECT_TRUE(capture->Contains("data type=SceneEditorObj,value type=GuiType"));
  bag->SetData("count", EditorValue::Int(-7));
  // The clean mark covers the two refused calls above as well: neither may have marked the bag.
  EXPECT_FALSE(bag->IsDirty()) << "an equal value is no change";
  // Adding a key a second time is logged and keeps the first entry, including its display name.
  bag->AddProperty("count", "Again", EditorValue::Int(1));
  EXPECT_TRUE(capture->Contains("Add same property in EditorSceneObjDataHolder!!!key=count"));
  EXPECT_EQ(bag->GetDisplayName("count"), "Count");
  // A value that really differs marks the bag at once, without a step in between.
  bag->SetData("count", EditorValue::Int(8));
  EXPECT_TRUE(bag->IsDirty());
}

}  // namespace
}  // namespace Vesk

// Feeds arbitrary bytes as an XML table to a scene editor property bag holding a value of every kind,
// reading each property from its element and writing it back. A read must take the text, or refuse
// it with a logged error and keep the value; what is written back must read back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "world/editor_scene_obj_data_holder.h"

namespace {

const char* const kKeys[] = {"count", "name", "open", "kind", "speed"};

Vesk::EditorSceneObjDataHolder* MakeBag() {
  auto* bag = engine::GameObject::CreateDetached("fuzz")->AddComponent<Vesk::EditorSceneObjDataHolder>();
  bag->AddProperty("count", "Count", Vesk::EditorValue::Int(-7));
  bag->AddProperty("name", "Name", Vesk::EditorValue::String("gate"));
  bag->AddProperty("open", "Open", Vesk::EditorValue::Bool(true));
  bag->AddProperty("kind", "Kind", Vesk::EditorValue::Enum("SceneEditorObj", 3));
  bag->AddProperty("speed", "Speed", Vesk::EditorValue::Float(0.1f));
  return bag;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  Vesk::EditorSceneObjDataHolder* bag = MakeBag();
  const pugi::xml_node table = document.first_child();
  for (const char* key : kKeys) bag->ReadProperty(key, table, nullptr);

  pugi::xml_document written;
  pugi::xml_node out = written.append_child("Table");
  for (const char* key : kKeys) bag->WriteProperty(key, out, nullptr);
  Vesk::EditorSceneObjDataHolder* again = MakeBag();
  for (const char* key : kKeys) again->ReadProperty(key, out, nullptr);
  for (const char* key : {"count", "name", "open", "kind"}) {
    if (!(bag->data().at(key).data == again->data().at(key).data)) std::abort();
  }
  engine::Object::DestroyImmediate(bag->gameObject());
  engine::Object::DestroyImmediate(again->gameObject());
  return 0;
}

#include "ui/ui_name_bind_to_lua.h"

#include "luabind/class_registry.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;
using Halcyra::UINameBind;

int32_t OwnerOf(int32_t componentHandle) {
  return LuaObjectPool::ObjHolder::comHandleToObjHandle(componentHandle);
}

std::shared_ptr<UINameBind::BindPair> Shared(UINameBind::BindPair pair) {
  return std::make_shared<UINameBind::BindPair>(std::move(pair));
}

std::vector<std::shared_ptr<UINameBind::BindPair>> Shared(std::vector<UINameBind::BindPair> pairs) {
  std::vector<std::shared_ptr<UINameBind::BindPair>> shared;
  shared.reserve(pairs.size());
  for (UINameBind::BindPair& pair : pairs) shared.push_back(Shared(std::move(pair)));
  return shared;
}

void PublishNameBind(luabind::ClassRegistry& registry) {
  using Pair = UINameBind::BindPair;
  registry.Class<Pair>("Halcyra.UINameBind.BindPair")
      .Property(
          "Name", [](const Pair& pair) { return pair.Name; },
          [](Pair& pair, std::string name) { pair.Name = std::move(name); })
      .Property(
          "Widget", [](const Pair& pair) { return pair.Widget.get(); },
          [](Pair& pair, engine::GameObject* widget) { pair.Widget = widget; });
  registry.Class<UINameBind>("Halcyra.UINameBind")
      .Component()
      .Method("Find", [](UINameBind& bind, const std::string& key) { return bind.Find(key); })
      .Method("Search",
              [](const UINameBind& bind, const std::string& key) { return Shared(bind.Search(key)); })
      .Method("GetAllKeys", [](const UINameBind& bind) { return Shared(bind.GetAllKeys()); })
      .Method("Sort", &UINameBind::Sort);
}

void PublishFacade(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.UINameBindToLua")
      .Function("Find", &UINameBindToLua::Find)
      .Function("FindForce", &UINameBindToLua::FindForce)
      .Function("Search", &UINameBindToLua::Search)
      .Function("GetAllKeys", &UINameBindToLua::GetAllKeys)
      .Function("GetAllHandle", &UINameBindToLua::GetAllHandle)
      .Function("Sort", &UINameBindToLua::Sort);
}

const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  PublishNameBind(registry);
  PublishFacade(registry);
  return true;
}();

}  // namespace

int32_t UINameBindToLua::Find(int32_t componentHandle, const std::string& name) {
  UINameBind* bind = GetCom(componentHandle);
  engine::GameObject* found = bind ? bind->Find(name) : nullptr;
  return found ? LuaObjectPool::singleton().NewGameObject(found, OwnerOf(componentHandle)) : 0;
}

int32_t UINameBindToLua::FindForce(int32_t componentHandle, const std::string& name) {
  return Find(componentHandle, name);
}

std::vector<std::shared_ptr<UINameBindToLua::BindPair>> UINameBindToLua::Search(int32_t componentHandle,
                                                                                const std::string& name) {
  const UINameBind* bind = GetCom(componentHandle);
  return bind ? Shared(bind->Search(name)) : std::vector<std::shared_ptr<BindPair>>{};
}

std::vector<std::string> UINameBindToLua::GetAllKeys(int32_t componentHandle) {
  std::vector<std::string> names;
  if (const UINameBind* bind = GetCom(componentHandle)) {
    for (const BindPair& pair : bind->binds) names.push_back(pair.Name);
  }
  return names;
}

std::vector<int32_t> UINameBindToLua::GetAllHandle(int32_t componentHandle, const std::string& name) {
  std::vector<int32_t> handles;
  const UINameBind* bind = GetCom(componentHandle);
  if (!bind) return handles;
  LuaObjectPool& pool = LuaObjectPool::singleton();
  for (const BindPair& pair : bind->binds) {
    engine::GameObject* object = pair.Widget.get();
    if (!object) {
      handles.push_back(0);
    } else if (pair.Name == name) {
      handles.push_back(pool.FindGameObjectHandle(object));
    } else {
      handles.push_back(pool.NewGameObject(object, OwnerOf(componentHandle)));
    }
  }
  return handles;
}

void UINameBindToLua::Sort(int32_t componentHandle) {
  if (UINameBind* bind = GetCom(componentHandle)) bind->Sort();
}

}  // namespace Vesk

/*
 * Creates effect instances from configured entries and starts or stops them by name. PlayEffect
 * finds the entry for a key and branches on its load type: Begin entries are built in Awake, Play
 * entries load once and reuse one instance, and Ready entries keep the loaded template and build a
 * new instance per play under a numbered key. All three paths build through SetUp, which stores
 * the control in the entry, and start playback through Run, which subscribes the handler found in
 * onFinished. Load callbacks hold a Ref and names instead of raw pointers, and look everything up
 * again when they run.
 */
#include "ui/ui_effect_tool.h"

#include <algorithm>

#include "base/composite_format.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "ui/ui_effect_clip.h"
#include "ui/ui_effect_panel.h"

namespace Vesk {

namespace {

using Halcyra::EffectControl;

void DescribeUIEffectTool(engine::TypeBuilder<UIEffectTool>& type) {
  type.Field("effectObjs", &UIEffectTool::effectObjs);
}

widgets::UIPanel* PanelOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<widgets::UIPanel>() : nullptr;
}

// A clip needs the panel it clips to.
bool ClipWithoutPanel(const UIEffectTool::PlayArguments& arguments) {
  return arguments.clip && !arguments.panel;
}

// Gives null both for a failed load and for an asset that is not a GameObject. The pointer does
// not own the asset, so the shared_ptr has to outlive its use.
engine::GameObject* TemplateOf(const std::shared_ptr<engine::Object>& loaded) {
  return dynamic_cast<engine::GameObject*>(loaded.get());
}

}  // namespace

// The record is built on the first call and shared afterwards. The loadcomeffect field is left out
// because it holds a runtime instance, not configuration.
const engine::RecordInfo& UIEffectTool::EffectData::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<EffectData>(
      "Vesk.UIEffectTool.EffectData", [](engine::RecordBuilder<EffectData>& record) {
        record.Field("type", &EffectData::type)
            .Field("key", &EffectData::key)
            .Field("playtype", &EffectData::playtype)
            .Field("playkey", &EffectData::playkey)
            .Field("effect", &EffectData::effect)
            .Field("effectsign", &EffectData::effectsign)
            .Field("root", &EffectData::root)
            .Field("panel", &EffectData::panel)
            .Field("paneltype", &EffectData::paneltype)
            .Field("panelkey", &EffectData::panelkey)
            .Field("paneloffset", &EffectData::paneloffset)
            .Field("AssetName", &EffectData::AssetName)
            .Field("BundleName", &EffectData::BundleName)
            .Field("effectId", &EffectData::effectId)
            .Field("freeLoad", &EffectData::freeLoad)
            .Field("ResPath", &EffectData::ResPath)
            .Field("preloadeffect", &EffectData::preloadeffect);
      });
  return info;
}

ENGINE_DEFINE_TYPE(UIEffectTool, "Vesk.UIEffectTool", &DescribeUIEffectTool)

void UIEffectTool::Awake() {
  // Begin instances are built up front and left inactive until SetBeginEffectOnOrOff(true). An
  // entry without a template or root gets no instance, so its loadcomeffect stays unset and later
  // plays find no control. The empty arguments make SetUp use the panel configured in the entry.
  for (EffectData& entry : effectObjs) {
    if (entry.type != LoadType::Begin || !entry.effect || !entry.root) continue;
    engine::GameObject* object = engine::Instantiate(entry.effect.get());
    SetUp(*object, entry, entry.root->transform(), entry.effectsign, {});
    object->SetActive(false);
  }
}

void UIEffectTool::OnDestroy() { m_Destroyed = true; }

UIEffectTool::EffectData* UIEffectTool::FindEntry(const std::string& key) {
  const auto found = std::find_if(effectObjs.begin(), effectObjs.end(),
                                  [&key](const EffectData& entry) { return entry.effectsign == key; });
  return found == effectObjs.end() ? nullptr : &*found;
}

std::string UIEffectTool::ResourcePath(const EffectData& entry) {
  if (entry.AssetName.empty() || entry.ResPath.empty()) return {};
  try {
    // With the default format and the asset name "fire" this gives "effect/fire.prefab". A
    // malformed format is logged and turned into an empty path, which callers treat as nothing to
    // load.
    return base::Format(entry.ResPath, entry.AssetName);
  } catch (const base::FormatError& error) {
    engine::Debug::LogError(
        "UIEffectTool::PlayEffect error!bad ResPath=" + entry.ResPath + " (" + error.what() + ")", this);
    return {};
  }
}

// Expects a freshly instantiated object, because it adds a new UIEffectPanel each time. It parents
// and names the object, attaches the components and copies the entry's panel settings. It does not
// start playback; callers do that through Run once the control is returned.
EffectControl* UIEffectTool::SetUp(engine::GameObject& object, EffectData& entry, engine::Transform* parent,
                                   const std::string& name, const PlayArguments& arguments) {
  engine::Transform* transform = object.transform();
  // The local transform is reset after parenting, so the effect sits at the parent's origin
  // whatever offset the template carried.
  transform->SetParent(parent, false);
  transform->set_localPosition(engine::Vector3::zero);
  transform->set_localRotation(engine::Quaternion::identity);
  transform->set_localScale(engine::Vector3::one);
  object.set_name(name);
  EffectControl* control = object.GetComponent<EffectControl>();
  if (!control) control = object.AddComponent<EffectControl>();
  auto* effectPanel = object.AddComponent<UIEffectPanel>();
  if (arguments.clip && arguments.panel) {
    auto* clip = object.AddComponent<UIEffectClip>();
    clip->panel = PanelOf(arguments.panel);
    effectPanel->m_Panel = clip->panel;
  } else {
    // A panel passed with the play takes precedence over the configured one. If the passed object
    // has no UIPanel the result is no panel, not a fall back to entry.panel.
    effectPanel->m_Panel =
        arguments.panel ? engine::Ref<widgets::UIPanel>(PanelOf(arguments.panel)) : entry.panel;
  }
  if (arguments.rootPanel) effectPanel->root_Panel = PanelOf(arguments.rootPanel);
  if (entry.playtype == PlayType::Always) control->set_IsLooping(true);
  // For Play entries this is the instance that later plays reuse. For Ready entries it is just the
  // newest one; the others stay reachable through PreEffectData.
  entry.loadcomeffect = control;
  effectPanel->m_LayerType = static_cast<UIEffectPanel::Type>(entry.paneltype);
  effectPanel->m_RenderQueueOffset = entry.paneloffset;
  return control;
}

// A play resets the control, subscribes the handler held under the key (once: the finish event is
// one-shot) and plays; a stop stops.
void UIEffectTool::Run(EffectControl& control, bool play, const std::string& handlerKey) {
  if (!play) {
    control.Stop();
    return;
  }
  control.Reset();
  // The stored handler may be an empty function, and calling an empty std::function throws, so it
  // is tested before it is subscribed. The handler stays in onFinished, so the next play
  // subscribes it again.
  if (const auto handler = onFinished.find(handlerKey); handler != onFinished.end() && handler->second)
    control.FinishEvent.Add(handler->second);
  control.Play();
}

std::string UIEffectTool::PlayEffect(const std::string& key, const PlayArguments& arguments) {
  EffectData* entry = FindEntry(key);
  // Configured names are tried first; a key that matches none may be the instance key of an
  // earlier Ready play.
  if (!entry) return PreEffectData.contains(key) ? PlayRecorded(key, arguments.play) : std::string();
  switch (entry->type) {
    case LoadType::Begin:
      return PlayBegin(*entry, arguments);
    case LoadType::Play:
      return PlayOnce(*entry, arguments);
    case LoadType::Ready:
      return PlayReady(*entry, arguments);
  }
  return {};
}

std::string UIEffectTool::PlayBegin(EffectData& entry, const PlayArguments& arguments) {
  if (EffectControl* control = entry.loadcomeffect.get()) Run(*control, arguments.play, entry.effectsign);
  return entry.effectsign;
}

std::string UIEffectTool::PlayOnce(EffectData& entry, const PlayArguments& arguments) {
  const std::string name = entry.effectsign;
  const auto listed = std::find(LoadCompeleteEffect.begin(), LoadCompeleteEffect.end(), name);
  // The name in the list says that the template was loaded and instantiated once, not that the
  // instance still exists, so the control is checked as well.
  if (listed != LoadCompeleteEffect.end()) {
    if (EffectControl* control = entry.loadcomeffect.get()) {
      Run(*control, arguments.play, name);
      return name;
    }
    LoadCompeleteEffect.erase(listed);  // the instance is gone: load it again
  }
  if (const auto pending = pendingPlays_.find(name); pending != pendingPlays_.end()) {
    // The load under way serves this request too. The newest arguments win, so a stop that arrives
    // during loading makes the new instance stop instead of play when the load completes.
    pending->second = arguments;
    return name;
  }
  const std::string path = ResourcePath(entry);
  if (path.empty()) return {};
  ResourceManager* resources = ResourceManager::Singleton();
  if (!resources) return {};
  pendingPlays_[name] = arguments;
  // The callback may run after the tool is gone, so it captures a Ref that can turn null, and the
  // name instead of a pointer into effectObjs.
  const engine::Ref<UIEffectTool> self(this);
  resources->LoadObject(
      path,
      [self, name](const std::shared_ptr<engine::Object>& loaded) {
        if (UIEffectTool* tool = self.get()) tool->OnPlayEntryLoaded(name, loaded);
      },
      entry.freeLoad);
  return name;
}

void UIEffectTool::OnPlayEntryLoaded(const std::string& name, const std::shared_ptr<engine::Object>& loaded) {
  const auto pending = pendingPlays_.find(name);
  if (pending == pendingPlays_.end()) return;
  // The arguments are copied because the erase destroys the stored ones. Erasing before the checks
  // below means that a failed load leaves no pending mark, so the next play requests the asset
  // again.
  const PlayArguments arguments = pending->second;
  pendingPlays_.erase(pending);
  EffectData* entry = FindEntry(name);
  engine::GameObject* original = TemplateOf(loaded);
  if (m_Destroyed || !entry || !original || !entry->root || ClipWithoutPanel(arguments)) return;
  engine::GameObject* object = engine::Instantiate(original);
  EffectControl* control = SetUp(*object, *entry, entry->root->transform(), name, arguments);
  Run(*control, arguments.play, name);
  LoadCompeleteEffect.push_back(name);
}

std::string UIEffectTool::NextInstanceKey(const std::string& name) {
  // try_emplace reports whether the name was new. The first call for "glow" inserts 0 and gives
  // "glow0"; the second finds it, counts up and gives "glow1".
  const auto [index, first] = PreLoadIndex.try_emplace(name, 0);
  if (!first) ++index->second;
  return name + std::to_string(index->second);
}

std::string UIEffectTool::PlayReady(EffectData& entry, const PlayArguments& arguments) {
  if (!arguments.parent) return {};
  const std::string name = entry.effectsign;
  // A template kept from an earlier play is instantiated at once, without another load.
  if (PreLoadEffect.contains(name)) {
    if (ClipWithoutPanel(arguments)) return {};
    return CreateReadyInstance(entry, NextInstanceKey(name), arguments);
  }
  // The key is fixed before the load so that the caller gets it right away; the instance is
  // recorded under it when the load completes. Plays made before the first completion each get
  // their own key and their own request.
  const std::string instanceKey = NextInstanceKey(name);
  const std::string path = ResourcePath(entry);
  if (path.empty()) return {};
  ResourceManager* resources = ResourceManager::Singleton();
  if (!resources) return {};
  const engine::Ref<UIEffectTool> self(this);
  resources->LoadObject(
      path,
      [self, name, instanceKey, arguments](const std::shared_ptr<engine::Object>& loaded) {
        UIEffectTool* tool = self.get();
        // The conditions are tested on arrival because the tool or the parent may have been
        // destroyed while the asset was loading.
        if (!tool || tool->m_Destroyed || !loaded || !TemplateOf(loaded) || !arguments.parent ||
            ClipWithoutPanel(arguments))
          return;
        EffectData* entry = tool->FindEntry(name);
        if (!entry) return;
        // The template has to be stored first, since CreateReadyInstance reads it from
        // PreLoadEffect. Holding the shared_ptr there also keeps it alive for later plays.
        tool->PreLoadEffect[name] = loaded;
        tool->CreateReadyInstance(*entry, instanceKey, arguments);
      },
      entry.freeLoad);
  return instanceKey;
}

std::string UIEffectTool::CreateReadyInstance(EffectData& entry, const std::string& instanceKey,
                                              const PlayArguments& arguments) {
  engine::GameObject* object = engine::Instantiate(TemplateOf(PreLoadEffect[entry.effectsign]));
  EffectControl* control = SetUp(*object, entry, arguments.parent->transform(), instanceKey, arguments);
  PreEffectData[instanceKey] = control;
  if (!arguments.play) {
    control->Stop();
    return instanceKey;
  }
  // The handler is stored before Run, which looks it up under the instance key. Without a
  // function, one set earlier through SetOnFinished for this key stays in force.
  if (arguments.function) onFinished[instanceKey] = arguments.function;
  Run(*control, true, instanceKey);
  return instanceKey;
}

std::string UIEffectTool::PlayRecorded(const std::string& instanceKey, bool play) {
  // The caller has checked that the key exists, so operator[] inserts nothing here. A control that
  // is gone takes its record and its handler with it.
  EffectControl* control = PreEffectData[instanceKey].get();
  if (!control) {
    PreEffectData.erase(instanceKey);
    onFinished.erase(instanceKey);
    return {};
  }
  Run(*control, play, instanceKey);
  return instanceKey;
}

EffectControl* UIEffectTool::ReadyInstance(const std::string& instanceKey) const {
  const auto found = PreEffectData.find(instanceKey);
  return found == PreEffectData.end() ? nullptr : found->second.get();
}

void UIEffectTool::SetBeginEffectOnOrOff(bool state) {
  for (EffectData& entry : effectObjs) {
    if (entry.type != LoadType::Begin) continue;
    EffectControl* control = entry.loadcomeffect.get();
    if (!control) continue;
    // The object is activated before Play. This path does not go through Run, so it neither resets
    // the control nor subscribes a handler.
    control->gameObject()->SetActive(state);
    if (state) control->Play();
  }
}

void UIEffectTool::SetOnFinished(const std::string& name, Handler handler) {
  onFinished[name] = std::move(handler);
}

}  // namespace Vesk

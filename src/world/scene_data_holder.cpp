/*
 * Holds a scene's keyed objects, vectors, numbers and strings, and answers height queries for the
 * ground. Awake makes the holder the current one, then Init looks up well-known keys among the
 * saved objects to fill the area size, the height boxes and the navigation grid. GetSceneHeight
 * relies on what Init found and falls back from grid to boxes to the area's own height. A missing
 * object or vector is logged and answered with a fallback, whereas a missing number or string
 * throws.
 */
#include "world/scene_data_holder.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/transform.h"
#include "foundation/log_system.h"
#include "world/terrain_nav_data.h"

namespace Vesk {

namespace {

// The order must follow the SceneObjRoot enumerators, because SceneObjRootName uses the value as
// the index. Too many names do not compile; too few leave empty names at the end.
constexpr std::array<std::string_view, static_cast<size_t>(SceneObjRoot::Count)> kRootNames = {
    "Terrains",    "Quality",   "MainCamera", "UI",     "MainRole", "TerEffect",     "TerWall",
    "TerDecorate", "TerGround", "TerSize",    "RimDir", "Barriers", "MiniMapCamera", "TerNavData",
};

void DescribeSceneDataHolder(engine::TypeBuilder<SceneDataHolder>& type) {
  type.Field("m_GameObjectDatas", &SceneDataHolder::m_GameObjectDatas)
      .Field("m_Vector3Datas", &SceneDataHolder::m_Vector3Datas)
      .Field("m_IntDatas", &SceneDataHolder::m_IntDatas)
      .Field("m_StringDatas", &SceneDataHolder::m_StringDatas);
}

// Returns a reference to the stored value, not to a copy, so GetStringData can pass it on. It is
// valid only while the entry stays in the dictionary.
template <class Dictionary>
const auto& Required(const Dictionary& dictionary, const std::string& key) {
  const auto* value = dictionary.TryGet(key);
  if (!value) throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
  return *value;
}

}  // namespace

ENGINE_DEFINE_TYPE(SceneDataHolder, "Vesk.SceneDataHolder", &DescribeSceneDataHolder)

std::string_view SceneObjRootName(SceneObjRoot root) {
  // The signed cast lets a negative value be caught before it is used as an index.
  const auto index = static_cast<int32_t>(root);
  if (index < 0 || index >= static_cast<int32_t>(kRootNames.size())) {
    return root == SceneObjRoot::Untagged ? "Untagged" : "";
  }
  return kRootNames[static_cast<size_t>(index)];
}

Halcyra::Logger& SceneDataHolder::logger() {
  // The logger is looked up once, on first use, and the reference is kept.
  static Halcyra::Logger& named = Halcyra::LogSystem::GetLogger("SceneDataHolder");
  return named;
}

engine::GameObject* SceneDataHolder::GetGameObjectData(const std::string& key) const {
  const engine::Ref<engine::GameObject>* found = m_GameObjectDatas.TryGet(key);
  if (!found) {
    logger().LogError("GetGameObjectData error!key not exist!key===" + key);
    return nullptr;
  }
  // A present key can still give null when its reference is empty; only a missing key is logged.
  return found->get();
}

engine::Vector3 SceneDataHolder::GetVector3Data(const std::string& key) const {
  const engine::Vector3* found = m_Vector3Datas.TryGet(key);
  if (!found) {
    logger().LogError("GetVector3Data error!key not exist!key===" + key);
    return engine::Vector3::zero;
  }
  return *found;
}

int32_t SceneDataHolder::GetIntData(const std::string& key) const { return Required(m_IntDatas, key); }

const std::string& SceneDataHolder::GetStringData(const std::string& key) const {
  return Required(m_StringDatas, key);
}

void SceneDataHolder::AddGameObjectData(const std::string& key, engine::GameObject* object) {
  m_GameObjectDatas.Add(key, engine::Ref<engine::GameObject>(object));
}

void SceneDataHolder::AddVector3Data(const std::string& key, engine::Vector3 vector) {
  m_Vector3Datas.Add(key, vector);
}

void SceneDataHolder::AddIntData(const std::string& key, int32_t value) { m_IntDatas.Add(key, value); }

void SceneDataHolder::AddStringData(const std::string& key, std::string text) {
  m_StringDatas.Add(key, std::move(text));
}

float SceneDataHolder::GetSceneHeight(float x, float z) const {
  // The grid, when there is one, answers alone and the boxes are not consulted.
  if (terNavData) return terNavData->GetHeight(x, z);
  if (!m_HeightData) return m_Size.y;
  // Where boxes overlap, the one that comes first among the children decides.
  for (const HeightData& box : *m_HeightData) {
    if (box.Contains(x, z)) return box.height;
  }
  return m_Size.y;
}

void SceneDataHolder::Awake() {
  p_Singleton = this;
  Init();
}

void SceneDataHolder::Init() {
  if (engine::GameObject* size = GetGameObjectData(std::string(SceneObjRootName(SceneObjRoot::TerSize)))) {
    const engine::Transform& area = *size->transform();
    // Width and depth come from the marker's scale, but y is its world height, which
    // GetSceneHeight returns when nothing else matches.
    m_Size = {area.localScale().x, area.position().y, area.localScale().z};
  }
  engine::GameObject* boxes = GetGameObjectData(kHeightBoxesKey);
  if (boxes && boxes->transform()->childCount() > 0) {
    // Starts from an empty list, so running Init again does not double the boxes. Without children
    // the optional is left alone.
    m_HeightData.emplace();
    const engine::Transform& parent = *boxes->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      const engine::Transform& box = *parent.GetChild(i);
      const engine::Vector3 at = box.position();
      const engine::Vector3 half = box.localScale() * 0.5f;
      // The order is greatest x, least x, greatest z, least z, height. A box at x 10, z 4 with
      // scale 6 by 2 has halves 3 and 1 and gives 13, 7, 5, 3. The height is the box's y position;
      // its y scale plays no part.
      m_HeightData->push_back({at.x + half.x, at.x - half.x, at.z + half.z, at.z - half.z, at.y});
    }
  }
  if (engine::GameObject* grid = GetGameObjectData(std::string(SceneObjRootName(SceneObjRoot::TerNavData)))) {
    terNavData = grid->GetComponent<TerrainNavData>();
  }
}

void SceneDataHolder::OnDestroy() {
  // A holder that woke later may already be the current one and must stay so.
  if (p_Singleton.get() == this) p_Singleton.reset();
}

}  // namespace Vesk

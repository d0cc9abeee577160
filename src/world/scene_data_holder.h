#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "foundation/serializable_dictionary.h"

namespace Halcyra {
class Logger;
}

namespace Vesk {

class TerrainNavData;

// The standard roots of a game scene. The holder keys its objects by the enumerator's name as text.
enum class SceneObjRoot : int32_t {
  Untagged = -1,
  Terrains = 0,
  Quality = 1,
  MainCamera = 2,
  UI = 3,
  MainRole = 4,
  TerEffect = 5,
  TerWall = 6,
  TerDecorate = 7,
  TerGround = 8,
  TerSize = 9,
  RimDir = 10,
  Barriers = 11,
  MiniMapCamera = 12,
  TerNavData = 13,
  Count = 14,
};

// "TerSize" for SceneObjRoot::TerSize; empty for a value that is no enumerator.
std::string_view SceneObjRootName(SceneObjRoot root);

// An axis-aligned box of ground at one height, seen from above.
struct HeightData {
  float maxX = 0.0f;
  float minX = 0.0f;
  float maxZ = 0.0f;
  float minZ = 0.0f;
  float height = 0.0f;

  // Bounds included.
  bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

// The scene's data, authored with it: scene objects, vectors, integers and texts under names, and the
// ground height at a point, from the scene's baked height grid ("TerNavData") or else from the boxes
// under "TerHeight", falling back to the height of "TerSize". The last holder to wake is the current
// one until it is destroyed.
class SceneDataHolder : public engine::Behaviour {
  ENGINE_OBJECT(SceneDataHolder, engine::Behaviour)

 public:
  class GameObjectDic : public Halcyra::SerializableDictionary<std::string, engine::Ref<engine::GameObject>> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.SceneDataHolder.GameObjectDic");
      return info;
    }
  };
  class Vector3Dic : public Halcyra::SerializableDictionary<std::string, engine::Vector3> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.SceneDataHolder.Vector3Dic");
      return info;
    }
  };
  class IntDic : public Halcyra::SerializableDictionary<std::string, int32_t> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.SceneDataHolder.IntDic");
      return info;
    }
  };
  class StringDic : public Halcyra::SerializableDictionary<std::string, std::string> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.SceneDataHolder.StringDic");
      return info;
    }
  };

  static constexpr const char* kHeightBoxesKey = "TerHeight";

  static Halcyra::Logger& logger();
  // The current holder, or null.
  static SceneDataHolder* singleton() { return p_Singleton.get(); }

  // The object under the key; null, after an error line on the class logger, when the key is absent.
  engine::GameObject* GetGameObjectData(const std::string& key) const;
  // The vector under the key; zero, after an error line, when the key is absent.
  engine::Vector3 GetVector3Data(const std::string& key) const;
  // The value under the key; a missing key fails with std::out_of_range naming it.
  int32_t GetIntData(const std::string& key) const;
  const std::string& GetStringData(const std::string& key) const;
  // Add an entry; a key that is there already fails with the dictionary's duplicate-key error.
  void AddGameObjectData(const std::string& key, engine::GameObject* object);
  void AddVector3Data(const std::string& key, engine::Vector3 vector);
  void AddIntData(const std::string& key, int32_t value);
  void AddStringData(const std::string& key, std::string text);

  float GetSceneHeight(float x, float z) const;

  // Saved fields.
  GameObjectDic m_GameObjectDatas;
  Vector3Dic m_Vector3Datas;
  IntDic m_IntDatas;
  StringDic m_StringDatas;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Reads the scene's extent, height boxes and height grid from the stored objects.
  void Init();

  static inline engine::Ref<SceneDataHolder> p_Singleton;

  engine::Vector3 m_Size;  // x and z the scene's extent, y the default ground height
  engine::Ref<TerrainNavData> terNavData;
  std::optional<std::vector<HeightData>> m_HeightData;
};

}  // namespace Vesk

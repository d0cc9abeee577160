/*
 * Defines the component, asset and record types that the scene tests read, write and copy, and
 * registers them under the names used in the JSON. Probe holds the saved fields, and its lifecycle
 * overrides append to one shared log, so tests can compare the order of calls. StateMap works with
 * a map at run time and passes it through two lists when it is stored and loaded.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// Classes with saved fields of every kind, for the scene tests. Include from one file per test program:
// it registers the classes.
namespace scene_testing {

// The gap between 0 and 2 tells a stored enumerator value from a stored position.
enum class Mode { kIdle = 0, kRunning = 2 };

struct Padding {
  int32_t left = 0;
  int32_t right = 0;
  static const engine::RecordInfo& StaticRecord();
};

// A dictionary stored as two lists, rebuilt after loading; a key "bad" makes the rebuild fail.
struct StateMap {
  // The lists carry data only between the hooks and the reading or writing of the record; map
  // itself is not registered as a field.
  std::vector<std::string> _keys;
  std::vector<int32_t> _values;
  std::map<std::string, int32_t> map;
  static const engine::RecordInfo& StaticRecord();
};

class TestAsset : public engine::Object {
  ENGINE_OBJECT(TestAsset, engine::Object)
};

class Probe : public engine::Behaviour {
  ENGINE_OBJECT(Probe, engine::Behaviour)

  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string label;
  Mode mode = Mode::kIdle;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion rotation;
  engine::Color tint;
  engine::Rect area;
  std::vector<int32_t> numbers;
  std::vector<Padding> paddings;
  Padding padding;
  StateMap states;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> peer;
  engine::Ref<engine::Transform> anchor;
  std::vector<engine::Ref<engine::GameObject>> others;
  engine::Ref<TestAsset> asset;

  // Lifecycle calls of every probe, as "Awake name", "Start name".
  static std::vector<std::string>& calls();

 protected:
  void Awake() override { calls().push_back("Awake " + gameObject()->name()); }
  void Start() override { calls().push_back("Start " + gameObject()->name()); }
  void OnDestroy() override { calls().push_back("OnDestroy " + gameObject()->name()); }
};

}  // namespace scene_testing

namespace scene_testing {

inline const engine::RecordInfo& Padding::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<Padding>("Testing.Padding", [](auto& record) {
    // The names given here are the keys in the JSON; a key that matches none is logged as "no
    // saved field".
    record.Field("left", &Padding::left).Field("right", &Padding::right);
  });
  return info;
}

inline const engine::RecordInfo& StateMap::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<StateMap>("Testing.StateMap", [](auto& record) {
    record.Field("_keys", &StateMap::_keys).Field("_values", &StateMap::_values);
    record.AfterLoad([](StateMap& states) {
      states.map.clear();
      // With lists of unequal length the surplus is ignored: three keys and two values give two
      // entries. Of duplicate keys the last value wins.
      for (size_t i = 0; i < std::min(states._keys.size(), states._values.size()); ++i) {
        // Entries before the bad key are already in the map at this point, and the lists are not
        // yet cleared.
        if (states._keys[i] == "bad") throw std::runtime_error("bad key");
        states.map[states._keys[i]] = states._values[i];
      }
      states._keys.clear();
      states._values.clear();
    });
    record.BeforeStore([](StateMap& states) {
      // Without clearing first, a second store with no load in between would append every entry
      // again. The keys come out sorted, because std::map is walked in order.
      states._keys.clear();
      states._values.clear();
      for (const auto& [key, value] : states.map) {
        states._keys.push_back(key);
        states._values.push_back(value);
      }
    });
  });
  return info;
}

inline std::vector<std::string>& Probe::calls() {
  // The log lives as long as the program, so calls from earlier tests stay in it until someone
  // clears it.
  static std::vector<std::string> log;
  return log;
}

}  // namespace scene_testing

ENGINE_DEFINE_TYPE(scene_testing::TestAsset, "Testing.Asset")
ENGINE_DEFINE_TYPE(
    scene_testing::Probe, "Testing.Probe", [](engine::TypeBuilder<scene_testing::Probe>& type) {
      using scene_testing::Probe;
      type.Field("flag", &Probe::flag).Field("count", &Probe::count).Field("big", &Probe::big);
      type.Field("ratio", &Probe::ratio).Field("precise", &Probe::precise).Field("label", &Probe::label);
      type.Field("mode", &Probe::mode)
          .Field("v2", &Probe::v2)
          .Field("v3", &Probe::v3)
          .Field("v4", &Probe::v4);
      type.Field("rotation", &Probe::rotation).Field("tint", &Probe::tint).Field("area", &Probe::area);
      type.Field("numbers", &Probe::numbers)
          .Field("paddings", &Probe::paddings)
          .Field("padding", &Probe::padding);
      type.Field("states", &Probe::states).Field("target", &Probe::target).Field("peer", &Probe::peer);
      type.Field("anchor", &Probe::anchor).Field("others", &Probe::others).Field("asset", &Probe::asset);
    })

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace cutscene {

class Cutscene;

// A group of a cutscene's timed items. Its event items raise the cutscene's custom event with their
// key when the cutscene's time reaches them; an empty key raises nothing.
class TrackGroup : public engine::Behaviour {
  ENGINE_OBJECT(TrackGroup, engine::Behaviour)

 public:
  struct EventItem {
    float fireTime = 0.0f;
    std::string key;

    static const engine::RecordInfo& StaticRecord();
  };

  // One item of the group as the cutscene plays it: its time and its index in the group's own order
  // (event items, then those of the derived group).
  struct TimedItem {
    float fireTime = 0.0f;
    int index = 0;
  };

  // The group's items in its own order.
  virtual std::vector<TimedItem> Items() const;
  // Fires the item of that index on the cutscene.
  virtual void Fire(Cutscene& cutscene, int index) const;

  // Saved field.
  std::vector<EventItem> eventItems;
};

// The track group that animates one actor; bound to that actor before playing. Its actor event
// items raise the custom event with their parameter as key and the actor, when the actor exists.
class ActorTrackGroup : public TrackGroup {
  ENGINE_OBJECT(ActorTrackGroup, TrackGroup)

 public:
  struct ActorEventItem {
    float fireTime = 0.0f;
    std::string parameter;

    static const engine::RecordInfo& StaticRecord();
  };

  std::vector<TimedItem> Items() const override;
  void Fire(Cutscene& cutscene, int index) const override;

  engine::Transform* Actor() const { return actor_.get(); }
  void set_Actor(engine::Transform* actor) { actor_ = actor; }

  // Saved field.
  std::vector<ActorEventItem> actorEventItems;

 private:
  engine::Ref<engine::Transform> actor_;
};

}  // namespace cutscene

#include "cutscene/track_group.h"

#include "cutscene/cutscene.h"

namespace cutscene {

namespace {

void DescribeTrackGroup(engine::TypeBuilder<TrackGroup>& type) {
  type.Field("eventItems", &TrackGroup::eventItems);
}

void DescribeActorTrackGroup(engine::TypeBuilder<ActorTrackGroup>& type) {
  type.Field("actorEventItems", &ActorTrackGroup::actorEventItems);
}

}  // namespace

const engine::RecordInfo& TrackGroup::EventItem::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<EventItem>(
      "cutscene.TrackGroup.EventItem", [](engine::RecordBuilder<EventItem>& record) {
        record.Field("fireTime", &EventItem::fireTime).Field("key", &EventItem::key);
      });
  return info;
}

const engine::RecordInfo& ActorTrackGroup::ActorEventItem::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<ActorEventItem>(
      "cutscene.ActorTrackGroup.ActorEventItem", [](engine::RecordBuilder<ActorEventItem>& record) {
        record.Field("fireTime", &ActorEventItem::fireTime).Field("parameter", &ActorEventItem::parameter);
      });
  return info;
}

ENGINE_DEFINE_TYPE(TrackGroup, "cutscene.TrackGroup", &DescribeTrackGroup)
ENGINE_DEFINE_TYPE(ActorTrackGroup, "cutscene.ActorTrackGroup", &DescribeActorTrackGroup)

std::vector<TrackGroup::TimedItem> TrackGroup::Items() const {
  std::vector<TimedItem> items;
  for (int i = 0; i < static_cast<int>(eventItems.size()); ++i) items.push_back({eventItems[i].fireTime, i});
  return items;
}

void TrackGroup::Fire(Cutscene& cutscene, int index) const {
  const std::string& key = eventItems[static_cast<std::size_t>(index)].key;
  if (!key.empty()) cutscene.FireEvent(CutsceneEventArgs(key));
}

std::vector<TrackGroup::TimedItem> ActorTrackGroup::Items() const {
  std::vector<TimedItem> items = TrackGroup::Items();
  const int first = static_cast<int>(eventItems.size());
  for (int i = 0; i < static_cast<int>(actorEventItems.size()); ++i)
    items.push_back({actorEventItems[i].fireTime, first + i});
  return items;
}

void ActorTrackGroup::Fire(Cutscene& cutscene, int index) const {
  const int first = static_cast<int>(eventItems.size());
  if (index < first) return TrackGroup::Fire(cutscene, index);
  engine::Transform* actor = Actor();
  if (!actor) return;
  cutscene.FireEvent(CutsceneEventArgs(actorEventItems[static_cast<std::size_t>(index - first)].parameter,
                                       actor->gameObject()));
}

}  // namespace cutscene

#include "world/animator_timeline_behaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halcyra {

namespace {

// The least n at which an event passes the firing tests below; none for one that does not fire again in
// this entry.
std::optional<float> Threshold(const AnimatorTimelineBehaviour::TimelineEvent& event, bool loop) {
  const float t = event.triggeredTime;
  if (!loop && t > 0.0f) return std::nullopt;
  const float base = t > 0.0f ? std::ceil(t) : 0.0f;
  return std::max(t + 1.0f, base + event.normalizedTime);
}

// The time an event that fires at n records. A looping state records the nominal time of the cycle's
// event, so that whole frames do not shift its phase from cycle to cycle; `base` is the first cycle the
// event may fire in, so the record never falls before it.
float RecordedTime(float eventTime, float n, float base, bool loop) {
  if (eventTime >= 1.0f) return std::floor(n);
  if (!loop) return n;
  return std::max(base, std::floor(n - eventTime)) + eventTime;
}

}  // namespace

const engine::RecordInfo& AnimatorTimelineBehaviour::TimelineEvent::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<TimelineEvent>(
      "Halcyra.AnimatorTimelineBehaviour.TimelineEvent", [](engine::RecordBuilder<TimelineEvent>& record) {
        record.Field("normalizedTime", &TimelineEvent::normalizedTime)
            .Field("action", &TimelineEvent::action);
      });
  return info;
}

void AnimatorTimelineBehaviour::Describe(engine::TypeBuilder<AnimatorTimelineBehaviour>& type) {
  type.Field("timelineEvents", &AnimatorTimelineBehaviour::timelineEvents);
}

ENGINE_DEFINE_TYPE(AnimatorTimelineBehaviour, "Halcyra.AnimatorTimelineBehaviour",
                   &AnimatorTimelineBehaviour::Describe)

void AnimatorTimelineBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  for (TimelineEvent& event : timelineEvents) event.triggeredTime = -1.0f;
  earliest_.reset();
}

void AnimatorTimelineBehaviour::FindEarliest(bool loop) {
  float earliest = std::numeric_limits<float>::infinity();
  for (const TimelineEvent& event : timelineEvents) {
    if (std::optional<float> threshold = Threshold(event, loop)) earliest = std::min(earliest, *threshold);
  }
  // A little below it, so rounding never holds back an event the tests below would fire; a NaN time
  // keeps it unknown, and every update looks.
  if (std::isnan(earliest)) {
    earliest_.reset();
  } else {
    earliest_ = std::isinf(earliest) ? earliest : earliest - std::fabs(earliest) * 1e-6f - 1e-6f;
  }
}

void AnimatorTimelineBehaviour::OnStateUpdate(engine::Animator& animator,
                                              const engine::AnimatorStateInfo& stateInfo, int) {
  const float n = stateInfo.normalizedTime;
  if (earliest_ && n < *earliest_) return;
  // By index: a listener may change the events while one is raised.
  for (size_t i = 0; i < timelineEvents.size(); ++i) {
    const float t = timelineEvents[i].triggeredTime;
    if (!stateInfo.loop && t > 0.0f) continue;  // fired in this entry
    if (n - t < 1.0f) continue;                 // less than a cycle since it fired
    const float base = t > 0.0f ? std::ceil(t) : 0.0f;
    const float eventTime = timelineEvents[i].normalizedTime;
    if (n - base < eventTime) continue;
    const AnimatorAction action = timelineEvents[i].action;
    action.TriggerAction(animator, stateInfo);
    if (i < timelineEvents.size())
      timelineEvents[i].triggeredTime = RecordedTime(eventTime, n, base, stateInfo.loop);
  }
  FindEarliest(stateInfo.loop);
}

}  // namespace Halcyra

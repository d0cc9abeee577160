/*
 * Supplies the record descriptions of the parameter entries, the random entry's draw and the type
 * definitions of the behaviours. The records list only the name and the value or values. The hash
 * and the random entry's length are left out, since Init works them out again before the first
 * Execute.
 */
#include "world/animator_parameter_behaviours.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Halcyra {

namespace {

template <class Data>
engine::RecordInfo ValueRecord(const char* name) {
  // The name belongs to the base struct, so &Data::name is typed as a pointer to a member of
  // AnimatorNamedParam. The cast makes it a member pointer of Data, the type this builder is for.
  return engine::MakeRecord<Data>(name, [](engine::RecordBuilder<Data>& record) {
    record.Field("name", static_cast<std::string Data::*>(&Data::name)).Field("data", &Data::data);
  });
}

}  // namespace

const engine::RecordInfo& AnimatorBoolParamData::StaticRecord() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const engine::RecordInfo info =
      ValueRecord<AnimatorBoolParamData>("Halcyra.AnimatorBoolBehaviour.ParamData");
  return info;
}

const engine::RecordInfo& AnimatorFloatParamData::StaticRecord() {
  static const engine::RecordInfo info =
      ValueRecord<AnimatorFloatParamData>("Halcyra.AnimatorFloatBehaviour.ParamData");
  return info;
}

const engine::RecordInfo& AnimatorIntParamData::StaticRecord() {
  static const engine::RecordInfo info =
      ValueRecord<AnimatorIntParamData>("Halcyra.AnimatorIntBehaviour.ParamData");
  return info;
}

const engine::RecordInfo& AnimatorTriggerParamData::StaticRecord() {
  static const engine::RecordInfo info =
      ValueRecord<AnimatorTriggerParamData>("Halcyra.AnimatorTriggerBehaviour.ParamData");
  return info;
}

const engine::RecordInfo& AnimatorRandomIntParamData::StaticRecord() {
  using Data = AnimatorRandomIntParamData;
  static const engine::RecordInfo info = engine::MakeRecord<Data>(
      "Halcyra.AnimatorRandomIntBehaviour.ParamData", [](engine::RecordBuilder<Data>& record) {
        record.Field("name", static_cast<std::string Data::*>(&Data::name)).Field("ranNum", &Data::ranNum);
      });
  return info;
}

void AnimatorRandomIntParamData::Execute(engine::Animator& animator) const {
  // With a length of 3 taken by Init, a list since grown to 5 still gives a count of 3, while one
  // cut to 2 gives 2, which keeps the index inside the vector.
  const int count = std::min(ranLength, static_cast<int>(ranNum.size()));
  // Leaves the parameter at its current value and keeps an empty range from the random call. A
  // list that was empty at Init stops here even if it has been filled since.
  if (count <= 0) return;
  animator.SetInteger(hash, ranNum[static_cast<size_t>(engine::Random::Range(0, count))]);
}

ENGINE_DEFINE_TYPE(AnimatorBoolBehaviour, "Halcyra.AnimatorBoolBehaviour", &AnimatorBoolBehaviour::Describe)
ENGINE_DEFINE_TYPE(AnimatorFloatBehaviour, "Halcyra.AnimatorFloatBehaviour",
                   &AnimatorFloatBehaviour::Describe)
ENGINE_DEFINE_TYPE(AnimatorIntBehaviour, "Halcyra.AnimatorIntBehaviour", &AnimatorIntBehaviour::Describe)
ENGINE_DEFINE_TYPE(AnimatorRandomIntBehaviour, "Halcyra.AnimatorRandomIntBehaviour",
                   &AnimatorRandomIntBehaviour::Describe)
ENGINE_DEFINE_TYPE(AnimatorTriggerBehaviour, "Halcyra.AnimatorTriggerBehaviour",
                   &AnimatorTriggerBehaviour::Describe)

}  // namespace Halcyra

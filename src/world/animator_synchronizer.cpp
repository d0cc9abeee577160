/*
 * Mirrors chosen parameters from a source animator onto this object's own. Awake turns the three
 * name lists into hashes once, and Update then works from the hashes alone, so it depends on Awake
 * having run. Names changed after that have no effect on this component.
 */
#include "world/animator_synchronizer.h"

#include "engine/core/game_object.h"

namespace Halcyra {

namespace {

void DescribeSynchronizer(engine::TypeBuilder<AnimatorSynchronizer>& type) {
  type.Field("source", &AnimatorSynchronizer::source)
      .Field("booleanParams", &AnimatorSynchronizer::booleanParams)
      .Field("integerParams", &AnimatorSynchronizer::integerParams)
      .Field("floatParams", &AnimatorSynchronizer::floatParams);
}

std::vector<int> Hashes(const std::vector<std::string>& names) {
  std::vector<int> hashes;
  for (const std::string& name : names) hashes.push_back(engine::Animator::StringToHash(name));
  return hashes;
}

}  // namespace

ENGINE_DEFINE_TYPE(AnimatorSynchronizer, "Halcyra.AnimatorSynchronizer", &DescribeSynchronizer)

// The names stay: a copy of this object reads them to make hashes of its own.
void AnimatorSynchronizer::Awake() {
  // Looked up only here, so an animator added to the object later is not picked up.
  ownAnimator = GetComponent<engine::Animator>();
  booleanHashes = Hashes(booleanParams);
  integerHashes = Hashes(integerParams);
  floatHashes = Hashes(floatParams);
}

void AnimatorSynchronizer::Update() {
  engine::Animator* from = source.get();
  engine::Animator* to = ownAnimator.get();
  // The source is read afresh each frame, so it may be set or replaced while running. With either
  // animator absent the frame is skipped and the parameters keep their last values.
  if (!from || !to) return;
  for (int hash : booleanHashes) to->SetBool(hash, from->GetBool(hash));
  for (int hash : integerHashes) to->SetInteger(hash, from->GetInteger(hash));
  for (int hash : floatHashes) to->SetFloat(hash, from->GetFloat(hash));
}

}  // namespace Halcyra

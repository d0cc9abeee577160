/*
 * Hashes names and finds parameters, states and clips by linear search, where the first match
 * wins. An override controller asks its base for the clip first and only then looks for a
 * replacement under that clip's name, so its lookup by index runs through its lookup by name. A
 * miss gives -1 or nullptr.
 */
#include "engine/anim/animator_controller.h"

#include <cstdint>

namespace engine {

ENGINE_DEFINE_TYPE(RuntimeAnimatorController, "RuntimeAnimatorController")
ENGINE_DEFINE_TYPE(AnimatorController, "AnimatorController")
ENGINE_DEFINE_TYPE(AnimatorOverrideController, "AnimatorOverrideController")

int AnimatorNameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // make the hash differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < content_.parameters.size(); ++i) {
    if (content_.parameters[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int nameHash) const {
  for (size_t i = 0; i < content_.states.size(); ++i) {
    if (content_.states[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : content_.clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

const AnimationClip* AnimatorController::PlayedClip(int clipIndex) const {
  if (clipIndex < 0 || static_cast<size_t>(clipIndex) >= content_.clips.size()) return nullptr;
  return &content_.clips[static_cast<size_t>(clipIndex)];
}

const AnimationClip* AnimatorOverrideController::operator[](std::string_view clipName) const {
  const AnimationClip* original = base_ ? base_->FindClip(clipName) : nullptr;
  if (!original) return nullptr;
  auto replacement = overrides_.find(clipName);
  return replacement != overrides_.end() ? &replacement->second : original;
}

const AnimationClip* AnimatorOverrideController::PlayedClip(int clipIndex) const {
  const AnimationClip* original = base_ ? base_->PlayedClip(clipIndex) : nullptr;
  // The original is null without a base and for an index out of range, such as -1; otherwise its
  // name leads to the replacement.
  return original ? (*this)[original->name] : nullptr;
}

}  // namespace engine

/*
 * Builds the values that tweens animate and hands them to the tween manager. Each factory wraps
 * its target in a TweenValue that knows its end from the start, but learns where it begins when
 * ReadStart is called. Apply, ApplyStart and ApplyEnd rely on what ReadStart stored, so it must
 * run first. Apply takes progress rather than time, and the end is written from its own value
 * instead of by interpolation, so rounding cannot leave a tween just short of it.
 */
#include "tween/shortcuts.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "tween/path.h"
#include "tween/tween_manager.h"
#include "tween/tween_value.h"

namespace tween {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

float LerpUnclamped(float a, float b, float t) { return engine::Mathf::LerpUnclamped(a, b, t); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }

// Animates whatever the two functions reach; V needs a LerpUnclamped overload above. The functions
// are kept as long as the value lives, so anything they capture by reference must last as long.
template <class V>
class PropertyValue final : public TweenValue {
 public:
  PropertyValue(std::function<V()> getter, std::function<void(V)> setter, V end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void ReadStart() override { start_ = getter_(); }
  void Apply(float progress) override { setter_(LerpUnclamped(start_, end_, progress)); }
  void ApplyStart() override { setter_(start_); }
  void ApplyEnd() override { setter_(end_); }

 private:
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  V start_{};
  V end_;
};

// Stores the alpha alone, never the whole colour, so changes made to the other channels during the
// tween survive.
class AlphaValue final : public TweenValue {
 public:
  AlphaValue(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
             float end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void ReadStart() override { start_ = getter_().a; }
  void Apply(float progress) override { Write(LerpUnclamped(start_, end_, progress)); }
  void ApplyStart() override { Write(start_); }
  void ApplyEnd() override { Write(end_); }

 private:
  // Calls the getter before each write, at the start and end too, so it must stay callable for the
  // whole tween.
  void Write(float alpha) {
    engine::Color color = getter_();
    color.a = alpha;
    setter_(color);
  }

  std::function<engine::Color()> getter_;
  std::function<void(const engine::Color&)> setter_;
  float start_ = 0.0f;
  float end_;
};

// A value of a transform, bound to it; the tween runs only while the transform exists.
class TransformValue : public TweenValue {
 public:
  explicit TransformValue(Transform& transform) : TweenValue(transform), transform_(&transform) {}

 protected:
  Transform& transform() const { return *transform_; }

 private:
  Transform* transform_;
};

// The accessors are template arguments, so one class serves position, local position and scale
// without storing any function objects.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
class TransformVector final : public TransformValue {
 public:
  TransformVector(Transform& transform, Vector3 end) : TransformValue(transform), end_(end) {}

  void ReadStart() override { start_ = (transform().*Get)(); }
  // Progress is not clamped: from 0 to 10, a progress of 1.1 writes 11, which lets overshooting
  // eases pass the end.
  void Apply(float progress) override { (transform().*Set)(start_ + (end_ - start_) * progress); }
  void ApplyStart() override { (transform().*Set)(start_); }
  void ApplyEnd() override { (transform().*Set)(end_); }

 private:
  Vector3 start_;
  Vector3 end_;
};

// Keeps the start both as a quaternion and as Euler angles, because the modes interpolate in
// different forms.
class LocalRotation final : public TransformValue {
 public:
  LocalRotation(Transform& transform, Vector3 endAngles, RotateMode mode)
      : TransformValue(transform), endAngles_(endAngles), mode_(mode) {}

  void ReadStart() override {
    start_ = transform().localRotation();
    startAngles_ = transform().localEulerAngles();
  }
  void Apply(float progress) override { transform().set_localRotation(At(progress)); }
  void ApplyStart() override { transform().set_localRotation(start_); }
  void ApplyEnd() override { transform().set_localRotation(End()); }

 private:
  Quaternion At(float progress) const {
    switch (mode_) {
      case RotateMode::Fast:
        // Interpolates between orientations, so whole turns in the end angles are lost: 370
        // degrees about one axis ends and travels as 10 does.
        return Quaternion::SlerpUnclamped(start_, Quaternion::Euler(endAngles_), progress);
      case RotateMode::WorldAxisAdd:
        // Multiplying on the left adds the turn about the parent's axes, while the case below,
        // multiplying on the right, adds it about the transform's own. The angles are scaled
        // before conversion, so 720 degrees really makes two turns, standing at 360 at half
        // progress.
        return Quaternion::Euler(endAngles_ * progress) * start_;
      case RotateMode::LocalAxisAdd:
        return start_ * Quaternion::Euler(endAngles_ * progress);
      case RotateMode::FastBeyond360:
        break;
    }
    // Interpolating the angles themselves keeps full turns: from 0 to 360 about one axis, half
    // progress stands at 180. It also serves mode values outside the enum.
    return Quaternion::Euler(Vector3::LerpUnclamped(startAngles_, endAngles_, progress));
  }
  // The additive modes end relative to start_, so their end is not known until ReadStart has run;
  // the others end on the given angles.
  Quaternion End() const {
    switch (mode_) {
      case RotateMode::WorldAxisAdd:
        return Quaternion::Euler(endAngles_) * start_;
      case RotateMode::LocalAxisAdd:
        return start_ * Quaternion::Euler(endAngles_);
      default:
        return Quaternion::Euler(endAngles_);
    }
  }

  Vector3 endAngles_;
  RotateMode mode_;
  Quaternion start_;
  Vector3 startAngles_;
};

// The path is built in ReadStart and not in the constructor, because its first point is the
// position the transform has at that moment.
class LocalPathValue final : public TransformValue {
 public:
  LocalPathValue(Transform& transform, std::vector<Vector3> points, PathType type)
      : TransformValue(transform), points_(std::move(points)), type_(type) {}

  void ReadStart() override {
    start_ = transform().localPosition();
    std::vector<Vector3> full{start_};
    for (std::size_t i = 0; i < points_.size(); ++i) {
      // Skips just a leading point that equals the start; later repeats stay in the path. With no
      // points given, the path is the start alone and the transform stays there.
      if (i == 0 && points_[i] == start_) continue;
      full.push_back(points_[i]);
    }
    // Must be read before full is moved into the path on the next line.
    end_ = full.back();
    path_.emplace(std::move(full), type_);
  }
  // path_ is empty until ReadStart fills it. PointAt clamps its fraction, so an overshooting ease
  // rests at the path's ends instead of leaving them.
  void Apply(float progress) override { transform().set_localPosition(path_->PointAt(progress)); }
  void ApplyStart() override { transform().set_localPosition(start_); }
  void ApplyEnd() override { transform().set_localPosition(end_); }

 private:
  std::vector<Vector3> points_;
  PathType type_;
  Vector3 start_;
  Vector3 end_;
  std::optional<Path> path_;
};

// The single way from the factories to the manager, which is given ownership of the value.
Tween Add(std::unique_ptr<TweenValue> value, engine::Object* target, float duration) {
  return TweenManager::Instance().Add(std::move(value), target, duration);
}

}  // namespace

Tween To(engine::Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  return Add(std::make_unique<PropertyValue<float>>(std::move(getter), std::move(setter), end), target,
             duration);
}

Tween To(engine::Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 end, float duration) {
  return Add(std::make_unique<PropertyValue<Vector3>>(std::move(getter), std::move(setter), end), target,
             duration);
}

Tween ToAlpha(engine::Object* target, std::function<engine::Color()> getter,
              std::function<void(const engine::Color&)> setter, float end, float duration) {
  return Add(std::make_unique<AlphaValue>(std::move(getter), std::move(setter), end), target, duration);
}

Tween Move(Transform& transform, Vector3 end, float duration) {
  using Value = TransformVector<&Transform::position, &Transform::set_position>;
  // The transform is passed twice: the value writes to it, and the manager gets it as the tween's
  // target.
  return Add(std::make_unique<Value>(transform, end), &transform, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
  using Value = TransformVector<&Transform::localPosition, &Transform::set_localPosition>;
  return Add(std::make_unique<Value>(transform, end), &transform, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
  using Value = TransformVector<&Transform::localScale, &Transform::set_localScale>;
  return Add(std::make_unique<Value>(transform, end), &transform, duration);
}

Tween LocalRotate(Transform& transform, Vector3 endAngles, float duration, RotateMode mode) {
  return Add(std::make_unique<LocalRotation>(transform, endAngles, mode), &transform, duration);
}

Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type) {
  // The points are copied into the value, so the caller's list may change afterwards without
  // affecting the tween.
  return Add(std::make_unique<LocalPathValue>(transform, std::move(points), type), &transform, duration);
}

}  // namespace tween

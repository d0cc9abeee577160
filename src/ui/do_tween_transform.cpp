/*
 * Animates the position, rotation or scale of a transform between two stored vectors. The base
 * class picks direction and style, and the three members supply the value access and the tweens. A
 * Once play writes the start in local space, then makes or restarts the stored tween of its
 * direction; the other styles build a fresh tween for each pass. Code here reaches the transform
 * through target(), since mTransform may be empty until that has filled in the object's own.
 */
#include "ui/do_tween_transform.h"

#include "tween/shortcuts.h"

namespace Vesk {

namespace {

using engine::Transform;
using engine::Vector3;

// The transform field, declared on the shared base, saved under each member's own class.
template <class Member>
engine::Ref<Transform> Member::*TransformField() {
  // Naming the field through a derived class still yields a pointer to a member of
  // DoTweenTransform, the class that declares it, so the cast gives the builder a pointer of the
  // class it describes.
  return static_cast<engine::Ref<Transform> Member::*>(&DoTweenTransform::mTransform);
}

void DescribeDoTweenPosition(engine::TypeBuilder<DoTweenPosition>& type) {
  type.Field("From", &DoTweenPosition::From)
      .Field("To", &DoTweenPosition::To)
      .Field("mTransform", TransformField<DoTweenPosition>())
      .Field("isWorldSpace", &DoTweenPosition::isWorldSpace);
}

void DescribeDoTweenRotate(engine::TypeBuilder<DoTweenRotate>& type) {
  type.Field("fromRotate", &DoTweenRotate::fromRotate)
      .Field("toRotate", &DoTweenRotate::toRotate)
      .Field("mTransform", TransformField<DoTweenRotate>());
}

void DescribeDoTweenScale(engine::TypeBuilder<DoTweenScale>& type) {
  type.Field("fromScale", &DoTweenScale::fromScale)
      .Field("toScale", &DoTweenScale::toScale)
      .Field("mTransform", TransformField<DoTweenScale>());
}

}  // namespace

ENGINE_DEFINE_TYPE(DoTweenPosition, "Vesk.DoTweenPosition", &DescribeDoTweenPosition)
ENGINE_DEFINE_TYPE(DoTweenRotate, "Vesk.DoTweenRotate", &DescribeDoTweenRotate)
ENGINE_DEFINE_TYPE(DoTweenScale, "Vesk.DoTweenScale", &DescribeDoTweenScale)

void DoTweenTransform::PlayForward() {
  isPlayForward = true;
  RunStyle(startValue(), endValue());
}

void DoTweenTransform::PlayReverse() {
  isPlayForward = false;
  RunStyle(endValue(), startValue());
}

Transform* DoTweenTransform::target() {
  // The object's own transform is filled in only on the first call. A set transform destroyed
  // after that yields null, and the component's own object is not moved in its place.
  if (!mCache) {
    if (!mTransform) mTransform = transform();
    mCache = true;
  }
  return mTransform.get();
}

void DoTweenTransform::RunStyle(Vector3 a, Vector3 b) {
  Transform* transform = target();
  if (!transform) return;
  if (style == Style::Once) {
    OneShot(*transform, a, b);
    return;
  }
  // The passes run from tweens targeting this component, so it exists whenever they are called.
  Passes<Vector3> passes{[this](Vector3 value) { set_value(value); },
                         [this](Vector3 end) {
                           // Looked up again for every pass, because mTransform may belong to
                           // another object and vanish between two passes; the result is then an
                           // empty tween.
                           Transform* current = target();
                           return current ? PassTween(*current, end) : tween::Tween{};
                         },
                         repeatedlySetsStart()};
  RunLooping(passes, a, b);
}

// Each direction makes its tween once and restarts it afterwards.
void DoTweenTransform::OneShot(Transform& transform, Vector3 a, Vector3 b) {
  // Written on every play, before the tween, which is given only an end. A stored tween does not
  // get b again: changing To.x from 10 to 20 after the first forward play leaves that tween ending
  // at 10.
  SetLocal(transform, a);
  tween::Tween& stored = isPlayForward ? mTweener : mTweener2;
  if (stored.IsSet()) {
    stored.Restart();
    return;
  }
  stored = isPlayForward ? ForwardTween(transform, b) : ReverseTween(transform, b);
  SetUpOneShot(stored);
}

Vector3 DoTweenPosition::value() {
  Transform* transform = target();
  if (!transform) return Vector3::zero;
  return isWorldSpace ? transform->position() : transform->localPosition();
}

void DoTweenPosition::set_value(Vector3 value) {
  Transform* transform = target();
  if (!transform) return;
  if (isWorldSpace) {
    transform->set_position(value);
  } else {
    transform->set_localPosition(value);
  }
}

void DoTweenPosition::SetLocal(Transform& transform, Vector3 value) { transform.set_localPosition(value); }

tween::Tween DoTweenPosition::ForwardTween(Transform& transform, Vector3 end) {
  tween::Tween made = tween::LocalMove(transform, end, animTime);
  // An ease other than Unset wins over the curve, and overshoot is passed only along with such an
  // ease. The reverse tween takes none of the three.
  if (ease == tween::Ease::Unset) {
    made.SetEase(animationCurve);
  } else {
    made.SetEase(ease, overshoot);
  }
  return made;
}

tween::Tween DoTweenPosition::ReverseTween(Transform& transform, Vector3 end) {
  return tween::LocalMove(transform, end, animTime);
}

tween::Tween DoTweenPosition::PassTween(Transform& transform, Vector3 end) {
  // Follows isWorldSpace as value and set_value do, so a pass ends in the same space its start was
  // written in.
  return isWorldSpace ? tween::Move(transform, end, animTime) : tween::LocalMove(transform, end, animTime);
}

Vector3 DoTweenRotate::value() {
  Transform* transform = target();
  return transform ? transform->localEulerAngles() : Vector3::zero;
}

void DoTweenRotate::set_value(Vector3 value) {
  if (Transform* transform = target()) transform->set_localEulerAngles(value);
}

void DoTweenRotate::SetLocal(Transform& transform, Vector3 value) { transform.set_localEulerAngles(value); }

tween::Tween DoTweenRotate::ForwardTween(Transform& transform, Vector3 end) {
  return tween::LocalRotate(transform, end, animTime, rotateMode);
}

tween::Tween DoTweenRotate::ReverseTween(Transform& transform, Vector3 end) {
  // Turns by the full difference: 350 to 10 degrees goes back through 340, where Fast in PassTween
  // goes on by 20.
  return tween::LocalRotate(transform, end, animTime, tween::RotateMode::FastBeyond360);
}

tween::Tween DoTweenRotate::PassTween(Transform& transform, Vector3 end) {
  return tween::LocalRotate(transform, end, animTime, tween::RotateMode::Fast);
}

Vector3 DoTweenScale::value() {
  Transform* transform = target();
  return transform ? transform->localScale() : Vector3::zero;
}

void DoTweenScale::set_value(Vector3 value) {
  if (Transform* transform = target()) transform->set_localScale(value);
}

void DoTweenScale::SetLocal(Transform& transform, Vector3 value) { transform.set_localScale(value); }

// All three scale tweens are alike: ease, overshoot and the curve do not affect scaling.
tween::Tween DoTweenScale::ForwardTween(Transform& transform, Vector3 end) {
  return tween::Scale(transform, end, animTime);
}

tween::Tween DoTweenScale::ReverseTween(Transform& transform, Vector3 end) {
  return tween::Scale(transform, end, animTime);
}

tween::Tween DoTweenScale::PassTween(Transform& transform, Vector3 end) {
  return tween::Scale(transform, end, animTime);
}

}  // namespace Vesk

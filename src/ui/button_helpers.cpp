/*
 * Connects buttons, toggles and pointer clicks to small visible or audible effects. A state change
 * in ButtonEx runs the base button's transition and then the matching delegate, through which
 * ButtonTransition sets a grey value. ButtonActivator listens to its control directly, while
 * ClickSound receives pointer clicks without consulting a button. The two listening components
 * subscribe in Awake and must unsubscribe in OnDestroy, since their entries point back at them.
 */
#include "ui/button_helpers.h"

#include "audio/audio_manager.h"

namespace Halcyra {

namespace {

void DescribeButtonActivator(engine::TypeBuilder<ButtonActivator>& type) {
  type.Field("objects", &ButtonActivator::objects);
}
void DescribeButtonTransition(engine::TypeBuilder<ButtonTransition>& type) {
  type.Field("gryascale", &ButtonTransition::gryascale)
      .Field("normalGray", &ButtonTransition::normalGray)
      .Field("highlightedGray", &ButtonTransition::highlightedGray)
      .Field("pressedGray", &ButtonTransition::pressedGray)
      .Field("disabledGray", &ButtonTransition::disabledGray);
}
void DescribeClickSound(engine::TypeBuilder<ClickSound>& type) {
  type.Field("audioAsset", &ClickSound::audioAsset);
}

}  // namespace

ENGINE_DEFINE_TYPE(ButtonActivator, "Halcyra.ButtonActivator", &DescribeButtonActivator)
ENGINE_DEFINE_TYPE(ButtonEx, "Halcyra.ButtonEx")
ENGINE_DEFINE_TYPE(ButtonTransition, "Halcyra.ButtonTransition", &DescribeButtonTransition)
ENGINE_DEFINE_TYPE(ClickSound, "Halcyra.ClickSound", &DescribeClickSound)

void ButtonActivator::Awake() {
  button_ = GetComponent<engine::Button>();
  toggle_ = GetComponent<engine::Toggle>();
  // The button wins when the object has both controls; the toggle is then not listened to, so one
  // click cannot flip the objects twice.
  if (button_) {
    button_->onClick.Add(this, &ButtonActivator::Flip);
  } else if (toggle_) {
    toggle_->onValueChanged.Add(this, &ButtonActivator::OnToggle);
  }
}

void ButtonActivator::OnDestroy() {
  if (button_) button_->onClick.Remove(this, &ButtonActivator::Flip);
  if (toggle_) toggle_->onValueChanged.Remove(this, &ButtonActivator::OnToggle);
}

void ButtonActivator::Flip() {
  // Each object is inverted on its own, so a list with one active and one inactive object swaps
  // them; empty entries are skipped.
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object) object->SetActive(!object->activeSelf());
  }
}

void ButtonActivator::OnToggle(bool on) {
  // Turning off does nothing: the sequence on, off, on flips the objects twice.
  if (on) Flip();
}

// Lambdas cannot be compared, so the key is what a caller must repeat to remove its action.
void ButtonEx::AddNormalAction(Action::Function action, const void* key) {
  toNormal_.AddKeyed(key, std::move(action));
}
void ButtonEx::RemoveNormalAction(const void* key) { toNormal_.RemoveKeyed(key); }
void ButtonEx::AddHighlightedAction(Action::Function action, const void* key) {
  toHighlighted_.AddKeyed(key, std::move(action));
}
void ButtonEx::RemoveHighlightedAction(const void* key) { toHighlighted_.RemoveKeyed(key); }
void ButtonEx::AddPressedAction(Action::Function action, const void* key) {
  toPressed_.AddKeyed(key, std::move(action));
}
void ButtonEx::RemovePressedAction(const void* key) { toPressed_.RemoveKeyed(key); }
void ButtonEx::AddDisabledAction(Action::Function action, const void* key) {
  toDisabled_.AddKeyed(key, std::move(action));
}
void ButtonEx::RemoveDisabledAction(const void* key) { toDisabled_.RemoveKeyed(key); }

// The instant flag reaches only the base class, and a state without a case here calls no action.
void ButtonEx::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  switch (state) {
    case SelectionState::Normal:
      toNormal_.Invoke();
      break;
    case SelectionState::Highlighted:
      toHighlighted_.Invoke();
      break;
    case SelectionState::Pressed:
      toPressed_.Invoke();
      break;
    case SelectionState::Disabled:
      toDisabled_.Invoke();
      break;
  }
}

void ButtonTransition::Awake() {
  button_ = GetComponent<ButtonEx>();
  if (!button_) return;
  // The lambdas read the grey fields when called, so a field changed later counts from the next
  // transition. Nothing is greyed here: the first value is written by the first transition after
  // subscribing.
  button_->AddNormalAction([this] { Grey(normalGray); }, this);
  button_->AddHighlightedAction([this] { Grey(highlightedGray); }, this);
  button_->AddPressedAction([this] { Grey(pressedGray); }, this);
  button_->AddDisabledAction([this] { Grey(disabledGray); }, this);
}

void ButtonTransition::OnDestroy() {
  if (!button_) return;
  button_->RemoveNormalAction(this);
  button_->RemoveHighlightedAction(this);
  button_->RemovePressedAction(this);
  button_->RemoveDisabledAction(this);
}

void ButtonTransition::Grey(std::int32_t value) {
  if (UIGrayscale* grey = gryascale.get()) grey->set_GrayScale(value);
}

void ClickSound::OnPointerClick(const engine::PointerEventData&) {
  if (!audioAsset.IsEmpty()) AudioManager::PlayAndForget(audioAsset);
}

}  // namespace Halcyra

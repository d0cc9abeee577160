/*
 * Opens and closes an accordion element's content when its toggle changes. The toggle event
 * reaches SetExpanded, which either switches the content object at once or records a start height,
 * a target height and a remaining time. Update then plays that out frame by frame, writing the
 * content's preferred height and scrolling an opening element into view. A negative remaining time
 * means that no transition is running.
 */
#include "ui/accordion.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_queries.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/scheduler.h"

namespace Halcyra {

namespace {

void DescribeAccordion(engine::TypeBuilder<Accordion>& type) {
  type.Field("transitionType", &Accordion::transitionType)
      .Field("transitionDuration", &Accordion::transitionDuration);
}
void DescribeAccordionElement(engine::TypeBuilder<AccordionElement>& type) {
  type.Field("content", &AccordionElement::content);
}

// How fast the scroll position follows an opening element, in normalised units a second.
constexpr float kScrollSpeed = 2.5f;

}  // namespace

ENGINE_DEFINE_TYPE(Accordion, "Halcyra.Accordion", &DescribeAccordion)
ENGINE_DEFINE_TYPE(AccordionElement, "Halcyra.AccordionElement", &DescribeAccordionElement)

void AccordionElement::Awake() {
  m_Transition = Transition::None;
  toggleTransition = ToggleTransition::None;
  // The parents are looked up once here, so moving the element under another accordion or scroll
  // view later goes unnoticed.
  accordion_ = GetComponentInParent<Accordion>();
  rect_ = GetComponent<engine::RectTransform>();
  scrollRect_ = GetComponentInParent<engine::ScrollRect>();
  if (scrollRect_) scrollRectTransform_ = scrollRect_->GetComponent<engine::RectTransform>();
  onValueChanged.Add(this, &AccordionElement::OnToggleChanged);
}

void AccordionElement::OnDestroy() { onValueChanged.Remove(this, &AccordionElement::OnToggleChanged); }

void AccordionElement::OnToggleChanged(bool on) { SetExpanded(on); }

void AccordionElement::SetExpanded(bool open) {
  engine::LayoutElement* shown = content.get();
  if (!shown) return;
  // An element outside any accordion switches instantly.
  const Accordion::Transition transition =
      accordion_ ? accordion_->transitionType : Accordion::Transition::Instant;
  if (transition == Accordion::Transition::Instant) {
    shown->gameObject()->SetActive(open);
    return;
  }
  if (transition != Accordion::Transition::Tween) return;
  if (open) {
    // Opening activates the content before measuring and growing it; closing leaves it active
    // until Update has finished shrinking it.
    shown->gameObject()->SetActive(true);
    startHeight_ = 0.0f;
    targetHeight_ = GetContentHeight();
  } else {
    startHeight_ = rect_ ? rect_->rect().height : 0.0f;
    targetHeight_ = 0.0f;
  }
  targetOpen_ = open;
  remainingTime_ = accordion_->transitionDuration;
}

float AccordionElement::GetContentHeight() const {
  engine::LayoutElement* shown = content.get();
  const auto* rect = shown ? shown->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return 0.0f;
  const float own = shown->m_PreferredHeight;
  // The content's own preferred height is set aside during the measurement, since it may still
  // hold what Update last wrote, and is put back afterwards.
  shown->m_PreferredHeight = -1.0f;
  const float height = engine::LayoutUtility::GetPreferredHeight(*rect);
  shown->m_PreferredHeight = own;
  return height;
}

void AccordionElement::Update() {
  engine::LayoutElement* shown = content.get();
  // Zero is let through, so a transition of no duration still gets one pass, which applies the
  // target and ends it.
  if (remainingTime_ < 0.0f || !shown) return;
  const auto deltaTime = static_cast<float>(engine::Time::deltaTime());
  // The factor is in seconds, not a share of the duration. Opening to height 100 over 0.3 seconds,
  // the first pass writes 100 + (0 - 100) * 0.3 = 70; over 2 seconds the height would stay at 0
  // for the first second.
  const float factor = std::clamp(remainingTime_, 0.0f, 1.0f);
  shown->set_preferredHeight(targetHeight_ + (startHeight_ - targetHeight_) * factor);
  remainingTime_ -= deltaTime;
  if (remainingTime_ <= 0.0f) {
    // Writes the exact target, as the last factor is usually a little above 0, and deactivates
    // closing content only now. The reset to -1 matters when the time lands on exactly 0, which
    // would otherwise count as still running.
    shown->set_preferredHeight(targetHeight_);
    shown->gameObject()->SetActive(targetOpen_);
    remainingTime_ = -1.0f;
  }
  if (targetOpen_ && scrollRect_) ScrollIntoView(deltaTime);
}

void AccordionElement::ScrollIntoView(float deltaTime) {
  engine::RectTransform* scrolled = scrollRect_->content();
  if (!scrolled) return;
  const float total = scrolled->rect().height;
  // Nothing to scroll in (and nothing to divide by).
  if (total <= 0.0f) return;
  float top = 0.0f;
  float bottom = 0.0f;
  const engine::Transform* holder = scrolled->transform();
  for (int i = 0; i < holder->childCount(); ++i) {
    const engine::Transform* child = holder->GetChild(i);
    const auto* childRect = child->GetComponent<engine::RectTransform>();
    const float height = childRect ? childRect->rect().height : 0.0f;
    // The element may sit deeper than a direct child, so the child that contains it gives the
    // extent.
    if (child == transform() || transform()->IsChildOf(child)) {
      bottom = top + height;
      break;
    }
    top += height;
  }
  const float upper = std::clamp(1.0f - top / total, 0.0f, 1.0f);
  const float lower = std::clamp(1.0f - bottom / total, 0.0f, 1.0f);
  const float current = scrollRect_->verticalNormalizedPosition();
  if (current >= lower && current <= upper) return;
  const float wanted = current > upper ? upper : lower;
  const float step = kScrollSpeed * deltaTime;
  // Lands on the wanted position when it is within one step, which prevents swinging back and
  // forth around it.
  const float next =
      std::fabs(wanted - current) <= step ? wanted : current + (wanted > current ? step : -step);
  scrollRect_->set_verticalNormalizedPosition(next);
}

void AccordionElement::Refresh() {
  // The reference is tested when the delay fires, as the element may be destroyed while waiting.
  const engine::Ref<AccordionElement> self(this);
  Scheduler::Delay([self] {
    if (self) self->DelayRefresh();
  });
}

void AccordionElement::DelayRefresh() {
  const engine::Ref<AccordionElement> self(this);
  Scheduler::Delay([self] {
    // The toggle's state is read at this point, so a change made during either delay is respected.
    if (self) self->SetExpanded(self->isOn());
  });
}

}  // namespace Halcyra

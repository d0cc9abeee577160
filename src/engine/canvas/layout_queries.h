#pragma once

namespace engine {

class RectTransform;

// What a component tells the layout about the size its object wants. A negative answer means no
// opinion; among the object's components the highest priority's non-negative answer counts.
class LayoutQueries {
 public:
  virtual ~LayoutQueries() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return -1.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return -1.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
};

// The sizes a rectangle's object asks for, from its enabled layout-query components; 0 when none answers.
class LayoutUtility {
 public:
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);
  static float GetFlexibleWidth(const RectTransform& rect);
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  static float GetFlexibleHeight(const RectTransform& rect);

 private:
  static float Ask(const RectTransform& rect, float (LayoutQueries::*query)() const);
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace widgets {

class UIPanel;
class UIWidget;

// A component that follows a panel's render queue: the panel runs UpdateSortUI on every entry of its
// added sort list right after it settled its queues (UIPanel::updateUISort).
class UISortable {
 public:
  virtual void UpdateSortUI() = 0;
  // True while what UpdateSortUI does depends only on this panel's starting queue, draw-call count
  // and alpha and on the entry's own settings: a panel whose three stayed skips such entries until
  // one is added or removed or MarkSortChanged is called.
  virtual bool SortFollowsOnly(const UIPanel& panel) const = 0;

 protected:
  ~UISortable() = default;
};

// A run of widgets, in draw order, that share one material.
struct UIDrawCall {
  const void* material = nullptr;
  int32_t renderQueue = 0;
  int32_t widgetCount = 0;
};

// A panel groups the widgets below it and draws them: widgets that are enabled on active objects,
// have alpha above 0 and something to show, in depth order (equal depths in the order the widgets came
// into the panel, enabled below it), one draw call per run of widgets sharing a material. Panels settle once
// a frame in the widget package's late pass, by depth (equal depths in the order the panels were made): the
// first starts at render queue 3000 and each next one after the previous one's draw calls. A clipping panel
// shows only its clip region; the others show the whole virtual screen.
class UIPanel : public engine::Behaviour {
  ENGINE_OBJECT(UIPanel, engine::Behaviour)

 public:
  enum class Clipping : int32_t { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };

  static constexpr int32_t kFirstRenderQueue = 3000;

  UIPanel();

  float alpha() const { return alpha_; }
  void set_alpha(float alpha);
  // The alpha times those of the panels above.
  float finalAlpha() const;

  Clipping clipping() const { return clipping_; }
  void set_clipping(Clipping clipping) { clipping_ = clipping; }
  bool hasClipping() const { return clipping_ != Clipping::None; }
  // Centre x, centre y, width, height, in the panel's space.
  const engine::Vector4& baseClipRegion() const { return baseClipRegion_; }
  void set_baseClipRegion(const engine::Vector4& region) { baseClipRegion_ = region; }
  const engine::Vector2& clipOffset() const { return clipOffset_; }
  // Moves the clip region; runs the clip-moved callback when the offset changed.
  void set_clipOffset(const engine::Vector2& offset);
  // The region the panel shows: the base region moved by the clip offset when clipping, else the
  // virtual screen around the panel's origin.
  engine::Vector4 finalClipRegion() const;
  // The size of what the panel shows: the clip region's when clipping, else the virtual screen's.
  engine::Vector2 viewSize() const;
  // The shown region's corners in world space: lower left, upper left, upper right, lower right.
  std::array<engine::Vector3, 4> worldCorners() const;

  // Runs after each change of the clip offset; setting it replaces the previous one.
  std::function<void(UIPanel&)> onClipMove;
  // Runs right after the panel settled its starting queue and draw calls and updated its added sort
  // list (a failure is logged).
  std::function<void(UIPanel&)> afterSettle;

  // The added sort list: components that follow the panel's queue, each once, in the order they came.
  // Destroyed entries read as none and are dropped at the next update.
  struct SortEntry {
    engine::Ref<engine::Component> component;
    UISortable* sortable;
  };
  const std::vector<SortEntry>& container() const { return *container_; }
  // Appends the component unless it is listed already; a component that cannot sort is ignored.
  void addUISort(engine::Component* component);
  // Removes it; true when it was listed.
  bool removeUISort(engine::Component* component);
  // Runs UpdateSortUI on every listed component, in order, over the list as it was when the run began
  // (an entry may add or remove entries), skipping the destroyed and dropping them. While the panel's
  // starting queue, draw-call count and alpha stay and nothing changed, only the entries that follow
  // more than this panel run (and all of them when those changed the panel's alpha).
  void updateUISort();
  // An entry's settings changed: the next update runs every entry.
  void MarkSortChanged() { sortChanged_ = true; }

  // The camera the panel is seen through: the first UI camera whose culling mask holds the panel's
  // layer, else the first enabled camera whose mask does; none when no camera sees it.
  engine::Camera* anchorCamera() const;

  // Rebuilds what the panel draws now and settles every panel's queues.
  void Refresh();
  int32_t startingRenderQueue() const { return startingRenderQueue_; }
  int32_t drawCallCount() const { return static_cast<int32_t>(drawCalls_.size()); }
  const std::vector<UIDrawCall>& drawCalls() const { return drawCalls_; }
  // The widgets drawn at the last rebuild, in draw order (gone ones left out).
  std::vector<UIWidget*> drawnWidgets() const;
  // How many times the panel rebuilt its draw calls.
  int32_t rebuildCount() const { return rebuildCount_; }
  uint64_t creationOrder() const { return creationOrder_; }

  // Saved field: the order of panels.
  int32_t depth = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UIWidget;
  friend class UIUpdatePass;
  friend void DescribeUIPanel(engine::TypeBuilder<UIPanel>& type);

  struct DrawnWidget {
    uint64_t order;  // the depth, then the place in widgets_
    const void* material;
    UIWidget* widget;
  };

  void AddWidget(UIWidget* widget);
  void RemoveWidget(UIWidget* widget);
  void MarkChanged() { changed_ = true; }
  std::vector<SortEntry>& MutableContainer();
  // Runs the entries; the full list also finds the ones to watch and drops the destroyed.
  void RunSortEntries(const std::vector<SortEntry>& entries, bool full);
  // Takes the panel's final alpha; a change means a rebuild.
  void SettleAlpha();
  void Rebuild();
  // Sets the starting queue and the draw calls' queues.
  void SetStartingRenderQueue(int32_t queue);

  float alpha_ = 1.0f;
  Clipping clipping_ = Clipping::None;
  engine::Vector4 baseClipRegion_{0.0f, 0.0f, 300.0f, 200.0f};
  engine::Vector2 clipOffset_;

  uint64_t creationOrder_;
  std::vector<UIWidget*> widgets_;  // the enabled widgets it draws, in the order they came
  std::vector<DrawnWidget> drawn_;
  std::vector<UIDrawCall> drawCalls_;
  // Shared with a running update, which holds the list as it began: a change copies it first.
  std::shared_ptr<std::vector<SortEntry>> container_ = std::make_shared<std::vector<SortEntry>>();
  // The entries that follow more than this panel, as of the last full update.
  std::shared_ptr<const std::vector<SortEntry>> watched_ = std::make_shared<const std::vector<SortEntry>>();
  // What the last update ran with.
  struct SortInputs {
    int32_t queue = 0;
    int32_t drawCalls = -1;
    float alpha = 1.0f;
    bool operator==(const SortInputs&) const = default;
  };
  SortInputs sortInputs_;
  bool sortChanged_ = true;
  int32_t startingRenderQueue_ = kFirstRenderQueue;
  int32_t rebuildCount_ = 0;
  float settledAlpha_ = -1.0f;
  bool changed_ = true;
};

}  // namespace widgets

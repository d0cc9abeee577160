// The canvas UI layer: rectangles and their resize calls, the fixed text metrics, the canvas pass's
// order (layouts, meshes through the effects, materials through the modifiers) and the pointer events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/text.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"

namespace engine_testing {

// The one record that the test components write to and the tests compare as a whole string, so
// both the calls and their order are checked. It outlives a single test and has to be cleared
// between them.
std::string& Journal() {
  static std::string journal;
  return journal;
}

// Moves every vertex by `shift` in x and notes its name.
class ShiftEffect : public engine::BaseMeshEffect {
  ENGINE_OBJECT(ShiftEffect, engine::BaseMeshEffect)
 public:
  void ModifyMesh(engine::VertexHelper& mesh) override {
    Journal() += name + ";";
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
      engine::UIVertex vertex;
      // The vertex is a local variable, so the shift reaches the mesh only through the SetUIVertex
      // call after it.
      mesh.PopulateUIVertex(vertex, i);
      vertex.position.x += shift;
      mesh.SetUIVertex(vertex, i);
    }
  }
  std::string name;
  float shift = 0.0f;
};
ENGINE_DEFINE_TYPE(ShiftEffect, "test.ShiftEffect")

// Replaces the material by its own, noting its name; a layout group that notes its steps.
class SwapMaterial : public engine::Behaviour, public engine::MaterialModifier {
  ENGINE_OBJECT(SwapMaterial, engine::Behaviour)
 public:
  // The incoming material is dereferenced for its name and must not be null. The result is
  // whatever own holds, so a test sets own before the first Step.
  std::shared_ptr<engine::Material> GetModifiedMaterial(
      const std::shared_ptr<engine::Material>& base) override {
    Journal() += "swap(" + base->name() + ");";
    return own;
  }
  std::shared_ptr<engine::Material> own;
};
ENGINE_DEFINE_TYPE(SwapMaterial, "test.SwapMaterial")

class NotingGroup : public engine::LayoutGroup {
  ENGINE_OBJECT(NotingGroup, engine::LayoutGroup)
 public:
  // None of these four overrides calls the base class, so the group measures and moves nothing,
  // and its children keep the rectangles the test gave them.
  void CalculateLayoutInputHorizontal() override { Journal() += "inH;"; }
  void CalculateLayoutInputVertical() override { Journal() += "inV;"; }
  void SetLayoutHorizontal() override { Journal() += "setH;"; }
  void SetLayoutVertical() override { Journal() += "setV;"; }
};
ENGINE_DEFINE_TYPE(NotingGroup, "test.NotingGroup")

// Notes every pointer event with its object's name.
class PointerNotes : public engine::Behaviour,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::DragHandler {
  ENGINE_OBJECT(PointerNotes, engine::Behaviour)
 public:
  void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
  void OnDrag(const engine::PointerEventData& event) override {
    // The cast drops the fraction; std::to_string on the float itself would write 30.000000.
    Note("drag" + std::to_string(static_cast<int>(event.delta.x)));
  }
  void Note(const std::string& what) { Journal() += gameObject()->name() + "." + what + ";"; }
};
ENGINE_DEFINE_TYPE(PointerNotes, "test.PointerNotes")

namespace {

class CanvasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
    // Input and the canvas events are static state. A button still held or an object still hovered
    // from an earlier test would add events to the journal.
    engine::Input::Reset();
    engine::CanvasEvents::Reset();
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    // Reset once more, so that tests with other fixtures do not start with a button held down.
    engine::Input::Reset();
    EngineTest::TearDown();
  }
  // A child of the parent with a rectangle of that size at that local position.
  template <class T>
  T* Add(const std::string& name, engine::Vector2 size, engine::Vector2 at = {},
         engine::Component* parent = nullptr) {
    auto* object = engine::GameObject::Create(name);
    // Without a parent the object goes directly under the canvas. Siblings are ordered by their
    // Add calls, and a later one lies on top when pointer hits are decided.
    object->transform()->SetParent((parent ? parent : canvas)->transform(), false);
    object->transform()->set_localPosition(engine::Vector3(at.x, at.y, 0));
    object->AddComponent<engine::RectTransform>()->set_sizeDelta(size);
    return object->AddComponent<T>();
  }
  // One call is one frame: the position and button are set first, then Step delivers the events.
  // Passing down twice in a row keeps the button held, so the second call yields a drag and no
  // second press.
  void Pointer(float x, float y, bool down) {
    engine::Input::SetMousePosition(engine::Vector3(x, y, 0));
    if (down) {
      engine::Input::PressMouseButton(0);
    } else {
      engine::Input::ReleaseMouseButton(0);
    }
    Step();
  }

  engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, AnOverlayCanvasIsTheScreenAndChildrenFollowTheirAnchors) {
  EXPECT_EQ(canvas->transform()->position(), engine::Vector3(960, 540, 0));
  EXPECT_EQ(canvas->rectTransform()->size(), engine::Vector2(1920, 1080));
  auto* panel = Add<engine::Image>("Panel", {400, 200});
  auto* inner = Add<engine::Image>("Inner", {-20, -10}, {}, panel);
  inner->rectTransform()->set_anchorMin({0, 0});
  inner->rectTransform()->set_anchorMax({1, 1});
  // With anchors at opposite corners the size is the parent's plus the size delta: 400 - 20 = 380
  // and 200 - 10 = 190.
  EXPECT_EQ(inner->rectTransform()->size(), engine::Vector2(380, 190));
  Step();
  EXPECT_FALSE(inner->verticesDirty());
  panel->rectTransform()->set_sizeDelta({500, 200});
  EXPECT_TRUE(inner->verticesDirty()) << "the parent's resize reaches the stretched child";
  Step();
  ASSERT_EQ(inner->lastMesh().vertices.size(), 4u);
  // Vertex 2 is the top right corner. The panel is now 500 wide, so the child is 480 x 190 and its
  // corner lies at half of that from the centre.
  EXPECT_EQ(inner->lastMesh().vertices[2].position, engine::Vector3(240, 95, 0));
}

TEST_F(CanvasTest, TextHasOneQuadPerUtf16UnitWithFixedMetrics) {
  auto* text = Add<engine::Text>("Text", {200, 100});
  text->set_fontSize(20);
  text->set_text("abc\n\xED\x95\x9C");  // "abc", a break, one Hangul syllable
  // The wider line counts: three narrow characters of 10 make 30, against 20 for the syllable. Two
  // lines of 20 give the height of 40.
  EXPECT_EQ(text->preferredWidth(), 30.0f);
  EXPECT_EQ(text->preferredHeight(), 40.0f);
  struct Case {
    engine::TextAnchor alignment;
    float firstLeft, firstTop, secondLeft;
  };
  // The rectangle runs from -100 to 100 across and -50 to 50 up. Centred, the 30-wide line starts
  // at -15, the 20-wide one at -10, and the 40-high block has its top at 20. At the lower right
  // they start at 100 - 30 = 70 and 100 - 20 = 80, with the top at -50 + 40 = -10.
  for (const Case& c : {Case{engine::TextAnchor::UpperLeft, -100, 50, -100},
                        Case{engine::TextAnchor::MiddleCenter, -15, 20, -10},
                        Case{engine::TextAnchor::LowerRight, 70, -10, 80}}) {
    text->set_alignment(c.alignment);
    Step();
    const auto& vertices = text->lastMesh().vertices;
    // Five UTF-16 units with four vertices each. Quad n starts at vertex 4n, so the break is at 12
    // and the syllable at 16.
    ASSERT_EQ(vertices.size(), 20u);
    EXPECT_EQ(vertices[0].position.x, c.firstLeft);
    EXPECT_EQ(vertices[1].position.y, c.firstTop);
    EXPECT_EQ(vertices[2].position.x - vertices[1].position.x, 10.0f) << "below U+1100: ceil(size / 2)";
    EXPECT_EQ(vertices[12].position.x, vertices[14].position.x) << "the break's quad has no width";
    EXPECT_EQ(vertices[16].position.x, c.secondLeft);
    EXPECT_EQ(vertices[18].position.x - vertices[17].position.x, 20.0f);
    EXPECT_EQ(vertices[17].position.y, c.firstTop - 20);
  }
}

TEST_F(CanvasTest, ThePassRunsLayoutsThenMeshesThroughEffectsThenMaterialsThroughModifiers) {
  auto* group = Add<NotingGroup>("Group", {100, 100});
  auto* image = Add<engine::Image>("Image", {10, 10}, {}, group);
  auto* first = image->gameObject()->AddComponent<ShiftEffect>();
  first->name = "first";
  first->shift = 1;
  auto* second = image->gameObject()->AddComponent<ShiftEffect>();
  second->name = "second";
  second->shift = 10;
  auto* swap = image->gameObject()->AddComponent<SwapMaterial>();
  swap->own = std::make_shared<engine::Material>();
  Step();
  EXPECT_EQ(Journal(), "inH;inV;setH;setV;first;second;swap(Default UI Material);");
  // The image is 10 wide, so its left edge is at -5. Shifts of 1 and 10 add up to 11 only if both
  // effects worked on the same mesh, one after the other.
  EXPECT_EQ(image->lastMesh().vertices[0].position.x, -5 + 11);
  EXPECT_EQ(image->lastMaterial(), swap->own);

  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), "") << "nothing is dirty";
  first->set_enabled(false);
  swap->set_enabled(false);
  image->SetMaterialDirty();
  Step();
  // The mesh was built again without the disabled effect, and the disabled modifier was not asked,
  // so the material falls back to the default one.
  EXPECT_EQ(Journal(), "second;");
  EXPECT_EQ(image->lastMaterial(), engine::Graphic::defaultGraphicMaterial());

  Journal().clear();
  Add<engine::Image>("Another", {10, 10}, {}, group);
  Step();
  // The first image's effect is not noted here, so laying out the group again did not rebuild that
  // image's mesh.
  EXPECT_EQ(Journal(), "inH;inV;setH;setV;") << "a new child makes the group dirty";
  auto* element = group->gameObject()->AddComponent<engine::LayoutElement>();
  element->set_preferredHeight(40);
  EXPECT_EQ(engine::LayoutUtility::GetPreferredHeight(*group->rectTransform()), 40.0f)
      << "the element's priority 1 beats the group's 0";
  // A negative value means that the element states no preference, so the group's own 0 counts
  // again despite its lower priority.
  element->set_preferredHeight(-1);
  EXPECT_EQ(engine::LayoutUtility::GetPreferredHeight(*group->rectTransform()), 0.0f);
}

TEST_F(CanvasTest, PointerEventsGoToTheTopmostHitAndItsNearestHandlers) {
  // Screen centre (960, 540). "Back" spans x 860..1060; "Front", a later sibling, x 1000..1100.
  auto* back = Add<engine::Image>("Back", {200, 100});
  back->gameObject()->AddComponent<PointerNotes>();
  auto* front = Add<engine::Image>("Front", {100, 100}, {90, 0});
  front->gameObject()->AddComponent<PointerNotes>();
  auto* label = Add<engine::Text>("Label", {50, 50}, {}, back);  // no handler of its own
  label->set_text("x");
  auto* ghost = Add<engine::Image>("Ghost", {1000, 1000});
  // The ghost is added last and covers every point used up to x = 1200, so it would take all the
  // hits if it were a raycast target.
  ghost->raycastTarget = false;

  Pointer(900, 540, false);
  Pointer(900, 540, true);
  Pointer(930, 540, true);
  Pointer(960, 540, false);  // over the label: its nearest handler is Back's
  Pointer(1030, 540, false);
  Pointer(1030, 540, true);
  Pointer(1200, 540, false);
  // Back gets a click because press and release both lead to it, the release by way of its label.
  // Front is released at x = 1200, outside its rectangle, so it gets the exit, then the up, and no
  // click.
  EXPECT_EQ(Journal(),
            "Back.enter;Back.down;Back.drag30;Back.up;Back.click;"
            "Back.exit;Front.enter;Front.down;Front.exit;Front.up;");

  Journal().clear();
  front->raycastTarget = false;
  // x = 1030 lies in the overlap and falls through to Back, which ends at 1060; at 1090 there is
  // nothing left to hit.
  EXPECT_EQ(engine::CanvasEvents::RaycastTopmost({1030, 540}), back);
  EXPECT_EQ(engine::CanvasEvents::RaycastTopmost({1090, 540}), nullptr);
  // Execute calls the handler on the object it is given and does no raycast, so Front still
  // answers although it is no longer a target.
  EXPECT_TRUE(engine::CanvasEvents::Execute<engine::PointerClickHandler>(
      front->gameObject(), [](engine::PointerClickHandler& h) { h.OnPointerClick({}); }));
  EXPECT_EQ(Journal(), "Front.click;");
}

}  // namespace
}  // namespace engine_testing

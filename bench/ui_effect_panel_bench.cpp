// The widget package's late-update pass over 20 panels holding 1,000 effect panels whose queue and
// alpha do not change, against the same pass with none registered; and 500 effect clip updates
// against 1,000 bare affine point transforms plus 500 material vector sets in a plain loop. Both
// baselines run in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/shader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "ui/ui_effect_clip.h"
#include "ui/ui_effect_panel.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_update_pass.h"

namespace {

constexpr int kPanels = 20;
constexpr int kEffectPanels = 1000;
constexpr int kClips = 500;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<engine::Shader> TintShader() {
  return std::make_shared<engine::Shader>(
      "Fx/Tinted", std::vector<engine::Shader::Property>{{"_TintColor", engine::ShaderPropertyType::Color},
                                                         {"_Clip", engine::ShaderPropertyType::Vector}});
}

// An effect object with one renderer and a tinted material.
engine::GameObject* Effect(engine::Transform* parent, const std::shared_ptr<engine::Shader>& shader) {
  engine::GameObject* object = engine::GameObject::Create("Effect");
  object->transform()->SetParent(parent, false);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->set_sharedMaterial(std::make_shared<engine::Material>(shader));
  return object;
}

// Twenty panels under one root, each with 50 effect panels when asked for. Only the scene being
// measured is active, as the widget pass runs over every enabled panel.
class PanelScene {
 public:
  explicit PanelScene(bool withEffects) : root_(engine::GameObject::Create("Root")) {
    for (int p = 0; p < kPanels; ++p) {
      engine::GameObject* holder = engine::GameObject::Create("Panel");
      holder->transform()->SetParent(root_->transform(), false);
      auto* panel = holder->AddComponent<widgets::UIPanel>();
      panel->depth = p;
      for (int e = 0; withEffects && e < kEffectPanels / kPanels; ++e) {
        auto* effect = Effect(panel->transform(), shader_)->AddComponent<UIEffectPanel>();
        effect->m_Panel = panel;
        effects_.push_back(effect);
      }
    }
    engine::Engine::Instance().Step(0.02);  // starts the effect panels
    engine::Engine::Instance().Step(0.02);
    root_->SetActive(false);
  }
  void Enter() {
    root_->SetActive(true);
    for (int i = 0; i < 3; ++i) widgets::UIUpdatePass::Run();  // settled again after the activation
  }
  void Leave() { root_->SetActive(false); }
  double PassSeconds() {
    const auto start = std::chrono::steady_clock::now();
    widgets::UIUpdatePass::Run();
    return Seconds(start);
  }
  unsigned Writes() const {
    unsigned writes = 0;
    for (UIEffectPanel* effect : effects_)
      writes += effect->GetComponent<engine::Renderer>()->material()->writeCount();
    return writes;
  }
  // The effect panels their panels list.
  std::size_t Registered() const {
    std::size_t count = 0;
    for (int p = 0; p < kPanels; ++p)
      count +=
          root_->transform()->GetChild(p)->gameObject()->GetComponent<widgets::UIPanel>()->container().size();
    return count;
  }

 private:
  engine::GameObject* root_;
  std::shared_ptr<engine::Shader> shader_ = TintShader();
  std::vector<UIEffectPanel*> effects_;
};

// `ratio` is the pass's time with 1,000 steady effect panels over its time with none (goal: within
// 1.5); `writes` counts the material writes the timed passes made (goal: 0). The bare scene runs the
// benchmark's iterations, then the effect scene as many.
void BM_SteadyEffectPanelsPass(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  double bare = 0;
  double full = 0;
  unsigned writes = 0;
  std::size_t registered = 0;
  {
    PanelScene none(false);
    PanelScene effects(true);
    none.Enter();
    for (auto _ : state) bare += none.PassSeconds();
    none.Leave();
    effects.Enter();
    const unsigned before = effects.Writes();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) full += effects.PassSeconds();
    writes = effects.Writes() - before;
    registered = effects.Registered();
  }
  engine::Engine::Instance().Reset();
  const double runs = static_cast<double>(state.iterations());
  state.counters["bare_us"] = bare / runs * 1e6;
  state.counters["effects_us"] = full / runs * 1e6;
  state.counters["registered"] = static_cast<double>(registered);
  state.counters["writes"] = writes;
  state.counters["ratio"] = full / bare;
}
BENCHMARK(BM_SteadyEffectPanelsPass);

// A clipping panel seen by an orthographic camera, 500 clipped effects over it.
class ClipScene {
 public:
  ClipScene() {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->set_layer(5);
    root->transform()->set_localScale({0.01f, 0.01f, 0.01f});
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->set_layer(5);
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->transform()->set_localPosition({0, 0, -500});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->orthographic = true;
    engine::GameObject* panelObject = engine::GameObject::Create("Panel");
    panelObject->set_layer(5);
    panelObject->transform()->SetParent(root->transform(), false);
    panel_ = panelObject->AddComponent<widgets::UIPanel>();
    panel_->set_clipping(widgets::UIPanel::Clipping::SoftClip);
    for (int i = 0; i < kClips; ++i) {
      auto* clip = Effect(panelObject->transform(), shader_)->AddComponent<Vesk::UIEffectClip>();
      clip->panel = panel_;
      clips_.push_back(clip);
      materials_.push_back(clip->GetComponent<engine::Renderer>()->material());
    }
    engine::Engine::Instance().Step(0.02);
  }
  double ClipSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (Vesk::UIEffectClip* clip : clips_) clip->UpdateClip();
    return Seconds(start);
  }
  // Two corners a clip, each through a fixed affine matrix, and one vector set a clip.
  double PlainSeconds() {
    const auto start = std::chrono::steady_clock::now();
    const int id = engine::Shader::PropertyToID(Vesk::UIEffectClip::kClip);
    for (int i = 0; i < kClips; ++i) {
      const engine::Vector3 low = matrix_.MultiplyPoint3x4({-150.0f + static_cast<float>(i), -100.0f, 0.0f});
      const engine::Vector3 high = matrix_.MultiplyPoint3x4({150.0f, 100.0f + static_cast<float>(i), 0.0f});
      materials_[static_cast<size_t>(i)]->SetVector(id, {low.x, low.y, high.x, high.y});
    }
    return Seconds(start);
  }

 private:
  std::shared_ptr<engine::Shader> shader_ = TintShader();
  engine::Camera* camera_ = nullptr;
  widgets::UIPanel* panel_ = nullptr;
  std::vector<Vesk::UIEffectClip*> clips_;
  std::vector<std::shared_ptr<engine::Material>> materials_;
  engine::Matrix4x4 matrix_ =
      engine::Matrix4x4::TRS({1, 2, 3}, engine::Quaternion::Euler({0, 0, 30}), {2, 2, 2});
};

// `ratio` is 500 clip updates over the plain loop (goal: within 2).
void BM_ClipUpdatesOverPlainLoop(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  double clip = 0;
  double plain = 0;
  {
    ClipScene scene;
    for (auto _ : state) {
      plain += scene.PlainSeconds();
      clip += scene.ClipSeconds();
    }
  }
  engine::Engine::Instance().Reset();
  const double runs = static_cast<double>(state.iterations());
  state.counters["plain_us"] = plain / runs * 1e6;
  state.counters["clips_us"] = clip / runs * 1e6;
  state.counters["ratio"] = clip / plain;
}
BENCHMARK(BM_ClipUpdatesOverPlainLoop);

}  // namespace

BENCHMARK_MAIN();

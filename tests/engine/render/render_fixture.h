#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/shader.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"

namespace engine_testing {

// A fresh engine whose render state (frame log, shader globals, render settings, temporaries) starts
// empty, with helpers that make cameras and rendered objects.
class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RenderPipeline::ResetState();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::RenderPipeline::ResetState();
  }

  static engine::Camera* MakeCamera(const std::string& name, float depth = 0.0f) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->depth = depth;
    return camera;
  }
  // A material of its own shader, whose queue is the shader's.
  static std::shared_ptr<engine::Material> MakeMaterial(
      const std::string& name, int queue = 2000, std::vector<engine::Shader::Property> properties = {}) {
    auto material = std::make_shared<engine::Material>(
        std::make_shared<engine::Shader>("Test/" + name, std::move(properties), queue));
    material->set_name(name);
    return material;
  }
  template <class R = engine::MeshRenderer>
  static R* MakeRendered(const std::string& name, std::vector<std::shared_ptr<engine::Material>> materials,
                         int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->set_layer(layer);
    auto* renderer = object->AddComponent<R>();
    renderer->set_sharedMaterials(materials);
    return renderer;
  }
};

}  // namespace engine_testing

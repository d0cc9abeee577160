#include "engine/render/skybox.h"

ENGINE_DEFINE_TYPE(engine::Skybox, "engine.Skybox")

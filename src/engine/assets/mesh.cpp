#include "engine/assets/mesh.h"

ENGINE_DEFINE_TYPE(engine::Mesh, "Mesh")

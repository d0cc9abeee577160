#include "engine/anim/animator.h"

ENGINE_DEFINE_TYPE(engine::Animator, "engine.Animator")

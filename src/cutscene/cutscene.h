#pragma once

#include "engine/core/behaviour.h"

namespace cutscene {

// A sequenced cutscene of the cutscene package. So far only the component itself.
class Cutscene : public engine::Behaviour {
  ENGINE_OBJECT(Cutscene, engine::Behaviour)
};

// The group of a cutscene's tracks that animate one actor, bound to that actor before playing.
class ActorTrackGroup : public engine::Behaviour {
  ENGINE_OBJECT(ActorTrackGroup, engine::Behaviour)
};

}  // namespace cutscene

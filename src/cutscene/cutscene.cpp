#include "cutscene/cutscene.h"

ENGINE_DEFINE_TYPE(cutscene::Cutscene, "cutscene.Cutscene")
ENGINE_DEFINE_TYPE(cutscene::ActorTrackGroup, "cutscene.ActorTrackGroup")

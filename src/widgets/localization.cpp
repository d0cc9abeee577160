#include "widgets/localization.h"

ENGINE_DEFINE_TYPE(widgets::Localization, "Localization")

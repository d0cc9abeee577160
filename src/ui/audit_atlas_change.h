#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "widgets/ui_atlas.h"

namespace Vesk {

// One atlas and its alternatives for the audit types 1 to 3.
struct AtlasPair {
  std::shared_ptr<widgets::UIAtlas> Normal;
  std::shared_ptr<widgets::UIAtlas> Audit1;
  std::shared_ptr<widgets::UIAtlas> Audit2;
  std::shared_ptr<widgets::UIAtlas> Audit3;
  std::vector<std::shared_ptr<widgets::UIAtlas>> AuditAtlases;  // read by no operation

  static const engine::RecordInfo& StaticRecord();
};

// Swaps the atlases of the sprites under it (inactive ones included) for one of three alternative
// sets, chosen by the audit type, once, when it starts: a sprite whose atlas is named as a pair's
// Normal atlas takes that pair's atlas of the type, when the pair has one; of pairs naming one atlas,
// the first that has an atlas of the type counts. Types other than 1 to 3 change nothing, and so does
// a later change of the type. Main thread only.
class AuditAtlasChange : public engine::Behaviour {
  ENGINE_OBJECT(AuditAtlasChange, engine::Behaviour)

 public:
  // Saved fields.
  std::vector<AtlasPair> atlasPairs;
  std::int32_t auditType = 0;

 protected:
  void Start() override;
};

}  // namespace Vesk

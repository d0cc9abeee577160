/*
 * Replaces sprite atlases under an object with the alternatives chosen by an audit type. Start
 * first builds a map from the normal atlas's name to its replacement, then walks the sprites once
 * and looks each one's atlas up in it.
 */
#include "ui/audit_atlas_change.h"

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "widgets/ui_sprite.h"

namespace Vesk {

namespace {

void DescribeAuditAtlasChange(engine::TypeBuilder<AuditAtlasChange>& type) {
  type.Field("atlasPairs", &AuditAtlasChange::atlasPairs).Field("auditType", &AuditAtlasChange::auditType);
}

// A shared pointer can outlast the atlas it refers to, so being non-null is not enough.
bool Alive(const std::shared_ptr<widgets::UIAtlas>& atlas) { return atlas && !atlas->destroyed(); }

}  // namespace

const engine::RecordInfo& AtlasPair::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<AtlasPair>("Vesk.AtlasPair", [](engine::RecordBuilder<AtlasPair>& record) {
        record.Field("Normal", &AtlasPair::Normal)
            .Field("Audit1", &AtlasPair::Audit1)
            .Field("Audit2", &AtlasPair::Audit2)
            .Field("Audit3", &AtlasPair::Audit3)
            .Field("AuditAtlases", &AtlasPair::AuditAtlases);
      });
  return info;
}

ENGINE_DEFINE_TYPE(AuditAtlasChange, "Vesk.AuditAtlasChange", &DescribeAuditAtlasChange)

void AuditAtlasChange::Start() {
  // Also keeps the index into the table below within 0 to 2: type 2 picks entry 1, Audit2.
  if (auditType < 1 || auditType > 3) return;
  std::shared_ptr<widgets::UIAtlas> AtlasPair::*const kAudits[] = {&AtlasPair::Audit1, &AtlasPair::Audit2,
                                                                   &AtlasPair::Audit3};
  std::map<std::string, std::shared_ptr<widgets::UIAtlas>> swaps;
  for (const AtlasPair& pair : atlasPairs) {
    const std::shared_ptr<widgets::UIAtlas>& candidate = pair.*kAudits[auditType - 1];
    // try_emplace keeps the first entry for a name. A pair lacking a live replacement is not
    // entered, so a later pair of the same name can still supply one.
    if (Alive(pair.Normal) && Alive(candidate)) swaps.try_emplace(pair.Normal->name(), candidate);
  }
  if (swaps.empty()) return;
  for (widgets::UISprite* sprite : gameObject()->GetComponentsInChildren<widgets::UISprite>(true)) {
    if (!Alive(sprite->atlas())) continue;
    // Matching is by name, not by pointer, and each sprite is looked up once: with pairs A to B
    // and B to C, a sprite on A ends on B, not C.
    auto found = swaps.find(sprite->atlas()->name());
    if (found != swaps.end()) sprite->set_atlas(found->second);
  }
}

}  // namespace Vesk

#include "ui/ui_name_bind.h"

#include <algorithm>

#include "engine/core/console.h"

namespace Halcyra {

namespace {

void DescribeUINameBind(engine::TypeBuilder<UINameBind>& type) { type.Field("binds", &UINameBind::binds); }

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int Compare(unsigned char a, unsigned char b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

const engine::RecordInfo& UINameBind::BindPair::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<BindPair>(
      "Halcyra.UINameBind.BindPair", [](engine::RecordBuilder<BindPair>& record) {
        record.Field("Name", &BindPair::Name).Field("Widget", &BindPair::Widget);
      });
  return info;
}

ENGINE_DEFINE_TYPE(UINameBind, "Halcyra.UINameBind", &DescribeUINameBind)

engine::GameObject* UINameBind::Find(std::string_view key) {
  const Lookup& lookup = GetLookup();
  auto found = lookup.find(key);
  return found == lookup.end() ? nullptr : found->second.get();
}

std::vector<UINameBind::BindPair> UINameBind::Search(std::string_view key) const {
  std::vector<BindPair> matches;
  for (const BindPair& pair : binds) {
    if (pair.Name.starts_with(key)) matches.push_back(pair);
  }
  return matches;
}

void UINameBind::Sort() {
  std::stable_sort(binds.begin(), binds.end(),
                   [](const BindPair& a, const BindPair& b) { return CompareByName(a, b) < 0; });
}

int UINameBind::CompareByName(const BindPair& a, const BindPair& b) {
  const size_t common = std::min(a.Name.size(), b.Name.size());
  for (size_t i = 0; i < common; ++i) {
    if (int order = Compare(FoldAscii(a.Name[i]), FoldAscii(b.Name[i]))) return order;
  }
  if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size() ? -1 : 1;
  return a.Name.compare(b.Name) < 0 ? -1 : (a.Name == b.Name ? 0 : 1);
}

const UINameBind::Lookup& UINameBind::GetLookup() {
  if (!DM) {
    DM.emplace();
    for (const BindPair& pair : binds) {
      if (!DM->emplace(pair.Name, pair.Widget).second) {
        engine::Debug::Assert(false,
                              "UINameBind::GetLookup: the name \"" + pair.Name + "\" is bound twice on " +
                                  gameObject()->name() + "; the first binding counts",
                              gameObject());
      }
    }
  }
  return *DM;
}

}  // namespace Halcyra

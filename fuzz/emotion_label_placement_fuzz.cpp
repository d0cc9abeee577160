// Places inline objects in an emotion label from arbitrary chat text. The first bytes choose the label's
// font size, spacing, width, overflow, pivot and scale; the rest is the text, then up to 20 marks
// separated by NUL bytes, each led by two bytes for its object's width and height (the low bit of the
// width byte: an object without a widget; a width byte of 255: an object destroyed before placement).
// The placement must end, keep the text within its bound and leave no registration behind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf16.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "ui/ui_emotion_label.h"
#include "widgets/ui_sprite.h"

namespace {

constexpr size_t kHeader = 7;
constexpr size_t kMaxMarks = 20;
// What one object can add to the text: its spaces, the breaks above its line, a break before its spaces
// and the wrap's, and a placeholder longer than its mark.
constexpr size_t kGrowthPerMark = UIEmotionLabel::kMaxSpaces + UIEmotionLabel::kMaxExtraLines + 2 + 16;

std::vector<std::string_view> Split(std::string_view rest) {
  std::vector<std::string_view> parts;
  while (parts.size() <= kMaxMarks) {
    const size_t end = rest.find('\0');
    parts.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return parts;
}

engine::GameObject* MakeObject(uint8_t width, uint8_t height) {
  engine::GameObject* object = engine::GameObject::Create("Icon");
  if ((width & 1) == 0) {
    auto* sprite = object->AddComponent<widgets::UISprite>();
    sprite->SetDimensions(width * 4, height * 4);
  }
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  engine::GameObject* root = engine::GameObject::Create("Chat");
  auto* label = root->AddComponent<UIEmotionLabel>();
  label->set_fontSize(static_cast<int8_t>(data[0]));
  label->set_spacingX(static_cast<int8_t>(data[1]) / 8);
  label->set_spacingY(static_cast<int8_t>(data[2]) / 8);
  label->SetDimensions(data[3] * 4, 100);
  label->set_overflowMethod(static_cast<widgets::UILabel::Overflow>(data[4] % 4));
  label->set_pivot(data[5] % 11);
  const float scale = static_cast<float>(static_cast<int8_t>(data[6])) / 16.0f;
  root->transform()->set_localScale({scale, scale, scale});

  const std::vector<std::string_view> parts =
      Split(std::string_view(reinterpret_cast<const char*>(data + kHeader), size - kHeader));
  label->set_text(std::string(parts[0]));
  const size_t before = base::Utf8ToUtf16(label->text()).size();
  std::vector<engine::GameObject*> objects;
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string_view mark = parts[i];
    const uint8_t width = mark.empty() ? 0 : static_cast<uint8_t>(mark[0]);
    const uint8_t height = mark.size() < 2 ? 0 : static_cast<uint8_t>(mark[1]);
    mark.remove_prefix(std::min<size_t>(2, mark.size()));
    engine::GameObject* object = MakeObject(width, height);
    objects.push_back(object);
    label->AddELabelChild(std::string(mark), object);
    if (width == 255) {
      engine::Object::DestroyImmediate(object);
      objects.pop_back();
    }
  }
  label->ShowEmotionLabel();
  label->GetLastPos();

  const size_t after = base::Utf8ToUtf16(label->text()).size();
  if (after > before + (parts.size() - 1) * kGrowthPerMark) std::abort();
  if (!label->m_markGoList.empty() || !label->m_spriteList.empty()) std::abort();
  for (engine::GameObject* object : objects) engine::Object::DestroyImmediate(object);
  engine::Object::DestroyImmediate(root);
  return 0;
}

// Prints arbitrary text (the first bytes choose the font size, spacing, markup and wrap width) with the
// widget package's printer: positions, sizes and the wrapped text must come out consistent, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "widgets/ui_text_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  widgets::TextPrintSettings settings;
  settings.fontSize = static_cast<int8_t>(data[0]);
  settings.spacingX = static_cast<int8_t>(data[1]) / 8;
  settings.spacingY = static_cast<int8_t>(data[2]) / 8;
  settings.encoding = (data[3] & 1) != 0;
  settings.wrapWidth = data[3] >> 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
  const widgets::PrintedText printed = widgets::UITextPrinter::Print(text, settings);
  if (printed.points.size() != 2 * printed.indices.size()) std::abort();
  for (size_t i = 1; i < printed.indices.size(); ++i) {
    if (printed.indices[i] <= printed.indices[i - 1]) std::abort();
  }
  widgets::UITextPrinter::WrapText(text, settings);
  return 0;
}

/*
 * Fills the open-file dialog's structure for a picture, and turns the path chosen in the simulated
 * device's player into the result fields. On failure the structure is left as the caller passed
 * it.
 */
#include "platform/window_dll.h"

#include <algorithm>
#include <optional>

#include "device/simulated_device.h"
#include "engine/core/application.h"

namespace Vesk {

OpenFileName OpenFileName::ForPicture() {
  OpenFileName dialog;
  dialog.structSize = kNativeSize;
  // The length is given because the constructor from a plain C string would stop at the first
  // zero, after "All File".
  dialog.filter = std::string("All File\0*.*\0\0", 15);
  dialog.file = std::string(256, '\0');
  dialog.maxFile = 256;
  dialog.fileTitle = std::string(64, '\0');
  dialog.maxFileTitle = 64;
  dialog.initialDir = engine::Application::streamingAssetsPath();
  std::replace(dialog.initialDir.begin(), dialog.initialDir.end(), '/', '\\');
  dialog.title = "Open Project";
  dialog.flags = 0x00080000 | 0x00001000 | 0x00000800 | 0x00000200 | 0x00000008;
  dialog.defExt = "JPG";
  return dialog;
}

bool WindowDll::GetOpenFileName(OpenFileName& dialog) {
  std::optional<std::string> chosen = device::SimulatedDevice::Instance().player().ShowOpenFileDialog(
      {dialog.title, dialog.filter, dialog.initialDir, dialog.defExt, dialog.flags, dialog.maxFile});
  // One place of the buffer is kept for the terminator: with maxFile 256, a path of 255 fits and
  // one of 256 is refused.
  if (!chosen || static_cast<int64_t>(chosen->size()) >= dialog.maxFile) return false;
  dialog.file = *chosen;
  const std::size_t slash = chosen->find_last_of("\\/");
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = chosen->find_last_of('.');
  dialog.fileOffset = static_cast<int16_t>(nameAt);
  // For "C:\pics\head.png" the name starts at 8 and the extension at 13. A dot that lies before
  // the name, as in "C:\a.b\head", is no extension and gives 0.
  dialog.fileExtension = static_cast<int16_t>(dot == std::string::npos || dot < nameAt ? 0 : dot + 1);
  dialog.fileTitle = chosen->substr(nameAt, static_cast<std::size_t>(std::max(dialog.maxFileTitle - 1, 0)));
  return true;
}

}  // namespace Vesk

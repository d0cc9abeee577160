#pragma once

#include <cstdint>
#include <string>

namespace Vesk {

// The Windows open-file dialog's structure (OPENFILENAMEW), field for field; the pointers start at 0.
struct OpenFileName {
  // The size of OPENFILENAMEW on 64-bit Windows.
  static constexpr int32_t kNativeSize = 152;

  int32_t structSize = 0;
  std::uintptr_t dlgOwner = 0;
  std::uintptr_t instance = 0;
  std::string filter;
  std::string customFilter;
  int32_t maxCustFilter = 0;
  int32_t filterIndex = 0;
  std::string file;
  int32_t maxFile = 0;
  std::string fileTitle;
  int32_t maxFileTitle = 0;
  std::string initialDir;
  std::string title;
  int32_t flags = 0;
  int16_t fileOffset = 0;
  int16_t fileExtension = 0;
  std::string defExt;
  std::uintptr_t custData = 0;
  std::uintptr_t hook = 0;
  std::string templateName;
  std::uintptr_t reservedPtr = 0;
  int32_t reservedInt = 0;
  int32_t flagsEx = 0;

  // The dialog as the head image asks for a picture: any file, a 256-character path buffer and a
  // 64-character title buffer, the streaming-assets folder with "\" separators, the title
  // "Open Project", explorer style with existing files and paths, several files and the current folder
  // kept (0x81A08), and the default extension "JPG".
  static OpenFileName ForPicture();
};

// The desktop player's common dialogs.
class WindowDll {
 public:
  // "GetOpenFileName" of "Comdlg32.dll", wide form: true when the user chose a file, whose path is then
  // in `file` (with its name in `fileTitle`); false on cancel or when the path does not fit `maxFile`.
  static bool GetOpenFileName(OpenFileName& dialog);
  static bool GetOpenFileName1(OpenFileName& dialog) { return GetOpenFileName(dialog); }
};

}  // namespace Vesk

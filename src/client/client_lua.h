#pragma once

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Publishes the downloader, the archive tools, the file helpers and the script utilities under their
// script names ("Vesk.FileDownloader", "Vesk.ZipTool", "Vesk.FileToolToLua", "Vesk.Util"). The host's
// registry gets them when the program starts.
void RegisterClientFileClasses(luabind::ClassRegistry& registry);

}  // namespace Vesk

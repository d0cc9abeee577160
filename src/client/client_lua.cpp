/*
 * Fills a luabind registry with script names for host types and functions, one helper per group of
 * bindings. A static initialiser at the bottom hands the host's registry to
 * RegisterClientFileClasses, which runs the four helpers in turn. Entries point straight at a host
 * function where its signature suits; lambdas step in where a value needs converting, such as an
 * absent number to an empty Util::Value. ToCallback and FromCallback convert a request's
 * onComplete between a Lua function and a std::function, in both directions.
 */
#include "client/client_lua.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "client/file_downloader.h"
#include "client/file_tool.h"
#include "client/util.h"
#include "client/zip_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Vesk {

namespace {

using Request = FileDownloader::Request;
using Bytes = std::optional<base::Bytes>;
using OptionalText = std::optional<std::string>;

// A Lua function kept as a host callback, so that scripts can read it back.
template <class... A>
struct LuaCallback {
  luabind::LuaFunction function;
  void operator()(const A&... args) const { function.Call(args...); }
};

// An invalid Lua function becomes an empty std::function, so the downloader's test of onComplete
// skips the report. A valid one is wrapped in LuaCallback rather than in a lambda, because
// FromCallback needs a type it can name to find it again.
template <class... A>
std::function<void(const A&...)> ToCallback(const luabind::LuaFunction& function) {
  if (!function.valid()) return nullptr;
  return LuaCallback<A...>{function};
}

// Recovers the Lua function through std::function::target, which matches only the exact stored
// type. The argument list must therefore equal the one given to ToCallback: a callback stored with
// <std::string> is found only with <std::string>. An empty callback, or one set by host code,
// reads back as a default-constructed LuaFunction.
template <class... A>
luabind::LuaFunction FromCallback(const std::function<void(const A&...)>& callback) {
  const auto* held = callback.template target<LuaCallback<A...>>();
  return held != nullptr ? held->function : luabind::LuaFunction();
}

void RegisterDownloader(luabind::ClassRegistry& registry) {
  registry.Class<FileDownloader::ProcessDetails>("Vesk.FileDownloader.ProcessDetails")
      .Constructor<>()
      .ReadOnly("contentLength", &FileDownloader::ProcessDetails::contentLength)
      .ReadOnly("downloadedLength", &FileDownloader::ProcessDetails::downloadedLength)
      .ReadOnly("speed", &FileDownloader::ProcessDetails::speed)
      .ReadOnly("progress", &FileDownloader::ProcessDetails::progress);
  // The text properties hand out copies, while proccessData shares its object: a script that keeps
  // the ProcessDetails it assigned can watch the figures change as the transfer runs.
  registry.Class<Request>("Vesk.FileDownloader.Request")
      .Constructor<>()
      .Property("url", [](Request& r) { return r.url; }, [](Request& r, const std::string& v) { r.url = v; })
      .Property("localPath", [](Request& r) { return r.localPath; },
                [](Request& r, const std::string& v) { r.localPath = v; })
      .Property("md5", [](Request& r) { return r.md5; }, [](Request& r, const std::string& v) { r.md5 = v; })
      .Property("proccessData", [](Request& r) { return r.proccessData; },
                [](Request& r, std::shared_ptr<FileDownloader::ProcessDetails> v) { r.proccessData = std::move(v); })
      .Property("onComplete", [](Request& r) { return FromCallback<std::string>(r.onComplete); },
                [](Request& r, const luabind::LuaFunction& f) { r.onComplete = ToCallback<std::string>(f); })
      .Property("useBreakpoint", [](Request& r) { return r.useBreakpoint; },
                [](Request& r, bool v) { r.useBreakpoint = v; })
      .Property("readStep", [](Request& r) { return r.readStep; }, [](Request& r, int64_t v) { r.readStep = v; });
  // After its classes, so that the function's parameters name them.
  registry.StaticClass("Vesk.FileDownloader").Function("DownloadFile", &FileDownloader::DownloadFile);
}

void RegisterZipTool(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.ZipTool")
      .Function("BZIP2Compress", &ZipTool::BZIP2Compress)
      .Function("BZIP2DeCompress", &ZipTool::BZIP2DeCompress)
      .Function("GZIPCompress", &ZipTool::GZIPCompress)
      .Function("GZIPDecompress", &ZipTool::GZIPDecompress)
      .Function("CreateZip", &ZipTool::CreateZip)
      .Function("ExtractZip", &ZipTool::ExtractZip)
      .Function("CompressFile", &ZipTool::CompressFile)
      .Function("ZipDirectory",
                [](const std::string& folder, const std::string& path, const OptionalText& name, bool encrypt) {
                  ZipTool::ZipDirectory(folder, path, name, encrypt);
                })
      .Function("UnZipFileSync", &ZipTool::UnZipFileSync)
      .Function("UnZipFile",
                [](const std::string& zip, const OptionalText& folder, const luabind::LuaFunction& onUnZipDel,
                   const luabind::LuaFunction& onComplete, int64_t step) {
                  // The delegate stays empty when the script gives no valid progress function.
                  // Otherwise the lambda holds its own copy of the LuaFunction, since the
                  // parameter is a reference that may not outlive this call.
                  ZipTool::UnZipDelegate progress;
                  if (onUnZipDel.valid()) progress = [onUnZipDel](float value) { onUnZipDel.Call(value); };
                  ZipTool::UnZipFile(zip, folder, progress, ToCallback<std::string>(onComplete), step);
                })
      // A Lua function already is a delegate taking the progress.
      .Function("UnZipDelegate", [](const luabind::LuaFunction& function) { return function; });
}

void RegisterFileTool(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.FileToolToLua")
      .Function("WriteFile", &FileToolToLua::WriteFile)
      .Function("ReadFile", &FileToolToLua::ReadFile)
      .Function("IsExitFile", &FileToolToLua::IsExitFile)
      .Function("MoveFile", &FileToolToLua::MoveFile)
      .Function("RemoveFile", &FileToolToLua::RemoveFile)
      .Function("DeleteFloder", &FileToolToLua::DeleteFloder);
}

// The finiteness test is needed beside the comparison: floor of infinity equals infinity, so the
// comparison alone would let it through to an integer conversion. NaN fails either way.
bool IsWhole(double value) { return std::isfinite(value) && std::floor(value) == value; }

// Two whole numbers take the integer form, anything else the float form.
double Random(double min, double max) {
  // Both bounds arrive as doubles, so their values choose the overload: (1, 6) and (1.0, 6.0) go
  // to the integer form, while (1, 6.5) goes to the float form, as one fractional bound is enough.
  if (IsWhole(min) && IsWhole(max)) {
    return Util::Random(Util::Int(min), Util::Int(max));
  }
  return Util::Random(static_cast<float>(min), static_cast<float>(max));
}

// Builds the lookup key by joining the two names with a dot, so "Vesk" and "DevHelper" give
// "Vesk.DevHelper". A null object or an unknown name throws before anything is attached.
engine::Component* AddComponent(const luabind::ClassRegistry& registry, engine::GameObject* object,
                                const std::string& assembly, const std::string& classname) {
  if (object == nullptr) throw std::invalid_argument("AddComponent: the object is none");
  std::string fullName = assembly + "." + classname;
  const engine::TypeInfo* type = registry.ComponentType(fullName);
  if (type == nullptr) throw std::invalid_argument("AddComponent: no component class \"" + fullName + "\"");
  return object->AddComponent(*type);
}

// Int, Long and Float are each registered twice, for numbers and for text; the numeric overload
// turns an absent value into a default-constructed Util::Value. The AddComponent entry captures
// the registry by reference, so the registry must outlive the functions put into it.
void RegisterUtil(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.Util")
      .Function("Int", [](std::optional<double> v) { return Util::Int(v ? Util::Value(*v) : Util::Value()); })
      .Function("Int", [](const std::string& v) { return Util::Int(v); })
      .Function("Long", [](std::optional<double> v) { return Util::Long(v ? Util::Value(*v) : Util::Value()); })
      .Function("Long", [](const std::string& v) { return Util::Long(v); })
      .Function("Float", [](std::optional<double> v) { return Util::Float(v ? Util::Value(*v) : Util::Value()); })
      .Function("Float", [](const std::string& v) { return Util::Float(v); })
      .Function("Random", &Random)
      .Function("Uid", [](const std::string& uid) { return Util::Uid(uid); })
      .Function("GetTime", &Util::GetTime)
      .Function("Child", [](engine::GameObject* o, const std::string& p) { return Util::Child(o, p); })
      .Function("Child", [](engine::Transform* o, const std::string& p) { return Util::Child(o, p); })
      .Function("Peer", [](engine::GameObject* o, const std::string& p) { return Util::Peer(o, p); })
      .Function("Peer", [](engine::Transform* o, const std::string& p) { return Util::Peer(o, p); })
      .Function("md5", [](const std::string& text) { return Util::md5(text); })
      .Function("md5file", [](const std::string& file) { return Util::md5file(file); })
      .Function("ClearChild", [](engine::Transform* node) { Util::ClearChild(node); })
      .Function("ClearMemory", &Util::ClearMemory)
      .Function("Log", [](const std::string& text) { Util::Log(text); })
      .Function("LogWarning", [](const std::string& text) { Util::LogWarning(text); })
      .Function("LogError", [](const std::string& text) { Util::LogError(text); })
      .Function("BeginSample", [](const std::string&) {})
      .Function("EndSample", [] {})
      .Function("AddComponent",
                [&registry](engine::GameObject* object, const std::string& assembly, const std::string& classname) {
                  return AddComponent(registry, object, assembly, classname);
                })
      // Any value is taken; one that is not a function fails when the click calls it.
      .Function("AddClick",
                [](engine::GameObject* object, const luabind::LuaReference& function) {
                  // Captured by value below, so the click handler keeps its own LuaFunction after
                  // this call has returned.
                  luabind::LuaFunction callback(function);
                  Util::AddClick(object, [callback] { callback.Call(); });
                })
      .Function("CheckEnvironment", &Util::CheckEnvironment);
}

// Initialising this constant is what runs the registration; its value carries no information. The
// order of such initialisers across source files is unspecified, so code reached from here must
// not depend on globals built elsewhere.
const bool kRegistered = [] {
  RegisterClientFileClasses(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

void RegisterClientFileClasses(luabind::ClassRegistry& registry) {
  RegisterDownloader(registry);
  RegisterZipTool(registry);
  RegisterFileTool(registry);
  RegisterUtil(registry);
}

}  // namespace Vesk

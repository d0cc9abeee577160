/*
 * Publishes the web transfer tool to Lua and adapts script functions to its C++ callbacks.
 * Registration happens during static initialization; after that each call wraps its Lua functions
 * in lambdas and passes them on to the tool, which runs one of them when the transfer ends.
 */
#include "net/www_tool_to_lua.h"

#include "luabind/class_registry.h"
#include "net/www_tool.h"

namespace Vesk {

namespace {

// The function is captured by copy, since the caller's reference may be gone when the transfer
// ends. The result is never an empty std::function, so the tool's own test for a callback passes
// even for a nil Lua function.
WWWTool::VoidFun NoArguments(const luabind::LuaFunction& function) {
  return [function] { function.Call(); };
}

const bool registered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.WWWToolToLua")
      .Function("DownLoad", &WWWToolToLua::DownLoad)
      .Function("UpLoad", &WWWToolToLua::UpLoad)
      .Function("UpLoadData", &WWWToolToLua::UpLoadData)
      .Function("SendForm", &WWWToolToLua::SendForm);
  return true;
}();

}  // namespace

void WWWToolToLua::DownLoad(const std::string& url, const std::optional<std::string>& savepath,
                            const luabind::LuaFunction& fun, const luabind::LuaFunction& failFun) {
  // url and savepath are copied into the lambda too, to be handed back to the script with the
  // data.
  WWWTool::StartDownLoad(
      url, savepath, [fun, url, savepath](const std::optional<base::Bytes>& data) { fun.Call(data, url, savepath); },
      NoArguments(failFun));
}

void WWWToolToLua::UpLoad(const std::string& url, const std::string& filePath, const luabind::LuaFunction& fun,
                          const luabind::LuaFunction& failFun) {
  // The string argument picks the overload that reads a file; UpLoadData reaches the one that
  // takes bytes.
  WWWTool::StartUpLoad(url, filePath, NoArguments(fun), NoArguments(failFun));
}

void WWWToolToLua::UpLoadData(const std::string& url, const std::optional<base::Bytes>& data,
                              const luabind::LuaFunction& fun, const luabind::LuaFunction& failFun) {
  WWWTool::StartUpLoad(url, data, NoArguments(fun), NoArguments(failFun));
}

void WWWToolToLua::SendForm(const std::string& url, const std::string& formStr, const luabind::LuaFunction& fun,
                            const luabind::LuaFunction& failFun) {
  WWWTool::StartSendForm(url, formStr, NoArguments(fun), NoArguments(failFun));
}

}  // namespace Vesk

#pragma once

#include <optional>
#include <string>

#include "base/byte_stream.h"
#include "luabind/lua_function.h"

namespace Vesk {

// The web transfer tool for scripts, published as "Vesk.WWWToolToLua". Each call keeps its Lua
// functions until its transfer has finished and calls one of them, only when it is not nil.
class WWWToolToLua {
 public:
  // fun(data, url, savepath) or failFun().
  static void DownLoad(const std::string& url, const std::optional<std::string>& savepath,
                       const luabind::LuaFunction& fun, const luabind::LuaFunction& failFun);
  // fun() or failFun(); neither when the file cannot be read.
  static void UpLoad(const std::string& url, const std::string& filePath, const luabind::LuaFunction& fun,
                     const luabind::LuaFunction& failFun);
  // fun() or failFun(); neither for nil data.
  static void UpLoadData(const std::string& url, const std::optional<base::Bytes>& data,
                         const luabind::LuaFunction& fun, const luabind::LuaFunction& failFun);
  static void SendForm(const std::string& url, const std::string& formStr, const luabind::LuaFunction& fun,
                       const luabind::LuaFunction& failFun);
};

}  // namespace Vesk

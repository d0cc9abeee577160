/*
 * Holds two Lua chunks as text. The first defines the value classes, IsNull and the looper events
 * as globals. The second saves the host's wait and stop functions in locals, then puts wrappers
 * under the same global names, so the host functions have to be registered before it runs. Running
 * it twice on one state would wrap the wrappers, and a single wait would then yield twice.
 */
#include "luabind/runtime_script.h"

namespace luabind {

// Event:Call walks a copy of the handler list, so a handler that adds or removes others changes
// only later calls: if A removes B while both are listed, B still runs this time. Remove drops the
// first entry whose func and obj both match, so a pair added twice needs two removals. Passing
// arguments through xpcall relies on LuaJIT, since plain Lua 5.1 doesn't forward them. In
// Matrix4x4.New, row 1, column 2 reads value 1 * 4 + 2 + 1 = 7 into m12. Color's alpha defaults to
// 1, unlike the other fields.
const char* const kRuntimeScript = R"lua(
local isDestroyedObject = ...
local setmetatable, type, pcall, error, tostring = setmetatable, type, pcall, error, tostring
local traceback = debug.traceback

local function ValueClass(name)
  local class = {__name = name}
  class.__index = class
  return class
end

Vector2 = ValueClass("Vector2")
function Vector2.New(x, y)
  return setmetatable({x = x or 0, y = y or 0}, Vector2)
end

Vector3 = ValueClass("Vector3")
function Vector3.New(x, y, z)
  return setmetatable({x = x or 0, y = y or 0, z = z or 0}, Vector3)
end

Vector4 = ValueClass("Vector4")
function Vector4.New(x, y, z, w)
  return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 0}, Vector4)
end

Quaternion = ValueClass("Quaternion")
function Quaternion.New(x, y, z, w)
  return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 0}, Quaternion)
end

Color = ValueClass("Color")
function Color.New(r, g, b, a)
  return setmetatable({r = r or 0, g = g or 0, b = b or 0, a = a or 1}, Color)
end

Rect = ValueClass("Rect")
function Rect.New(x, y, width, height)
  return setmetatable({x = x or 0, y = y or 0, width = width or 0, height = height or 0}, Rect)
end

-- m<row><column>; New takes the sixteen values row by row, absent ones 0.
Matrix4x4 = ValueClass("Matrix4x4")
function Matrix4x4.New(...)
  local values, matrix = {...}, {}
  for row = 0, 3 do
    for column = 0, 3 do
      matrix["m" .. row .. column] = values[row * 4 + column + 1] or 0
    end
  end
  return setmetatable(matrix, Matrix4x4)
end

-- nil, and a host object whose object has been destroyed.
function IsNull(obj)
  if obj == nil then return true end
  if type(obj) == "userdata" then return isDestroyedObject(obj) end
  return false
end

-- A looper event: handlers (a function, or a function and its object) called in the order added.
-- A failing handler does not stop the others; the call then fails with the first error.
local Event = {}
Event.__index = Event

local function NewEvent(name)
  return setmetatable({name = name, handlers = {}}, Event)
end

function Event:Add(func, obj)
  local handlers = self.handlers
  handlers[#handlers + 1] = {func = func, obj = obj}
end

function Event:Remove(func, obj)
  local handlers = self.handlers
  for i = 1, #handlers do
    local handler = handlers[i]
    if handler.func == func and handler.obj == obj then
      table.remove(handlers, i)
      return
    end
  end
end

function Event:Call(...)
  local snapshot = {}
  for i, handler in ipairs(self.handlers) do snapshot[i] = handler end
  local firstError
  for _, handler in ipairs(snapshot) do
    local ok, err
    if handler.obj ~= nil then
      ok, err = xpcall(function(...) return handler.func(handler.obj, ...) end, traceback, ...)
    else
      ok, err = xpcall(handler.func, traceback, ...)
    end
    if not ok and firstError == nil then firstError = tostring(err) end
  end
  if firstError ~= nil then error(firstError, 0) end
end

UpdateBeat = NewEvent("UpdateBeat")
LateUpdateBeat = NewEvent("LateUpdateBeat")
FixedUpdateBeat = NewEvent("FixedUpdateBeat")
)lua";

// StartCoroutine runs func at once up to its first yield, and an error in that stretch is raised
// to the caller. Each wait hands the running coroutine to the host before yielding, so the host
// knows what to resume. Current is evaluated before the host call, so a wait outside a coroutine
// fails with nothing registered; its error level 3 skips Current and the wrapper and blames the
// script line that called the wait. A failed coroutine keeps its stack, which is why traceback(co)
// can still show where it broke.
const char* const kCoroutineChunk = R"lua(
local hostWaitForSeconds, hostWaitForFixedUpdate = WaitForSeconds, WaitForFixedUpdate
local hostWaitForEndOfFrame, hostYield, hostStopCoroutine = WaitForEndOfFrame, Yield, StopCoroutine
local create, running, resume, yield = coroutine.create, coroutine.running, coroutine.resume, coroutine.yield
local traceback, error, tostring = debug.traceback, error, tostring

-- Resumes a coroutine whose wait is over; its failure is raised with the coroutine's traceback.
function _resume(co)
  local ok, err = resume(co)
  if not ok then error(traceback(co, tostring(err)), 0) end
end

function StartCoroutine(func)
  local co = create(func)
  local ok, err = resume(co)
  if not ok then error(traceback(co, tostring(err)), 0) end
  return co
end

local function Current(name)
  local co = running()
  if co == nil then error(name .. " must be called inside a coroutine", 3) end
  return co
end

function WaitForSeconds(t)
  hostWaitForSeconds(t, Current("WaitForSeconds"))
  return yield()
end

function WaitForFixedUpdate()
  hostWaitForFixedUpdate(Current("WaitForFixedUpdate"))
  return yield()
end

function WaitForEndOfFrame()
  hostWaitForEndOfFrame(Current("WaitForEndOfFrame"))
  return yield()
end

function Yield(o)
  hostYield(o, Current("Yield"))
  return yield()
end

function StopCoroutine(co)
  hostStopCoroutine(co)
end
)lua";

}  // namespace luabind

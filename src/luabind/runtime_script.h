#pragma once

namespace luabind {

// The binding's Lua runtime, run when a state starts: the value classes Vector2, Vector3, Vector4,
// Color, Quaternion and Rect (New and fields), IsNull, and the looper events UpdateBeat,
// LateUpdateBeat and FixedUpdateBeat. Its one argument is the host test for destroyed objects.
extern const char* const kRuntimeScript;

// The coroutine support chunk: StartCoroutine, the waits over the host functions registered under
// the same global names, StopCoroutine and _resume.
extern const char* const kCoroutineChunk;

}  // namespace luabind

#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The two documents that hold object trees.
enum class ContentKind { kScene, kTemplate };

inline constexpr const char* kSceneFormat = "halcyra-scene";
inline constexpr const char* kTemplateFormat = "halcyra-template";
inline constexpr int kContentVersion = 1;

// Checks a scene or template document's structure without creating anything: the format tag and
// version, the object tree's keys and their forms, ids unique in the file, every {"$object"} and
// {"$component"} naming an id of that kind, and a scene's navigation mesh. Throws ContentError naming the source and the place
// ("objects[0].children[2].components[1]: ...").
void CheckObjectTree(const nlohmann::json& document, ContentKind kind, const std::string& source);

}  // namespace engine

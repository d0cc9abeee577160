#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle_archive.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// The class an asset type tag of "bundle.json" names ("Texture2D", "GameObject", or any registered
// class name); null for an unknown tag.
const TypeInfo* AssetTypeOfTag(std::string_view tag);

// Makes the asset a payload holds, by its type tag:
//   TextAsset            the raw bytes
//   Texture2D            a PNG or JPG image
//   AudioClip            a WAV file
//   AssetBundleManifest  the manifest's JSON
//   Shader               {"name": "UI/Grayscale"}
//   Cubemap              {"size": n}, the face size in pixels (1 when left out)
//   Material             {"shader": NAME or ASSET, "floats": {NAME: n}, "colors": {NAME: [r,g,b,a]},
//                         "vectors": {NAME: [x,y,z,w]}, "textures": {NAME: ASSET or null},
//                         "keywords": [NAME, ...]}   (every key optional)
//   Sprite               {"texture": ASSET, "rect": [x,y,w,h], "pivot": [x,y], "pixelsPerUnit": n,
//                         "border": [l,b,r,t]}       (all but "texture" optional)
//   ScriptableObject     {"type": "Halcyra.SomeData", "fields": {...saved fields...}}, the fields in
//                        the form of the content format
//   AnimatorController, AnimatorOverrideController
//                        the controller documents of the content format
//   GameObject           a template document of the content format
// where ASSET is an asset reference {"$bundle": "ui/common", "$asset": "logo"} into an open bundle.
// `source` names the payload in messages. None with the reason in `error` when the payload does not
// make such an asset.
std::shared_ptr<Object> DecodeAsset(std::string_view tag, const BundlePayload& payload,
                                    const std::string& source, std::string* error);

// Adds the asset type of a layer above the engine (the render layer's meshes, the widget package's atlases and fonts): payloads of
// that tag decode through `decode`, which throws std::exception with the reason for a bad payload.
using AssetDecodeFunction = std::shared_ptr<Object> (*)(const BundlePayload& payload,
                                                        const std::string& source);
void RegisterAssetDecoder(std::string tag, const TypeInfo& type, AssetDecodeFunction decode);

}  // namespace engine

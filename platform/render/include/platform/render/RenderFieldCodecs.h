#pragma once

// Authored forms of the render types, for registering components whose fields hold them (include
// it beside ComponentFields.h where component types are registered).

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace platform::engine {

template <typename T>
struct FieldCodec;

// A material field is "<name>", a material of the world's RenderLibrary (an error when unknown); or
//   {"name": ..., "shader": ..., "floats": [{"key","value"}...], "colors": [...],
//    "vectors": [...], "textures": [{"key": property, "value": texture}...],
//    "textureOffsets": [...], "keywords": [...]}
// which defines a material and adds it to the library under its name, unless the name is taken:
// then the library's one is used, so renderers naming one material share it. With "unshared": true
// the definition makes a material of this field's own instead. null: no material.
template <>
struct FieldCodec<std::shared_ptr<render::Material>> {
    static void Read(const Json& j, std::shared_ptr<render::Material>& out, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<render::Material>& v, Json& out, FieldWriteContext& ctx);
};

// A texture field is "<name>" or {"name": ..., "width": w, "height": h, "pixels": [[r,g,b,a]...]}
// (added to the library like a material; pixels row by row from the bottom row). null: no texture.
template <>
struct FieldCodec<std::shared_ptr<render::Texture>> {
    static void Read(const Json& j, std::shared_ptr<render::Texture>& out, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<render::Texture>& v, Json& out, FieldWriteContext& ctx);
};

// A sprite field is "<name>".
template <>
struct FieldCodec<render::Sprite> {
    static void Read(const Json& j, render::Sprite& out, FieldReadContext& ctx);
    static void Write(const render::Sprite& v, Json& out, FieldWriteContext& ctx);
};

}  // namespace platform::engine

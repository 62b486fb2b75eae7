#pragma once

// RenderLibrary: the world's named materials, textures and shaders (world.Module<RenderLibrary>()).
// Authored data names materials and textures through it, so renderers that name the same material
// share one instance. The first definition of a name is the one kept.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace platform::engine {
class World;
}

namespace platform::render {

// Loop thread only.
class RenderLibrary {
public:
    // The lit shaders of the render pipeline in use: the standard one and its simplified one.
    static constexpr std::string_view StandardLitShader = "Pipeline/Lit";
    static constexpr std::string_view SimpleLitShader = "Pipeline/Simple Lit";

    explicit RenderLibrary(engine::World& world);

    // Registers `material` under its name unless the name is taken; answers the one registered.
    // Throws std::invalid_argument for a null material or an empty name.
    std::shared_ptr<Material> AddMaterial(const std::shared_ptr<Material>& material);
    std::shared_ptr<Material> FindMaterial(std::string_view name) const;  // nullptr when unknown
    std::shared_ptr<Texture> AddTexture(const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Texture> FindTexture(std::string_view name) const;

    // Shaders are known by name only; a material's shader is its shader name. A few shader names are
    // known from the start (DefaultShaders); more may be added.
    void AddShader(const std::string& name);  // empty names are refused (std::invalid_argument)
    bool HasShader(std::string_view name) const;

private:
    std::unordered_map<std::string, std::shared_ptr<Material>> _materials;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
    std::set<std::string, std::less<>> _shaders;
};

}  // namespace platform::render

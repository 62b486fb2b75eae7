#pragma once

// ShaderGlobals: values every shader of the world can read by name (world.Module<ShaderGlobals>()).
// An unset global reads as its default (0, transparent black, zero vector, no texture).
// Names must not be empty (std::invalid_argument). Loop thread only.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform::engine {
class World;
}

namespace platform::render {

class ShaderGlobals {
public:
    explicit ShaderGlobals(engine::World& world);

    void SetGlobalFloat(std::string_view name, float value);
    float GetGlobalFloat(std::string_view name) const;
    void SetGlobalColor(std::string_view name, const Color& value);
    Color GetGlobalColor(std::string_view name) const;
    void SetGlobalVector(std::string_view name, const glm::vec4& value);
    glm::vec4 GetGlobalVector(std::string_view name) const;
    void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace platform::render

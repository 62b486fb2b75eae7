/*
 * Stores shader globals by name and the points of a line. Each kind of global has its own table,
 * so a float and a color may share a name without clashing. Setters refuse an empty name, while
 * getters fall back to a default value for anything not set.
 */
#include <stdexcept>
#include <string>

#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderGlobals.h"

namespace platform::render {

namespace {

// Makes the owned key for a setter and throws on an empty name before the table is touched.
std::string GlobalName(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("a shader global needs a name");
    return std::string(name);
}

// A missing name gives a value-initialised result, such as 0.0 for a float or null for a texture,
// so callers cannot tell it from a stored default.
template <typename Map>
typename Map::mapped_type Read(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

ShaderGlobals::ShaderGlobals(engine::World&) {}

void ShaderGlobals::SetGlobalFloat(std::string_view n, float v) {
    _floats.insert_or_assign(GlobalName(n), v);
}
float ShaderGlobals::GetGlobalFloat(std::string_view n) const {
    return Read(_floats, n);
}
void ShaderGlobals::SetGlobalColor(std::string_view n, const Color& v) {
    _colors.insert_or_assign(GlobalName(n), v);
}
Color ShaderGlobals::GetGlobalColor(std::string_view n) const {
    return Read(_colors, n);
}
void ShaderGlobals::SetGlobalVector(std::string_view n, const glm::vec4& v) {
    _vectors.insert_or_assign(GlobalName(n), v);
}
glm::vec4 ShaderGlobals::GetGlobalVector(std::string_view n) const {
    return Read(_vectors, n);
}
// Storing null keeps an entry, but reads back the same as a name never set.
void ShaderGlobals::SetGlobalTexture(std::string_view n, std::shared_ptr<Texture> t) {
    _textures.insert_or_assign(GlobalName(n), std::move(t));
}
std::shared_ptr<Texture> ShaderGlobals::GetGlobalTexture(std::string_view n) const {
    return Read(_textures, n);
}

RenderSettings::RenderSettings(engine::World&) {}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::invalid_argument("a line cannot have " + std::to_string(count) + " points");
    // Growing keeps the existing points and adds new ones at the origin; shrinking drops points
    // from the end.
    _positions.resize(static_cast<std::size_t>(count), glm::vec3{0.0f});
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    // Valid indices run from 0 to the count minus one, so the count must be raised first.
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " is outside its " +
                                std::to_string(PositionCount()) + " points");
    _positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " is outside its " +
                                std::to_string(PositionCount()) + " points");
    return _positions[static_cast<std::size_t>(index)];
}

}  // namespace platform::render

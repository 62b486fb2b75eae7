/*
 * Implements materials with named properties and keywords, the process-wide table of property ids,
 * textures, the material slots of a renderer and the library of shared materials and textures.
 * Property values are stored by name; the id overloads first turn the id back into its name
 * through the locked table. A renderer swaps private copies into its slots when GetMaterials is
 * called, so edits made there stay off the shared originals.
 */
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/render/Material.h"
#include "platform/render/RenderLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

// Writers call this before they store a name, so an empty one throws before a table changes.
std::string CheckedName(std::string_view name, const char* what) {
    if (name.empty()) throw std::invalid_argument(std::string(what) + " needs a name");
    return std::string(name);
}

// Inserts or replaces. A null texture is stored as well, so HasProperty then answers true for its
// name.
template <typename Map, typename V>
void Put(Map& map, std::string_view name, V&& value) {
    map.insert_or_assign(CheckedName(name, "a material property"), std::forward<V>(value));
}

// A missing name answers a value-initialised result, such as 0 or a null texture, and adds nothing
// to the map. An empty name is never found, as Put refuses it.
template <typename Map>
typename Map::mapped_type Read(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

// ---- Shader

namespace {

// Two directions of one mapping: names[ids[n]] is n for each known name. Entries are only added,
// so an id stays valid for the whole run. Touch ids and names only while holding mutex.
struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    std::string key = CheckedName(name, "a shader property");
    PropertyTable& t = Properties();
    std::lock_guard lock(t.mutex);
    // The current count is the next free id: with two names known, a new one gets 2 and lands in
    // names[2]. For a known name that number is ignored. key is copied here, which leaves it
    // intact for the move below.
    const auto [it, added] = t.ids.try_emplace(key, static_cast<int>(t.names.size()));
    if (added) t.names.push_back(std::move(key));
    return it->second;
}

std::string Shader::PropertyName(int id) {
    PropertyTable& t = Properties();
    std::lock_guard lock(t.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= t.names.size())
        throw std::invalid_argument("no shader property has the id " + std::to_string(id));
    // Returns a copy made under the lock; a reference could dangle once another thread's new name
    // makes the vector grow.
    return t.names[static_cast<std::size_t>(id)];
}

// ---- Texture

Texture::Texture(std::string name, int width, int height, std::vector<Color> pixels)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(pixels)) {
    // Reads _name because the parameter has been moved from. The sign test comes first, since a
    // negative size cast to size_t below would become huge.
    if (width < 0 || height < 0) throw std::invalid_argument("texture '" + _name + "' has a negative size");
    // Multiplied as size_t, because 70000 x 70000 would overflow an int.
    if (!_pixels.empty() &&
        _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("texture '" + _name + "' holds " + std::to_string(_pixels.size()) +
                                    " pixels for a size of " + std::to_string(width) + " x " +
                                    std::to_string(height));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside texture '" + _name + "' of " + std::to_string(_width) + " x " +
                                std::to_string(_height));
    if (_pixels.empty()) return White;
    // In a texture 4 wide, pixel (1, 2) is entry 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

// ---- Material

int Material::PropertyToID(std::string_view name) {
    return Shader::PropertyToID(name);
}

std::string Material::PropertyName(int id) {
    return Shader::PropertyName(id);
}

Material::Material(std::string name, std::string shaderName)
    : _name(std::move(name)), _shaderName(std::move(shaderName)) {}

// Leaves out _inLibrary, so a copy does not take over the library mark. A new member must be added
// to this list to be copied.
Material::Material(const Material& other)
    : _name(other._name),
      _shaderName(other._shaderName),
      _floats(other._floats),
      _colors(other._colors),
      _vectors(other._vectors),
      _textures(other._textures),
      _offsets(other._offsets),
      _keywords(other._keywords) {}

// Builds the full copy first, so a failed allocation leaves this material as it was. The inner
// assignment relies on Material having a move assignment; without one it would call this operator
// again without end.
Material& Material::operator=(const Material& other) {
    if (this != &other) {
        const bool inLibrary = _inLibrary;  // the library entry stays one, whatever is copied in
        Material copy(other);
        *this = std::move(copy);
        _inLibrary = inLibrary;
    }
    return *this;
}

void Material::SetFloat(std::string_view p, float v) {
    Put(_floats, p, v);
}
float Material::GetFloat(std::string_view p) const {
    return Read(_floats, p);
}
void Material::SetColor(std::string_view p, const Color& v) {
    Put(_colors, p, v);
}
Color Material::GetColor(std::string_view p) const {
    return Read(_colors, p);
}
void Material::SetVector(std::string_view p, const glm::vec4& v) {
    Put(_vectors, p, v);
}
glm::vec4 Material::GetVector(std::string_view p) const {
    return Read(_vectors, p);
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    Put(_textures, p, std::move(t));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    return Read(_textures, p);
}
void Material::SetTextureOffset(std::string_view p, const glm::vec2& v) {
    Put(_offsets, p, v);
}
glm::vec2 Material::GetTextureOffset(std::string_view p) const {
    return Read(_offsets, p);
}

// Going through the name makes both forms reach the same entry. An id never handed out throws,
// even in a getter, while an unknown name reads as the default.
void Material::SetFloat(int id, float v) {
    SetFloat(Shader::PropertyName(id), v);
}
float Material::GetFloat(int id) const {
    return GetFloat(Shader::PropertyName(id));
}
void Material::SetColor(int id, const Color& v) {
    SetColor(Shader::PropertyName(id), v);
}
Color Material::GetColor(int id) const {
    return GetColor(Shader::PropertyName(id));
}
void Material::SetVector(int id, const glm::vec4& v) {
    SetVector(Shader::PropertyName(id), v);
}
glm::vec4 Material::GetVector(int id) const {
    return GetVector(Shader::PropertyName(id));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyName(id), std::move(t));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return GetTexture(Shader::PropertyName(id));
}
void Material::SetTextureOffset(int id, const glm::vec2& v) {
    SetTextureOffset(Shader::PropertyName(id), v);
}
glm::vec2 Material::GetTextureOffset(int id) const {
    return GetTextureOffset(Shader::PropertyName(id));
}

// Each kind of value has its own map, so one name may hold a float and a colour at once.
bool Material::HasProperty(std::string_view p) const {
    return _floats.contains(p) || _colors.contains(p) || _vectors.contains(p) || _textures.contains(p) ||
           _offsets.contains(p);
}

void Material::EnableKeyword(std::string_view k) {
    _keywords.insert(CheckedName(k, "a shader keyword"));
}
void Material::DisableKeyword(std::string_view k) {
    const auto it = _keywords.find(k);
    if (it != _keywords.end()) _keywords.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view k) const {
    return _keywords.contains(k);
}

// ---- Renderer

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
    // The slot now holds a material others may share, so the next GetMaterials must copy again
    // before handing it out for editing.
    _ownMaterials = false;
}

// The copies replace the pointers in sharedMaterials itself, so SharedMaterial answers a copy
// afterwards. Two slots with the same material get separate copies. The returned reference is the
// live slot list, not a snapshot.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    if (!_ownMaterials) {
        for (auto& slot : sharedMaterials) {
            // Empty slots stay in place, which keeps the slot indices stable.
            if (!slot) continue;
            auto copy = std::make_shared<Material>(*slot);
            copy->SetName(slot->Name() + " (Instance)");
            slot = std::move(copy);
        }
        _ownMaterials = true;
    }
    return sharedMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& all = GetMaterials();
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<Material> Renderer::GetMaterial(std::size_t index) {
    const auto& all = GetMaterials();
    if (index >= all.size())
        throw std::out_of_range("renderer of '" + Name() + "' has no material slot " + std::to_string(index) +
                                " (it has " + std::to_string(all.size()) + ")");
    return all[index];
}

// ---- RenderLibrary

RenderLibrary::RenderLibrary(engine::World&) {
    _shaders.emplace(StandardLitShader);
    _shaders.emplace(SimpleLitShader);
}

// The first material under a name wins. A later one is neither stored nor marked, and the caller
// gets the existing entry, so go on with the returned pointer rather than the argument.
std::shared_ptr<Material> RenderLibrary::AddMaterial(const std::shared_ptr<Material>& material) {
    if (!material) throw std::invalid_argument("no material to add to the library");
    const std::string name = CheckedName(material->Name(), "a library material");
    const auto [it, added] = _materials.try_emplace(name, material);
    // Marks the caller's own object, since the library shares it rather than copying it.
    if (added) it->second->_inLibrary = true;
    return it->second;
}

std::shared_ptr<Material> RenderLibrary::FindMaterial(std::string_view name) const {
    const auto it = _materials.find(std::string(name));
    return it == _materials.end() ? nullptr : it->second;
}

// Keeps the first entry under a name, as AddMaterial does, but in a separate map, so a texture and
// a material may have the same name.
std::shared_ptr<Texture> RenderLibrary::AddTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) throw std::invalid_argument("no texture to add to the library");
    const std::string name = CheckedName(texture->Name(), "a library texture");
    const auto [it, added] = _textures.try_emplace(name, texture);
    if (added) it->second->_inLibrary = true;
    return it->second;
}

std::shared_ptr<Texture> RenderLibrary::FindTexture(std::string_view name) const {
    const auto it = _textures.find(std::string(name));
    return it == _textures.end() ? nullptr : it->second;
}

void RenderLibrary::AddShader(const std::string& name) {
    _shaders.insert(CheckedName(name, "a shader"));
}
bool RenderLibrary::HasShader(std::string_view name) const {
    return _shaders.contains(name);
}

}  // namespace platform::render

/*
 * Hands out integer ids for property names and looks up a material's values by id and its keywords
 * by name. The name table is shared by all materials and guarded by its mutex, while the lookups
 * on a material itself take no lock. Values that were not set read as zero.
 */
#include "platform/ui/Material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform::ui {

namespace {

struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // The empty name takes index 0, so ids handed out start at 1.
    std::vector<std::string> names{""};
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
    PropertyTable& t = Table();
    std::lock_guard lock(t.mutex);
    const auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // The id is the name's index in names, so entries must not be removed or reordered.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string Material::PropertyName(int id) {
    PropertyTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (id <= 0 || static_cast<std::size_t>(id) >= t.names.size()) return {};
    // Returned as a copy, since a later registration may reallocate the vector.
    return t.names[static_cast<std::size_t>(id)];
}

void Material::EnableKeyword(std::string_view keyword) {
    _keywords.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (const auto it = _keywords.find(keyword); it != _keywords.end()) _keywords.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return _keywords.find(keyword) != _keywords.end();
}

float Material::GetFloat(int id) const {
    const auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetColor(int id) const {
    const auto it = _colors.find(id);
    return it == _colors.end() ? glm::vec4(0.0f) : it->second;
}

glm::vec2 Material::GetTextureOffset(int id) const {
    const auto it = _offsets.find(id);
    return it == _offsets.end() ? glm::vec2(0.0f) : it->second;
}

}  // namespace platform::ui

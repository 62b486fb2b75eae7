#pragma once

// Material: the shader state of one UI graphic: a shader name, keywords, and float, colour and
// texture-offset properties by property id. Headless: a renderer reads these values; nothing here
// draws. Copies are independent (a view that needs its own material takes a copy).
//
// Property ids (PropertyToID) are process-wide, handed out in first-use order, the same for the
// same name during a run; thread-safe. A property never set reads as 0, (0, 0, 0, 0) or (0, 0).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform::ui {

class Material {
public:
    explicit Material(std::string shaderName = "UI/Default") : _shaderName(std::move(shaderName)) {}

    static int PropertyToID(std::string_view name);
    // The name of a property id; empty for an id never handed out.
    static std::string PropertyName(int id);

    const std::string& ShaderName() const { return _shaderName; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& EnabledKeywords() const { return _keywords; }

    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

    void SetColor(int id, glm::vec4 value) { _colors[id] = value; }
    void SetColor(std::string_view name, glm::vec4 value) { SetColor(PropertyToID(name), value); }
    glm::vec4 GetColor(int id) const;
    glm::vec4 GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }

    void SetTextureOffset(int id, glm::vec2 offset) { _offsets[id] = offset; }
    void SetTextureOffset(std::string_view name, glm::vec2 offset) {
        SetTextureOffset(PropertyToID(name), offset);
    }
    glm::vec2 GetTextureOffset(int id) const;
    glm::vec2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }

    bool operator==(const Material&) const = default;

private:
    std::string _shaderName;
    std::set<std::string, std::less<>> _keywords;
    std::map<int, float> _floats;
    std::map<int, glm::vec4> _colors;
    std::map<int, glm::vec2> _offsets;
};

}  // namespace platform::ui

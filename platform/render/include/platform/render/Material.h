#pragma once

// Material: a shader name and its property values (floats, colours, vectors, textures with their
// offsets) and the shader keywords that are on. Renderers hold materials by shared pointer: one
// material may be shared by many renderers (a change shows on all of them), or a renderer may
// own its copy (see Renderer::GetMaterials).

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform::render {

// Loop thread only, like the objects that hold materials.
class Material {
public:
    // The colour of Color() / SetColor(Color) and the texture of MainTexture().
    static constexpr std::string_view MainColorProperty = "_BaseColor";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    Material() = default;
    explicit Material(std::string name, std::string shaderName = {});

    // The shader property ids (see Shader), here for code that names materials only.
    static int PropertyToID(std::string_view name);
    static std::string PropertyName(int id);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    // Property names are the shader's ("_BaseColor", "_MainTex"); an unset property reads as its
    // default (0, a transparent black colour, a zero vector, no texture, a zero offset), as an unused
    // shader property would. Names must not be empty (std::invalid_argument).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The same by property id (see Shader::PropertyToID); an id never handed out is refused
    // (std::invalid_argument).
    void SetFloat(int propertyId, float value);
    float GetFloat(int propertyId) const;
    void SetColor(int propertyId, const Color& value);
    Color GetColor(int propertyId) const;
    void SetVector(int propertyId, const glm::vec4& value);
    glm::vec4 GetVector(int propertyId) const;
    void SetTexture(int propertyId, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(int propertyId) const;
    void SetTextureOffset(int propertyId, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(int propertyId) const;

    // The main colour and texture.
    Color GetColor() const { return GetColor(MainColorProperty); }
    void SetColor(const Color& value) { SetColor(MainColorProperty, value); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(MainTextureProperty, std::move(texture));
    }
    glm::vec2 MainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset(MainTextureProperty, offset); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& EnabledKeywords() const { return _keywords; }

    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, glm::vec4, std::less<>>& Vectors() const { return _vectors; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return _textures; }
    const std::map<std::string, glm::vec2, std::less<>>& TextureOffsets() const { return _offsets; }

    // Held by a RenderLibrary under its name (copies are not).
    bool IsLibraryMaterial() const { return _inLibrary; }

    Material(const Material& other);
    Material& operator=(const Material& other);
    Material(Material&&) noexcept = default;
    Material& operator=(Material&&) noexcept = default;

private:
    friend class RenderLibrary;
    bool _inLibrary = false;
    std::string _name;
    std::string _shaderName;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::map<std::string, glm::vec2, std::less<>> _offsets;
    std::set<std::string, std::less<>> _keywords;
};

}  // namespace platform::render

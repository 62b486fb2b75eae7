/*
 * Collects the distinct shared materials of the scene's renderers, to swap one shader for another
 * or to log their number. Both components get their list from SceneMaterials and keep it in their
 * public members, which share ownership of the materials until the next collection or the
 * component's end.
 */
#include "Root/Weather/ChangeMaterialShader.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

namespace ZQ::Scripts::Root::Weather {

std::vector<std::shared_ptr<platform::render::Material>> SceneMaterials(
    const platform::engine::Behaviour& from) {
    std::vector<std::shared_ptr<platform::render::Material>> out;
    std::set<platform::render::Material*> seen;
    // Empty slots are skipped and the first sighting fixes the order: renderers holding [A, B] and
    // [B, null, A] give A, B. The raw pointers in the set stay valid because `out` holds the
    // materials.
    for (auto* renderer : from.FindObjectsOfType<platform::render::Renderer>())
        for (const auto& m : renderer->sharedMaterials)
            if (m && seen.insert(m.get()).second) out.push_back(m);
    return out;
}

void ChangeMaterialShader::ChangeMaterials() {
    uniqueMaterials.clear();
    materialsList = SceneMaterials(*this);
    uniqueMaterials.insert(materialsList.begin(), materialsList.end());
    GetWorld().Log().Log("Number of materials in the active scene: " +
                         std::to_string(uniqueMaterials.size()));
    // Materials are matched by shader name, so after a swap between two different names a second
    // call finds nothing left to change.
    for (const auto& material : materialsList) {
        if (!material || material->ShaderName() != shaderName1) continue;
        GetWorld().Log().Log("Changing shader on " + material->Name() + " to " + shaderName2);
        material->SetShaderName(shaderName2);
    }
}

void ChangeMaterialShader::DescribeFields(platform::engine::ComponentTypeBuilder<ChangeMaterialShader>& f) {
    f.Field("shaderName1", &ChangeMaterialShader::shaderName1)
        .Field("shaderName2", &ChangeMaterialShader::shaderName2)
        .Method("ChangeMaterials", &ChangeMaterialShader::ChangeMaterials);
}

}  // namespace ZQ::Scripts::Root::Weather

namespace ZQ::Scripts::Root::Player {

void MaterialCounter::Start() {
    materialsList = Weather::SceneMaterials(*this);
    uniqueMaterials = {materialsList.begin(), materialsList.end()};
    GetWorld().Log().Log("Number of materials in the active scene: " +
                         std::to_string(uniqueMaterials.size()));
}

}  // namespace ZQ::Scripts::Root::Player

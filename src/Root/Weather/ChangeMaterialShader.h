#pragma once

// Scene material utilities. ChangeMaterialShader swaps, on demand, every shared material of the
// scene whose shader is `shaderName1` to `shaderName2` (by default the pipeline's standard lit
// shader to its simplified one); the swap holds for every object using those materials.
// MaterialCounter counts the distinct materials of the scene at start, for diagnosis.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/render/Material.h"
#include "platform/render/RenderLibrary.h"

namespace ZQ::Scripts::Root::Weather {

// The distinct shared materials of the renderers on active objects, in first-seen order.
std::vector<std::shared_ptr<platform::render::Material>> SceneMaterials(
    const platform::engine::Behaviour& from);

class ChangeMaterialShader final : public platform::engine::Behaviour {
public:
    std::string shader1, shader2;  // not used
    std::string shaderName1{platform::render::RenderLibrary::StandardLitShader};
    std::string shaderName2{platform::render::RenderLibrary::SimpleLitShader};
    std::vector<std::shared_ptr<platform::render::Material>> materialsList;
    std::set<std::shared_ptr<platform::render::Material>> uniqueMaterials;

    void ChangeMaterials();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ChangeMaterialShader>& f);
};

}  // namespace ZQ::Scripts::Root::Weather

namespace ZQ::Scripts::Root::Player {

class MaterialCounter final : public platform::engine::Behaviour {
public:
    std::vector<std::shared_ptr<platform::render::Material>> materialsList;
    std::set<std::shared_ptr<platform::render::Material>> uniqueMaterials;

    void Start() override;
};

}  // namespace ZQ::Scripts::Root::Player

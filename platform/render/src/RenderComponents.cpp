/*
 * Connects the render components to the engine's JSON field system. Small records such as lens
 * settings get a codec that only lists key and member pairs, while materials, textures and sprites
 * have hand-written Read and Write bodies because a reference to them can be a bare name. Material
 * and texture reads go through the world's RenderLibrary, so equal names resolve to one shared
 * instance and an inline definition can add a new entry. RegisterRenderComponents then ties
 * component type names and field names to C++ members, which makes those strings part of the saved
 * data format.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/ComponentFields.h"
#include "platform/render/AdaptiveFrameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraImpulseListener.h"
#include "platform/render/CameraImpulseSource.h"
#include "platform/render/CameraRenderSettings.h"
#include "platform/render/FreeLookCamera.h"
#include "platform/render/Light.h"
#include "platform/render/LightmapBlender.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapEntity.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/ProceduralSky.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/RenderLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SplineContainer.h"
#include "platform/render/TextReveal.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Volume.h"

namespace platform::engine {

namespace {

// The authored description of a material; property tables in the engine's map form.
struct MaterialDefinition {
    // Required when reading, because it is the key for the library lookup and must not be empty.
    std::string name;
    std::string shader;
    // The property tables are ordered maps, so they are walked in property name order whatever
    // container the material itself uses.
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, glm::vec4> vectors;
    // Each value is a texture reference in its own right, so a material can name a library texture
    // or carry a nested texture definition.
    std::map<std::string, std::shared_ptr<render::Texture>> textures;
    std::map<std::string, glm::vec2> textureOffsets;
    std::vector<std::string> keywords;
    // When true, Read builds a private material and neither searches the library nor adds to it.
    // The default of false makes a definition shared by name.
    bool unshared = false;
};

// The authored form of a texture, used only as a go-between: Read fills it from JSON before
// building the real texture, and Write fills it from a texture that is not in the library.
struct TextureDefinition {
    std::string name;
    int width = 0;
    int height = 0;
    // Either empty or exactly width times height entries; Read checks this before it builds the
    // texture.
    std::vector<glm::vec4> pixels;
};

}  // namespace

// The quoted keys are what stored data uses, so a C++ member can be renamed freely but changing a
// key stops existing data from matching it.
template <>
struct FieldCodec<render::DepthOfField> {
    static void Describe(RecordFields<render::DepthOfField>& f) {
        f.Field("active", &render::DepthOfField::active)
            .Field("focusDistance", &render::DepthOfField::focusDistance)
            .Field("aperture", &render::DepthOfField::aperture)
            .Field("focalLength", &render::DepthOfField::focalLength);
    }
};

// Here the key is capitalised like the member, unlike the lower-case keys of the depth of field
// record, and the two styles are not interchangeable in data.
template <>
struct FieldCodec<render::BezierKnot> {
    static void Describe(RecordFields<render::BezierKnot>& f) {
        f.Field("Position", &render::BezierKnot::Position);
    }
};

// Knots nest through the BezierKnot codec, so a spline is written in the shape {"Knots":
// [{"Position": ...}]}.
template <>
struct FieldCodec<render::Spline> {
    static void Describe(RecordFields<render::Spline>& f) { f.Field("Knots", &render::Spline::Knots); }
};

template <>
struct FieldCodec<render::LensSettings> {
    static void Describe(RecordFields<render::LensSettings>& f) {
        f.Field("FieldOfView", &render::LensSettings::FieldOfView)
            .Field("OrthographicSize", &render::LensSettings::OrthographicSize)
            .Field("NearClipPlane", &render::LensSettings::NearClipPlane)
            .Field("FarClipPlane", &render::LensSettings::FarClipPlane);
    }
};

template <>
struct FieldCodec<render::CameraBlendDefinition> {
    static void Describe(RecordFields<render::CameraBlendDefinition>& f) {
        f.Field("style", &render::CameraBlendDefinition::style)
            .Field("time", &render::CameraBlendDefinition::time);
    }
};

// Both directions of the material codec go through this list. A member added to MaterialDefinition
// but not listed here would compile, yet be neither read nor written. New members also need
// copying to and from the material in Read and Write below.
template <>
struct FieldCodec<MaterialDefinition> {
    static void Describe(RecordFields<MaterialDefinition>& f) {
        f.Field("name", &MaterialDefinition::name)
            .Field("shader", &MaterialDefinition::shader)
            .Field("floats", &MaterialDefinition::floats)
            .Field("colors", &MaterialDefinition::colors)
            .Field("vectors", &MaterialDefinition::vectors)
            .Field("textures", &MaterialDefinition::textures)
            .Field("textureOffsets", &MaterialDefinition::textureOffsets)
            .Field("keywords", &MaterialDefinition::keywords)
            .Field("unshared", &MaterialDefinition::unshared);
    }
};

// Lists raw values only; the agreement between size and pixel count is checked later, in the
// texture's Read.
template <>
struct FieldCodec<TextureDefinition> {
    static void Describe(RecordFields<TextureDefinition>& f) {
        f.Field("name", &TextureDefinition::name)
            .Field("width", &TextureDefinition::width)
            .Field("height", &TextureDefinition::height)
            .Field("pixels", &TextureDefinition::pixels);
    }
};

// Accepts three forms: null clears the reference, a string looks up an existing library material,
// and an object defines one inline. The string form never creates anything, so a named material
// must already be in the library when the reference is read.
void FieldCodec<std::shared_ptr<render::Material>>::Read(const Json& j,
                                                         std::shared_ptr<render::Material>& out,
                                                         FieldReadContext& ctx) {
    render::RenderLibrary& library = ctx.GetWorld().Module<render::RenderLibrary>();
    if (j.is_null()) {
        out.reset();
    } else if (j.is_string()) {
        out = library.FindMaterial(j.get<std::string>());
        if (!out) ctx.Fail("no material is named '" + j.get<std::string>() + "'");
    } else if (j.is_object()) {
        MaterialDefinition def;
        // The whole definition is decoded before the library is searched. Nested textures are
        // therefore resolved, and possibly added to the library, even when an existing material
        // ends up being used.
        detail::ReadValue(j, def, ctx);
        if (def.name.empty()) ctx.Fail("a material definition needs a \"name\"");
        // The first shared definition of a name wins. If "Stone" is already in the library, a
        // second object named "Stone" yields that same instance and its own shader, floats and
        // other settings are ignored. An unshared definition skips this search and is always
        // built.
        if (!def.unshared) {
            if (auto existing = library.FindMaterial(def.name)) {
                out = std::move(existing);
                return;
            }
        }
        // A generic lambda, because the tables hold different value types and share only their
        // string keys. The second argument just names the table in the error message.
        const auto checkNames = [&](const auto& table, const char* what) {
            for (const auto& entry : table)
                if (entry.first.empty())
                    ctx.Fail(std::string("a material's ") + what + " need property names");
        };
        // Every table is checked before the material is constructed, so the setters below come
        // after the name checks. A definition that resolved to an existing material has already
        // returned and is not checked.
        checkNames(def.floats, "floats");
        checkNames(def.colors, "colors");
        checkNames(def.vectors, "vectors");
        checkNames(def.textures, "textures");
        checkNames(def.textureOffsets, "texture offsets");
        // Starts from name and shader alone; the loops below then copy the authored properties on
        // top, and whatever the definition leaves out is never set here.
        auto m = std::make_shared<render::Material>(def.name, def.shader);
        for (const auto& [k, v] : def.floats)
            m->SetFloat(k, v);
        for (const auto& [k, v] : def.colors)
            m->SetColor(k, v);
        for (const auto& [k, v] : def.vectors)
            m->SetVector(k, v);
        for (const auto& [k, v] : def.textures)
            m->SetTexture(k, v);
        for (const auto& [k, v] : def.textureOffsets)
            m->SetTextureOffset(k, v);
        // Keywords are a plain list rather than a table, so the name check above does not cover
        // them and each is tested just before it is enabled.
        for (const auto& k : def.keywords) {
            if (k.empty()) ctx.Fail("a shader keyword must not be empty");
            m->EnableKeyword(k);
        }
        // An unshared material is handed straight to the caller. A shared one goes through
        // AddMaterial, and the pointer kept is the one the library returns, not necessarily the
        // local one.
        out = def.unshared ? std::move(m) : library.AddMaterial(m);
    } else {
        // Reached by numbers, booleans and arrays; the message gives the JSON type that was found.
        ctx.Fail("expected a material name or definition, got " + std::string(j.type_name()));
    }
}

// Mirrors Read: null for no material, a bare name for a library material, and a full definition
// for one that lives outside the library.
void FieldCodec<std::shared_ptr<render::Material>>::Write(const std::shared_ptr<render::Material>& v,
                                                          Json& out, FieldWriteContext& ctx) {
    if (!v) {
        out = nullptr;
        return;
    }
    // Only the name is stored, so changes made to a library material at run time are not saved
    // through a reference to it. Reading the name back depends on the library holding that
    // material.
    if (v->IsLibraryMaterial()) {
        out = v->Name();
        return;
    }
    // Copies the live state into the authored form so that the same field list serves reading and
    // writing.
    MaterialDefinition def;
    def.name = v->Name();
    def.shader = v->ShaderName();
    // Range inserts are used since the material's tables need not be the same container type as
    // the definition's maps.
    def.floats.insert(v->Floats().begin(), v->Floats().end());
    def.colors.insert(v->Colors().begin(), v->Colors().end());
    def.vectors.insert(v->Vectors().begin(), v->Vectors().end());
    def.textures.insert(v->Textures().begin(), v->Textures().end());
    def.textureOffsets.insert(v->TextureOffsets().begin(), v->TextureOffsets().end());
    def.keywords.assign(v->EnabledKeywords().begin(), v->EnabledKeywords().end());
    // Without this flag, reading the definition back could match a library material of the same
    // name and replace the private copy's values with the shared ones.
    def.unshared = true;
    detail::WriteValue(def, out, ctx);
}

// Takes the same three forms as a material reference, but has no unshared option: a texture built
// here always goes through AddTexture.
void FieldCodec<std::shared_ptr<render::Texture>>::Read(const Json& j, std::shared_ptr<render::Texture>& out,
                                                        FieldReadContext& ctx) {
    render::RenderLibrary& library = ctx.GetWorld().Module<render::RenderLibrary>();
    if (j.is_null()) {
        out.reset();
    } else if (j.is_string()) {
        out = library.FindTexture(j.get<std::string>());
        if (!out) ctx.Fail("no texture is named '" + j.get<std::string>() + "'");
    } else if (j.is_object()) {
        TextureDefinition def;
        detail::ReadValue(j, def, ctx);
        if (def.name.empty()) ctx.Fail("a texture definition needs a \"name\"");
        // An existing texture of that name is used as it is. The size and pixel checks below are
        // then skipped, since the new definition is dropped.
        if (auto existing = library.FindTexture(def.name)) {
            out = std::move(existing);
            return;
        }
        // Tested before the casts below, because a negative int converted to std::size_t becomes a
        // huge unsigned number and would make the pixel comparison meaningless.
        if (def.width < 0 || def.height < 0) ctx.Fail("a texture's size must not be negative");
        // An empty list is accepted for any size. Otherwise the count has to match exactly: a 4 x
        // 2 texture needs 8 pixels, and 7 or 9 are refused. Widening each side before multiplying
        // avoids overflowing int on large sizes.
        if (!def.pixels.empty() &&
            def.pixels.size() != static_cast<std::size_t>(def.width) * static_cast<std::size_t>(def.height))
            ctx.Fail("a texture of " + std::to_string(def.width) + " x " + std::to_string(def.height) +
                     " needs that many pixels, got " + std::to_string(def.pixels.size()));
        // The pixels are moved out of the definition, so def must not be used for them afterwards.
        // The reference keeps whatever pointer the library returns.
        out = library.AddTexture(
            std::make_shared<render::Texture>(def.name, def.width, def.height, std::move(def.pixels)));
    } else {
        ctx.Fail("expected a texture name or definition, got " + std::string(j.type_name()));
    }
}

// Library textures are stored by name alone; others carry their size and every pixel, so their
// output grows with the image.
void FieldCodec<std::shared_ptr<render::Texture>>::Write(const std::shared_ptr<render::Texture>& v, Json& out,
                                                         FieldWriteContext& ctx) {
    if (!v) {
        out = nullptr;
    } else if (v->IsLibraryTexture()) {
        out = v->Name();
    } else {
        TextureDefinition def;
        def.name = v->Name();
        def.width = v->Width();
        def.height = v->Height();
        def.pixels = v->Pixels();
        detail::WriteValue(def, out, ctx);
    }
}

// A sprite is only a name here. Nothing is looked up, so an unknown name is not reported at this
// point, unlike materials and textures.
void FieldCodec<render::Sprite>::Read(const Json& j, render::Sprite& out, FieldReadContext& ctx) {
    if (j.is_null()) {
        out = {};
    } else if (j.is_string()) {
        out.name = j.get<std::string>();
    } else {
        ctx.Fail("expected a sprite name, got " + std::string(j.type_name()));
    }
}

// An empty name is written as null, which Read turns back into a default sprite.
void FieldCodec<render::Sprite>::Write(const render::Sprite& v, Json& out, FieldWriteContext&) {
    out = v.name.empty() ? Json(nullptr) : Json(v.name);
}

}  // namespace platform::engine

namespace platform::render {

namespace {

// Adds the field that every renderer type shares. The builder is taken by value and handed back,
// so a call can wrap the temporary from Register and still chain further fields, as MeshRenderer
// does with its mesh.
template <typename T>
engine::ComponentTypeBuilder<T> RendererFields(engine::ComponentTypeBuilder<T> f) {
    f.Field("sharedMaterials", &Renderer::sharedMaterials);
    return f;
}

// Adds the fields declared in VirtualCameraBase to a derived camera's builder. It takes a
// reference and returns nothing, so the caller needs a named builder rather than the temporary
// from Register.
template <typename T>
void VirtualCameraFields(engine::ComponentTypeBuilder<T>& f) {
    f.Field("Priority", &VirtualCameraBase::Priority)
        .Field("Follow", &VirtualCameraBase::Follow)
        .Field("LookAt", &VirtualCameraBase::LookAt)
        .Field("Lens", &VirtualCameraBase::Lens);
}

}  // namespace

// The first string of each registration is the component's name in data, and the field strings are
// its keys. A type without fields can still be registered under its name; its state is then set
// from code.
void RegisterRenderComponents(engine::ComponentRegistry& registry) {
    RendererFields(registry.Register<Renderer>("Renderer"));
    RendererFields(registry.Register<MeshRenderer>("MeshRenderer")).Field("mesh", &MeshRenderer::mesh);
    RendererFields(registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer"));

    registry.Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
    // No fields are listed, so the points are not loaded from data and have to be set with
    // SetPositionCount and SetPosition.
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<Volume>("Volume")
        .Field("isGlobal", &Volume::isGlobal)
        .Field("weight", &Volume::weight)
        .Field("priority", &Volume::priority)
        .Field("hasDepthOfField", &Volume::hasDepthOfField)
        .Field("depthOfField", &Volume::depthOfField);

    registry.Register<CameraRenderSettings>("CameraRenderSettings")
        .Field("renderPostProcessing", &CameraRenderSettings::renderPostProcessing)
        .Field("antialiasing", &CameraRenderSettings::antialiasing);
    registry.Register<AdaptiveFrameManager>("AdaptiveFrameManager")
        .Field("targetFrameRate", &AdaptiveFrameManager::targetFrameRate)
        .Field("minimumResolutionScale", &AdaptiveFrameManager::minimumResolutionScale);
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask);
    {
        // The builder is named so that it can be passed by reference, and the enclosing block lets
        // the next camera type reuse the name f.
        auto f = registry.Register<VirtualCamera>("VirtualCamera");
        VirtualCameraFields(f);
        f.Field("body", &VirtualCamera::body)
            .Field("followOffset", &VirtualCamera::followOffset)
            .Field("aim", &VirtualCamera::aim);
    }
    {
        auto f = registry.Register<FreeLookCamera>("FreeLookCamera");
        VirtualCameraFields(f);
        // xAxisValue is an angle in degrees; FreeLookCamera::UpdateState converts it to radians
        // before placing the camera.
        f.Field("radius", &FreeLookCamera::radius)
            .Field("height", &FreeLookCamera::height)
            .Field("xAxisValue", &FreeLookCamera::xAxisValue);
    }
    registry.Register<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale)
        .Field("cameraActivatedEvent", &CameraBrain::cameraActivatedEvent);
    // GenerateImpulse is cast to the form without parameters because the bare name of an
    // overloaded method does not say which one to bind.
    registry.Register<CameraImpulseSource>("CameraImpulseSource")
        .Field("defaultVelocity", &CameraImpulseSource::defaultVelocity)
        .Field("amplitudeGain", &CameraImpulseSource::amplitudeGain)
        .Field("frequency", &CameraImpulseSource::frequency)
        .Field("impulseDuration", &CameraImpulseSource::impulseDuration)
        .Method("GenerateImpulse",
                static_cast<void (CameraImpulseSource::*)()>(&CameraImpulseSource::GenerateImpulse));
    registry.Register<CameraImpulseListener>("CameraImpulseListener")
        .Field("gain", &CameraImpulseListener::gain);

    registry.Register<Minimap>("Minimap")
        .Field("target", &Minimap::target)
        .Field("mapTexture", &Minimap::mapTexture);
    registry.Register<SplineContainer>("SplineContainer").Field("Splines", &SplineContainer::Splines);
    registry.Register<MinimapEntity>("MinimapEntity")
        .Field("icon", &MinimapEntity::icon)
        .Field("iconColor", &MinimapEntity::iconColor);
    // The text itself is not a field. It arrives through ShowText, while data supplies the speed
    // and the event connections.
    registry.Register<TextReveal>("TextReveal")
        .Field("charactersPerSecond", &TextReveal::charactersPerSecond)
        .Field("characterRevealedEvent", &TextReveal::characterRevealedEvent)
        .Field("emotionReachedEvent", &TextReveal::emotionReachedEvent)
        .Field("textShowedEvent", &TextReveal::textShowedEvent);
    registry.Register<OffScreenIndicator>("OffScreenIndicator")
        .Field("screenBoundOffset", &OffScreenIndicator::screenBoundOffset);
    registry.Register<ProceduralSky>("ProceduralSky");
    // startBlend works as a trigger rather than a setting: LightmapBlender::Update clears it as
    // soon as it starts a blend, so data that sets it to true starts one on the first update.
    registry.Register<LightmapBlender>("LightmapBlender")
        .Field("blendLength", &LightmapBlender::blendLength)
        .Field("startBlend", &LightmapBlender::startBlend)
        .Field("blendFinishedEvent", &LightmapBlender::blendFinishedEvent);
}

}  // namespace platform::render

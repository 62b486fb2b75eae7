#pragma once

// The render components' registration.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::render {

// Registers the render components under their type names, with their authored fields (colours as
// [r, g, b, a], enums as their numbers): Renderer, MeshRenderer, SkinnedMeshRenderer, Light,
// LineRenderer, Volume, CameraRenderSettings, AdaptiveFrameManager, Camera, VirtualCamera,
// FreeLookCamera, CameraBrain, CameraImpulseSource, CameraImpulseListener, Minimap, MinimapEntity,
// TextReveal, OffScreenIndicator, ProceduralSky, LightmapBlender, SplineContainer. Throws
// std::logic_error when one of the names is already registered.
void RegisterRenderComponents(engine::ComponentRegistry& registry);

}  // namespace platform::render

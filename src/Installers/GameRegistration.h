#pragma once

// Registers everything the game's content names: the component types its scenes and prefabs hold
// (the platform modules' and the game's own) and the asset types of its catalogue.

namespace platform::engine {
class World;
}

namespace Corvel::Root::Installers {

// Call once per world, before the first scene loads. The lists name each type and its name in
// documents, in registration order; each type describes its own serialized fields and connectable
// methods (its static DescribeFields, which Register calls), so nothing depends on static
// initialisers in the game's static libraries.
void RegisterGameTypes(platform::engine::World& world);

}  // namespace Corvel::Root::Installers

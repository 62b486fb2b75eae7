#pragma once

// Scene: a set of root objects (with their subtrees) that load and unload together. A world holds
// at most one loaded scene besides its persistent one, whose objects survive every load
// ("DontDestroyOnLoad"). The scene decides its objects' life: unloading destroys every one of them
// (OnDisable, OnDestroy) and then disposes the scene's DI container.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::di {
class Container;
}

namespace platform::engine {

class GameObject;
class World;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // The registry file the scene came from ("" for a scene built in code).
    const std::string& File() const { return _file; }
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }
    World& GetWorld() const { return *_world; }

    // Root objects in sibling order (destroyed ones excluded).
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

    // The scene's DI container (a child of the application's); nullptr for a scene built in code,
    // for the persistent scene and for a loaded scene whose container failed to build. Valid
    // until the scene unloads.
    di::Container* Container() const { return _container.get(); }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    Scene(World& world, std::string name, std::string file, bool persistent);

    World* _world;
    std::string _name;
    std::string _file;
    bool _persistent;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
    std::unique_ptr<di::Container> _container;
};

}  // namespace platform::engine

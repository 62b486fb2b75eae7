#pragma once

// Errors of authored content (scenes, prefabs, assets, catalogues). The message names the file,
// the object (path of names from the document's root) and the component and field when known:
//   "scenes/Level1.json: object 'Enemies/Grunt' component 'SpawnPoint' field 'spawnPointGroup': ..."

#include <stdexcept>
#include <string>

namespace platform::engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string objectPath, std::string component, std::string field,
                 std::string problem);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& ComponentName() const { return _component; }
    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _component;
    std::string _field;
    std::string _problem;
};

// A scene name the registry does not know, a prefab or asset address that is not in the catalogue.
class UnknownContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::engine

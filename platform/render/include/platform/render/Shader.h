#pragma once

// Shader: shader property ids.

#include <string>
#include <string_view>

namespace platform::render {

// An id stands for a property name for the whole process: handed out in first-use order from 0, the
// same for the same name during a run, so components can turn their property names into ids once
// (materials take either). Thread-safe; a lookup takes a lock. Names must not be empty
// (std::invalid_argument).
//
// Which shaders exist is the world's RenderLibrary's business; a material names its shader.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name of an id; throws std::invalid_argument for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace platform::render

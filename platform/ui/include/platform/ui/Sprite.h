#pragma once

// Sprite: a named picture an Image shows. Headless: the picture is its name and its size in
// pixels (0 x 0 when unknown). Shared by every image that shows it; compare by identity.

#include <glm/vec2.hpp>
#include <string>
#include <utility>

namespace platform::ui {

class Sprite {
public:
    explicit Sprite(std::string name, glm::vec2 size = glm::vec2(0.0f))
        : _name(std::move(name)), _size(size) {}
    virtual ~Sprite() = default;

    const std::string& Name() const { return _name; }
    glm::vec2 Size() const { return _size; }

private:
    std::string _name;
    glm::vec2 _size;
};

}  // namespace platform::ui

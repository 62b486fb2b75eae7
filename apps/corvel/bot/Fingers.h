#pragma once

// The bot's hands: touches on the virtual touch screen, as a player's fingers would make them.
// Every touch goes through the input layer's Touchscreen (queued, applied in the next frame's
// Input phase, handed to the UI by the UIInputModule), so what is on top of a button gets the
// touch, exactly as on a device. Reading where things are on screen (a button's rectangle, what
// a point would hit) is allowed; acting is only through these touches.
//
// Fingers are small ids of the caller's choosing; a finger is down from Down to Up. Loop thread only.

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace platform::engine {
class GameObject;
class World;
}  // namespace platform::engine
namespace platform::input {
class Touchscreen;
}

namespace corvel::bot {

// A rectangle on screen, in pixels (origin bottom left).
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    // A point given in the rectangle's normalised space ((0, 0) lower left, (1, 1) upper right).
    glm::vec2 At(glm::vec2 normalised) const { return min + (max - min) * normalised; }
    bool operator==(const ScreenRect&) const = default;
};

// The screen rectangle of a UI object, from its RectTransform and its canvas; nullopt for an
// object without one.
std::optional<ScreenRect> ScreenRectOf(const platform::engine::GameObject& object);

// Whether the player sees the object: it exists, is active, and no canvas group on it fades it out.
bool IsShown(const platform::engine::GameObject* object);

// "(x, y)" for the trace.
std::string Describe(glm::vec2 point);

class Fingers {
public:
    // Makes the world's UI input module, which feeds touches to the UI, when the game has none yet.
    explicit Fingers(platform::engine::World& world);

    void Down(int finger, glm::vec2 point);
    void Move(int finger, glm::vec2 point);
    void Up(int finger, glm::vec2 point);
    bool IsDown(int finger) const { return _down.count(finger) != 0; }
    // Lifts every finger still down (at its last position).
    void LiftAll();

    // The object a touch at this point reaches: the topmost UI hit (nullptr when none).
    platform::engine::GameObject* TopHit(glm::vec2 point) const;
    // Whether a touch at this point reaches `target` (the top hit is it or one of its children).
    bool Reaches(const platform::engine::GameObject& target, glm::vec2 point) const;

private:
    platform::engine::World& _world;
    platform::input::Touchscreen& _screen;
    std::set<int> _down;
    std::map<int, glm::vec2> _last;
};

}  // namespace corvel::bot

#pragma once

namespace Corvel::Domain::UseCases::Audio {

// Plays the click sound of an interface button.
class IPlayButtonAudio {
public:
    virtual ~IPlayButtonAudio() = default;
    virtual void Play() = 0;
};

}  // namespace Corvel::Domain::UseCases::Audio

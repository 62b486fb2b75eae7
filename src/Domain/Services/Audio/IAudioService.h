#pragma once

// How every part of the system makes sound.

#include <string>

namespace Corvel::Domain::Services::Audio {

// One-shot and looping sound effects and the music track are asked for by a text key (the name of a
// clip asset of the sound-effect or music library; GameDefault holds the system's keys), and the
// player's two audio switches are stored and applied here. Status true means on.
//
// An empty key means "no sound": asking for "" plays nothing and is not an error (weapons without a
// sound ask for ""). Any other key the library does not hold raises a key-not-found error.
// Usable once its preload has completed. Main thread only.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    // Plays the clip of `id` once on a pooled source.
    virtual void PlaySFX(const std::string& id) = 0;
    // Plays it on a pooled source set to loop; other sounds keep playing.
    virtual void PlaySFXLoop(const std::string& id) = 0;
    // Stops every sound-effect source, looping and one-shot alike (the key is not read).
    virtual void StopSFXLoop(const std::string& id) = 0;
    // Plays the music track of `id` on the music source.
    virtual void PlayMusic(const std::string& id) = 0;
    // Stores the sound-effects switch and applies it.
    virtual void MuteSFX(bool status) = 0;
    // Stores the music switch and applies it.
    virtual void MuteMusic(bool status) = 0;
    // Writes the stored sound-effects switch into `status`.
    virtual void GetSFXStatus(bool& status) = 0;
    // Writes the stored music switch into `status`.
    virtual void GetMusicStatus(bool& status) = 0;
    // Applies both stored switches.
    virtual void SetDefaults() = 0;
};

}  // namespace Corvel::Domain::Services::Audio

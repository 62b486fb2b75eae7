#pragma once

// AudioSource: plays an audio clip on its object.

#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"

namespace platform::audio {

// Every start, stop, pause and end is recorded in the world's AudioOutput (see AudioOutput.h).
// Loop thread only.
class AudioSource : public engine::Behaviour {
public:
    // Settings (public fields, authored in scenes; out-of-range values are clamped when used, and a
    // value that is not a number counts as silence for volumes, 1 for pitch, centre for pan). `clip`:
    // the clip Play uses; none: Play does nothing and fails nothing.
    std::shared_ptr<engine::AudioClipAsset> clip;
    // 0..1 (1).
    float volume = 1.0f;
    // -3..3 (1); the playback speed.
    float pitch = 1.0f;
    // -1..1 (0).
    float panStereo = 0.0f;
    // 0..256 (128; 0 is the most important).
    int priority = 128;
    // Start again at the end (false).
    bool loop = false;
    // Plays on, silently (false).
    bool mute = false;
    // Play each time the source is enabled with its object active (true).
    bool playOnAwake = true;

    // Starts the clip from the beginning (again, when it is playing). Time advances
    // with the loop's real clock (audio does not stand still at time scale 0) times |pitch|, in the
    // source's Update. A non-looping clip ends after length / |pitch| seconds (never at pitch 0);
    // a looping one wraps around. A clip whose length is not a positive number ends in the first
    // update after it starts. Pause holds the position (IsPlaying false); UnPause goes on from
    // it; Stop goes back to 0. Disabling the source, or deactivating or destroying its object, stops
    // it. PlayOneShot plays a clip once beside the main voice, scaled by volumeScale; it does not
    // change clip, time or IsPlaying, and Stop ends it too.
    void Play();
    void PlayOneShot(std::shared_ptr<engine::AudioClipAsset> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip being played (0 when stopped).
    float Time() const { return _time; }
    // One-shots still sounding.
    std::size_t OneShotCount() const { return _oneShots.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        std::shared_ptr<engine::AudioClipAsset> clip;
        float time = 0.0f;
    };

    void Record(AudioEventKind kind, const engine::AudioClipAsset* what, float volumeScale) const;
    float Speed() const;

    // The clip the main voice plays (kept even if `clip` is changed while it plays).
    std::shared_ptr<engine::AudioClipAsset> _playingClip;
    std::vector<Voice> _oneShots;
    float _time = 0.0f;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace platform::audio

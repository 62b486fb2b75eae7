#pragma once

// AudioOutput: the world's sound device. Headless runs have no speakers: sounds go to a null
// device, and what would have been heard is kept as a log that tests read.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platform::engine {
class World;
}

namespace platform::audio {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause, End };

// "Play", "PlayOneShot", "Stop", "Pause", "UnPause", "End".
const char* AudioEventName(AudioEventKind kind);

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;          // the clip's asset name
    std::string sourceObject;  // name of the game object carrying the source
    int sourceInstanceId = 0;  // instance id of the source component
    double realTime = 0.0;     // the loop's real time, seconds
    float volume = 1.0f;       // effective: the source's volume (times the one-shot's scale)
    float pitch = 1.0f;
    float panStereo = 0.0f;
    int priority = 128;
    bool loop = false;
    bool muted = false;
};

// One per world (world.Module<AudioOutput>()). Each event of an audio source is one record, in the
// order it happened: a Play, a PlayOneShot, a Stop, a Pause, an UnPause, and the End of a
// non-looping clip that ran out. A Play without a clip records nothing (there is nothing to hear).
// Times are the loop's real time in seconds when the event happened (for End: the frame in which
// the source noticed, at most one frame after the exact end).
// Loop thread only.
class AudioOutput {
public:
    // The log keeps the most recent `Capacity` records (older ones are dropped first).
    static constexpr std::size_t Capacity = 10000;

    explicit AudioOutput(engine::World& world);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Record(AudioEvent event);
    std::vector<AudioEvent> Log() const { return {_log.begin(), _log.end()}; }
    // The records of one kind, in order.
    std::vector<AudioEvent> Events(AudioEventKind kind) const;
    // Clip names of every Play and PlayOneShot, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { _log.clear(); }

    double RealTime() const;

private:
    engine::World* _world;
    std::deque<AudioEvent> _log;
};

}  // namespace platform::audio

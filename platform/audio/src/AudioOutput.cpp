/*
 * Keeps the audio log in a deque that Record appends to; the queries filter it into fresh vectors,
 * so a later Record or Clear does not disturb results already handed out.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/engine/World.h"

namespace platform::audio {

const char* AudioEventName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "Play";
        case AudioEventKind::PlayOneShot:
            return "PlayOneShot";
        case AudioEventKind::Stop:
            return "Stop";
        case AudioEventKind::Pause:
            return "Pause";
        case AudioEventKind::UnPause:
            return "UnPause";
        case AudioEventKind::End:
            return "End";
    }
    // Reached only for a value outside the enum, such as one made by a cast.
    return "Unknown";
}

AudioOutput::AudioOutput(engine::World& world) : _world(&world) {}

void AudioOutput::Record(AudioEvent event) {
    // Makes room before adding, so the log never exceeds Capacity: record 10001 pushes out the
    // first.
    if (_log.size() >= Capacity) _log.pop_front();
    _log.push_back(std::move(event));
}

std::vector<AudioEvent> AudioOutput::Events(AudioEventKind kind) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : _log)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::vector<std::string> AudioOutput::PlayedClips() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : _log)
        if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot) out.push_back(e.clip);
    return out;
}

double AudioOutput::RealTime() const {
    return _world->Loop().RealTime();
}

}  // namespace platform::audio

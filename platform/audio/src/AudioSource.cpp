/*
 * Moves one main voice and any number of one-shots along the loop's unscaled clock, and reports
 * their events to the world's AudioOutput. Two flags, never both true, make the main voice
 * playing, paused or stopped; Play, Pause, UnPause and Stop switch them, and Update ends a clip
 * that has run out. Settings are read afresh at each use, so a new pitch counts from the next
 * Update, while the main clip stays the one Play took.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace platform::audio {

namespace {

const std::string& ClipName(const engine::AudioClipAsset& clip) {
    return clip.Name().empty() ? clip.Address() : clip.Name();
}

// A value that is not a number counts as `fallback`.
float Clamp(float v, float lo, float hi, float fallback) {
    // Tested first because std::clamp compares, and comparisons with NaN are false, so it would
    // hand the NaN back.
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

// A length that is not a positive number is a clip over as soon as it starts.
float UsableLength(const engine::AudioClipAsset& clip) {
    float length = clip.Length();
    return length > 0.0f && std::isfinite(length) ? length : 0.0f;
}

}  // namespace

float AudioSource::Speed() const {
    // The sign is dropped, so a pitch of -2 moves time forward at double speed.
    return std::fabs(Clamp(pitch, -3.0f, 3.0f, 1.0f));
}

void AudioSource::Record(AudioEventKind kind, const engine::AudioClipAsset* what, float volumeScale) const {
    AudioOutput& output = GetWorld().Module<AudioOutput>();
    AudioEvent e;
    e.kind = kind;
    if (what != nullptr) e.clip = ClipName(*what);
    e.sourceObject = Name();
    e.sourceInstanceId = GetInstanceID();
    e.realTime = output.RealTime();
    // Each factor is clamped before the product: volume 2 with scale 0.5 gives 0.5, not 1.
    e.volume = Clamp(volume, 0.0f, 1.0f, 0.0f) * Clamp(volumeScale, 0.0f, 1.0f, 0.0f);
    e.pitch = Clamp(pitch, -3.0f, 3.0f, 1.0f);
    e.panStereo = Clamp(panStereo, -1.0f, 1.0f, 0.0f);
    e.priority = std::clamp(priority, 0, 256);
    e.loop = kind == AudioEventKind::PlayOneShot ? false : loop;
    e.muted = mute;
    output.Record(std::move(e));
}

void AudioSource::Play() {
    if (!clip) return;
    _playingClip = clip;
    _time = 0.0f;
    _playing = true;
    _paused = false;
    Record(AudioEventKind::Play, _playingClip.get(), 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<engine::AudioClipAsset> oneShot, float volumeScale) {
    if (!oneShot) return;
    // Recorded before the push, which moves the pointer out of oneShot.
    Record(AudioEventKind::PlayOneShot, oneShot.get(), volumeScale);
    _oneShots.push_back(Voice{std::move(oneShot), 0.0f});
}

void AudioSource::Stop() {
    // Read before the state is cleared; stopping a silent source, as OnDisable may do, leaves no
    // record.
    bool sounding = _playing || _paused || !_oneShots.empty();
    const engine::AudioClipAsset* what = _playingClip ? _playingClip.get() : nullptr;
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
    if (sounding) Record(AudioEventKind::Stop, what, 1.0f);
    // Released only after Record, because `what` is a plain pointer into this clip.
    _playingClip.reset();
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    Record(AudioEventKind::Pause, _playingClip.get(), 1.0f);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
    Record(AudioEventKind::UnPause, _playingClip.get(), 1.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    const float dt = GetWorld().Loop().UnscaledDeltaTime();
    const float speed = Speed();
    if (_playing && _playingClip) {
        const float length = UsableLength(*_playingClip);
        _time += dt * speed;
        // Kept apart from the wrap below, where fmod by a length of 0 would turn _time into NaN.
        if (length <= 0.0f) {
            // A clip without length is over as soon as it has started.
            if (!loop) {
                _playing = false;
                _time = 0.0f;
                Record(AudioEventKind::End, _playingClip.get(), 1.0f);
            } else {
                _time = 0.0f;
            }
        } else if (_time >= length) {
            if (loop) {
                // Keeps the overshoot, even across several laps: length 2 and time 4.5 go on from
                // 0.5.
                _time = std::fmod(_time, length);
            } else {
                _playing = false;
                _time = 0.0f;
                Record(AudioEventKind::End, _playingClip.get(), 1.0f);
            }
        }
    }
    // One-shots advance even while the main voice is paused, at the source's current speed, and
    // leave without an End record.
    if (!_oneShots.empty()) {
        for (Voice& v : _oneShots)
            v.time += dt * speed;
        _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(),
                                       [](const Voice& v) { return !(v.time < UsableLength(*v.clip)); }),
                        _oneShots.end());
    }
}

}  // namespace platform::audio

#pragma once

// BGMManager: the dungeon's background music. At start it plays bgmClips[0] on its audio source;
// PlayBGM(index) (which the scene may bind to events) swaps in bgmClips[index] and plays it from
// the start. An index outside the list is reported to the engine log and changes nothing.

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class BGMManager final : public platform::engine::Behaviour {
public:
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> bgmClips;
    platform::engine::ObjectRef<platform::audio::AudioSource> audioSource;  // its own, at start

    void Start() override;
    void PlayBGM(int index);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BGMManager>& f);
};

}  // namespace ZQ::Scripts::Root::DungeonStuff

#pragma once

// An entry point for scene-authored events (button presses, animation events): plays the clip at a
// position of its list on the audio manager. When its scene starts, every clip gets its pool. The
// clips are authored as asset addresses and loaded when it starts; an address that is not a clip
// is reported and left out. An id outside the list plays nothing.

#include <memory>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace Corvel::App::Services::Audio {

class AudioManagerProxy final : public platform::engine::Behaviour {
public:
    std::vector<platform::engine::AssetReference> clips;  // authored

    void Start() override;
    void PlayClip(int id);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AudioManagerProxy>& f);

private:
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> _loaded;
};

}  // namespace Corvel::App::Services::Audio

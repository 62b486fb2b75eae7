#pragma once

// A voice line that plays on some enables: a draw of 1 to 199 above 80 plays it, unless the last
// enable of any such component played (Ctype 1), so no two enables in a row play.

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

class PlayLineEnabled final : public platform::engine::Behaviour {
public:
    static inline int Ctype = 0;  // one for all: 1 when the last enable played

    void OnEnable() override;

    platform::engine::ObjectRef<platform::audio::AudioSource> m_source;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayLineEnabled>& f);
};

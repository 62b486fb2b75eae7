/*
 * Plays a voice line on a random share of enables, never twice running.
 */
#include "Root/BossSystem/Hazards/PlayLineEnabled.h"

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void PlayLineEnabled::OnEnable() {
    const int draw = GetWorld().Module<SolvaneAI::Runtime::AIRandom>().Range(1, 200);
    // Draws 81 to 199 can play: 119 of 199, about 60 percent.
    if (draw <= 80 || Ctype == 1) {
        // A silent enable clears the block for the next one.
        Ctype = 0;
        return;
    }
    if (platform::audio::AudioSource* source = m_source.Get()) source->Play();
    Ctype = 1;
}

void PlayLineEnabled::DescribeFields(platform::engine::ComponentTypeBuilder<PlayLineEnabled>& f) {
    f.Field("m_source", &PlayLineEnabled::m_source);
}

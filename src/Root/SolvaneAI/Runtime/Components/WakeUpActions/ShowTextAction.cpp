/*
 * Shows texts group by group from a routine that uses up _textConfigs as it goes. Each round sorts
 * the list, waits, shows the entries that are due and keeps the others for the next round.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowTextAction.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void ShowTextAction::Execute() {
    StartRoutine([this]() { return ShowText(); });
}

platform::async::Task<> ShowTextAction::ShowText() {
    while (!_textConfigs.empty()) {
        std::vector<TextConfig> sorted = _textConfigs;
        std::stable_sort(sorted.begin(), sorted.end(), [](const TextConfig& a, const TextConfig& b) {
            return a.initialDelay < b.initialDelay;
        });
        _textConfigs = std::move(sorted);
        // Delays of 1, 1.005 and 3 give two rounds: the first two texts appear after 1 s, the
        // third about 3 s later, near 4 s in all.
        const float first = _textConfigs.front().initialDelay;
        co_await platform::async::WaitForSeconds(first);
        std::vector<TextConfig> remaining;
        for (TextConfig& entry : _textConfigs) {
            // The front entry differs from itself by 0, so it is taken out and the list shrinks
            // each round.
            if (std::fabs(entry.initialDelay - first) < 0.01f) {
                if (platform::ui::Text* label = entry.text.Get()) label->SetText(entry.message);
            } else {
                remaining.push_back(entry);
            }
        }
        _textConfigs = std::move(remaining);
        co_await platform::async::NextFrame();
    }
}

void ShowTextAction::DescribeFields(platform::engine::ComponentTypeBuilder<ShowTextAction>& f) {
    f.Field("_textConfigs", &ShowTextAction::_textConfigs);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

#pragma once

// Sits on a rich text with link tags: colours every link (orange or white) and, on a tap of a
// link, runs the action of the link's id. A text whose layout has no links yet is coloured again
// each frame until its first link is, and a text laid out again (new size, new text) is coloured
// again, since a new layout starts from the text's own colours.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Brellin::Links {

class LinkData final : public platform::engine::Behaviour, public platform::ui::IPointerClickHandler {
public:
    static constexpr glm::vec4 Orange{1.0f, 165.0f / 255.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

    bool useOrange = false;  // authored

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

    void SetLinkToColor(int linkIndex, glm::vec4 color);
    bool HasBeenChanged() const { return m_hasBeenChanged; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LinkData>& f);

private:
    void ColorLinks();

    platform::engine::ObjectRef<platform::ui::Text> m_text;
    bool m_hasBeenChanged = false;
    std::uint64_t _colouredLayout = 0;  // the layout the colours were set on
};

}  // namespace Brellin::Links

/*
 * Colours the links of a text component and passes the id of a clicked link to LinkProcessor.
 * Awake looks up the text, and without one there is nothing to colour or click. OnEnable and
 * Update both colour through ColorLinks, which notes the layout version it worked on. Update
 * compares that version with the current one, so a text laid out anew gets its link colours back.
 */
#include "Root/Utils/LinkData.h"

#include <exception>
#include <string>

#include "Root/Utils/Links/LinkProcessor.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Brellin::Links {

void LinkData::Awake() {
    m_text = GetGameObject().GetComponent<platform::ui::Text>();
}

void LinkData::OnEnable() {
    ColorLinks();
}

void LinkData::OnDisable() {
    m_hasBeenChanged = false;
}

void LinkData::Update() {
    if (!m_hasBeenChanged || (m_text && m_text->LayoutVersion() != _colouredLayout)) ColorLinks();
}

void LinkData::ColorLinks() {
    if (!m_text) return;
    _colouredLayout = m_text->LayoutVersion();
    const int count = static_cast<int>(m_text->LayoutInfo().links.size());
    for (int i = 0; i < count; ++i)
        SetLinkToColor(i, useOrange ? Orange : White);
}

void LinkData::SetLinkToColor(int linkIndex, glm::vec4 color) {
    if (!m_text) return;
    const auto& layout = m_text->LayoutInfo();
    if (linkIndex < 0 || linkIndex >= static_cast<int>(layout.links.size())) return;
    const auto& link = layout.links[static_cast<std::size_t>(linkIndex)];
    for (int i = 0; i < link.characterCount; ++i) {
        const int index = link.firstCharacterIndex + i;
        // Stops at the first index outside the character list, so a link range that runs past it
        // is coloured only up to the end.
        if (index < 0 || index >= static_cast<int>(layout.characters.size())) break;
        if (!layout.characters[static_cast<std::size_t>(index)].isVisible) continue;
        m_text->SetCharacterColor(index, color);
    }
    m_text->UpdateVertexData();
    m_hasBeenChanged = true;
    // Read again after the upload, so that a version change caused by the colouring itself would
    // not set off another pass in Update.
    _colouredLayout = m_text->LayoutVersion();
}

void LinkData::OnPointerClick(platform::ui::PointerEventData& eventData) {
    if (!m_text) return;
    const int index = m_text->FindIntersectingLink(eventData.position);
    // A negative index means the click hit no link.
    if (index < 0) return;
    // Copied, because the catch below still needs the id even if processing the link changes the
    // text and its layout.
    const std::string id = m_text->LayoutInfo().links[static_cast<std::size_t>(index)].id;
    try {
        LinkProcessor::Process(id, GetWorld());
    } catch (const std::exception& e) {
        GetWorld().Log().LogError(std::string("link '") + id + "': " + e.what());
    }
}

void LinkData::DescribeFields(platform::engine::ComponentTypeBuilder<LinkData>& f) {
    f.Field("useOrange", &LinkData::useOrange);
}

}  // namespace Brellin::Links

/*
 * Reduces a failure message to plain text and hands it to the engine log. A message that Text
 * turns into nothing, such as an unsupported type or a text made of colour tags alone, leaves no
 * entry.
 */
#include "App/Services/Debug/DebugService.h"

#include "platform/engine/EngineLog.h"

namespace Corvel::App::Services::Debug {

std::string DebugService::Text(const std::any& message) {
    std::string text;
    // any_cast matches the stored type exactly, so a char* or a string_view counts as no text.
    if (const auto* s = std::any_cast<std::string>(&message)) {
        text = *s;
    } else if (const auto* c = std::any_cast<const char*>(&message)) {
        if (*c != nullptr) text = *c;
    } else {
        return {};
    }
    // Colour tags are for a console that renders them; this one prints them as they stand.
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 7, "<color=") == 0) {
            const std::size_t end = text.find('>', i);
            // An opening tag with no '>' after it is kept, its characters copied one at a time.
            if (end != std::string::npos) {
                i = end + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        plain += text[i++];
    }
    while (!plain.empty() && (plain.back() == '\n' || plain.back() == '\r'))
        plain.pop_back();
    return plain;
}

void DebugService::LogError(const std::any& message) {
    if (_log == nullptr) return;
    std::string text = Text(message);
    if (!text.empty()) _log->LogError(std::move(text));
}

}  // namespace Corvel::App::Services::Debug

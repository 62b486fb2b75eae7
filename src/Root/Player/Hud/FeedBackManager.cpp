/*
 * SendFeedback builds a mailto link from the scene's settings and passes it to the application;
 * only subject and body are escaped, the address goes in as it stands.
 */
#include "Root/Player/Hud/FeedBackManager.h"

#include <cctype>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

std::string FeedBackManager::EscapeURL(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Reading the bytes as unsigned keeps c >> 4 within 0 to 15 for non-ASCII text and keeps
    // isalnum's argument valid. A space (0x20) becomes %20, and a two-byte UTF-8 character becomes
    // two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

void FeedBackManager::SendFeedback() {
    GetWorld().App().OpenURL("mailto:" + email + "?subject=" + EscapeURL(subject) +
                             "&body=" + EscapeURL(body));
}

void FeedBackManager::DescribeFields(platform::engine::ComponentTypeBuilder<FeedBackManager>& f) {
    f.Field("email", &FeedBackManager::email)
        .Field("subject", &FeedBackManager::subject)
        .Field("body", &FeedBackManager::body)
        .Method("SendFeedback", &FeedBackManager::SendFeedback);
}

}  // namespace ZQ::Scripts::Root::Player

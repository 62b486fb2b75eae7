#pragma once

// The feedback button: opens a mail to `email` with the subject and body URI-escaped (every byte
// outside the unreserved characters of RFC 3986 percent-escaped), through the platform's link call.
// The address is a setting of the scene; it has no built-in value.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class FeedBackManager final : public platform::engine::Behaviour {
public:
    std::string email;
    std::string subject = "Drovanek Game Feedback and comments";
    std::string body =
        "Tell us what you think about this new mission event? Send suggestions and ideas and feel free to "
        "report bugs.";

    void SendFeedback();
    static std::string EscapeURL(const std::string& text);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FeedBackManager>& f);
};

}  // namespace ZQ::Scripts::Root::Player

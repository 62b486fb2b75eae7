/*
 * Registers the dialogue's fields under their member names. The class's trigger handler is defined
 * in MessageManager.cpp, because it needs the full MessageManager type to start the dialogue.
 */
#include "Root/Message/MessageActivator.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Message {

void MessageActivator::DescribeFields(platform::engine::ComponentTypeBuilder<MessageActivator>& f) {
    f.Field("_messageID", &MessageActivator::_messageID)
        .Field("_message", &MessageActivator::_message)
        .Field("_npcName", &MessageActivator::_npcName)
        .Field("AnimatorChar", &MessageActivator::AnimatorChar)
        .Field("actvateMission", &MessageActivator::actvateMission);
}

}  // namespace ZQ::Scripts::Root::Message

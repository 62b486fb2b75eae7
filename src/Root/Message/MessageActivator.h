#pragma once

// One NPC's dialogue: its lines, its display name, and what it does at the end (start mission
// `_messageID`, or give key `_messageID`). The player walking into its trigger opens the dialogue.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Message {

class MessageActivator final : public platform::engine::Behaviour,
                               public platform::physics::ITriggerReceiver {
public:
    int _messageID = 0;
    std::vector<std::string> _message;  // the lines, in order; emotion markers such as <angry> inline
    std::string _npcName = "Stranger";
    platform::engine::ObjectRef<platform::animation::Animator> AnimatorChar;
    bool actvateMission = false;

    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MessageActivator>& f);
};

}  // namespace ZQ::Scripts::Root::Message

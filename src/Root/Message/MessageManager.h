#pragma once

// The scene's dialogue flow and panel. A dialogue reveals the NPC's lines one after another, each
// after a tap (Space or the primary pointer) once the previous one is fully revealed; taps during a
// reveal do nothing. The tap after the last line closes the dialogue, sends ActivateMission or
// GiveKeyToPlayer with the NPC's id on the hub's signal bus, and removes the NPC's activator, so an
// NPC talks once. The player's "Player" controls are off while a dialogue is open. Main thread only.

#include "Root/Message/MessageActivator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/TextReveal.h"
#include "platform/ui/Text.h"

namespace ZQ::Scripts::Root::Player {
class LevelManager;
class PlayerController;
}  // namespace ZQ::Scripts::Root::Player

namespace ZQ::Scripts::Root::Message {

class MessageManager final : public platform::engine::Behaviour {
public:
    static const int Talk1, Talk3, idk, NoMore, Exited;  // animator ids

    platform::engine::ObjectRef<platform::engine::GameObject> _messageUI;
    platform::engine::ObjectRef<platform::render::TextReveal> _messageText;
    platform::engine::ObjectRef<platform::ui::Text> _messageTitle;
    bool inDialogue = false;
    bool _canExit = false;
    platform::engine::ObjectRef<MessageActivator> _currentMessageActivator;
    int _dialogueIndex = 0;
    platform::engine::ObjectRef<Player::LevelManager> _levelManager;
    bool _nextDialogue = false;
    platform::engine::ObjectRef<Player::PlayerController> _player;  // found by type

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartDialogue(MessageActivator& activator);
    void ResetState();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MessageManager>& f);

private:
    void OnLineShown();
    void OnEmotion(platform::render::Emotion emotion);
    void SetRandomTalk();
    void SetTalk(bool talk1, bool talk3);
    void ShowLine();
};

// Typing sounds: a punctuation mark plays one of `_punctuations`, a letter one of `_voices`.
class MessageSound final : public platform::engine::Behaviour {
public:
    std::vector<std::string> _punctuations;
    std::vector<std::string> _voices;
    platform::engine::ObjectRef<platform::render::TextReveal> _tmpAnimated;
    platform::engine::ObjectRef<Player::LevelManager> _levelManager;

    void Start() override;
    void OnDestroy() override;
    void OnCharacter(char32_t character);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MessageSound>& f);
};

}  // namespace ZQ::Scripts::Root::Message

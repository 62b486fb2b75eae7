/*
 * Drives the dialogue as a small state machine between the reveal component and the player's taps.
 * A trigger entry calls StartDialogue, ShowLine begins a reveal, OnLineShown records what the next
 * tap may do, and Update acts on that tap by showing the next line or calling ResetState.
 * _dialogueIndex, _nextDialogue and _canExit carry the state between these calls. MessageSound
 * listens to its own reveal reference and turns characters into sounds, drawing from the same
 * random engine as the manager.
 */
#include "Root/Message/MessageManager.h"

#include <random>
#include <string_view>

#include "Domain/Services/MissionSystem/ActivateMission.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Level/LevelManager.h"
#include "Shared/RandomSeeds.h"
#include "platform/animation/StringToHash.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::Message {

namespace ms = Corvel::Domain::Services::MissionSystem;

namespace {
// Built and seeded at the first draw, then kept for the whole run, so later draws continue one
// sequence.
std::mt19937& Random() {
    static std::mt19937 engine{Corvel::Shared::RandomSeeds::Next()};
    return engine;
}
// Both bounds are inclusive, hence count - 1: Draw(2) gives 0 or 1. count must be at least 1,
// which callers ensure by passing 2 or testing for an empty list first.
int Draw(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(Random());
}

// Sentence punctuation of the languages the texts come in; other symbols type silently.
bool IsPunctuation(char32_t c) {
    constexpr std::u32string_view marks = U".,!?;:'\"-()\u00A1\u00BF\u00AB\u00BB\u2014\u2026";
    return marks.find(c) != std::u32string_view::npos;
}
// ASCII letters, and every character beyond ASCII that is not punctuation (accented, Cyrillic).
bool IsLetter(char32_t c) {
    if (c < 128) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // Also shuts out the general punctuation block, U+2000 to U+206F, and the replacement
    // character U+FFFD; an accented letter such as U+00E9 passes.
    return !IsPunctuation(c) && !(c >= 0x2000 && c <= 0x206F) && c != 0xFFFD;
}
}  // namespace

const int MessageManager::Talk1 = platform::animation::StringToHash("Talk1");
const int MessageManager::Talk3 = platform::animation::StringToHash("Talk3");
const int MessageManager::idk = platform::animation::StringToHash("idk");
const int MessageManager::NoMore = platform::animation::StringToHash("NoMore");
const int MessageManager::Exited = platform::animation::StringToHash("Exited");

void MessageActivator::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (auto* manager = FindObjectOfType<MessageManager>()) manager->StartDialogue(*this);
}

void MessageManager::Start() {
    _levelManager =
        platform::engine::ObjectRef<Player::LevelManager>(FindObjectOfType<Player::LevelManager>());
    _player =
        platform::engine::ObjectRef<Player::PlayerController>(FindObjectOfType<Player::PlayerController>());
    if (auto* reveal = _messageText.Get()) {
        // OnDestroy removes these by the same this pointer; left in place, they would call into a
        // destroyed manager if the reveal outlived it.
        reveal->textShowedEvent.Add(this, &MessageManager::OnLineShown);
        reveal->emotionReachedEvent.Add(this, &MessageManager::OnEmotion);
    }
}

void MessageManager::OnDestroy() {
    if (auto* reveal = _messageText.Get()) {
        reveal->textShowedEvent.RemoveAll(this);
        reveal->emotionReachedEvent.RemoveAll(this);
    }
}

// Both flags are written together, so starting one talk animation clears the other, and (false,
// false) clears both.
void MessageManager::SetTalk(bool talk1, bool talk3) {
    MessageActivator* npc = _currentMessageActivator.Get();
    if (npc == nullptr) return;
    if (auto* animator = npc->AnimatorChar.Get()) {
        animator->SetBool(Talk1, talk1);
        animator->SetBool(Talk3, talk3);
    }
}

void MessageManager::SetRandomTalk() {
    if (Draw(2) == 1) {
        SetTalk(true, false);
    } else {
        SetTalk(false, true);
    }
}

void MessageManager::ShowLine() {
    MessageActivator* npc = _currentMessageActivator.Get();
    auto* reveal = _messageText.Get();
    if (npc == nullptr || reveal == nullptr) return;
    if (_dialogueIndex < 0 || static_cast<std::size_t>(_dialogueIndex) >= npc->_message.size()) return;
    reveal->ShowText(npc->_message[static_cast<std::size_t>(_dialogueIndex)]);
}

// The activator is stored before SetRandomTalk and ShowLine, which read it. The flags are set
// before ShowLine too, since OnLineShown ignores events while inDialogue is false and what it
// records would otherwise be overwritten.
void MessageManager::StartDialogue(MessageActivator& activator) {
    if (auto* reveal = _messageText.Get()) reveal->ClearText();
    if (auto* title = _messageTitle.Get()) title->SetText(activator._npcName);
    _currentMessageActivator = platform::engine::ObjectRef<MessageActivator>(&activator);
    SetRandomTalk();
    if (auto* player = _player.Get()) player->DisablePlayerActions();
    _dialogueIndex = 0;
    inDialogue = true;
    _nextDialogue = false;
    _canExit = false;
    if (auto* ui = _messageUI.Get()) ui->SetActive(true);
    ShowLine();
}

void MessageManager::OnLineShown() {
    if (!inDialogue) return;
    SetTalk(false, false);
    MessageActivator* npc = _currentMessageActivator.Get();
    const std::size_t lines = npc != nullptr ? npc->_message.size() : 0;
    // The index moves on when a line finishes, not on the tap. With three lines the first two
    // events take it from 0 to 1 to 2, and the third finds 2 + 1 < 3 false, so the next tap
    // closes.
    if (static_cast<std::size_t>(_dialogueIndex) + 1 < lines) {
        ++_dialogueIndex;
        _nextDialogue = true;
    } else {
        _canExit = true;
        _nextDialogue = false;
    }
}

// Emotions reached in the text become triggers on the NPC's animator; those without a case leave
// it unchanged.
void MessageManager::OnEmotion(platform::render::Emotion emotion) {
    MessageActivator* npc = _currentMessageActivator.Get();
    auto* animator = npc != nullptr ? npc->AnimatorChar.Get() : nullptr;
    if (animator == nullptr) return;
    switch (emotion) {
        case platform::render::Emotion::Surprised:
            animator->SetTrigger(Exited);
            break;
        case platform::render::Emotion::Angry:
            animator->SetTrigger(NoMore);
            break;
        case platform::render::Emotion::Question:
            animator->SetTrigger(idk);
            break;
        default:
            break;
    }
}

void MessageManager::Update() {
    if (!inDialogue) return;
    auto& input = GetWorld().Module<platform::input::InputSystem>();
    const bool tapped = input.GetKeyboard().Key(platform::input::Key::Space).WasPressedThisFrame() ||
                        input.GetMouse().LeftButton().WasPressedThisFrame() ||
                        input.GetTouchscreen().PrimaryTouch().Press().WasPressedThisFrame();
    if (!tapped) return;
    if (_canExit) {
        ResetState();
        return;
    }
    if (_nextDialogue) {
        // Cleared before the new reveal, so further taps are ignored until OnLineShown sets it
        // again or allows the exit.
        _nextDialogue = false;
        SetRandomTalk();
        ShowLine();
    }
}

// Closes the panel first and reports the outcome last. SetTalk has to come while the activator is
// still current, and the signal while its _messageID can be read, so Destroy is the final use of
// npc.
void MessageManager::ResetState() {
    SetTalk(false, false);
    if (auto* player = _player.Get()) player->EnablePlayerActions();
    if (auto* ui = _messageUI.Get()) ui->SetActive(false);
    if (auto* reveal = _messageText.Get()) reveal->ClearText();
    inDialogue = false;
    _canExit = false;
    _nextDialogue = false;
    MessageActivator* npc = _currentMessageActivator.Get();
    if (npc == nullptr) return;
    Player::LevelManager* hub = _levelManager.Get();
    if (hub != nullptr && hub->_eventDispatcherService != nullptr) {
        if (npc->actvateMission) {
            hub->_eventDispatcherService->Dispatch(ms::ActivateMission(npc->_messageID));
        } else {
            hub->_eventDispatcherService->Dispatch(ms::GiveKeyToPlayer(npc->_messageID));
            // Only the key branch raises this event as well; a mission sends just its signal.
            hub->missionKeyEvent.Raise(true);
        }
    }
    GetWorld().Destroy(*npc);
    _currentMessageActivator = {};
}

void MessageSound::Start() {
    _levelManager =
        platform::engine::ObjectRef<Player::LevelManager>(FindObjectOfType<Player::LevelManager>());
    if (auto* reveal = _tmpAnimated.Get())
        reveal->characterRevealedEvent.Add(this, &MessageSound::OnCharacter);
}

void MessageSound::OnDestroy() {
    if (auto* reveal = _tmpAnimated.Get()) reveal->characterRevealedEvent.RemoveAll(this);
}

// Neither branch plays for a space, an ASCII digit or a character whose list is empty. An empty
// _punctuations falls through to the letter test, which rejects punctuation, so a comma never
// borrows a voice.
void MessageSound::OnCharacter(char32_t character) {
    Player::LevelManager* hub = _levelManager.Get();
    if (hub == nullptr || hub->_audioService == nullptr) return;
    if (IsPunctuation(character) && !_punctuations.empty()) {
        hub->_audioService->PlaySFX(
            _punctuations[static_cast<std::size_t>(Draw(static_cast<int>(_punctuations.size())))]);
    } else if (IsLetter(character) && !_voices.empty()) {
        hub->_audioService->PlaySFX(
            _voices[static_cast<std::size_t>(Draw(static_cast<int>(_voices.size())))]);
    }
}

void MessageManager::DescribeFields(platform::engine::ComponentTypeBuilder<MessageManager>& f) {
    // The flow state and the two references found in Start are not registered here.
    f.Field("_messageUI", &MessageManager::_messageUI)
        .Field("_messageText", &MessageManager::_messageText)
        .Field("_messageTitle", &MessageManager::_messageTitle);
}

void MessageSound::DescribeFields(platform::engine::ComponentTypeBuilder<MessageSound>& f) {
    f.Field("_punctuations", &MessageSound::_punctuations)
        .Field("_voices", &MessageSound::_voices)
        .Field("_tmpAnimated", &MessageSound::_tmpAnimated);
}

}  // namespace ZQ::Scripts::Root::Message

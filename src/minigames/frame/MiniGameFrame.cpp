/*
 * Runs the paid hint that the mini-games share, and dims the restaurant behind them. The hint
 * button and the input action both reach OnCheat, which leads to OnCheatAttempt; that checks the
 * limits and asks the coins controller to spend, with ApplyCheat as the callback. FrameSetup hands
 * the button its cost and handler, so the button and cost must be set before it runs. Show and
 * Hide switch the input subscription along with the object.
 */
#include "minigames/frame/MiniGameFrame.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIInputPromptText.h"

namespace QOVA {

// With a limit of 2, counts 0 and 1 pass and 2 is refused. The default limit of 0 refuses every
// hint, and -1 ignores the count. The inner switch must be on in each case.
bool MiniGameFrame::CanCheat() const {
    return (_cheatCount < _timesCanCheat || _timesCanCheat == -1) && _canCheatInner;
}

void MiniGameFrame::SetCanCheatInner(bool value) {
    _canCheatInner = value;
    RefreshCheatButton();
}

void MiniGameFrame::SetCheatButton(UICheatButton* button) {
    _cheatButton = button;
    QOVA::UIButton* hint = button ? button->UIButton() : nullptr;
    Engine::UI::Label* label = hint ? hint->Label() : nullptr;
    // A label that already has a prompt is left alone; going on could read the prompted text back
    // as the caption and put the prompt in twice.
    if (!label || label->GetComponent<UIInputPromptText>()) return;
    // A touch screen has no key to show; the keys and the pad show theirs before the caption.
    const std::string caption = label->Text();
    const std::string prompted = std::string(CheatPrompt) + " " + caption;
    auto* prompt = label->GetGameObject()->AddComponent<UIInputPromptText>();
    prompt->SetTextComponent(label);
    prompt->SetText(prompted, prompted, caption);
}

void MiniGameFrame::RefreshCheatButton() {
    if (UICheatButton* button = _cheatButton.Get()) button->GetGameObject()->SetActive(CanCheat());
}

void MiniGameFrame::FrameSetup() {
    _cheatCount = 0;
    const auto& state = Model::GameState::Current();
    // Points into the current game state and is not owned; null when there is no state.
    _player = state ? &state->Player : nullptr;
    if (UICheatButton* button = _cheatButton.Get())
        button->Setup(
            _cheatCost, [this] { OnCheat(); }, false);
}

void MiniGameFrame::Show(bool) {
    GetGameObject()->SetActive(true);
    SubscribeInput();
}

void MiniGameFrame::Hide() {
    GetGameObject()->SetActive(false);
    // OnDisable unsubscribes too; doing it twice only resets the same subscription.
    UnsubscribeInput();
}

void MiniGameFrame::SubscribeInput() {
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    // Re-subscribing replaces the old handler, so a second Show never buys two hints per press.
    if (reader) _cheatInput = reader->OnCheat.Subscribe([this] { OnCheat(); });
}

void MiniGameFrame::UnsubscribeInput() { _cheatInput.Reset(); }

void MiniGameFrame::OnCheat() { OnCheatAttempt(); }

// The result is that of the spend, or false when hints are barred. The count is not touched here
// but in ApplyCheat, the spend's callback.
bool MiniGameFrame::OnCheatAttempt() {
    if (!CanCheat()) {
        Platform::Log::Warning(fmt::format("<b>Can't cheat right now!</b> CheatCount: {0}/{1} - CanCheatInner: {2}",
                                           _cheatCount, _timesCanCheat, _canCheatInner ? "True" : "False"));
        return false;
    }
    return PlayerCoinsController::TrySpend(_cheatCost, [this] { ApplyCheat(); });
}

void MiniGameFrame::ApplyCheat() {
    ++_cheatCount;
    Platform::Log::Message(fmt::format("<color=red>Cheating with a cost of <b>{0}</b> coins</color>", _cheatCost));
    OneShotAudio::Event("SpendMoneySFX")();
    // Must follow the increment: with a limit of 1 the count is now 1, CanCheat turns false and
    // the button hides before the game applies its hint.
    RefreshCheatButton();
    OnCheatApplied();
}

void MiniGameFrame::FadeInDarkenBackground() {
    IMiniGameRestaurant* restaurant = IMiniGameRestaurant::Find();
    Engine::UI::Image* image = restaurant ? restaurant->FullscreenDarkenImage() : nullptr;
    if (!image) return;
    Engine::GameObject* object = image->GetGameObject();
    // An earlier fade-out left running would work against this fade and switch the object off when
    // it completes.
    Engine::Tweens::Kill(object);
    object->SetActive(true);
    // Each fade-in starts from clear, then rises to 0.6 over a quarter of a second.
    image->SetAlpha(0);
    Engine::ObjectTweens::Alpha(object, DarkenAlpha, DarkenSeconds);
}

void MiniGameFrame::FadeOutDarkenBackground() {
    IMiniGameRestaurant* restaurant = IMiniGameRestaurant::Find();
    Engine::UI::Image* image = restaurant ? restaurant->FullscreenDarkenImage() : nullptr;
    if (!image) return;
    Engine::GameObject* object = image->GetGameObject();
    // Ends a fade-in still under way. The alpha is not reset here, so an interrupted fade-in does
    // not jump to full dimming first.
    Engine::Tweens::Kill(object);
    // The image's object may be destroyed before the fade ends, so the callback holds a reference
    // it can check instead of a bare pointer.
    Engine::ObjectRef<Engine::GameObject> ref(object);
    Engine::ObjectTweens::Alpha(object, 0, DarkenSeconds)->OnComplete([ref] {
        if (Engine::GameObject* live = ref.Get()) live->SetActive(false);
    });
}

void MiniGameHelpers::SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void MiniGameHelpers::SetActive(Engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

Engine::GameObject* MiniGameHelpers::ObjectOf(Engine::Component* component) {
    return component ? component->GetGameObject() : nullptr;
}

Engine::UI::RectTransform* MiniGameHelpers::RectOf(Engine::Component* component) {
    return component ? Engine::UI::RectTransform::Of(component->GetGameObject()) : nullptr;
}

InputType MiniGameHelpers::CurrentInputType() {
    InputManager* manager = InputRoot::CurrentInputManager();
    return manager ? manager->CurrentInputType() : InputType::MouseKeyboard;
}

// False while there is no input manager, since the type then falls back to mouse and keyboard.
bool MiniGameHelpers::IsGamepad() { return CurrentInputType() == InputType::Gamepad; }

} // namespace QOVA

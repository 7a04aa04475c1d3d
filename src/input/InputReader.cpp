/*
 * Turns the actions of the control maps into events that game code subscribes to. The gameplay and
 * UI maps are connected while the reader is enabled, and a screen's map is switched on and
 * connected by its own Enable call and dropped by the matching Disable. Update publishes the
 * pointer each frame from a position that mouse, touch, taps and the pad's stick share. Back
 * presses go through RouteCancel, which may end in a pause. The pause menu and click-through
 * suppression each lay a claim that switches maps off, and a map held by both comes back when the
 * second claim ends.
 */
#include "input/InputReader.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/PromptSuppression.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

using Context = Engine::InputActionCallbackContext;
using Connections = std::vector<Engine::Subscription>;

// The handler is copied into the subscription and the subscription is kept in the list, so
// clearing that list is what ends the connection.
template <class F>
void Performed(Connections& c, Engine::InputAction& action, F handler) {
    c.push_back(action.OnPerformed.Subscribe([handler](const Context& context) { handler(context); }));
}

// The event is captured by reference, so it must outlive the subscription. The callers here pass
// events of the reader itself, and its destructor clears the lists first.
void Raise(Connections& c, Engine::InputAction& action, Engine::Event<>& event) {
    c.push_back(action.OnPerformed.Subscribe([&event](const Context&) { event.Invoke(); }));
}

// A context without a device gives false, since a dynamic_cast of a null pointer is null.
bool IsGamepadControl(const Context& context) { return dynamic_cast<Engine::Gamepad*>(context.Device()) != nullptr; }
bool IsKeyboardControl(const Context& context) { return dynamic_cast<Engine::Keyboard*>(context.Device()) != nullptr; }

// The direction a pad's stick or d-pad points the interface's focus, by its larger axis; none inside
// the dead zone.
Engine::UI::MoveDirection PadDirection(Platform::Vector2 v) {
    constexpr float deadZone = 0.5f;
    // A push of exactly 0.5 already counts. For example (0.4, 0.3) gives None, while (0.7, -0.6)
    // passes here and gives Right below.
    if (std::max(std::abs(v.x), std::abs(v.y)) < deadZone) return Engine::UI::MoveDirection::None;
    // The comparison is strict, so an exact diagonal falls through to the vertical axis: (0.6,
    // 0.6) gives Up.
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? Engine::UI::MoveDirection::Right : Engine::UI::MoveDirection::Left;
    return v.y > 0 ? Engine::UI::MoveDirection::Up : Engine::UI::MoveDirection::Down;
}

// Equal when the squared distance is below 1e-10, as a float.
bool SameDirection(Platform::Vector2 a, Platform::Vector2 b) {
    Platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 9.9999994e-11f;
}

} // namespace

const std::set<std::string>& InputReader::ProtectedMapNames() {
    // These maps stay enabled under a claim: the interface must still answer in a menu, and the
    // gameplay map is silenced action by action instead of as a whole.
    static const std::set<std::string> names = {"Gameplay", "UI"};
    return names;
}

// Each ScreenMap keeps a bare pointer to a map that _controls owns, so the controls must exist
// before these lines and outlive any use of the screens. EnableScreen and DisableScreen use the
// pointer without a null check, so a new screen needs its line here.
InputReader::InputReader() : _controls(std::make_unique<Controls>()) {
    _instance = this;
    _buttonPromptMiniGame.map = &_controls->ButtonPromptMiniGame().Get();
    _hotseat.map = &_controls->Hotseat().Get();
    _salon.map = &_controls->Salon().Get();
    _avatarCreation.map = &_controls->AvatarCreation().Get();
    _levelUp.map = &_controls->LevelUp().Get();
    _giftShop.map = &_controls->GiftShop().Get();
    _lobby.map = &_controls->Lobby().Get();
    _taxiHome.map = &_controls->TaxiHome().Get();
    _achievements.map = &_controls->Achievements().Get();
    _belvyPins.map = &_controls->BelvyPins().Get();
    _dailyChallenges.map = &_controls->DailyChallenges().Get();
    _mainMenu.map = &_controls->MainMenu().Get();
    _online.map = &_controls->Online().Get();
}

InputReader::~InputReader() {
    // The handlers capture this reader, so their subscriptions end before its members go. A new
    // ScreenMap belongs in this list as well.
    for (ScreenMap* s : {&_buttonPromptMiniGame, &_hotseat, &_salon, &_avatarCreation, &_levelUp, &_giftShop, &_lobby,
                         &_taxiHome, &_achievements, &_belvyPins, &_dailyChallenges, &_mainMenu, &_online})
        s->connections.clear();
    _gameplayAndUI.clear();
    // Whoever still holds the suppression can no longer end it through this reader.
    if (!_clickthroughSuppressors.empty()) PromptSuppression::SuppressAllPrompts = false;
    // When a newer reader has already taken over the instance, destroying the older one leaves it
    // in place.
    if (_instance == this) _instance = nullptr;
}

// Switches on the two shared maps only; a screen's map waits for its own Enable call.
void InputReader::OnEnable() {
    _controls->Gameplay().Enable();
    _controls->UI().Enable();
    ConnectGameplayAndUI();
    // The window's Escape goes one level back, unless a focused field used the key first.
    Engine::UI::EventSystem::cancelKeyRoute = [this] { RouteCancel(true); };
    Platform::Log::Message("InputReader enabled and controls set up.");
    // Both positions start at the middle of the screen, so a pad moves the pointer from there: on
    // a 1920 by 1080 screen, from (960, 540).
    _prevPointerPosition = _currentPointerPosition = Vector2{Engine::Screen::Width() / 2.0f,
                                                             Engine::Screen::Height() / 2.0f};
}

void InputReader::OnDisable() {
    _controls->Gameplay().Disable();
    _controls->UI().Disable();
    _gameplayAndUI.clear();
    // The route captures this reader, so it must not stay behind for an Escape that comes after
    // disabling.
    Engine::UI::EventSystem::cancelKeyRoute = nullptr;
}

// Sends a back press to the registered cancel handlers. Frozen input and click-through suppression
// swallow it before any handler sees it. When no handler takes it, Escape opens or closes the
// pause through OnPause, while a pad's back button ends here without effect.
void InputReader::RouteCancel(bool fromEscape) {
    InputManager* manager = InputRoot::CurrentInputManager();
    if (manager && manager->IsInputFrozen()) return;
    if (IsClickthroughInputSuppressionActive()) return;
    if (_cancels.Route()) return;
    if (fromEscape) OnPause.Invoke();
}

void InputReader::ConnectGameplayAndUI() {
    // Connected once however often the reader is enabled, so a press never fires twice.
    _gameplayAndUI.clear();
    Connections& c = _gameplayAndUI;
    auto gameplay = _controls->Gameplay();
    Performed(c, gameplay.PrimaryInteractionTap(), [this](const Context&) { OnPrimaryTapPerformed(); });
    Performed(c, gameplay.SecondaryInteractionTap(), [this](const Context&) { OnSecondaryTapPerformed(); });
    // The flag goes up after the started event, so a listener of OnPrimaryHoldStarted runs before
    // the drag counts as begun. While it is up, Update raises OnPrimaryHold each frame.
    c.push_back(gameplay.PrimaryInteractionHold().OnStarted.Subscribe([this](const Context&) {
        OnPrimaryHoldStarted.Invoke();
        _isDragging = true;
    }));
    c.push_back(gameplay.PrimaryInteractionHold().OnCanceled.Subscribe([this](const Context&) {
        // An end is announced only for a hold that was announced as started.
        if (!_isDragging) return;
        _isDragging = false;
        OnPrimaryHoldEnded.Invoke();
    }));
    Performed(c, gameplay.PointerPosition(), [this](const Context& context) {
        OnPointerMoved.Invoke(context.ReadVector2(), _isDragging);
        // A pad's value is how far the stick is pushed, not a place on the screen. It is kept so
        // that Update can go on moving the pointer while the stick is held still and sends no new
        // value.
        if (IsGamepadControl(context)) _lastGamepadStickValue = context.ReadVector2();
    });
    c.push_back(gameplay.PointerPosition().OnCanceled.Subscribe([this](const Context& context) {
        // Without this reset the pointer would keep drifting with the last push after the stick is
        // let go.
        if (IsGamepadControl(context)) _lastGamepadStickValue = {};
    }));
    Raise(c, gameplay.Cheat(), OnCheat);
    Raise(c, gameplay.CheatAlt(), OnCheatAlt);
    // Escape is a Cancel first, answered through the interface's keys when the window gave it
    // this frame (its events come in before the frame's count moves on); the pad's start button
    // always pauses.
    Performed(c, gameplay.Pause(), [this](const Context& context) {
        // With the frame count at 100, an Escape the interface answered in frame 99 or 100 is
        // finished and nothing more happens here. One last answered in frame 98 is an older press,
        // so this one goes to RouteCancel.
        if (!IsKeyboardControl(context))
            OnPause.Invoke();
        else if (const long long answered = Engine::UI::EventSystem::EscapeAnsweredOnFrame(),
                 now = Engine::Time::FrameCount();
                 answered != now && answered != now - 1)
            RouteCancel(true);
    });
    Raise(c, gameplay.NextPage(), OnGameplayNextPage);
    Raise(c, gameplay.PreviousPage(), OnGameplayPreviousPage);

    auto ui = _controls->UI();
    // The keyboard reaches the interface's focus through its own key events; a pad's moves, presses
    // and backs go to it from here, one move each time the stick or d-pad takes a new direction.
    Performed(c, ui.Navigate(), [this](const Context& context) {
        const Vector2 value = context.ReadVector2();
        OnUINavigate.Invoke(value);
        if (IsGamepadControl(context)) MovePadFocus(value);
    });
    // A rest of any device ends the pad's move, so the next push moves again.
    c.push_back(ui.Navigate().OnCanceled.Subscribe([this](const Context&) { MovePadFocus({}); }));
    // Listeners hear a submit from any device, but only a pad's is passed on to the focused
    // element. The keyboard's submit key is answered by the interface itself and would otherwise
    // press the element twice.
    Performed(c, ui.Submit(), [this](const Context& context) {
        OnUISubmit.Invoke();
        if (IsGamepadControl(context))
            if (auto* events = Engine::UI::EventSystem::Current()) events->Submit();
    });
    Performed(c, ui.Cancel(), [this](const Context& context) {
        OnUICancel.Invoke();
        if (IsGamepadControl(context)) RouteCancel(false);
    });
    Raise(c, ui.ExtraAction(), OnUIExtraAction);
}

// Moves the focus once per change of direction. A push to (0.9, 0) moves right, (0.8, 0.1) is
// still Right and does nothing, and (0.1, 0.2) is None, which is stored without a move so that the
// next push to the right counts again.
void InputReader::MovePadFocus(Vector2 value) {
    const Engine::UI::MoveDirection direction = PadDirection(value);
    if (direction == _padFocusDirection) return;
    _padFocusDirection = direction;
    if (direction == Engine::UI::MoveDirection::None) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->Navigate(direction);
}

void InputReader::Update() {
    // This comes before the pointer is brought up to date, so hold listeners run ahead of the
    // frame's OnPointerPosition.
    if (_isDragging) OnPrimaryHold.Invoke();
    Vector2 p = _controls->Gameplay().PointerPosition().ReadVector2();
    InputManager* manager = InputRoot::CurrentInputManager();
    if (manager && manager->CurrentInputType() == InputType::Gamepad) {
        // Scaling by the frame's time makes the speed independent of the frame rate. With a speed
        // of 1000, a half push of 0.5 and a frame of 0.02 seconds, the pointer moves by 10.
        _currentPointerPosition += _lastGamepadStickValue * (_stickSpeed * Engine::Time::DeltaTime());
    } else {
        float deadzone = _inputSettings ? _inputSettings->defaultDeadzoneMin : 0.0f;
        // Squared lengths are compared to spare a square root. A reading closer to the origin than
        // the dead zone is ignored and the last position stays; without settings the dead zone is
        // 0 and every reading is taken.
        if (p.x * p.x + p.y * p.y >= deadzone * deadzone) _currentPointerPosition = p;
    }
    // Raised every frame, also when nothing moved, with a movement of zero. The previous position
    // may be overwritten only after this call, as the movement is measured from it.
    OnPointerPosition.Invoke(_currentPointerPosition, _currentPointerPosition - _prevPointerPosition, _isDragging);
    _prevPointerPosition = _currentPointerPosition;
}

// A finger on the screen comes first, then the mouse, and the position kept by Update serves when
// there is neither. The touch position is read only while the touch is pressed.
InputReader::Vector2 InputReader::TapPosition() const {
    Engine::Touchscreen* touch = Engine::Touchscreen::Current();
    if (touch && touch->PrimaryTouchPress().IsPressed()) return touch->PrimaryTouchPosition().ReadVector2();
    if (Engine::Mouse* mouse = Engine::Mouse::Current()) return mouse->Position().ReadVector2();
    return _currentPointerPosition;
}

void InputReader::OnPrimaryTapPerformed() {
    Vector2 position = TapPosition();
    // Both positions jump to the tap, so the next Update does not report the jump as a movement.
    // After a tap at (500, 300) with the pointer at (100, 100) before, the movement is counted
    // from (500, 300).
    _prevPointerPosition = _currentPointerPosition = position;
    OnPrimaryTap.Invoke(position);
}

void InputReader::OnSecondaryTapPerformed() {
    Vector2 position = TapPosition();
    _prevPointerPosition = _currentPointerPosition = position;
    OnSecondaryTap.Invoke(position);
}

// Turns pushes into steps: left and right change the tab, up and down the character. Repeats of
// one direction are held to a cooldown, while a change of direction takes effect at once.
void InputReader::OnHotseatNavigate(Vector2 v) {
    static const Vector2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};
    Vector2 direction;
    // The value has to be one of the four unit directions almost exactly. A diagonal such as
    // (0.71, 0.71) or a half push such as (0.5, 0) matches none and is dropped.
    if (SameDirection(v, kRight))
        direction = kRight;
    else if (SameDirection(v, kLeft))
        direction = kLeft;
    else if (SameDirection(v, kUp))
        direction = kUp;
    else if (SameDirection(v, kDown))
        direction = kDown;
    else
        return;
    // Unscaled time keeps the cooldown running at its normal pace when game time is slowed or
    // stopped.
    double now = Engine::Time::UnscaledTime();
    bool same = SameDirection(direction, _lastMoveDirection);
    // With a cooldown of 0.2 and the last move at 10.0, the same direction is dropped at 10.1 and
    // accepted at 10.3. A dropped push leaves the stored time alone, so it does not lengthen the
    // wait. A count of 0 means no move yet, and the first one passes.
    if (same && _consecutiveDirectionalMoveCount != 0 &&
        !(now > _lastDirectionalMoveTime + _directionalMoveRepeatCooldown))
        return;
    _consecutiveDirectionalMoveCount = same ? _consecutiveDirectionalMoveCount + 1 : 1;
    _lastDirectionalMoveTime = now;
    _lastMoveDirection = direction;
    // The exact comparison with 0 holds because direction is a copy of one of the four constants,
    // not the raw reading. Up gives -1 and Down gives 1, the reverse of the axis' sign.
    if (direction.y == 0)
        OnSwapBlackBookTab.Invoke(direction.x < 0 ? -1 : 1);
    else
        OnSwapCharacter.Invoke(direction.y > 0 ? -1 : 1);
}

// Finds the button that must be held for a combined binding of the action. The first composite
// part named "modifier" whose path contains a slash wins, and its path without the device is
// returned, ready for a lookup on whichever pad is current. No such part gives an empty optional.
std::optional<std::string> InputReader::FindModifierPath(Engine::InputAction& action) {
    for (const Engine::InputBinding* binding : action.Bindings()) {
        if (!binding->isPartOfComposite || !Engine::InputControlPath::NamesEqual(binding->name, "modifier")) continue;
        const std::string& path = binding->EffectivePath();
        if (path.find('/') == std::string::npos) continue;
        return Engine::InputControlPath::AfterDevice(path);
    }
    return std::nullopt;
}

// Answers for the current gamepad only. A missing name, no pad, an unknown control or one that is
// not a button all count as not pressed, so callers need no checks of their own.
bool InputReader::IsModifierPressed(const std::optional<std::string>& name) const {
    if (!name || name->empty()) return false;
    Engine::Gamepad* pad = Engine::Gamepad::Current();
    if (!pad) return false;
    Engine::InputControl* control = pad->Control(*name);
    return control && control->IsButton() && control->IsPressed();
}

// Screen maps.

void InputReader::EnableScreen(ScreenMap& screen, void (InputReader::*connect)(Connections&)) {
    // The connection list doubles as the sign that the screen is connected, so each connect method
    // must add at least one subscription.
    screen.map->Enable();
    // A second Enable without a Disable keeps one set of handlers.
    if (screen.connections.empty()) (this->*connect)(screen.connections);
}

void InputReader::DisableScreen(ScreenMap& screen) {
    screen.map->Disable();
    // Emptying the list also lets the next EnableScreen connect the handlers again.
    screen.connections.clear();
}

void InputReader::ConnectButtonPromptMiniGame(Connections& c) {
    auto m = _controls->ButtonPromptMiniGame();
    // The control itself is handed on, so the listener can tell which button was pressed.
    Performed(c, m.ButtonPress(), [this](const Context& context) { OnFaceButtonPressed.Invoke(context.control); });
    Performed(c, m.Navigate(), [this](const Context& context) { OnNavigate.Invoke(context.ReadVector2()); });
    Raise(c, m.ConfirmCherub(), OnConfirmCherub);
}

void InputReader::ConnectHotseat(Connections& c) {
    auto m = _controls->Hotseat();
    // Goes through the cooldown of OnHotseatNavigate rather than straight to an event.
    Performed(c, m.Navigate(), [this](const Context& context) { OnHotseatNavigate(context.ReadVector2()); });
    Raise(c, m.NextPage(), OnNextPage);
    Raise(c, m.PreviousPage(), OnPreviousPage);
    Raise(c, m.Cheat(), OnHotseatCheat);
    Raise(c, m.SkipClientIntro(), OnClientIntroSkip);
    Raise(c, m.PinCandidate(), OnHotseatPin);
    Raise(c, m.Eject(), OnHotseatEject);
    Raise(c, m.ToggleInformation(), OnHotseatInformation);
    Raise(c, m.ExitInformation(), OnHotseatCancelInformation);
    Raise(c, m.InfoNext(), OnHotseatInfoNext);
    Raise(c, m.InfoPrevious(), OnHotseatInfoPrevious);
}

void InputReader::ConnectSalon(Connections& c) {
    auto m = _controls->Salon();
    // The page events are the same two that the hotseat map raises, so their listeners hear
    // whichever of the two maps is on.
    Raise(c, m.NextPage(), OnNextPage);
    Raise(c, m.PreviousPage(), OnPreviousPage);
    Raise(c, m.Cheat(), OnSalonCheat);
    Raise(c, m.ToggleInformation(), OnSalonInformation);
    Raise(c, m.ExitInformation(), OnSalonExitInformation);
    Raise(c, m.InfoNext(), OnSalonInfoNext);
    Raise(c, m.InfoPrevious(), OnSalonInfoPrevious);
    Raise(c, m.AddTime(), OnSalonAddTime);
    Raise(c, m.ChangeStyle(), OnSalonChangeStyle);
    Raise(c, m.Refresh(), OnSalonRefresh);
    Raise(c, m.Advice(), OnSalonAdvice);
}

void InputReader::ConnectAvatarCreation(Connections& c) {
    auto m = _controls->AvatarCreation();
    Raise(c, m.NextCategory(), OnNextCategory);
    Raise(c, m.PreviousCategory(), OnPreviousCategory);
    Raise(c, m.RemoveCategory(), OnRemoveCategory);
    Raise(c, m.SearchBarRemoveFilter(), OnSearchBarRemoveFilter);
    Raise(c, m.SearchBarOpenFilters(), OnSearchBarOpenFilters);
    Raise(c, m.ToggleIncompatible(), OnToggleIncompatible);
    Raise(c, m.Randomize(), OnRandomize);
}

void InputReader::ConnectLevelUp(Connections& c) { Raise(c, _controls->LevelUp().Continue(), OnUnlockScreenContinue); }

void InputReader::ConnectGiftShop(Connections& c) {
    Raise(c, _controls->GiftShop().SkipGiftAndGoToDate(), OnSkipGift);
    Raise(c, _controls->GiftShop().ChangeSorting(), OnChangeSort);
}

void InputReader::ConnectLobby(Connections& c) {
    auto m = _controls->Lobby();
    Performed(c, m.Megaphone(), [this](const Context&) {
        // Held back while the modifier of the Phone binding is pressed, so a button used both
        // alone and in that combination does not trigger the megaphone too. Panic is held back by
        // the modifier of Bell in the same way.
        if (!IsModifierPressed(_lobbyPhoneModifierPath)) OnLobbyMegaphone.Invoke();
    });
    Performed(c, m.Panic(), [this](const Context&) {
        if (!IsModifierPressed(_lobbyBellModifierPath)) OnLobbyPanic.Invoke();
    });
    Raise(c, m.Phone(), OnLobbyPhone);
    Raise(c, m.PhoneFriend(), OnLobbyPhoneFriend);
    Raise(c, m.Bell(), OnLobbyBell);
    Raise(c, m.ToggleMap(), OnLobbyToggleMap);
    c.push_back(m.LobbyModifier().OnStarted.Subscribe([this](const Context&) {
        // The flag changes before the event, so a listener that reads it sees the new state.
        _isLobbyModifierHeld = true;
        OnLobbyModifierChanged.Invoke(true);
    }));
    c.push_back(m.LobbyModifier().OnCanceled.Subscribe([this](const Context&) {
        _isLobbyModifierHeld = false;
        OnLobbyModifierChanged.Invoke(false);
    }));
}

void InputReader::ConnectTaxiHome(Connections& c) {
    Raise(c, _controls->TaxiHome().TriggerRegina(), OnTaxiHomeTriggerRegina);
}

void InputReader::ConnectAchievements(Connections& c) {
    Raise(c, _controls->Achievements().Socials(), OnAchievementsSocials);
}

void InputReader::ConnectBelvyPins(Connections& c) {
    Raise(c, _controls->BelvyPins().NextSet(), OnBelvyPinsNextSet);
    Raise(c, _controls->BelvyPins().PreviousSet(), OnBelvyPinsPreviousSet);
}

void InputReader::ConnectDailyChallenges(Connections& c) {
    Raise(c, _controls->DailyChallenges().CollectChallenge(), OnCollectChallenge);
}

void InputReader::ConnectMainMenu(Connections& c) {
    auto m = _controls->MainMenu();
    Performed(c, m.Navigate(), [this](const Context& context) { OnMainMenuNavigate.Invoke(context.ReadVector2()); });
    // A release is passed on as a zero vector, which tells the listener that the direction is no
    // longer held.
    c.push_back(m.Navigate().OnCanceled.Subscribe([this](const Context&) { OnMainMenuNavigate.Invoke(Vector2{}); }));
    Raise(c, m.Interact(), OnMainMenuInteract);
    Raise(c, m.Cancel(), OnMainMenuCancel);
}

void InputReader::ConnectOnline(Connections& c) {
    auto m = _controls->Online();
    Raise(c, m.NextCategory(), OnOnlineNextCategory);
    Raise(c, m.PreviousCategory(), OnOnlinePreviousCategory);
    Raise(c, m.TriggerFriends(), OnOnlineTriggerFriends);
    Raise(c, m.TriggerSignOut(), OnOnlineTriggerSignOut);
    Raise(c, m.AddFriend(), OnOnlineAddFriend);
    Raise(c, m.SendFriendRequest(), OnOnlineSendFriendRequest);
    Raise(c, m.TriggerOnlineSignIn(), OnOnlineTriggerSignIn);
    Raise(c, m.TriggerOnlineForgottenPassword(), OnOnlineTriggerForgottenPassword);
}

void InputReader::EnableButtonPromptMiniGameControls() {
    EnableScreen(_buttonPromptMiniGame, &InputReader::ConnectButtonPromptMiniGame);
}
void InputReader::DisableButtonPromptMiniGameControls() { DisableScreen(_buttonPromptMiniGame); }
void InputReader::EnableHotseatControls() { EnableScreen(_hotseat, &InputReader::ConnectHotseat); }
void InputReader::DisableHotseatControls() { DisableScreen(_hotseat); }
void InputReader::EnableSalonControls() { EnableScreen(_salon, &InputReader::ConnectSalon); }
void InputReader::DisableSalonControls() { DisableScreen(_salon); }
void InputReader::EnableAvatarCreationControls() { EnableScreen(_avatarCreation, &InputReader::ConnectAvatarCreation); }
void InputReader::DisableAvatarCreationControls() { DisableScreen(_avatarCreation); }
void InputReader::EnableUnlockScreenControls() { EnableScreen(_levelUp, &InputReader::ConnectLevelUp); }
void InputReader::DisableUnlockScreenControls() { DisableScreen(_levelUp); }
void InputReader::EnableGiftShopControls() { EnableScreen(_giftShop, &InputReader::ConnectGiftShop); }
void InputReader::DisableGiftShopControls() { DisableScreen(_giftShop); }
void InputReader::EnableTaxiHomeControls() { EnableScreen(_taxiHome, &InputReader::ConnectTaxiHome); }
void InputReader::DisableTaxiHomeControls() { DisableScreen(_taxiHome); }
void InputReader::EnableAchievementsControls() { EnableScreen(_achievements, &InputReader::ConnectAchievements); }
void InputReader::DisableAchievementsControls() { DisableScreen(_achievements); }
void InputReader::EnableBelvyPinsControls() { EnableScreen(_belvyPins, &InputReader::ConnectBelvyPins); }
void InputReader::DisableBelvyPinsControls() { DisableScreen(_belvyPins); }
void InputReader::EnableDailyChallengesControls() {
    EnableScreen(_dailyChallenges, &InputReader::ConnectDailyChallenges);
}
void InputReader::DisableDailyChallengesControls() { DisableScreen(_dailyChallenges); }
void InputReader::EnableMainMenuControls() { EnableScreen(_mainMenu, &InputReader::ConnectMainMenu); }
void InputReader::DisableMainMenuControls() { DisableScreen(_mainMenu); }
void InputReader::EnableOnlineControls() { EnableScreen(_online, &InputReader::ConnectOnline); }
void InputReader::DisableOnlineControls() { DisableScreen(_online); }

void InputReader::EnableLobbyControls() {
    EnableScreen(_lobby, &InputReader::ConnectLobby);
    // The paths are looked up on each opening of the lobby. The handlers connected just above read
    // these members at the time of a press, so filling them afterwards is early enough.
    _lobbyPhoneModifierPath = FindModifierPath(_controls->Lobby().Phone());
    _lobbyBellModifierPath = FindModifierPath(_controls->Lobby().Bell());
}

void InputReader::DisableLobbyControls() {
    DisableScreen(_lobby);
    _lobbyPhoneModifierPath.reset();
    _lobbyBellModifierPath.reset();
    // A modifier held while the lobby closes must not still count as held at the next opening.
    _isLobbyModifierHeld = false;
}

// Leaves the four information actions of the map running and switches the others off, or on again
// with false.
void InputReader::SetHotseatInfoModeOnly(bool infoModeOnly) {
    auto m = _controls->Hotseat();
    for (Engine::InputAction* a : {&m.Navigate(), &m.NextPage(), &m.PreviousPage(), &m.Cheat(), &m.SkipClientIntro(),
                                   &m.PinCandidate(), &m.Eject()})
        infoModeOnly ? a->Disable() : a->Enable();
}

// Only paging and the cheat are switched here; the salon's other actions keep working in
// information mode.
void InputReader::SetSalonInfoModeOnly(bool infoModeOnly) {
    auto m = _controls->Salon();
    for (Engine::InputAction* a : {&m.NextPage(), &m.PreviousPage(), &m.Cheat()})
        infoModeOnly ? a->Disable() : a->Enable();
}

// Pause and click-through suppression.

std::vector<Engine::InputAction*> InputReader::SilencedGameplayActions() {
    // Pause is left out on purpose of the claims: it keeps raising OnPause while they stand, so
    // the pad's start button can still reach the pause menu's listeners.
    auto g = _controls->Gameplay();
    return {&g.PrimaryInteractionTap(),
            &g.SecondaryInteractionTap(),
            &g.PrimaryInteractionHold(),
            &g.PointerPosition(),
            &g.Cheat(),
            &g.CheatAlt(),
            &g.NextPage(),
            &g.PreviousPage()};
}

// Switches off the maps outside the protected ones and remembers them for EndClaim. Say the salon
// map is on when the pause begins: it is noted and disabled. If suppression then starts, the map
// is already off but stands in the pause's list, so it is noted there too, and whichever claim
// ends last turns it on.
void InputReader::StartClaim(Claim claim) {
    auto& mine = claim == Claim::Pause ? _mapsEnabledBeforePause : _mapsEnabledBeforeClickthrough;
    const auto& other = claim == Claim::Pause ? _mapsEnabledBeforeClickthrough : _mapsEnabledBeforePause;
    mine.clear();
    for (auto& map : _controls->asset().ActionMaps()) {
        if (ProtectedMapNames().count(map->Name())) continue;
        // A map the other claim holds off is held by this one too, so it stays off until both end.
        bool heldByOther = std::find(other.begin(), other.end(), map.get()) != other.end();
        if (map->Enabled() || heldByOther) {
            mine.push_back(map.get());
            map->Disable();
        }
    }
    // Both claims silence the same actions, so EndClaim may turn them on again only when no claim
    // is left.
    for (Engine::InputAction* action : SilencedGameplayActions()) action->Disable();
}

// Gives back the maps this claim switched off, except those the other claim still holds. It looks
// only at the other claim's state, so the caller's own flag or set plays no part here.
void InputReader::EndClaim(Claim claim) {
    auto& mine = claim == Claim::Pause ? _mapsEnabledBeforePause : _mapsEnabledBeforeClickthrough;
    const auto& other = claim == Claim::Pause ? _mapsEnabledBeforeClickthrough : _mapsEnabledBeforePause;
    bool otherActive = claim == Claim::Pause ? !_clickthroughSuppressors.empty() : _pauseClaim;
    for (Engine::InputActionMap* map : mine) {
        bool heldByOther = otherActive && std::find(other.begin(), other.end(), map) != other.end();
        if (!heldByOther) map->Enable();
    }
    // An ended claim must leave an empty list, because StartClaim takes every map in the other
    // list as still held.
    mine.clear();
    if (!otherActive)
        for (Engine::InputAction* action : SilencedGameplayActions()) action->Enable();
}

void InputReader::SetPauseMenuActive(bool active) {
    InputRoot* root = InputRoot::Current();
    // With a root, the menu's reported state decides, so the call has to come before the root
    // reports the change; afterwards it returns at the next line. Without a root, the reader's own
    // claim stands in for it.
    bool open = root ? root->IsPauseMenuOpen() : _pauseClaim;
    if (active == open) return;
    if (active == _pauseClaim) return; // this claim already stands as asked
    _pauseClaim = active;
    if (active)
        StartClaim(Claim::Pause);
    else
        EndClaim(Claim::Pause);
}

// The source is a key that is never dereferenced. Pushing the same one twice counts once, and only
// the first source in the set starts the claim. If A and B push and B pops, suppression stays
// until A pops too.
void InputReader::PushClickthroughInputSuppression(const void* source) {
    if (!_clickthroughSuppressors.insert(source).second || _clickthroughSuppressors.size() != 1) return;
    StartClaim(Claim::Clickthrough);
    // Set before the broadcast, so listeners that refresh their prompts during it already find
    // them suppressed.
    PromptSuppression::SuppressAllPrompts = true;
    if (InputManager* manager = InputRoot::CurrentInputManager()) manager->BroadcastInputTypeRefresh();
}

void InputReader::PopClickthroughInputSuppression(const void* source) {
    // An unknown source or a second pop changes nothing. Past this line the set is empty, which
    // means the last holder has let go.
    if (_clickthroughSuppressors.erase(source) == 0 || !_clickthroughSuppressors.empty()) return;
    EndClaim(Claim::Clickthrough);
    PromptSuppression::SuppressAllPrompts = false;
    if (InputManager* manager = InputRoot::CurrentInputManager()) manager->BroadcastInputTypeRefresh();
}

} // namespace QOVA

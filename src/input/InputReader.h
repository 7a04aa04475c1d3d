#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/InputSettings.h"
#include "input/CancelRouter.h"
#include "input/Controls.h"
#include "platform/Math.h"

namespace Engine::UI {
enum class MoveDirection;
} // namespace Engine::UI

namespace QOVA {

// The one place the game listens to the input-action system: it owns the game's action set and
// turns actions into plain game events. "Gameplay" and "UI" stay on while the reader is enabled;
// every other map belongs to a screen, which switches it on and off with its Enable/Disable pair.
// The pause menu and the hostess's click-through messages each silence every other map and the
// Gameplay actions but "Pause"; a map or action comes back only when neither holds it.
class InputReader : public Engine::Component {
public:
    using Vector2 = Platform::Vector2;
    using Context = Engine::InputActionCallbackContext;

    InputReader();
    ~InputReader() override;

    static InputReader* Instance() { return _instance; }

    float MoveRepeatRate() const { return _directionalMoveRepeatCooldown; }
    void SetMoveRepeatRate(float seconds) { _directionalMoveRepeatCooldown = seconds; }
    float StickSpeed() const { return _stickSpeed; }
    Vector2 CurrentPointerPosition() const { return _currentPointerPosition; }
    bool IsClickthroughInputSuppressionActive() const { return !_clickthroughSuppressors.empty(); }
    bool IsLobbyModifierHeld() const { return _isLobbyModifierHeld; }
    Controls& GetControls() { return *_controls; }
    // Who answers a Cancel: screens, panels and back buttons register here (see CancelRouter).
    CancelRouter& Cancels() { return _cancels; }
    // One Cancel, one level back: nothing while input is frozen or a click-through message holds
    // it; else the innermost taker; with none, Escape (`fromEscape`) raises OnPause.
    void RouteCancel(bool fromEscape);

    void PushClickthroughInputSuppression(const void* source);
    void PopClickthroughInputSuppression(const void* source);
    void SetPauseMenuActive(bool active);

    void EnableButtonPromptMiniGameControls();
    void DisableButtonPromptMiniGameControls();
    void EnableHotseatControls();
    void DisableHotseatControls();
    void EnableSalonControls();
    void DisableSalonControls();
    void EnableAvatarCreationControls();
    void DisableAvatarCreationControls();
    void EnableUnlockScreenControls();
    void DisableUnlockScreenControls();
    void EnableGiftShopControls();
    void DisableGiftShopControls();
    void EnableLobbyControls();
    void DisableLobbyControls();
    void EnableTaxiHomeControls();
    void DisableTaxiHomeControls();
    void EnableAchievementsControls();
    void DisableAchievementsControls();
    void EnableBelvyPinsControls();
    void DisableBelvyPinsControls();
    void EnableDailyChallengesControls();
    void DisableDailyChallengesControls();
    void EnableMainMenuControls();
    void DisableMainMenuControls();
    void EnableOnlineControls();
    void DisableOnlineControls();
    void SetHotseatInfoModeOnly(bool infoModeOnly);
    void SetSalonInfoModeOnly(bool infoModeOnly);

    // Gameplay.
    Engine::Event<Vector2> OnPrimaryTap;
    Engine::Event<Vector2> OnSecondaryTap;
    Engine::Event<> OnPrimaryHoldStarted;
    Engine::Event<> OnPrimaryHoldEnded;
    Engine::Event<> OnPrimaryHold;
    Engine::Event<Vector2, bool> OnPointerMoved;
    Engine::Event<Vector2, Vector2, bool> OnPointerPosition;
    Engine::Event<> OnCheat;
    Engine::Event<> OnCheatAlt;
    Engine::Event<> OnPause;
    Engine::Event<> OnGameplayNextPage;
    Engine::Event<> OnGameplayPreviousPage;
    // UI.
    Engine::Event<Vector2> OnUINavigate;
    Engine::Event<> OnUISubmit;
    Engine::Event<> OnUICancel;
    Engine::Event<> OnUIExtraAction;
    // ButtonPromptMiniGame.
    Engine::Event<Engine::InputControl*> OnFaceButtonPressed;
    Engine::Event<Vector2> OnNavigate;
    Engine::Event<> OnConfirmCherub;
    // Hotseat (the page events are shared with the salon).
    Engine::Event<int> OnSwapBlackBookTab;
    Engine::Event<int> OnSwapCharacter;
    Engine::Event<> OnNextPage;
    Engine::Event<> OnPreviousPage;
    Engine::Event<> OnHotseatCheat;
    Engine::Event<> OnClientIntroSkip;
    Engine::Event<> OnHotseatPin;
    Engine::Event<> OnHotseatEject;
    Engine::Event<> OnHotseatInformation;
    Engine::Event<> OnHotseatCancelInformation;
    Engine::Event<> OnHotseatInfoNext;
    Engine::Event<> OnHotseatInfoPrevious;
    // Salon.
    Engine::Event<> OnSalonCheat;
    Engine::Event<> OnSalonInformation;
    Engine::Event<> OnSalonExitInformation;
    Engine::Event<> OnSalonInfoNext;
    Engine::Event<> OnSalonInfoPrevious;
    Engine::Event<> OnSalonAddTime;
    Engine::Event<> OnSalonChangeStyle;
    Engine::Event<> OnSalonRefresh;
    Engine::Event<> OnSalonAdvice;
    // AvatarCreation.
    Engine::Event<> OnNextCategory;
    Engine::Event<> OnPreviousCategory;
    Engine::Event<> OnRemoveCategory;
    Engine::Event<> OnSearchBarRemoveFilter;
    Engine::Event<> OnSearchBarOpenFilters;
    Engine::Event<> OnToggleIncompatible;
    Engine::Event<> OnRandomize;
    // LevelUp, GiftShop.
    Engine::Event<> OnUnlockScreenContinue;
    Engine::Event<> OnSkipGift;
    Engine::Event<> OnChangeSort;
    // Lobby.
    Engine::Event<> OnLobbyMegaphone;
    Engine::Event<> OnLobbyPanic;
    Engine::Event<> OnLobbyPhone;
    Engine::Event<> OnLobbyPhoneFriend;
    Engine::Event<> OnLobbyBell;
    Engine::Event<> OnLobbyToggleMap;
    Engine::Event<bool> OnLobbyModifierChanged;
    // TaxiHome, Achievements, BelvyPins, DailyChallenges.
    Engine::Event<> OnTaxiHomeTriggerRegina;
    Engine::Event<> OnAchievementsSocials;
    Engine::Event<> OnBelvyPinsNextSet;
    Engine::Event<> OnBelvyPinsPreviousSet;
    Engine::Event<> OnCollectChallenge;
    // MainMenu.
    Engine::Event<Vector2> OnMainMenuNavigate;
    Engine::Event<> OnMainMenuInteract;
    Engine::Event<> OnMainMenuCancel;
    // Online.
    Engine::Event<> OnOnlineNextCategory;
    Engine::Event<> OnOnlinePreviousCategory;
    Engine::Event<> OnOnlineTriggerFriends;
    Engine::Event<> OnOnlineTriggerSignOut;
    Engine::Event<> OnOnlineAddFriend;
    Engine::Event<> OnOnlineSendFriendRequest;
    Engine::Event<> OnOnlineTriggerSignIn;
    Engine::Event<> OnOnlineTriggerForgottenPassword;

    // Maps the pause and click-through suppression never switch off.
    static const std::set<std::string>& ProtectedMapNames();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A pad's stick or d-pad moves the interface focus once per new direction.
    void MovePadFocus(Vector2 value);

private:
    const Engine::InputSettings* _inputSettings = &Engine::InputSettings::Current();
    float _directionalMoveRepeatCooldown = 0.25f;
    float _stickSpeed = 600.0f; // pixels per second at full deflection, 200..1000
    using Connections = std::vector<Engine::Subscription>;
    struct ScreenMap {
        Engine::InputActionMap* map = nullptr;
        Connections connections;
    };
    enum class Claim { Pause, Clickthrough };

    void ConnectGameplayAndUI();
    void EnableScreen(ScreenMap& screen, void (InputReader::*connect)(Connections&));
    void DisableScreen(ScreenMap& screen);
    void ConnectButtonPromptMiniGame(Connections& c);
    void ConnectHotseat(Connections& c);
    void ConnectSalon(Connections& c);
    void ConnectAvatarCreation(Connections& c);
    void ConnectLevelUp(Connections& c);
    void ConnectGiftShop(Connections& c);
    void ConnectLobby(Connections& c);
    void ConnectTaxiHome(Connections& c);
    void ConnectAchievements(Connections& c);
    void ConnectBelvyPins(Connections& c);
    void ConnectDailyChallenges(Connections& c);
    void ConnectMainMenu(Connections& c);
    void ConnectOnline(Connections& c);

    void StartClaim(Claim claim);
    void EndClaim(Claim claim);
    std::vector<Engine::InputAction*> SilencedGameplayActions();

    Vector2 TapPosition() const;
    void OnPrimaryTapPerformed();
    void OnSecondaryTapPerformed();
    void OnHotseatNavigate(Vector2 value);
    bool IsModifierPressed(const std::optional<std::string>& name) const;
    static std::optional<std::string> FindModifierPath(Engine::InputAction& action);

    static inline InputReader* _instance = nullptr;
    bool _isDragging = false;
    std::unique_ptr<Controls> _controls;
    Vector2 _prevPointerPosition;
    Vector2 _currentPointerPosition;
    Vector2 _lastGamepadStickValue;
    // The pad direction that last moved the interface focus.
    Engine::UI::MoveDirection _padFocusDirection{};
    std::vector<Engine::InputActionMap*> _mapsEnabledBeforePause;
    std::vector<Engine::InputActionMap*> _mapsEnabledBeforeClickthrough;
    bool _pauseClaim = false;
    std::set<const void*> _clickthroughSuppressors;
    std::optional<std::string> _lobbyPhoneModifierPath;
    std::optional<std::string> _lobbyBellModifierPath;
    bool _isLobbyModifierHeld = false;
    int _consecutiveDirectionalMoveCount = 0;
    double _lastDirectionalMoveTime = 0;
    Vector2 _lastMoveDirection;

    Connections _gameplayAndUI;
    CancelRouter _cancels;
    ScreenMap _buttonPromptMiniGame, _hotseat, _salon, _avatarCreation, _levelUp, _giftShop, _lobby, _taxiHome,
        _achievements, _belvyPins, _dailyChallenges, _mainMenu, _online;
};

} // namespace QOVA

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace QOVA {

// Creation fails with this when the definition lacks a map or action the wrapper names.
class InputActionNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's action set, built from the compiled-in "Controls" definition, with typed access to
// every map and action. Every map starts off.
class Controls {
public:
    using CallbackContext = Engine::InputActionCallbackContext;
    static const char* const DefinitionJson;

    Controls();
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    Engine::InputActionAsset& asset() const { return *_asset; }

    // The action collection, forwarded to the action set.
    std::vector<Engine::InputBinding> bindings() const;
    Engine::InputAction* FindAction(const std::string& nameOrPath) const { return _asset->FindAction(nameOrPath); }
    const Engine::InputBinding* FindBinding(const std::string& path, Engine::InputAction** action = nullptr) const {
        return _asset->FindBinding(path, action);
    }
    const std::optional<std::string>& bindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    const std::optional<std::vector<Engine::InputDevice*>>& devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<Engine::InputControlScheme>& controlSchemes() const { return _asset->ControlSchemes(); }
    bool Contains(const Engine::InputAction* action) const { return _asset->Contains(action); }
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    std::vector<Engine::InputAction*> Actions() const { return _asset->AllActions(); }
    // Destroys the action set; the wrapper is unusable afterwards.
    void Dispose();

    const Engine::InputControlScheme& GamepadScheme();
    const Engine::InputControlScheme& MouseKeyboardScheme();
    const Engine::InputControlScheme& TouchscreenScheme();

    struct IGameplayActions {
        virtual ~IGameplayActions() = default;
        virtual void OnPrimaryInteractionTap(const CallbackContext& context) = 0;
        virtual void OnSecondaryInteractionTap(const CallbackContext& context) = 0;
        virtual void OnPrimaryInteractionHold(const CallbackContext& context) = 0;
        virtual void OnPointerPosition(const CallbackContext& context) = 0;
        virtual void OnCheat(const CallbackContext& context) = 0;
        virtual void OnCheatAlt(const CallbackContext& context) = 0;
        virtual void OnPause(const CallbackContext& context) = 0;
        virtual void OnNextPage(const CallbackContext& context) = 0;
        virtual void OnPreviousPage(const CallbackContext& context) = 0;
    };
    class GameplayActions {
    public:
        explicit GameplayActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& PrimaryInteractionTap() const { return *_wrapper->_actions[0][0]; }
        Engine::InputAction& SecondaryInteractionTap() const { return *_wrapper->_actions[0][1]; }
        Engine::InputAction& PrimaryInteractionHold() const { return *_wrapper->_actions[0][2]; }
        Engine::InputAction& PointerPosition() const { return *_wrapper->_actions[0][3]; }
        Engine::InputAction& Cheat() const { return *_wrapper->_actions[0][4]; }
        Engine::InputAction& CheatAlt() const { return *_wrapper->_actions[0][5]; }
        Engine::InputAction& Pause() const { return *_wrapper->_actions[0][6]; }
        Engine::InputAction& NextPage() const { return *_wrapper->_actions[0][7]; }
        Engine::InputAction& PreviousPage() const { return *_wrapper->_actions[0][8]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[0]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IGameplayActions* instance) const;
        void RemoveCallbacks(IGameplayActions* instance) const { _wrapper->RemoveCallbacks(0, instance); }
        void SetCallbacks(IGameplayActions* instance) const;

    private:
        Controls* _wrapper;
    };
    GameplayActions Gameplay() { return GameplayActions(this); }

    struct IButtonPromptMiniGameActions {
        virtual ~IButtonPromptMiniGameActions() = default;
        virtual void OnButtonPress(const CallbackContext& context) = 0;
        virtual void OnNavigate(const CallbackContext& context) = 0;
        virtual void OnConfirmCherub(const CallbackContext& context) = 0;
    };
    class ButtonPromptMiniGameActions {
    public:
        explicit ButtonPromptMiniGameActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& ButtonPress() const { return *_wrapper->_actions[1][0]; }
        Engine::InputAction& Navigate() const { return *_wrapper->_actions[1][1]; }
        Engine::InputAction& ConfirmCherub() const { return *_wrapper->_actions[1][2]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[1]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IButtonPromptMiniGameActions* instance) const;
        void RemoveCallbacks(IButtonPromptMiniGameActions* instance) const { _wrapper->RemoveCallbacks(1, instance); }
        void SetCallbacks(IButtonPromptMiniGameActions* instance) const;

    private:
        Controls* _wrapper;
    };
    ButtonPromptMiniGameActions ButtonPromptMiniGame() { return ButtonPromptMiniGameActions(this); }

    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnRightClick(const CallbackContext& context) = 0;
        virtual void OnMiddleClick(const CallbackContext& context) = 0;
        virtual void OnScrollWheel(const CallbackContext& context) = 0;
        virtual void OnClick(const CallbackContext& context) = 0;
        virtual void OnPoint(const CallbackContext& context) = 0;
        virtual void OnCancel(const CallbackContext& context) = 0;
        virtual void OnSubmit(const CallbackContext& context) = 0;
        virtual void OnExtraAction(const CallbackContext& context) = 0;
        virtual void OnNavigate(const CallbackContext& context) = 0;
    };
    class UIActions {
    public:
        explicit UIActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& RightClick() const { return *_wrapper->_actions[2][0]; }
        Engine::InputAction& MiddleClick() const { return *_wrapper->_actions[2][1]; }
        Engine::InputAction& ScrollWheel() const { return *_wrapper->_actions[2][2]; }
        Engine::InputAction& Click() const { return *_wrapper->_actions[2][3]; }
        Engine::InputAction& Point() const { return *_wrapper->_actions[2][4]; }
        Engine::InputAction& Cancel() const { return *_wrapper->_actions[2][5]; }
        Engine::InputAction& Submit() const { return *_wrapper->_actions[2][6]; }
        Engine::InputAction& ExtraAction() const { return *_wrapper->_actions[2][7]; }
        Engine::InputAction& Navigate() const { return *_wrapper->_actions[2][8]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[2]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IUIActions* instance) const;
        void RemoveCallbacks(IUIActions* instance) const { _wrapper->RemoveCallbacks(2, instance); }
        void SetCallbacks(IUIActions* instance) const;

    private:
        Controls* _wrapper;
    };
    UIActions UI() { return UIActions(this); }

    struct IAchievementsActions {
        virtual ~IAchievementsActions() = default;
        virtual void OnSocials(const CallbackContext& context) = 0;
    };
    class AchievementsActions {
    public:
        explicit AchievementsActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& Socials() const { return *_wrapper->_actions[3][0]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[3]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IAchievementsActions* instance) const;
        void RemoveCallbacks(IAchievementsActions* instance) const { _wrapper->RemoveCallbacks(3, instance); }
        void SetCallbacks(IAchievementsActions* instance) const;

    private:
        Controls* _wrapper;
    };
    AchievementsActions Achievements() { return AchievementsActions(this); }

    struct ILobbyActions {
        virtual ~ILobbyActions() = default;
        virtual void OnMegaphone(const CallbackContext& context) = 0;
        virtual void OnPanic(const CallbackContext& context) = 0;
        virtual void OnPhone(const CallbackContext& context) = 0;
        virtual void OnBell(const CallbackContext& context) = 0;
        virtual void OnLobbyModifier(const CallbackContext& context) = 0;
        virtual void OnToggleMap(const CallbackContext& context) = 0;
        virtual void OnPhoneFriend(const CallbackContext& context) = 0;
    };
    class LobbyActions {
    public:
        explicit LobbyActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& Megaphone() const { return *_wrapper->_actions[4][0]; }
        Engine::InputAction& Panic() const { return *_wrapper->_actions[4][1]; }
        Engine::InputAction& Phone() const { return *_wrapper->_actions[4][2]; }
        Engine::InputAction& Bell() const { return *_wrapper->_actions[4][3]; }
        Engine::InputAction& LobbyModifier() const { return *_wrapper->_actions[4][4]; }
        Engine::InputAction& ToggleMap() const { return *_wrapper->_actions[4][5]; }
        Engine::InputAction& PhoneFriend() const { return *_wrapper->_actions[4][6]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[4]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(ILobbyActions* instance) const;
        void RemoveCallbacks(ILobbyActions* instance) const { _wrapper->RemoveCallbacks(4, instance); }
        void SetCallbacks(ILobbyActions* instance) const;

    private:
        Controls* _wrapper;
    };
    LobbyActions Lobby() { return LobbyActions(this); }

    struct IHotseatActions {
        virtual ~IHotseatActions() = default;
        virtual void OnNextPage(const CallbackContext& context) = 0;
        virtual void OnPreviousPage(const CallbackContext& context) = 0;
        virtual void OnCheat(const CallbackContext& context) = 0;
        virtual void OnNavigate(const CallbackContext& context) = 0;
        virtual void OnSkipClientIntro(const CallbackContext& context) = 0;
        virtual void OnPinCandidate(const CallbackContext& context) = 0;
        virtual void OnEject(const CallbackContext& context) = 0;
        virtual void OnToggleInformation(const CallbackContext& context) = 0;
        virtual void OnExitInformation(const CallbackContext& context) = 0;
        virtual void OnInfoNext(const CallbackContext& context) = 0;
        virtual void OnInfoPrevious(const CallbackContext& context) = 0;
    };
    class HotseatActions {
    public:
        explicit HotseatActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& NextPage() const { return *_wrapper->_actions[5][0]; }
        Engine::InputAction& PreviousPage() const { return *_wrapper->_actions[5][1]; }
        Engine::InputAction& Cheat() const { return *_wrapper->_actions[5][2]; }
        Engine::InputAction& Navigate() const { return *_wrapper->_actions[5][3]; }
        Engine::InputAction& SkipClientIntro() const { return *_wrapper->_actions[5][4]; }
        Engine::InputAction& PinCandidate() const { return *_wrapper->_actions[5][5]; }
        Engine::InputAction& Eject() const { return *_wrapper->_actions[5][6]; }
        Engine::InputAction& ToggleInformation() const { return *_wrapper->_actions[5][7]; }
        Engine::InputAction& ExitInformation() const { return *_wrapper->_actions[5][8]; }
        Engine::InputAction& InfoNext() const { return *_wrapper->_actions[5][9]; }
        Engine::InputAction& InfoPrevious() const { return *_wrapper->_actions[5][10]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[5]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IHotseatActions* instance) const;
        void RemoveCallbacks(IHotseatActions* instance) const { _wrapper->RemoveCallbacks(5, instance); }
        void SetCallbacks(IHotseatActions* instance) const;

    private:
        Controls* _wrapper;
    };
    HotseatActions Hotseat() { return HotseatActions(this); }

    struct ISalonActions {
        virtual ~ISalonActions() = default;
        virtual void OnPreviousPage(const CallbackContext& context) = 0;
        virtual void OnNextPage(const CallbackContext& context) = 0;
        virtual void OnCheat(const CallbackContext& context) = 0;
        virtual void OnToggleInformation(const CallbackContext& context) = 0;
        virtual void OnExitInformation(const CallbackContext& context) = 0;
        virtual void OnInfoPrevious(const CallbackContext& context) = 0;
        virtual void OnInfoNext(const CallbackContext& context) = 0;
        virtual void OnAdvice(const CallbackContext& context) = 0;
        virtual void OnChangeStyle(const CallbackContext& context) = 0;
        virtual void OnAddTime(const CallbackContext& context) = 0;
        virtual void OnRefresh(const CallbackContext& context) = 0;
    };
    class SalonActions {
    public:
        explicit SalonActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& PreviousPage() const { return *_wrapper->_actions[6][0]; }
        Engine::InputAction& NextPage() const { return *_wrapper->_actions[6][1]; }
        Engine::InputAction& Cheat() const { return *_wrapper->_actions[6][2]; }
        Engine::InputAction& ToggleInformation() const { return *_wrapper->_actions[6][3]; }
        Engine::InputAction& ExitInformation() const { return *_wrapper->_actions[6][4]; }
        Engine::InputAction& InfoPrevious() const { return *_wrapper->_actions[6][5]; }
        Engine::InputAction& InfoNext() const { return *_wrapper->_actions[6][6]; }
        Engine::InputAction& Advice() const { return *_wrapper->_actions[6][7]; }
        Engine::InputAction& ChangeStyle() const { return *_wrapper->_actions[6][8]; }
        Engine::InputAction& AddTime() const { return *_wrapper->_actions[6][9]; }
        Engine::InputAction& Refresh() const { return *_wrapper->_actions[6][10]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[6]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(ISalonActions* instance) const;
        void RemoveCallbacks(ISalonActions* instance) const { _wrapper->RemoveCallbacks(6, instance); }
        void SetCallbacks(ISalonActions* instance) const;

    private:
        Controls* _wrapper;
    };
    SalonActions Salon() { return SalonActions(this); }

    struct IAvatarCreationActions {
        virtual ~IAvatarCreationActions() = default;
        virtual void OnNextCategory(const CallbackContext& context) = 0;
        virtual void OnPreviousCategory(const CallbackContext& context) = 0;
        virtual void OnRemoveCategory(const CallbackContext& context) = 0;
        virtual void OnSearchBarRemoveFilter(const CallbackContext& context) = 0;
        virtual void OnSearchBarOpenFilters(const CallbackContext& context) = 0;
        virtual void OnToggleIncompatible(const CallbackContext& context) = 0;
        virtual void OnRandomize(const CallbackContext& context) = 0;
    };
    class AvatarCreationActions {
    public:
        explicit AvatarCreationActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& NextCategory() const { return *_wrapper->_actions[7][0]; }
        Engine::InputAction& PreviousCategory() const { return *_wrapper->_actions[7][1]; }
        Engine::InputAction& RemoveCategory() const { return *_wrapper->_actions[7][2]; }
        Engine::InputAction& SearchBarRemoveFilter() const { return *_wrapper->_actions[7][3]; }
        Engine::InputAction& SearchBarOpenFilters() const { return *_wrapper->_actions[7][4]; }
        Engine::InputAction& ToggleIncompatible() const { return *_wrapper->_actions[7][5]; }
        Engine::InputAction& Randomize() const { return *_wrapper->_actions[7][6]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[7]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IAvatarCreationActions* instance) const;
        void RemoveCallbacks(IAvatarCreationActions* instance) const { _wrapper->RemoveCallbacks(7, instance); }
        void SetCallbacks(IAvatarCreationActions* instance) const;

    private:
        Controls* _wrapper;
    };
    AvatarCreationActions AvatarCreation() { return AvatarCreationActions(this); }

    struct ILevelUpActions {
        virtual ~ILevelUpActions() = default;
        virtual void OnContinue(const CallbackContext& context) = 0;
    };
    class LevelUpActions {
    public:
        explicit LevelUpActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& Continue() const { return *_wrapper->_actions[8][0]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[8]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(ILevelUpActions* instance) const;
        void RemoveCallbacks(ILevelUpActions* instance) const { _wrapper->RemoveCallbacks(8, instance); }
        void SetCallbacks(ILevelUpActions* instance) const;

    private:
        Controls* _wrapper;
    };
    LevelUpActions LevelUp() { return LevelUpActions(this); }

    struct IGiftShopActions {
        virtual ~IGiftShopActions() = default;
        virtual void OnSkipGiftAndGoToDate(const CallbackContext& context) = 0;
        virtual void OnChangeSorting(const CallbackContext& context) = 0;
    };
    class GiftShopActions {
    public:
        explicit GiftShopActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& SkipGiftAndGoToDate() const { return *_wrapper->_actions[9][0]; }
        Engine::InputAction& ChangeSorting() const { return *_wrapper->_actions[9][1]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[9]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IGiftShopActions* instance) const;
        void RemoveCallbacks(IGiftShopActions* instance) const { _wrapper->RemoveCallbacks(9, instance); }
        void SetCallbacks(IGiftShopActions* instance) const;

    private:
        Controls* _wrapper;
    };
    GiftShopActions GiftShop() { return GiftShopActions(this); }

    struct ITaxiHomeActions {
        virtual ~ITaxiHomeActions() = default;
        virtual void OnTriggerRegina(const CallbackContext& context) = 0;
    };
    class TaxiHomeActions {
    public:
        explicit TaxiHomeActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& TriggerRegina() const { return *_wrapper->_actions[10][0]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[10]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(ITaxiHomeActions* instance) const;
        void RemoveCallbacks(ITaxiHomeActions* instance) const { _wrapper->RemoveCallbacks(10, instance); }
        void SetCallbacks(ITaxiHomeActions* instance) const;

    private:
        Controls* _wrapper;
    };
    TaxiHomeActions TaxiHome() { return TaxiHomeActions(this); }

    struct IBelvyPinsActions {
        virtual ~IBelvyPinsActions() = default;
        virtual void OnNextSet(const CallbackContext& context) = 0;
        virtual void OnPreviousSet(const CallbackContext& context) = 0;
    };
    class BelvyPinsActions {
    public:
        explicit BelvyPinsActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& NextSet() const { return *_wrapper->_actions[11][0]; }
        Engine::InputAction& PreviousSet() const { return *_wrapper->_actions[11][1]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[11]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IBelvyPinsActions* instance) const;
        void RemoveCallbacks(IBelvyPinsActions* instance) const { _wrapper->RemoveCallbacks(11, instance); }
        void SetCallbacks(IBelvyPinsActions* instance) const;

    private:
        Controls* _wrapper;
    };
    BelvyPinsActions BelvyPins() { return BelvyPinsActions(this); }

    struct IDailyChallengesActions {
        virtual ~IDailyChallengesActions() = default;
        virtual void OnCollectChallenge(const CallbackContext& context) = 0;
    };
    class DailyChallengesActions {
    public:
        explicit DailyChallengesActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& CollectChallenge() const { return *_wrapper->_actions[12][0]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[12]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IDailyChallengesActions* instance) const;
        void RemoveCallbacks(IDailyChallengesActions* instance) const { _wrapper->RemoveCallbacks(12, instance); }
        void SetCallbacks(IDailyChallengesActions* instance) const;

    private:
        Controls* _wrapper;
    };
    DailyChallengesActions DailyChallenges() { return DailyChallengesActions(this); }

    struct IMainMenuActions {
        virtual ~IMainMenuActions() = default;
        virtual void OnNavigate(const CallbackContext& context) = 0;
        virtual void OnInteract(const CallbackContext& context) = 0;
        virtual void OnCancel(const CallbackContext& context) = 0;
    };
    class MainMenuActions {
    public:
        explicit MainMenuActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& Navigate() const { return *_wrapper->_actions[13][0]; }
        Engine::InputAction& Interact() const { return *_wrapper->_actions[13][1]; }
        Engine::InputAction& Cancel() const { return *_wrapper->_actions[13][2]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[13]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IMainMenuActions* instance) const;
        void RemoveCallbacks(IMainMenuActions* instance) const { _wrapper->RemoveCallbacks(13, instance); }
        void SetCallbacks(IMainMenuActions* instance) const;

    private:
        Controls* _wrapper;
    };
    MainMenuActions MainMenu() { return MainMenuActions(this); }

    struct IOnlineActions {
        virtual ~IOnlineActions() = default;
        virtual void OnTriggerFriends(const CallbackContext& context) = 0;
        virtual void OnTriggerSignOut(const CallbackContext& context) = 0;
        virtual void OnNextCategory(const CallbackContext& context) = 0;
        virtual void OnPreviousCategory(const CallbackContext& context) = 0;
        virtual void OnAddFriend(const CallbackContext& context) = 0;
        virtual void OnSendFriendRequest(const CallbackContext& context) = 0;
        virtual void OnTriggerOnlineSignIn(const CallbackContext& context) = 0;
        virtual void OnTriggerOnlineForgottenPassword(const CallbackContext& context) = 0;
    };
    class OnlineActions {
    public:
        explicit OnlineActions(Controls* wrapper) : _wrapper(wrapper) {}
        Engine::InputAction& TriggerFriends() const { return *_wrapper->_actions[14][0]; }
        Engine::InputAction& TriggerSignOut() const { return *_wrapper->_actions[14][1]; }
        Engine::InputAction& NextCategory() const { return *_wrapper->_actions[14][2]; }
        Engine::InputAction& PreviousCategory() const { return *_wrapper->_actions[14][3]; }
        Engine::InputAction& AddFriend() const { return *_wrapper->_actions[14][4]; }
        Engine::InputAction& SendFriendRequest() const { return *_wrapper->_actions[14][5]; }
        Engine::InputAction& TriggerOnlineSignIn() const { return *_wrapper->_actions[14][6]; }
        Engine::InputAction& TriggerOnlineForgottenPassword() const { return *_wrapper->_actions[14][7]; }
        Engine::InputActionMap& Get() const { return *_wrapper->_maps[14]; }
        operator Engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }
        void AddCallbacks(IOnlineActions* instance) const;
        void RemoveCallbacks(IOnlineActions* instance) const { _wrapper->RemoveCallbacks(14, instance); }
        void SetCallbacks(IOnlineActions* instance) const;

    private:
        Controls* _wrapper;
    };
    OnlineActions Online() { return OnlineActions(this); }

private:
    struct CallbackSet {
        const void* instance;
        std::vector<Engine::Subscription> subscriptions;
    };
    using Handler = std::function<void(const CallbackContext&)>;
    void AddCallbacks(int map, const void* instance, std::vector<Handler> handlers);
    void RemoveCallbacks(int map, const void* instance);
    void ClearCallbacks(int map);
    const Engine::InputControlScheme& Scheme(int& cache, const char* name);

    std::unique_ptr<Engine::InputActionAsset> _asset;
    std::vector<Engine::InputActionMap*> _maps;
    std::vector<std::vector<Engine::InputAction*>> _actions;
    std::vector<std::vector<CallbackSet>> _callbacks;
    int _gamepadSchemeIndex = -1;
    int _mouseKeyboardSchemeIndex = -1;
    int _touchscreenSchemeIndex = -1;
};

} // namespace QOVA

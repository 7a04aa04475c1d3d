#include "input/Controls.h"

#include <algorithm>

namespace QOVA {

namespace {
// Every map and action the wrapper names, in definition order.
struct MapNames {
    const char* map;
    std::vector<const char*> actions;
};
const std::vector<MapNames>& Names() {
    static const std::vector<MapNames> names = {
        {"Gameplay", {"PrimaryInteractionTap", "SecondaryInteractionTap", "PrimaryInteractionHold", "PointerPosition", "Cheat", "CheatAlt", "Pause", "NextPage", "PreviousPage"}},
        {"ButtonPromptMiniGame", {"ButtonPress", "Navigate", "ConfirmCherub"}},
        {"UI", {"RightClick", "MiddleClick", "ScrollWheel", "Click", "Point", "Cancel", "Submit", "ExtraAction", "Navigate"}},
        {"Achievements", {"Socials"}},
        {"Lobby", {"Megaphone", "Panic", "Phone", "Bell", "LobbyModifier", "ToggleMap", "PhoneFriend"}},
        {"Hotseat", {"NextPage", "PreviousPage", "Cheat", "Navigate", "SkipClientIntro", "PinCandidate", "Eject", "ToggleInformation", "ExitInformation", "InfoNext", "InfoPrevious"}},
        {"Salon", {"PreviousPage", "NextPage", "Cheat", "ToggleInformation", "ExitInformation", "InfoPrevious", "InfoNext", "Advice", "ChangeStyle", "AddTime", "Refresh"}},
        {"AvatarCreation", {"NextCategory", "PreviousCategory", "RemoveCategory", "SearchBarRemoveFilter", "SearchBarOpenFilters", "ToggleIncompatible", "Randomize"}},
        {"LevelUp", {"Continue"}},
        {"GiftShop", {"SkipGiftAndGoToDate", "ChangeSorting"}},
        {"TaxiHome", {"TriggerRegina"}},
        {"BelvyPins", {"NextSet", "PreviousSet"}},
        {"DailyChallenges", {"CollectChallenge"}},
        {"MainMenu", {"Navigate", "Interact", "Cancel"}},
        {"Online", {"TriggerFriends", "TriggerSignOut", "NextCategory", "PreviousCategory", "AddFriend", "SendFriendRequest", "TriggerOnlineSignIn", "TriggerOnlineForgottenPassword"}},
    };
    return names;
}
} // namespace

Controls::Controls() {
    std::string error;
    _asset = Engine::InputActionAsset::FromJson(DefinitionJson, &error);
    if (!_asset) throw InputActionNotFound("Cannot read the input actions: " + error);
    for (auto& names : Names()) {
        Engine::InputActionMap* map = _asset->FindActionMap(names.map);
        if (!map) throw InputActionNotFound(std::string("Cannot find action map '") + names.map + "' in the input actions");
        std::vector<Engine::InputAction*> actions;
        for (const char* name : names.actions) {
            Engine::InputAction* action = map->FindAction(name);
            if (!action)
                throw InputActionNotFound(std::string("Cannot find action '") + names.map + "/" + name + "' in the input actions");
            actions.push_back(action);
        }
        _maps.push_back(map);
        _actions.push_back(std::move(actions));
    }
    _callbacks.resize(_maps.size());
}

Controls::~Controls() { Dispose(); }

void Controls::Dispose() {
    _callbacks.clear();
    _callbacks.resize(_maps.size());
    _asset.reset();
}

std::vector<Engine::InputBinding> Controls::bindings() const {
    std::vector<Engine::InputBinding> all;
    for (auto& map : _asset->ActionMaps()) all.insert(all.end(), map->Bindings().begin(), map->Bindings().end());
    return all;
}

const Engine::InputControlScheme& Controls::Scheme(int& cache, const char* name) {
    if (cache < 0) cache = _asset->FindControlSchemeIndex(name);
    if (cache < 0) throw InputActionNotFound(std::string("Cannot find control scheme '") + name + "'");
    return _asset->ControlSchemes()[cache];
}

const Engine::InputControlScheme& Controls::GamepadScheme() { return Scheme(_gamepadSchemeIndex, "Gamepad"); }
const Engine::InputControlScheme& Controls::MouseKeyboardScheme() {
    return Scheme(_mouseKeyboardSchemeIndex, "MouseKeyboard");
}
const Engine::InputControlScheme& Controls::TouchscreenScheme() { return Scheme(_touchscreenSchemeIndex, "Touchscreen"); }

void Controls::AddCallbacks(int map, const void* instance, std::vector<Handler> handlers) {
    auto& sets = _callbacks[map];
    if (!instance || std::any_of(sets.begin(), sets.end(), [&](auto& s) { return s.instance == instance; })) return;
    CallbackSet set{instance, {}};
    for (std::size_t i = 0; i < handlers.size() && i < _actions[map].size(); ++i) {
        Engine::InputAction* action = _actions[map][i];
        set.subscriptions.push_back(action->OnStarted.Subscribe(handlers[i]));
        set.subscriptions.push_back(action->OnPerformed.Subscribe(handlers[i]));
        set.subscriptions.push_back(action->OnCanceled.Subscribe(handlers[i]));
    }
    sets.push_back(std::move(set));
}

void Controls::RemoveCallbacks(int map, const void* instance) {
    auto& sets = _callbacks[map];
    sets.erase(std::remove_if(sets.begin(), sets.end(), [&](auto& s) { return s.instance == instance; }), sets.end());
}

void Controls::ClearCallbacks(int map) { _callbacks[map].clear(); }

void Controls::GameplayActions::AddCallbacks(IGameplayActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(0, instance, {
        [instance](const CallbackContext& c) { instance->OnPrimaryInteractionTap(c); },
        [instance](const CallbackContext& c) { instance->OnSecondaryInteractionTap(c); },
        [instance](const CallbackContext& c) { instance->OnPrimaryInteractionHold(c); },
        [instance](const CallbackContext& c) { instance->OnPointerPosition(c); },
        [instance](const CallbackContext& c) { instance->OnCheat(c); },
        [instance](const CallbackContext& c) { instance->OnCheatAlt(c); },
        [instance](const CallbackContext& c) { instance->OnPause(c); },
        [instance](const CallbackContext& c) { instance->OnNextPage(c); },
        [instance](const CallbackContext& c) { instance->OnPreviousPage(c); },
    });
}

void Controls::GameplayActions::SetCallbacks(IGameplayActions* instance) const {
    _wrapper->ClearCallbacks(0);
    AddCallbacks(instance);
}

void Controls::ButtonPromptMiniGameActions::AddCallbacks(IButtonPromptMiniGameActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(1, instance, {
        [instance](const CallbackContext& c) { instance->OnButtonPress(c); },
        [instance](const CallbackContext& c) { instance->OnNavigate(c); },
        [instance](const CallbackContext& c) { instance->OnConfirmCherub(c); },
    });
}

void Controls::ButtonPromptMiniGameActions::SetCallbacks(IButtonPromptMiniGameActions* instance) const {
    _wrapper->ClearCallbacks(1);
    AddCallbacks(instance);
}

void Controls::UIActions::AddCallbacks(IUIActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(2, instance, {
        [instance](const CallbackContext& c) { instance->OnRightClick(c); },
        [instance](const CallbackContext& c) { instance->OnMiddleClick(c); },
        [instance](const CallbackContext& c) { instance->OnScrollWheel(c); },
        [instance](const CallbackContext& c) { instance->OnClick(c); },
        [instance](const CallbackContext& c) { instance->OnPoint(c); },
        [instance](const CallbackContext& c) { instance->OnCancel(c); },
        [instance](const CallbackContext& c) { instance->OnSubmit(c); },
        [instance](const CallbackContext& c) { instance->OnExtraAction(c); },
        [instance](const CallbackContext& c) { instance->OnNavigate(c); },
    });
}

void Controls::UIActions::SetCallbacks(IUIActions* instance) const {
    _wrapper->ClearCallbacks(2);
    AddCallbacks(instance);
}

void Controls::AchievementsActions::AddCallbacks(IAchievementsActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(3, instance, {
        [instance](const CallbackContext& c) { instance->OnSocials(c); },
    });
}

void Controls::AchievementsActions::SetCallbacks(IAchievementsActions* instance) const {
    _wrapper->ClearCallbacks(3);
    AddCallbacks(instance);
}

void Controls::LobbyActions::AddCallbacks(ILobbyActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(4, instance, {
        [instance](const CallbackContext& c) { instance->OnMegaphone(c); },
        [instance](const CallbackContext& c) { instance->OnPanic(c); },
        [instance](const CallbackContext& c) { instance->OnPhone(c); },
        [instance](const CallbackContext& c) { instance->OnBell(c); },
        [instance](const CallbackContext& c) { instance->OnLobbyModifier(c); },
        [instance](const CallbackContext& c) { instance->OnToggleMap(c); },
        [instance](const CallbackContext& c) { instance->OnPhoneFriend(c); },
    });
}

void Controls::LobbyActions::SetCallbacks(ILobbyActions* instance) const {
    _wrapper->ClearCallbacks(4);
    AddCallbacks(instance);
}

void Controls::HotseatActions::AddCallbacks(IHotseatActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(5, instance, {
        [instance](const CallbackContext& c) { instance->OnNextPage(c); },
        [instance](const CallbackContext& c) { instance->OnPreviousPage(c); },
        [instance](const CallbackContext& c) { instance->OnCheat(c); },
        [instance](const CallbackContext& c) { instance->OnNavigate(c); },
        [instance](const CallbackContext& c) { instance->OnSkipClientIntro(c); },
        [instance](const CallbackContext& c) { instance->OnPinCandidate(c); },
        [instance](const CallbackContext& c) { instance->OnEject(c); },
        [instance](const CallbackContext& c) { instance->OnToggleInformation(c); },
        [instance](const CallbackContext& c) { instance->OnExitInformation(c); },
        [instance](const CallbackContext& c) { instance->OnInfoNext(c); },
        [instance](const CallbackContext& c) { instance->OnInfoPrevious(c); },
    });
}

void Controls::HotseatActions::SetCallbacks(IHotseatActions* instance) const {
    _wrapper->ClearCallbacks(5);
    AddCallbacks(instance);
}

void Controls::SalonActions::AddCallbacks(ISalonActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(6, instance, {
        [instance](const CallbackContext& c) { instance->OnPreviousPage(c); },
        [instance](const CallbackContext& c) { instance->OnNextPage(c); },
        [instance](const CallbackContext& c) { instance->OnCheat(c); },
        [instance](const CallbackContext& c) { instance->OnToggleInformation(c); },
        [instance](const CallbackContext& c) { instance->OnExitInformation(c); },
        [instance](const CallbackContext& c) { instance->OnInfoPrevious(c); },
        [instance](const CallbackContext& c) { instance->OnInfoNext(c); },
        [instance](const CallbackContext& c) { instance->OnAdvice(c); },
        [instance](const CallbackContext& c) { instance->OnChangeStyle(c); },
        [instance](const CallbackContext& c) { instance->OnAddTime(c); },
        [instance](const CallbackContext& c) { instance->OnRefresh(c); },
    });
}

void Controls::SalonActions::SetCallbacks(ISalonActions* instance) const {
    _wrapper->ClearCallbacks(6);
    AddCallbacks(instance);
}

void Controls::AvatarCreationActions::AddCallbacks(IAvatarCreationActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(7, instance, {
        [instance](const CallbackContext& c) { instance->OnNextCategory(c); },
        [instance](const CallbackContext& c) { instance->OnPreviousCategory(c); },
        [instance](const CallbackContext& c) { instance->OnRemoveCategory(c); },
        [instance](const CallbackContext& c) { instance->OnSearchBarRemoveFilter(c); },
        [instance](const CallbackContext& c) { instance->OnSearchBarOpenFilters(c); },
        [instance](const CallbackContext& c) { instance->OnToggleIncompatible(c); },
        [instance](const CallbackContext& c) { instance->OnRandomize(c); },
    });
}

void Controls::AvatarCreationActions::SetCallbacks(IAvatarCreationActions* instance) const {
    _wrapper->ClearCallbacks(7);
    AddCallbacks(instance);
}

void Controls::LevelUpActions::AddCallbacks(ILevelUpActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(8, instance, {
        [instance](const CallbackContext& c) { instance->OnContinue(c); },
    });
}

void Controls::LevelUpActions::SetCallbacks(ILevelUpActions* instance) const {
    _wrapper->ClearCallbacks(8);
    AddCallbacks(instance);
}

void Controls::GiftShopActions::AddCallbacks(IGiftShopActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(9, instance, {
        [instance](const CallbackContext& c) { instance->OnSkipGiftAndGoToDate(c); },
        [instance](const CallbackContext& c) { instance->OnChangeSorting(c); },
    });
}

void Controls::GiftShopActions::SetCallbacks(IGiftShopActions* instance) const {
    _wrapper->ClearCallbacks(9);
    AddCallbacks(instance);
}

void Controls::TaxiHomeActions::AddCallbacks(ITaxiHomeActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(10, instance, {
        [instance](const CallbackContext& c) { instance->OnTriggerRegina(c); },
    });
}

void Controls::TaxiHomeActions::SetCallbacks(ITaxiHomeActions* instance) const {
    _wrapper->ClearCallbacks(10);
    AddCallbacks(instance);
}

void Controls::BelvyPinsActions::AddCallbacks(IBelvyPinsActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(11, instance, {
        [instance](const CallbackContext& c) { instance->OnNextSet(c); },
        [instance](const CallbackContext& c) { instance->OnPreviousSet(c); },
    });
}

void Controls::BelvyPinsActions::SetCallbacks(IBelvyPinsActions* instance) const {
    _wrapper->ClearCallbacks(11);
    AddCallbacks(instance);
}

void Controls::DailyChallengesActions::AddCallbacks(IDailyChallengesActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(12, instance, {
        [instance](const CallbackContext& c) { instance->OnCollectChallenge(c); },
    });
}

void Controls::DailyChallengesActions::SetCallbacks(IDailyChallengesActions* instance) const {
    _wrapper->ClearCallbacks(12);
    AddCallbacks(instance);
}

void Controls::MainMenuActions::AddCallbacks(IMainMenuActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(13, instance, {
        [instance](const CallbackContext& c) { instance->OnNavigate(c); },
        [instance](const CallbackContext& c) { instance->OnInteract(c); },
        [instance](const CallbackContext& c) { instance->OnCancel(c); },
    });
}

void Controls::MainMenuActions::SetCallbacks(IMainMenuActions* instance) const {
    _wrapper->ClearCallbacks(13);
    AddCallbacks(instance);
}

void Controls::OnlineActions::AddCallbacks(IOnlineActions* instance) const {
    if (!instance) return;
    _wrapper->AddCallbacks(14, instance, {
        [instance](const CallbackContext& c) { instance->OnTriggerFriends(c); },
        [instance](const CallbackContext& c) { instance->OnTriggerSignOut(c); },
        [instance](const CallbackContext& c) { instance->OnNextCategory(c); },
        [instance](const CallbackContext& c) { instance->OnPreviousCategory(c); },
        [instance](const CallbackContext& c) { instance->OnAddFriend(c); },
        [instance](const CallbackContext& c) { instance->OnSendFriendRequest(c); },
        [instance](const CallbackContext& c) { instance->OnTriggerOnlineSignIn(c); },
        [instance](const CallbackContext& c) { instance->OnTriggerOnlineForgottenPassword(c); },
    });
}

void Controls::OnlineActions::SetCallbacks(IOnlineActions* instance) const {
    _wrapper->ClearCallbacks(14);
    AddCallbacks(instance);
}

} // namespace QOVA

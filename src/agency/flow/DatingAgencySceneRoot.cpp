/*
 * Drives the agency as a chain of sub-screens: lobby, hot seat, date confirmation, venue draw,
 * then salon and gift shop if they are unlocked, and finally the date. SceneLoaded finds the
 * sub-screens and picks the first one, and SceneBegin starts it. From then on the sub-screens call
 * GoToNextScreen, GoToPreviousScreen or SelectVenue, which act according to _currentSubScene and
 * hand over through SwitchOn. SelectVenue has to run before StartDate, which reads the venue it
 * stored.
 */
#include "agency/flow/DatingAgencySceneRoot.h"

#include "agency/flow/AgencyTownMap.h"
#include "agency/gift_shop/GiftShop.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "date/flow/RestaurantAsset.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "model/matchmaking/MakePerfectMatch.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/Top.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
// The type of the field selects which root is looked up. When none is found the field is left as
// it was, so users of these references check for null.
template <class T>
void Find(Top* top, Engine::ObjectRef<T>& field) {
    T* root = nullptr;
    if (top && top->TryGetSubSceneRoot(root)) field = root;
}

// The town map is found by what it offers the agency, not by its type.
SubSceneRoot* FindTownMap(Top* top) {
    if (!top) return nullptr;
    // The cast tests whether a root also implements AgencyTownMap. The first match wins and is
    // returned as a SubSceneRoot, the type that SetActive and SwitchOn need.
    for (SubSceneRoot* sub : top->SubSceneRoots())
        if (dynamic_cast<AgencyTownMap*>(sub)) return sub;
    Platform::Log::Error("Failed to find loaded SubSceneRoot of type LocationsSubSceneRoot");
    return nullptr;
}
} // namespace

// Accepts null, so callers can switch off a sub-screen that was not found without checking first.
void DatingAgencySceneRoot::SetActive(SubSceneRoot* subScene, bool active) {
    if (subScene) subScene->GetGameObject()->SetActive(active);
}

void DatingAgencySceneRoot::SwitchOn(SubSceneRoot* subScene) {
    // The current screen is recorded before its begin runs, so a step requested from inside that
    // begin is judged against the new screen. A null argument leaves no current screen, and both
    // GoToNextScreen and GoToPreviousScreen then return at once. The screen being left is not
    // switched off here; callers do that.
    _currentSubScene = subScene;
    if (!subScene) return;
    SetActive(subScene, true);
    subScene->SceneActivatedBeforeBegin();
    subScene->SceneBegin();
}

void DatingAgencySceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
    Top* top = Top::Instance();
    Find(top, _lobbySubScene);
    Find(top, _hotseatSubScene);
    Find(top, _hotseatDateConfirmSubScene);
    Find(top, _dateEnvelopeSubScene);
    Find(top, _salonSubScene);
    Find(top, _giftShopSubScene);
    _locationsSubScene = FindTownMap(top);
    SetActive(_salonSubScene.Get(), false);
    SetActive(_giftShopSubScene.Get(), false);
    SetActive(_dateEnvelopeSubScene.Get(), false);
    SetActive(_hotseatDateConfirmSubScene.Get(), false);
    SetActive(_locationsSubScene.Get(), false);
    if (auto* map = TownMap()) {
        Engine::ObjectRef<DatingAgencySceneRoot> self(this);
        // The subscription is kept in a member so that it lives as long as this root needs the
        // map's close event.
        _locationsClosed = map->Closed().Subscribe([self] {
            if (auto* root = self.Get()) root->OnLocationsClosed();
        });
    }
    // A game that already has a client opens at the hot seat, and any other opens at the lobby.
    // Keeping that client in _clientOnLoad also changes how SceneBegin starts and where going back
    // from the hot seat leads.
    const auto& state = Model::GameState::Current();
    if (state && state->Client()) {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_hotseatSubScene.Get(), true);
        _currentSubScene = _hotseatSubScene.Get();
        _clientOnLoad = state->Client();
        if (auto* hotseat = _hotseatSubScene.Get()) hotseat->SceneActivatedBeforeBegin();
    } else {
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_lobbySubScene.Get(), true);
        _currentSubScene = _lobbySubScene.Get();
        // Only a game with zero completed dates gets the prepared match; from a count of one on,
        // the lobby is left as it is.
        if (state && state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0) FirstLobbySetup();
    }
}

void DatingAgencySceneRoot::FirstLobbySetup() {
    const auto& state = Model::GameState::Current();
    // Each list is refreshed before its front entry is read. The candidates depend on the client,
    // so the client has to be picked first.
    state->Lobby->UpdateLobbyList();
    if (state->LobbyList().empty()) {
        Platform::Log::Warning("[DatingAgency] The first lobby has no client to prepare");
        return;
    }
    auto client = state->LobbyList().front();
    state->Lobby->UpdateCandidatesListForClient(*client);
    if (state->CandidatesList().empty()) {
        Platform::Log::Warning("[DatingAgency] The first client has no candidate in the black book");
        return;
    }
    Model::MakePerfectMatch::MakeMatch(*client, *state->CandidatesList().front());
}

void DatingAgencySceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
    // With a client on load, SceneLoaded has already called SceneActivatedBeforeBegin on the hot
    // seat, so it is not called again here. The flag is true only while the sub-screen's
    // SceneBegin runs, so that is the only time IsStartingAfterAPreviousDate can usefully be
    // asked.
    if (_clientOnLoad)
        _isStartingAfterAPreviousDate = true;
    else if (auto* current = _currentSubScene.Get())
        current->SceneActivatedBeforeBegin();
    if (auto* current = _currentSubScene.Get()) current->SceneBegin();
    _isStartingAfterAPreviousDate = false;
    RestartOfficeMusic();
}

void DatingAgencySceneRoot::RestartOfficeMusic() {
    // The old handle is stopped before it is replaced, since overwriting it first would leave
    // nothing to stop the earlier track with.
    StopOfficeMusic();
    _officeMusak = LicensedMusicMuter::PlayLicensedMusic(OfficeMusic);
}

void DatingAgencySceneRoot::StopOfficeMusic() {
    _officeMusak.Stop();
    _officeMusak = {};
}

void DatingAgencySceneRoot::StopGameShowMusic() {
    _gameshowMusic.Stop();
    _gameshowMusic = {};
}

void DatingAgencySceneRoot::GoToNextScreen() {
    SubSceneRoot* current = _currentSubScene.Get();
    if (!current) return;
    const auto& state = Model::GameState::Current();
    if (current == _lobbySubScene.Get()) {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_dateEnvelopeSubScene.Get(), false);
        SwitchOn(_hotseatSubScene.Get());
        RestartOfficeMusic();
    } else if (current == _hotseatSubScene.Get()) {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_dateEnvelopeSubScene.Get(), false);
        StopOfficeMusic();
        StopGameShowMusic();
        // The office music was stopped above, so the two tracks do not overlap. This one plays on
        // through the confirmation until SelectVenue or a step back stops it.
        _gameshowMusic = Engine::AudioManager::Play(GameShowMusic, 1);
        SwitchOn(_hotseatDateConfirmSubScene.Get());
    } else if (current == _hotseatDateConfirmSubScene.Get()) {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_hotseatDateConfirmSubScene.Get(), false);
        SwitchOn(_dateEnvelopeSubScene.Get());
    } else if (current == _salonSubScene.Get()) {
        if (state && state->Progression.GiftShopUnlocked()) {
            // The casts give the braced list a single element type, which the loop needs because
            // the references point to different classes.
            for (SubSceneRoot* off : {static_cast<SubSceneRoot*>(_lobbySubScene.Get()),
                                      static_cast<SubSceneRoot*>(_hotseatSubScene.Get()),
                                      static_cast<SubSceneRoot*>(_dateEnvelopeSubScene.Get()),
                                      static_cast<SubSceneRoot*>(_salonSubScene.Get())})
                SetActive(off, false);
            SwitchOn(_giftShopSubScene.Get());
            // The office music is already playing from the salon, so only its volume drops, to
            // half by default.
            _officeMusak.SetVolume(outsideAgencyMusicVolume);
        } else {
            SetActive(_lobbySubScene.Get(), false);
            SetActive(_hotseatSubScene.Get(), false);
            SetActive(_dateEnvelopeSubScene.Get(), false);
            StartDate();
        }
    } else if (current == _giftShopSubScene.Get()) {
        StartDate();
    }
    // The venue draw and the town map have no forward step.
}

void DatingAgencySceneRoot::GoToPreviousScreen(bool reloadLobby) {
    SubSceneRoot* current = _currentSubScene.Get();
    if (!current) return;
    if (current == _hotseatSubScene.Get()) {
        // A client present at load means the lobby was skipped, so going back leaves the agency.
        // Once ClientEjected has cleared the pointer, the same step leads to the lobby.
        if (_clientOnLoad) {
            ReturnToMainMenu();
            return;
        }
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_lobbySubScene.Get(), true);
        // The lobby is reloaded before SwitchOn, so its begin works on the reloaded content.
        if (reloadLobby)
            if (auto* lobby = _lobbySubScene.Get()) lobby->LoadLobby(true, 0);
        SwitchOn(_lobbySubScene.Get());
        RestartOfficeMusic();
    } else if (current == _hotseatDateConfirmSubScene.Get()) {
        SetActive(_hotseatDateConfirmSubScene.Get(), false);
        // Raised only around SwitchOn, so the hot seat can tell this return from a fresh arrival
        // while it begins.
        _didComeBackFromDateConfirm = true;
        SwitchOn(_hotseatSubScene.Get());
        _didComeBackFromDateConfirm = false;
        StopGameShowMusic();
        RestartOfficeMusic();
    }
}

void DatingAgencySceneRoot::SelectVenue(std::shared_ptr<const RestaurantAsset> restaurant, Model::DateVenue venue) {
    // The choice is stored before the checks below, so it is kept even when the venue draw is not
    // the current screen and no step follows.
    _restaurant = std::move(restaurant);
    _dateVenue = venue;
    StopGameShowMusic();
    if (_currentSubScene.Get() == nullptr || _currentSubScene.Get() != _dateEnvelopeSubScene.Get()) return;
    const auto& state = Model::GameState::Current();
    if (!state) return;
    // The salon is skipped for a client for whom IsBelvyTressil is true, even when it is unlocked.
    const bool clientIsHostess = state->Client() && state->Client()->IsBelvyTressil();
    // With the salon unlocked, an ordinary client goes there first and GoToNextScreen later
    // decides about the gift shop. With the salon locked and the shop unlocked, the shop comes
    // next; with both locked, the date starts straight away.
    if (state->Progression.SalonUnlocked && !clientIsHostess) {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_dateEnvelopeSubScene.Get(), false);
        SetActive(_giftShopSubScene.Get(), false);
        SwitchOn(_salonSubScene.Get());
        RestartOfficeMusic();
    } else if (!state->Progression.GiftShopUnlocked()) {
        StartDate();
    } else {
        SetActive(_lobbySubScene.Get(), false);
        SetActive(_hotseatSubScene.Get(), false);
        SetActive(_dateEnvelopeSubScene.Get(), false);
        SetActive(_salonSubScene.Get(), false);
        SwitchOn(_giftShopSubScene.Get());
        RestartOfficeMusic();
        // The volume belongs to the handle, so it is set after the restart has created a new one.
        _officeMusak.SetVolume(outsideAgencyMusicVolume);
    }
}

void DatingAgencySceneRoot::StartDate() {
    OneShotAudio::Event("TransitionInAgencyToDateSFX")();
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutAgencyToDateSFX");
    const auto& state = Model::GameState::Current();
    if (!state || !_restaurant || !_restaurant->venueScene) {
        Platform::Log::Error("[DatingAgency] A date cannot start without a game, a client's venue and its scene set");
        return;
    }
    // The game state takes the venue before the scene changes, so the date is already under way in
    // the model when the venue scene is requested.
    state->StartDate(_dateVenue);
    StopOfficeMusic();
    if (Top* top = Top::Instance()) top->ChangeScene(_restaurant->venueScene);
}

void DatingAgencySceneRoot::ReturnToMainMenu() {
    OneShotAudio::Event("TransitionInMainToAgencySFX")();
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutMainToAgencySFX");
    if (Top* top = Top::Instance(); top && mainMenuScene) top->ChangeScene(mainMenuScene);
}

void DatingAgencySceneRoot::OpenLocationsScreen() {
    AgencyTownMap* map = TownMap();
    // Without its map the set still plays: the lobby stays.
    if (!map) {
        Platform::Log::Error("[DatingAgency] The town map is not in the agency's scene set");
        SwitchOn(_lobbySubScene.Get());
        return;
    }
    SetActive(_lobbySubScene.Get(), false);
    // The map fills the screen with its own signs and buttons; the phone and coins wait for the lobby.
    if (Top* top = Top::Instance()) top->HidePhoneAndCoins();
    // View mode applies to the next begin, so it must be set before SwitchOn begins the map.
    map->UseViewMode();
    SwitchOn(_locationsSubScene.Get());
}

void DatingAgencySceneRoot::OnLocationsClosed() {
    SetActive(_locationsSubScene.Get(), false);
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
    SwitchOn(_lobbySubScene.Get());
}

AgencyTownMap* DatingAgencySceneRoot::TownMap() const {
    // Casts the stored root back to its agency interface; the result is null when no map was found
    // at load.
    return dynamic_cast<AgencyTownMap*>(_locationsSubScene.Get());
}

DatingAgencySceneRoot* AgencyRoot::Agency() {
    DatingAgencySceneRoot* root = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSceneRoot(root);
    return root;
}

} // namespace QOVA

#pragma once
#include <memory>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"
#include "shell/SceneRoot.h"

namespace QOVA {

class PlayableSceneData;
class SubSceneRoot;
class LobbySubSceneRoot;
class HotseatSubSceneRoot;
class HotseatDateConfirmSubSceneRoot;
class DateEnvelopeMiniGameSubScene;
class SalonSubSceneRoot;
class GiftShopSubSceneRoot;
class AgencyTownMap;
struct RestaurantAsset;

// The root of the agency's main scene: it keeps one of its seven sub-screens on, steps between them
// when they ask, plays the office and the game-show music, and hands the prepared date to the venue.
class DatingAgencySceneRoot : public SceneRoot {
public:
    static constexpr const char* OfficeMusic = "music_office_musak";
    static constexpr const char* GameShowMusic = "music_custom_game_show";

    std::shared_ptr<const PlayableSceneData> mainMenuScene;
    float outsideAgencyMusicVolume = 0.5f;

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    bool IsLoaded() override { return true; }

    void GoToNextScreen();
    void GoToPreviousScreen(bool reloadLobby);
    void SelectVenue(std::shared_ptr<const RestaurantAsset> restaurant, Model::DateVenue venue);
    void StartDate();
    void ClientEjected() { _clientOnLoad.reset(); }
    void ReturnToMainMenu();
    void OpenLocationsScreen();
    void OnLocationsClosed();

    bool DidComeBackFromDateConfirm() const { return _didComeBackFromDateConfirm; }
    bool IsStartingAfterAPreviousDate() const { return _isStartingAfterAPreviousDate; }
    bool DidStartAtHotseatOnSceneLoaded() const { return static_cast<bool>(_clientOnLoad); }

    SubSceneRoot* CurrentSubScene() const { return _currentSubScene.Get(); }
    const Engine::SoundHandle& OfficeMusak() const { return _officeMusak; }
    const Engine::SoundHandle& GameshowMusic() const { return _gameshowMusic; }
    Model::DateVenue SelectedVenue() const { return _dateVenue; }

private:
    void SwitchOn(SubSceneRoot* subScene);
    static void SetActive(SubSceneRoot* subScene, bool active);
    void RestartOfficeMusic();
    void StopOfficeMusic();
    void StopGameShowMusic();
    void FirstLobbySetup();
    AgencyTownMap* TownMap() const;

    Engine::ObjectRef<LobbySubSceneRoot> _lobbySubScene;
    Engine::ObjectRef<HotseatSubSceneRoot> _hotseatSubScene;
    Engine::ObjectRef<HotseatDateConfirmSubSceneRoot> _hotseatDateConfirmSubScene;
    Engine::ObjectRef<DateEnvelopeMiniGameSubScene> _dateEnvelopeSubScene;
    Engine::ObjectRef<SalonSubSceneRoot> _salonSubScene;
    Engine::ObjectRef<GiftShopSubSceneRoot> _giftShopSubScene;
    // The town map (LocationsSubSceneRoot), known by its agency face.
    Engine::ObjectRef<SubSceneRoot> _locationsSubScene;
    Engine::ObjectRef<SubSceneRoot> _currentSubScene;
    Model::DateVenue _dateVenue = Model::DateVenue::Unknown;
    std::shared_ptr<const RestaurantAsset> _restaurant;
    Engine::SoundHandle _officeMusak;
    Engine::SoundHandle _gameshowMusic;
    std::shared_ptr<Model::Character> _clientOnLoad;
    Engine::Subscription _locationsClosed;
    bool _didComeBackFromDateConfirm = false;
    bool _isStartingAfterAPreviousDate = false;
};

// The agency's scene root while the agency is the main scene; none (logged) otherwise.
namespace AgencyRoot {
DatingAgencySceneRoot* Agency();
} // namespace AgencyRoot

} // namespace QOVA

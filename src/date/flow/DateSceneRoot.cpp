/*
 * Drives a date as a chain of sub-screens, with _currentSubScene as the one record of where the
 * date stands. SceneLoaded finds the screens and shows the first without starting it; SceneBegin
 * then starts the music and that screen. From there a finished screen calls GoToNextScreen, which
 * picks the successor and its sound and hands over to ChangeSubScene. SceneEnd either closes and
 * saves the date or, when DebugState asks for it, rewinds to the snapshot taken in SceneLoaded.
 */
#include "date/flow/DateSceneRoot.h"

#include <fmt/format.h>

#include "core/helpers/DelayedCall.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateScenes.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/DateFailedSubSceneRoot.h"
#include "date/flow/DateSuccessSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "date/flow/DateVenueMusic.h"
#include "date/flow/DebugState.h"
#include "date/flow/RestaurantAsset.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiArriveSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeCloner.h"
#include "shell/PlayableSceneData.h"
#include "shell/Top.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/loading/UIFullscreenTransition.h"
#include "shell/loading/UITransition.h"
#include "ui/UIFader.h"

namespace QOVA {

namespace {
// Gives an empty reference when there is no Top or the lookup leaves the pointer null. Later code
// accepts empty references, so a scene set may lack some of the screens.
template <class T>
Engine::ObjectRef<T> FindSubRoot(Top* top) {
    T* root = nullptr;
    if (top) top->TryGetSubSceneRoot(root, true);
    return Engine::ObjectRef<T>(root);
}
} // namespace

void DateSceneRoot::SetParts(const Parts& parts) {
    _dateCompleteScene = parts.dateCompleteScene;
    _mainMenuCompleteScene = parts.mainMenuCompleteScene;
    _transition = parts.transition;
    _fullscreenTransition = parts.fullscreenTransition;
    _fader = parts.fader;
}

// Accepts null, which lets SwitchTo pass every screen without checking which ones exist.
void DateSceneRoot::SetActive(SubSceneRoot* root, bool active) {
    if (root) root->GetGameObject()->SetActive(active);
}

void DateSceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
    if (const auto& state = Model::GameState::Current()) {
        // A deep copy, so what happens during the date cannot alter the state a developer restart
        // goes back to.
        auto snapshot = Platform::DataTreeCloner::DeepCopy(*state);
        if (snapshot) snapshot->PostDeserialize();
        DebugState::DateStartStateSnapshot = snapshot;
    }
    // Seed and event count belong together: a restart needs both to resume the random sequence at
    // the point where this date began, not just at the seed's start.
    DebugState::Seed = VXToolbox::RandomToolbox::BaseSeed();
    DebugState::DeterministicEventCount = VXToolbox::RandomToolbox::DeterministicEventCount();

    Top* top = Top::Instance();
    _taxiArriveSubSceneRoot = FindSubRoot<TaxiArriveSubSceneRoot>(top);
    _restaurantSubScene = FindSubRoot<RestaurantSubSceneRoot>(top);
    _taxiHomeSubScene = FindSubRoot<TaxiHomeSubSceneRoot>(top);
    _postDataAnalysisSubScene = FindSubRoot<PostDateAnalysisSubSceneRoot>(top);
    _dateSuccessSubSceneRoot = FindSubRoot<DateSuccessSubSceneRoot>(top);
    _dateFailedSubSceneRoot = FindSubRoot<DateFailedSubSceneRoot>(top);
    _restaurantBackgroundSubScene = FindSubRoot<RestaurantBackgroundSubSceneRoot>(top);

    if (top)
        top->AddDebugMenuItem(RandomDebugCategory, "Toggle New Random Seed on Date Start", [] {
            DebugState::NewRandomSeedOnDateStart = !DebugState::NewRandomSeedOnDateStart;
            Platform::Log::Message(
                fmt::format("Set NewRandomSeedOnDateStart to {0}.", DebugState::NewRandomSeedOnDateStart));
        });
    // Halved for the date only; StartResultsMusic and SceneEnd both put it back to 1.
    AudioVolumeHelper::SetGameplayMusicVolume(GameplayMusicFactor);

    // The date opens on the taxi's arrival, or in the restaurant if the set has no arrival.
    // SceneBegin is held back here because DateSceneRoot::SceneBegin calls it on the current
    // screen; passing true would begin that screen twice.
    SubSceneRoot* first = _taxiArriveSubSceneRoot.Get();
    if (!first) first = _restaurantSubScene.Get();
    if (first) ChangeSubScene(first, false, false);
}

void DateSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
    const auto& state = Model::GameState::Current();
    Model::DateVenue venue = state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
    _restaurantMusicSound = LicensedMusicMuter::PlayLicensedMusic(DateVenueMusic::GroupForVenue(venue));
    SubSceneRoot* current = _currentSubScene.Get();
    // The venue's music is muffled during the ride only; GoToNextScreen raises it to 1 on entering
    // the restaurant. A date that opens in the restaurant skips this step.
    if (current && current == _taxiArriveSubSceneRoot.Get()) _restaurantMusicSound.SetVolume(TaxiArriveMusicVolume);
    if (current) current->SceneBegin();
}

// Turns all seven screens off before turning one on, so no screen is left showing from before.
// Null is allowed and leaves everything off with no current screen.
void DateSceneRoot::SwitchTo(SubSceneRoot* subSceneRoot) {
    for (SubSceneRoot* root :
         std::initializer_list<SubSceneRoot*>{_taxiArriveSubSceneRoot.Get(), _restaurantSubScene.Get(),
                                              _restaurantBackgroundSubScene.Get(), _taxiHomeSubScene.Get(),
                                              _dateFailedSubSceneRoot.Get(), _dateSuccessSubSceneRoot.Get(),
                                              _postDataAnalysisSubScene.Get()})
        SetActive(root, false);
    _currentSubScene = subSceneRoot;
    if (!subSceneRoot) return;
    SetActive(subSceneRoot, true);
    // The background is the one screen shown alongside another, and only with the restaurant. It
    // never becomes the current screen itself.
    if (subSceneRoot == _restaurantSubScene.Get()) SetActive(_restaurantBackgroundSubScene.Get(), true);
    // Comes after activation and, on both routes through ChangeSubScene, before the screen's
    // SceneBegin.
    subSceneRoot->SceneActivatedBeforeBegin();
}

void DateSceneRoot::ChangeSubScene(SubSceneRoot* subSceneRoot, bool callSceneBegin, bool withFadeInOut) {
    // Held as references, not raw pointers, because the fade's callbacks run later and the root or
    // the target may be gone by then.
    Engine::ObjectRef<SubSceneRoot> target(subSceneRoot);
    UIFader* fader = _fader.Get();
    // A fade that is asked for without a fader in place falls through to the immediate switch
    // below, so the date still moves on.
    if (withFadeInOut && fader) {
        Engine::ObjectRef<DateSceneRoot> self(this);
        fader->FadeInOut(
            [self, target] {
                if (auto* root = self.Get()) root->SwitchTo(target.Get());
            },
            [self, target, callSceneBegin] {
                auto* root = self.Get();
                // Begins the target only if it is still the current screen; a further change
                // during the fade would otherwise begin a screen that is already hidden.
                if (root && callSceneBegin && root->_currentSubScene.Get() == target.Get() && target.Get())
                    target.Get()->SceneBegin();
            },
            0.5f, 0.1f);
        return;
    }
    SwitchTo(subSceneRoot);
    if (callSceneBegin && subSceneRoot) subSceneRoot->SceneBegin();
}

Model::DateOutcome DateSceneRoot::CurrentDateOutcome() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->ClientDatingHistory || !state->Candidate()) return Model::DateOutcome::Unknown;
    auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID());
    // A history without a current date gives Unknown, which GoToNextScreen treats like any outcome
    // without a result screen: it goes straight to the analysis.
    const auto* date = history->CurrentDate();
    return date ? date->Outcome : Model::DateOutcome::Unknown;
}

void DateSceneRoot::GoToNextScreen() {
    SubSceneRoot* current = _currentSubScene.Get();
    // This return also protects the comparisons below: a null current would equal the empty
    // reference of a screen the set lacks and take that branch.
    if (!current) return;
    if (current == _taxiArriveSubSceneRoot.Get()) {
        _restaurantMusicSound.SetVolume(1);
        ChangeSubScene(_restaurantSubScene.Get(), true, false);
    } else if (current == _restaurantSubScene.Get()) {
        _restaurantMusicSound.FadeOut(1);
        ChangeSubScene(_taxiHomeSubScene.Get(), true, true);
    } else if (current == _taxiHomeSubScene.Get()) {
        // Walkout and dumped share the failed screen, both grades of success share the other. For
        // example, Dumped leads to the failed screen and then the analysis, while Unknown skips
        // the result screen.
        switch (CurrentDateOutcome()) {
        case Model::DateOutcome::CandidateWalkout:
        case Model::DateOutcome::Dumped: ChangeSubScene(_dateFailedSubSceneRoot.Get(), true, false); break;
        case Model::DateOutcome::Success:
        case Model::DateOutcome::GreatSuccess: ChangeSubScene(_dateSuccessSubSceneRoot.Get(), true, false); break;
        default: ChangeToPostDateAnalysisSubScene(); break;
        }
    } else if (current == _dateSuccessSubSceneRoot.Get() || current == _dateFailedSubSceneRoot.Get()) {
        ChangeToPostDateAnalysisSubSceneFromResultScene();
    } else if (current == _postDataAnalysisSubScene.Get()) {
        if (_resultsMusicSound.IsPlaying()) _resultsMusicSound.Stop();
        OneShotAudio::Event("TransitionInDateToFinishDateSFX")();
        OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutDateToFinishDateSFX");
        Model::DateOutcome outcome = _postDataAnalysisSubScene->DateOutcome();
        // Decides where the player goes after the analysis: the main menu's completion scene after
        // either success, the date's completion scene otherwise. If SetParts supplied no such
        // scene, AfterDateSet chooses one from the same flag.
        bool matched = outcome == Model::DateOutcome::Success || outcome == Model::DateOutcome::GreatSuccess;
        auto next = matched ? _mainMenuCompleteScene : _dateCompleteScene;
        if (!next) next = DateScenes::AfterDateSet(matched);
        if (Top* top = Top::Instance()) top->ChangeScene(next);
    }
}

// Restores the gameplay volume first, since the results music should not play at the date's halved
// level.
void DateSceneRoot::StartResultsMusic() {
    AudioVolumeHelper::SetGameplayMusicVolume(1);
    _resultsMusicSound = Engine::AudioManager::Play(DateVenueMusic::ResultsMusic, 1);
}

void DateSceneRoot::ChangeToPostDateAnalysisSubScene() {
    StartResultsMusic();
    ChangeSubScene(_postDataAnalysisSubScene.Get(), true, false);
}

// Changes from a result screen to the analysis under cover of the hearts. Once they are in, 0.8 s
// pass; then the hearts are cleared, the full-screen panel takes their place and fades over 0.4 s,
// and the analysis begins behind it. The music follows 0.5 s after the change, 1.3 s after the
// hearts closed.
void DateSceneRoot::ChangeToPostDateAnalysisSubSceneFromResultScene() {
    Top* top = Top::Instance();
    // Hidden for the length of the transition; both branches below, with and without a panel, must
    // show them again.
    if (top) top->HidePhoneAndCoins();
    OneShotAudio::Event("TransitionInAgencyToDateSFX")();
    // The delayed steps can outlive this root, so each looks it up again and does nothing if it
    // has gone.
    Engine::ObjectRef<DateSceneRoot> self(this);
    auto afterHearts = [self] {
        DelayedCall::AfterSeconds(0.8f, [self] {
            auto* root = self.Get();
            if (!root) return;
            if (auto* hearts = root->_transition.Get()) {
                hearts->ClearTransition();
                hearts->GetGameObject()->SetActive(false);
            }
            if (auto* panel = root->_fullscreenTransition.Get()) {
                // Raised in the same step that removes the hearts, so the old result screen is not
                // uncovered between the two.
                panel->GetGameObject()->SetActive(true);
                Engine::ObjectRef<UIFullscreenTransition> panelRef(panel);
                panel->FadeOut(0.4f, [panelRef] {
                    if (Top* t = Top::Instance()) t->ShowPhoneAndCoins();
                    if (auto* p = panelRef.Get()) p->GetGameObject()->SetActive(false);
                });
            } else if (Top* t = Top::Instance()) {
                t->ShowPhoneAndCoins();
            }
            DelayedCall::AfterSeconds(0.5f, [self] {
                if (auto* r = self.Get()) r->StartResultsMusic();
            });
            root->ChangeSubScene(root->_postDataAnalysisSubScene.Get(), true, false);
        });
    };
    if (auto* hearts = _transition.Get()) {
        hearts->GetGameObject()->SetActive(true);
        hearts->TransitionIn(afterHearts);
    } else {
        // With no hearts to wait for, the same steps run anyway, including the 0.8 s delay.
        afterHearts();
    }
}

void DateSceneRoot::SceneEnd() {
    SceneRoot::SceneEnd();
    Top::SetupPlayerGameTextSymbolProcessors();
    if (Top* top = Top::Instance()) top->RemoveDebugMenuCategory(RandomDebugCategory);
    AudioVolumeHelper::SetGameplayMusicVolume(1);
    // Leaves before EndDate and SaveGame, so a restarted date is neither closed in the model nor
    // written to the save.
    if (DebugState::IsRestartingDate) {
        RunDeveloperRestart();
        return;
    }
    const auto& state = Model::GameState::Current();
    if (!state) return;
    state->EndDate();
    // People made for this date only (extras, an ex-partner, a wrong pick) must not pile up in the save.
    auto temporaries = state->TemporaryCharacters;
    // Walks a copy of the list, so removing characters from the state cannot disturb the
    // iteration. Saving comes afterwards so that the file no longer holds them.
    for (const auto& character : temporaries) state->RemoveCharacter(character, false);
    if (Top* top = Top::Instance()) top->SaveGame();
    Platform::Log::Message("Date ended and the game saved.");
}

// Only records the request and asks for the scene change; the rewinding happens in SceneEnd
// through RunDeveloperRestart. The flag must therefore be set before ChangeScene. The venue is the
// one passed in, else that of the running date, else Unknown.
void DateSceneRoot::TriggerRestartDate(std::optional<std::string> dilemma, std::optional<Model::DateVenue> venue) {
    DebugState::DilemmaToForceOnLoad = dilemma;
    DebugState::VenueToForceOnLoad = venue;
    DebugState::IsRestartingDate = true;
    const auto& state = Model::GameState::Current();
    Model::DateVenue use = venue ? *venue : (state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown);
    const RestaurantAsset* asset = RestaurantAsset::Find(DateScenes::Restaurants(), use);
    if (!asset || !asset->venueScene) {
        Platform::Log::Error("No venue scene set to restart the date at " +
                             Platform::EnumInfo<Model::DateVenue>::ToString(use));
        // No scene change follows, so the flag must drop; left set, it would send the next
        // ordinary SceneEnd down the restart path and the date would go unsaved.
        DebugState::IsRestartingDate = false;
        return;
    }
    if (Top* top = Top::Instance()) top->ChangeScene(asset->venueScene);
}

void DateSceneRoot::RunDeveloperRestart() {
    auto dilemma = DebugState::DilemmaToForceOnLoad;
    auto venue = DebugState::VenueToForceOnLoad;
    // Copies of the shared pointers are taken before the snapshot replaces the current state,
    // which keeps the old client and candidate alive for the lookup below.
    auto current = Model::GameState::Current();
    auto client = current ? current->Client() : nullptr;
    auto candidate = current ? current->Candidate() : nullptr;
    if (DebugState::DateStartStateSnapshot) Model::GameState::Set(DebugState::DateStartStateSnapshot);
    if (DebugState::NewRandomSeedOnDateStart)
        VXToolbox::RandomToolbox::ResetSeed(0, 0);
    else
        VXToolbox::RandomToolbox::ResetSeed(DebugState::Seed, DebugState::DeterministicEventCount);
    // Runs once the snapshot, seed and count have been used. The forced dilemma and venue were
    // saved at the top and are written back, so they outlast the clearing.
    DebugState::Clear();
    DebugState::DilemmaToForceOnLoad = dilemma;
    DebugState::VenueToForceOnLoad = venue;
    const auto& restored = Model::GameState::Current();
    if (!restored) return;
    // The kept people are looked up in the restored state, so the date runs on its own records.
    auto sameIn = [&](const std::shared_ptr<Model::Character>& c) {
        auto found = c ? restored->GetCharacterByID(c->ID()) : nullptr;
        // Someone the restored state does not know by ID is kept as the old record, and a missing
        // person stays null.
        return found ? found : c;
    };
    restored->SetCandidate(sameIn(candidate));
    restored->SetClient(sameIn(client));
    // Without a chosen venue no new date is started, and the restored state keeps whatever date it
    // holds.
    if (venue) restored->StartDate(*venue);
}

} // namespace QOVA

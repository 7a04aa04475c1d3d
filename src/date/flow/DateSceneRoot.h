#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "model/dates/DateOutcome.h"
#include "model/dates/DateVenue.h"
#include "shell/SceneRoot.h"

namespace QOVA {

class PlayableSceneData;
class PostDateAnalysisSubSceneRoot;
class RestaurantBackgroundSubSceneRoot;
class RestaurantSubSceneRoot;
class SubSceneRoot;
class TaxiArriveSubSceneRoot;
class TaxiHomeSubSceneRoot;
class DateFailedSubSceneRoot;
class DateSuccessSubSceneRoot;
class UIFader;
class UIFullscreenTransition;
class UITransition;

// The root of a date's venue scene set: it shows the seven sub-screens one at a time, from the taxi's
// arrival to the analysis, plays the venue's and the results' music, and when the scene ends closes
// the date in the model and saves the game (once per date).
class DateSceneRoot : public SceneRoot {
public:
    static constexpr float TaxiArriveMusicVolume = 0.25f;
    static constexpr float GameplayMusicFactor = 0.5f;
    static constexpr const char* RandomDebugCategory = "Random";

    struct Parts {
        std::shared_ptr<const PlayableSceneData> dateCompleteScene;
        std::shared_ptr<const PlayableSceneData> mainMenuCompleteScene;
        UITransition* transition = nullptr;
        UIFullscreenTransition* fullscreenTransition = nullptr;
        UIFader* fader = nullptr;
    };
    void SetParts(const Parts& parts);

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    bool IsLoaded() override { return true; }

    // Called by the sub-screen shown now when it is done.
    void GoToNextScreen();
    // Developer restart of the date from its start, optionally at another venue.
    void TriggerRestartDate(std::optional<std::string> dilemma, std::optional<Model::DateVenue> venue);

    SubSceneRoot* CurrentSubScene() const { return _currentSubScene.Get(); }
    UIFader* Fader() const { return _fader.Get(); }
    const Engine::SoundHandle& RestaurantMusic() const { return _restaurantMusicSound; }
    const Engine::SoundHandle& ResultsMusic() const { return _resultsMusicSound; }
    // The outcome the taxi home left on the current date's record; Unknown without one.
    static Model::DateOutcome CurrentDateOutcome();

private:
    void ChangeSubScene(SubSceneRoot* subSceneRoot, bool callSceneBegin, bool withFadeInOut);
    void SwitchTo(SubSceneRoot* subSceneRoot);
    void ChangeToPostDateAnalysisSubScene();
    void ChangeToPostDateAnalysisSubSceneFromResultScene();
    void StartResultsMusic();
    void RunDeveloperRestart();
    static void SetActive(SubSceneRoot* root, bool active);

    std::shared_ptr<const PlayableSceneData> _dateCompleteScene;
    std::shared_ptr<const PlayableSceneData> _mainMenuCompleteScene;
    Engine::ObjectRef<UITransition> _transition;
    Engine::ObjectRef<UIFullscreenTransition> _fullscreenTransition;
    Engine::ObjectRef<UIFader> _fader;

    Engine::ObjectRef<TaxiArriveSubSceneRoot> _taxiArriveSubSceneRoot;
    Engine::ObjectRef<RestaurantSubSceneRoot> _restaurantSubScene;
    Engine::ObjectRef<RestaurantBackgroundSubSceneRoot> _restaurantBackgroundSubScene;
    Engine::ObjectRef<TaxiHomeSubSceneRoot> _taxiHomeSubScene;
    Engine::ObjectRef<DateFailedSubSceneRoot> _dateFailedSubSceneRoot;
    Engine::ObjectRef<DateSuccessSubSceneRoot> _dateSuccessSubSceneRoot;
    Engine::ObjectRef<PostDateAnalysisSubSceneRoot> _postDataAnalysisSubScene;
    Engine::ObjectRef<SubSceneRoot> _currentSubScene;
    Engine::SoundHandle _restaurantMusicSound;
    Engine::SoundHandle _resultsMusicSound;
};

} // namespace QOVA

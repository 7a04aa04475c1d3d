#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "engine/Event.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;
class UIButton;
class UICharacter;
class UIFullscreenButton;
class UISpeechBubble;

QOVA_ENUM(MovieGenre, Action = 0, Scifi = 1, Romantic = 2, Drama = 3, Comedy = 4, Fantasy = 5, Suspense = 6, Horror = 7,
          Historical = 8)
QOVA_ENUM(ChooseAMovieMiniGameResult, Success = 0, Fail = 1)

// The designer's values of the film game, read from "ChooseAMovieMiniGame" in the tuning folder.
struct ChooseAMovieTuning {
    std::int32_t easyOptions = 3, mediumOptions = 4, hardOptions = 5; // 2..5
    float portraitDrop = 1000, slideSeconds = 1;
    std::int32_t timesCanCheat = 2;
    std::int32_t cheatCost = 20;

    static ChooseAMovieTuning Load(const std::string& address = "tuning/ChooseAMovieMiniGame.json");
};

// The client wonders which film to see; the player picks the one title of the client's genre.
class ChooseAMovieMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    static constexpr const char* TableName = "movie_poster_game";
    static constexpr const char* TutorialKey = "#tutorial72";
    static constexpr const char* QuestionKey = "#chooseMovieQuestion";
    static constexpr const char* PromptKey = "#chooseMoviePrompt";
    static constexpr const char* GenreSymbol = "@filmGenre";
    static constexpr const char* SuccessKey = "#chooseMovie";
    static constexpr int GenreCount = 9;

    // Added to by the handler: the result and the chosen title.
    Engine::Event<ChooseAMovieMiniGameResult, std::string> OnComplete;

    struct Parts {
        SceneCharacter* sceneClientCharacter = nullptr;
        UICharacter* uiClientCharacter = nullptr;
        Engine::UI::RectTransform* portrait = nullptr;
        // Drawn only while there is no client to mirror.
        Engine::GameObject* portraitStandIn = nullptr;
        std::vector<UIButton*> movieButtons;
        UISpeechBubble* speechBubble = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        UIFullscreenButton* fullscreenButton = nullptr;
        UIButton* confirmButton = nullptr;
        Engine::UI::RectTransform* choiceBoard = nullptr;
        Engine::UI::CanvasGroup* choiceBoardCanvasGroup = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const ChooseAMovieTuning& tuning);
    const ChooseAMovieTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;

    MovieGenre Genre() const { return _genre; }
    std::string GetGenreString(MovieGenre genre) const;
    std::string GetQuestion() const;
    // The genre's name with the article English needs ("a", "an"), or alone in other languages.
    static std::string WithArticle(const std::string& genreName, Model::GameLanguage language);
    const std::string& CorrectMovie() const { return _correctMovie; }
    const std::vector<std::string>& WrongMovies() const { return _wrongMovies; }
    const std::string& SelectedMovie() const { return _selectedMovie; }
    bool IsBoardOpen() const { return _boardOpen; }

    void SetupConfirmButton(UIButton* button);
    // Takes back the chosen film (true) while its confirmation shows.
    bool TriggerCancel();
    void EndGame();
    // The thought bubble's tap: tutorial, then the board opens.
    void OnThoughtTapped();

protected:
    void OnCheatApplied() override;
    void OnDisable() override;

private:
    void SetupGenre();
    void GenerateMovies(Model::Difficulty difficulty);
    void SetupChoiceBoard();
    void SetupSpeechBubble();
    void SetupBelvyMessage();
    void SubscribeCancel();
    void Paint(UIButton* button, bool selected);

    ChooseAMovieTuning _tuning;
    Parts _parts;
    std::shared_ptr<Model::Character> _clientCharacter;
    MovieGenre _genre = MovieGenre::Action;
    std::string _correctMovie;
    std::vector<std::string> _wrongMovies;
    std::string _selectedMovie;
    Engine::Subscription _cancelAction;
    bool _isCancelActionSubscribed = false;
    bool _boardOpen = false;
    bool _ended = false;
    Platform::Vector2 _portraitRest{}, _boardRest{};
    bool _restKnown = false;
};

} // namespace QOVA

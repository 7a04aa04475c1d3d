/*
 * Declares a round of rebuilding a customer's look, with its input, its tuning and the parts it
 * drives. The owner hands over parts and tuning, calls Setup and then Show, and gets the result
 * through OnComplete. Each asked category is one record holding its three options, the right index
 * and the player's choice. Those records are sorted by priority, whereas the rows on screen keep
 * the order in which they were drawn.
 */
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterAppearance.h"
#include "platform/EnumInfo.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class DialoguePlayer;
struct ConversationCharacter;
class SceneCharacter;
class UIButton;
class UICharacter;
class UIPhotofitCategoryItem;
class UIResultLabel;

QOVA_ENUM(PhotofitMiniGameResult, Wrong = 0, Correct = 1)

struct PhotofitMiniGameParams : IMiniGameParams {
    // May be null; the game then starts without the spoken question.
    std::shared_ptr<Model::Character> WaiterCharacter;
    // The customer to remember.
    std::shared_ptr<Model::Character> SubjectCharacter;
    // Optional as well: with no player the panel comes in straight away.
    QOVA::DialoguePlayer* DialoguePlayer = nullptr;
};

// The designer's values of the look rebuilding, read from "PhotofitMiniGame" in the tuning folder.
struct PhotofitTuning {
    // Besides offering categories, the two clothing lists tell the game which ones live in the
    // appearance's Clothing map, so hair and facialHair belong in the feature lists.
    std::vector<std::string> easyClothingOptions{"clothesInner", "clothesOuter"};
    std::vector<std::string> easyFeatureOptions{"hair"};
    std::vector<std::string> mediumClothingOptions{"hat", "glasses"};
    std::vector<std::string> mediumFeatureOptions{"facialHair"};
    // Starting values: four candidates each.
    std::vector<std::int32_t> maleHair{1, 26, 38, 40}, otherHair{35, 50, 56, 70}, hairColor{1, 2, 3, 7};
    std::vector<std::int32_t> clothesInner{1, 5, 6, 9}, clothesInnerColor{1, 2, 43, 49};
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;
    // The interface's colours, as #RRGGBB in the file.
    Platform::Color arrowColour{1, 1, 1, 1}, selectedArrowColour{1, 0.82f, 0.35f, 1},
        disabledColour{0.62f, 0.6f, 0.66f, 1}, confirmColour{0.91f, 0.32f, 0.48f, 1},
        lightOffColour{0.3f, 0.28f, 0.35f, 1}, lightDisabledColour{0.45f, 0.45f, 0.45f, 1};

    static PhotofitTuning Load(const std::string& address = "tuning/PhotofitMiniGame.json");
};

// A customer has left something behind; the player helps the waiter rebuild the customer's look
// category by category, three options each.
class PhotofitMiniGame : public MiniGameObject<PhotofitMiniGameParams> {
public:
    using Result = PhotofitMiniGameResult;
    using ValueMap = Model::CharacterAppearance::ValueMap;

    // One asked category.
    struct AppearanceChangeOptions {
        std::string Name;
        std::string Title;
        // Each map holds the item's row under Name plus the colour keys that go with it; the whole
        // map is compared when the answer is judged.
        std::array<ValueMap, 3> Changes;
        // The look shown before the first choice. It stays empty for categories without starting
        // values.
        ValueMap Default;
        // -1 until the player picks; the confirm button waits for each category to leave that
        // value.
        int ChosenChangeIndex = -1;
        int CorrectIndex = 0;
        int Priority = 0;
    };

    // Bare pointers that the game uses but does not delete. Most are tested for null before use,
    // but the entries of categoryItems are not, so that list must hold real rows.
    struct Parts {
        Engine::UI::CanvasGroup* mainCanvasGroup = nullptr;
        Engine::UI::RectTransform* animateCanvasRT = nullptr;
        std::vector<UIPhotofitCategoryItem*> categoryItems;
        UIButton* confirmButton = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        UIResultLabel* resultLabel = nullptr;
        UICharacter* uiCharacter = nullptr;
        SceneCharacter* sceneCharacter = nullptr;
        UIButtonStyle disabledButtonStyle, confirmButtonStyle;
    };

    // Called last, after the game object has been switched off.
    std::function<void(Result)> OnComplete;

    // Has to come before Setup, which fills the rows and limits the number of questions to how
    // many there are.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const PhotofitTuning& tuning);
    const PhotofitTuning& Tuning() const { return _tuning; }

    void Setup(const PhotofitMiniGameParams& params) override;
    void Show(bool animate) override;
    void OnConfirmClicked();

    // The number of questions of a difficulty: Medium 2, Hard 3, any other 1.
    static int QuestionsFor(Model::Difficulty difficulty);
    static int PriorityOf(const std::string& category);
    static const char* TitleKeyOf(const std::string& category);
    static const char* PromptKeyOf(const std::string& category);
    bool IsClothingCategory(const std::string& category) const;

    // Asked categories, highest priority first.
    const std::vector<AppearanceChangeOptions>& ChangeOptions() const { return _changeOptionsList; }
    const AppearanceChangeOptions* OptionsFor(const std::string& category) const;
    int NumQuestions() const { return _numQuestions; }
    const Model::CharacterAppearance& CurrentAppearance() const { return _currentAppearance; }
    const Model::CharacterAppearance& BaseAppearance() const { return _baseAppearance; }
    // The first row in order whose category is this one; none when it is not asked.
    UIPhotofitCategoryItem* RowFor(const std::string& category) const;
    // Reads Wrong from Setup until the results routine has judged the answers, so it means
    // something only once the game has ended.
    Result GetResult() const { return _result; }
    bool IsPlaying() const;

    static constexpr const char* SuccessKey = "#rememberCustomer";
    static constexpr const char* TutorialKey = "#tutorial103";
    // SlideSeconds and ResultDelay are in seconds; LabelHeight is the y position the result label
    // moves to while it keeps its own x.
    static constexpr float SlideFrom = -1000, SlideSeconds = 1, ResultDelay = 0.2f, LabelHeight = 150;
    static constexpr float BlinkSeconds = 0.5f;

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;

private:
    void SetupAppearanceChange(const std::string& key);
    void ThreeValues(AppearanceChangeOptions& options);
    void HairColours(AppearanceChangeOptions& options);
    void ClothingColours(AppearanceChangeOptions& options, const std::string& itemTable);
    void StartingValues(AppearanceChangeOptions& options, const std::string& key,
                        const std::vector<std::int32_t>& candidates, const std::string& table);
    void RemoveCategory(Model::CharacterAppearance& appearance, const std::string& key) const;
    void ApplyAppearanceChanges(const AppearanceChangeOptions& options, const ValueMap& values);
    void OnChoice(const std::string& category, int index);
    void RefreshCharacter(const Model::CharacterAppearance& appearance);
    void ReviewConfirmButton();
    void StartPlay();
    bool IsRight(const AppearanceChangeOptions& options) const;
    Engine::Routine ResultsRoutine();
    void EndGame();

    Parts _parts;
    PhotofitTuning _tuning;
    std::shared_ptr<Model::Character> _character;
    std::shared_ptr<Model::Character> _waiter;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    // A bare pointer to an entry obtained from the dialogue player in Setup; null means no spoken
    // question.
    ConversationCharacter* _waiterConversationCharacter = nullptr;
    // Written only in Setup; the right options are taken from it and the blinking after a mistake
    // shows it again.
    Model::CharacterAppearance _baseAppearance;
    Model::CharacterAppearance _currentAppearance;
    std::vector<AppearanceChangeOptions> _changeOptionsList;
    // Entry i is the category of row i. It is kept apart because sorting _changeOptionsList loses
    // that order.
    std::vector<std::string> _rowCategories;
    int _numQuestions = 0;
    // When both are true the hair colour is left alone, since two rows would otherwise overwrite
    // the same key.
    bool _hasHairstyleOption = false, _hasFacialHairOption = false;
    // _playing is true only between the start of play and confirming. _confirmed stays true until
    // the next Setup, which is what blocks late input.
    bool _playing = false, _confirmed = false, _labelDone = false;
    Result _result = Result::Wrong;
    Engine::Subscription _nextPage, _previousPage;
};

} // namespace QOVA

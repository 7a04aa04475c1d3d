#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/appearance/RuinedClothesButton.h"
#include "minigames/frame/MiniGameObject.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"
#include "platform/EnumInfo.h"

namespace Engine {
class GameObject;
class ParticleSystem;
namespace UI {
class CanvasGroup;
class HorizontalLayoutGroup;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class ClientDateFoodSplat;
class SceneCharacter;
class UIResultLabel;

QOVA_ENUM(RuinedClothesMiniGameResult, Success = 0, Fail = 1)

struct RuinedClothesMiniGameParams : IMiniGameParams {
    // The client as shown at the table.
    SceneCharacter* Client = nullptr;
    std::shared_ptr<Model::Character> Candidate;
    // The sprite name of the spilt food.
    std::string FoodName;
};

// The candidate spills food over the client; the player picks the new outfit the candidate will
// like best, judged by the clothes' fit with the candidate's style, and the client keeps it.
class RuinedClothesMiniGame : public MiniGameObject<RuinedClothesMiniGameParams> {
public:
    using Result = RuinedClothesMiniGameResult;
    struct Parts {
        Engine::UI::RectTransform* lineUp = nullptr;
        Engine::UI::CanvasGroup* lineUpCanvasGroup = nullptr;
        Engine::UI::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;
        std::vector<RuinedClothesButton*> buttons;
        std::vector<SceneCharacter*> sceneCharacters;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        UIResultLabel* resultLabel = nullptr;
        Engine::ParticleSystem* foodSpillBowlParticleSystem = nullptr;
        Engine::ParticleSystem* foodSpillPlateParticleSystem = nullptr;
        Engine::GameObject *easyWallsGO = nullptr, *mediumWallsGO = nullptr, *hardWallsGO = nullptr;
        // The stain to show when the client's own character carries none (an interface-only client).
        ClientDateFoodSplat* clientFoodSplat = nullptr;
    };

    std::function<void(Result)> OnComplete;
    // Raised when the spill is over.
    std::function<void()> onFoodSpilled;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void OnSceneLoaded() override;
    void Setup(const RuinedClothesMiniGameParams& params) override;
    void Show(bool animate) override;
    // Starts the spill on this game's object (which must be active).
    void StartSpill();
    Engine::Routine SpillFoodCoroutine();
    void ButtonPressed(RuinedClothesButton* button);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; false for anything else.
    static bool TryParseHtmlColor(const std::string& text, Platform::Color& colour);
    // The column of "clothes_colour" that scores colours for the candidate on an outfit of that gender.
    static std::string ColourColumn(Model::Stereotype candidateStereotype, Model::Gender wearer);
    // The colour rows of an item ordered by likelihood for the column, highest first, ties in table order.
    static std::vector<std::vector<std::int32_t>>
    RankedColourCombinations(std::int32_t item, const std::string& colourTable, const std::string& column);

    Platform::Color FoodColor() const { return _foodColor; }
    const std::vector<std::shared_ptr<Model::Character>>& Characters() const { return _characters; }
    RuinedClothesButton* CorrectButton() const { return _correctButton; }
    const std::vector<std::int32_t>& BestInner() const { return _innerClothesBestScore; }
    const std::vector<std::int32_t>& MediumInner() const { return _innerClothesMediumScore; }
    const std::vector<std::int32_t>& WorstInner() const { return _innerClothesWorstScore; }
    Result GetResult() const { return _result; }

    static constexpr const char* SuccessKey = "#ruinedClothes";
    static constexpr float SlideFrom = -1200, SlideSeconds = 1.5f, EndDelay = 3;

protected:
    void OnCheatApplied() override;

private:
    void SetupClothes();
    void SetupButtons();
    void SetupFoodColor(const std::string& foodName);
    void SetupBackgroundWall(Model::Difficulty difficulty);
    void ConfigureCharacterOutfit(Model::Character& character, bool isCorrect);
    void PrepareCharacterForNewOutfit(Model::Character& character);
    // Draws an item row by the outfit's rule from the three lists (emptied as they are used).
    std::int32_t DrawRow(std::vector<std::int32_t>& best, std::vector<std::int32_t>& medium,
                         std::vector<std::int32_t>& worst, bool isCorrect);
    void ApplyAppearance(Model::Character& character, const Model::CharacterClothingStrings::Keys& keys,
                         const std::string& colourTable, std::int32_t row, bool isCorrect);
    void ApplyClothingColor(Model::Character& character, std::int32_t item, const std::string& colourTable,
                            const Model::CharacterClothingStrings::Keys& keys, bool isCorrect);
    void SetupBodyAccessories(Model::Character& character, bool isCorrect);
    void ChangeClientAppearance(const Model::Character& outfit);
    void StartPlay();
    ClientDateFoodSplat* FoodSplat() const;
    void EndGame();

    Parts _parts;
    Model::Difficulty _difficulty = Model::Difficulty::Unknown;
    std::vector<std::shared_ptr<Model::Character>> _characters;
    RuinedClothesButton* _correctButton = nullptr;
    std::vector<std::int32_t> _innerClothesBestScore, _innerClothesMediumScore, _innerClothesWorstScore;
    std::set<std::int32_t> _usedBodyAccessories;
    Platform::Color _foodColor = Platform::Color::Black();
    Engine::ObjectRef<SceneCharacter> _clientSceneCharacter;
    std::shared_ptr<Model::Character> _candidate;
    Result _result = Result::Fail;
    RuinedClothesButton* _pickedButton = nullptr;
};

} // namespace QOVA

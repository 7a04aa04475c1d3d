#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/choice/MenuMiniGame.h"

namespace QOVA {

// "Menu Game": the waiter brings the menu and the player orders; played on every date.
class MenuDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<MenuMiniGame> {
public:
    static constexpr const char* FoodTemperatureSymbol = "@FoodTemperature";
    static constexpr const char* MeatTypeSymbol = "@MeatType";
    static constexpr const char* SelectedFoodSymbol = "@SelectedFood";
    static constexpr const char* ClientFoodSymbol = "@ClientFood";

    MenuDilemmaHandler();
    std::string StoryName() const override { return "Menu Game"; }
    void Cleanup() override;

    // The text key of the candidate's meat wish, empty without one.
    static std::string MeatKey(bool redMeat, bool whiteMeat, bool fish, bool vegetarian);
    // Records the order in the date; "DifferentFood" when a vegetarian client gets a dish of her own.
    static std::string RecordOrder(const Model::Food& dish, const Model::Food& clientVegetarianDish);
    // Records the grade as the candidate's opinion; none for a value outside the grades.
    static std::optional<std::string> RecordGrade(Model::MenuMiniGameResult grade);
    Model::MenuMiniGameResult StoredResult() const { return _result; }
    std::int32_t WaiterGameID() const { return _waiterGameId; }

private:
    void SetupMinigame(OrvaData::StoryContext& context);
    void UpdateFoodPreferences(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);

    std::int32_t _waiterGameId = -1;
    Model::MenuMiniGameResult _result = Model::MenuMiniGameResult::Fail;
};

} // namespace QOVA

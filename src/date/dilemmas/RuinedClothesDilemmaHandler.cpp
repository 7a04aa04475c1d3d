/*
 * Splits the dilemma over two story nodes that share one minigame. "Spill Food" activates and
 * configures the game with the couple and the ordered dish, then runs the spill animation and
 * continues when the food lands. "Play Minigame" does no setup of its own, so it relies on "Spill
 * Food" having run before it; it shows the game and turns its result into "Success" or "Fail".
 */
#include "date/dilemmas/RuinedClothesDilemmaHandler.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"

namespace QOVA {

RuinedClothesDilemmaHandler::RuinedClothesDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Spill Food", [this](OrvaData::StoryContext& context) { SpillFood(context); });
}

std::optional<std::string> RuinedClothesDilemmaHandler::OutputFor(RuinedClothesMiniGameResult result) {
    switch (result) {
    case RuinedClothesMiniGameResult::Success:
        return "Success";
    case RuinedClothesMiniGameResult::Fail:
        return "Fail";
    }
    UnexpectedResult(nullptr, "Ruined Clothes", static_cast<int>(result));
    return std::nullopt;
}

// Goes from the date's venue to that venue's food sheet, then takes the "Asset Name" cell in the
// row of the chosen food key. A missing state, date, table, row, column or value ends at the same
// log line and empty string.
std::string RuinedClothesDilemmaHandler::FoodSpriteName() {
    const auto& state = Model::GameState::Current();
    if (state && state->Date) {
        const std::string& tableName = Model::DateVenueHelper::DateVenueToFoodSheet(state->Date->Venue);
        auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
        const std::string& key = state->Date->ChosenFoodKey;
        // Row and column are both checked before GetValue, so the cell is read only when it
        // exists.
        if (table && !key.empty() && table->GetRowIndexByKey(key) >= 0 &&
            table->GetColumnIndexByName("Asset Name") >= 0) {
            const std::string& name = table->GetValue(key, "Asset Name");
            if (!name.empty()) return name;
        }
    }
    Platform::Log::Error("RuinedClothesDilemmaHandler: Couldn't get sprite name for current food key");
    return {};
}

void RuinedClothesDilemmaHandler::SpillFood(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    if (!FindRestaurant()) return;
    Params params = VenueParams();
    params.Client = ConversationSceneCharacter("client");
    params.Candidate = Candidate();
    params.FoodName = FoodSpriteName();
    game->Setup(params);
    OutputFollower follow = FollowerFor(context);
    // Set before the coroutine starts, so that the spill cannot happen with no callback in place
    // to move the story on.
    game->onFoodSpilled = [follow] { follow("default"); };
    StartRoutine(game->SpillFoodCoroutine());
}

void RuinedClothesDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ShowMiniGame();
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA

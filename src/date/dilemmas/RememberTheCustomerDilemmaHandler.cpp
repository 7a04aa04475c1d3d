/*
 * Lets the player describe a diner who has gone so that a lost item can be returned. When the
 * scene loads, the diners who may be asked about are made ready while still seated, and the lost
 * item is drawn and put into the texts. When the game is played, one of those who have left by
 * then becomes the subject. A correct likeness records the item as reunited and leads to Success;
 * everything else leads to Fail.
 */
#include "date/dilemmas/RememberTheCustomerDilemmaHandler.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/DialoguePlayer.h"

namespace QOVA {

RememberTheCustomerDilemmaHandler::RememberTheCustomerDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

void RememberTheCustomerDilemmaHandler::PrepareDiner(Model::Character& diner, Model::Difficulty difficulty) {
    diner.Appearance.ClearBodyAccessories();
    diner.Appearance.ClearHairAccessories();
    std::int32_t glasses = -1;
    // Glasses are added only on Hard and only when the diner has none, so a pair already worn is
    // kept.
    if (difficulty == Model::Difficulty::Hard &&
        !diner.Appearance.TryGetClothing(Model::CharacterClothingStrings::glasses, glasses))
        Model::CharacterAppearanceCreator::SetupClothingItem(
            diner, diner.Appearance, Model::AppearanceSheetsStrings::glassesSheet,
            Model::CharacterClothingStrings::glasses, Model::CharacterAppearanceCreator::EmptyItemHandling::ForceItem);
}

std::string RememberTheCustomerDilemmaHandler::DrawLostItemKey() {
    auto table = SpreadsheetDatabase::Instance().GetTable(LostItemsTable);
    const int rows = table ? table->Length() : 0;
    // A table with only its header has one row and nothing to draw, so it is treated like a
    // missing table.
    if (rows < 2) {
        Platform::Log::Error(std::string("No lost items in ") + LostItemsTable);
        return {};
    }
    // Row 0 is the header.
    const int row = VXToolbox::RandomToolbox::Range(1, rows, true);
    const auto& cells = table->Item(row);
    return cells.empty() ? std::string() : cells[0];
}

std::vector<std::shared_ptr<Model::Character>> RememberTheCustomerDilemmaHandler::DinersWhoLeft() {
    std::vector<std::shared_ptr<Model::Character>> diners;
    const auto& state = Model::GameState::Current();
    if (!state || !state->Date) return diners;
    auto& characters = state->Date->Characters;
    // Only one member of each couple can be asked about: index 1 on the left and index 0 on the
    // right. OnSceneLoaded prepares the same two, so a change of index here must be made there as
    // well, or the subject would appear with accessories.
    if (characters.LeftBackgroundCoupleStatus == Model::BackgroundCoupleStatus::HasLeft &&
        characters.LeftBackgroundCouple[1])
        diners.push_back(characters.LeftBackgroundCouple[1]);
    if (characters.RightBackgroundCoupleStatus == Model::BackgroundCoupleStatus::HasLeft &&
        characters.RightBackgroundCouple[0])
        diners.push_back(characters.RightBackgroundCouple[0]);
    return diners;
}

void RememberTheCustomerDilemmaHandler::OnSceneLoaded(Engine::GameObject* sceneRootGO) {
    DatingDilemmaMiniGameStoryHandler::OnSceneLoaded(sceneRootGO);
    const auto& state = Model::GameState::Current();
    if (state && state->Date) {
        const Model::Difficulty difficulty = CurrentVenueDifficulty();
        auto& characters = state->Date->Characters;
        // Only couples still present are prepared, as their look must be settled before the player
        // sees them leave.
        if (characters.LeftBackgroundCoupleStatus == Model::BackgroundCoupleStatus::Present &&
            characters.LeftBackgroundCouple[1])
            PrepareDiner(*characters.LeftBackgroundCouple[1], difficulty);
        if (characters.RightBackgroundCoupleStatus == Model::BackgroundCoupleStatus::Present &&
            characters.RightBackgroundCouple[0])
            PrepareDiner(*characters.RightBackgroundCouple[0], difficulty);
    }
    // Drawn once per scene load and kept, so the texts and the later reward speak of the same
    // item.
    _lostItemKey = DrawLostItemKey();
    Model::GameText::AddLiteralStringForSymbol(
        LostItemSymbol, _lostItemKey.empty() ? std::string() : Model::GameText::GetString(_lostItemKey));
}

void RememberTheCustomerDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(LostItemSymbol);
}

void RememberTheCustomerDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    std::vector<std::shared_ptr<Model::Character>> diners = DinersWhoLeft();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    DialoguePlayer* player = restaurant->GetDialoguePlayer();
    ConversationCharacter* waiter = player ? player->GetConversationCharacter("waiterLeft") : nullptr;
    // The character may still be null here, as the figure or the dialogue player can be missing.
    std::shared_ptr<Model::Character> waiterCharacter = waiter ? waiter->Character() : nullptr;
    if (!waiter) {
        // The evening's own waiter stands in for the figure the table lacks.
        Platform::Log::Warning("Remember the Customer: no waiterLeft figure at the table; the evening's waiter asks.");
        const auto& state = Model::GameState::Current();
        if (state && state->Date) waiterCharacter = state->Date->Characters.Waiter;
    }
    // Nobody left to remember: the game cannot be played, so the date goes on as a miss.
    if (diners.empty()) {
        Platform::Log::Error("Remember the Customer: no diner has left; following Fail.");
        context.GoToNamedOutput("Fail");
        return;
    }
    Params params = VenueParams();
    params.WaiterCharacter = waiterCharacter;
    // The size is an exclusive bound: two diners give index 0 or 1, and a single one is always
    // chosen.
    params.SubjectCharacter =
        diners[VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(diners.size()), true)];
    params.DialoguePlayer = player;
    ActivateMiniGame();
    game->Setup(params);
    game->Show(true);
    // The callback holds its own copy, so it credits the item the player was asked about even if
    // the member changes meanwhile.
    const std::string lostItem = _lostItemKey;
    game->OnComplete = Completion(context, [lostItem](PhotofitMiniGameResult result) {
        // Any result other than Correct counts as a miss and leaves the statistics alone.
        if (result != PhotofitMiniGameResult::Correct) return std::optional<std::string>("Fail");
        Model::MinigameStatTracker::TrackUniqueFlag(lostItem, Model::MinigameStatType::LostItems, ItemsReunitedCounter);
        return std::optional<std::string>("Success");
    });
}

} // namespace QOVA

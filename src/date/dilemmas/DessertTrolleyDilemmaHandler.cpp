/*
 * Runs the dessert trolley part of a date. The constructor ties three story nodes to code working
 * on the loaded mini-game: one turns the right dessert into a clue, one wheels the trolley past,
 * one takes the player's pick. Results leave both as story outputs and as text symbols that later
 * lines can use. The symbols are held by GameText rather than by this object, so Cleanup has to
 * take them out again.
 */
#include "date/dilemmas/DessertTrolleyDilemmaHandler.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
bool InGerman() { return Model::GameText::Language() == Model::GameLanguage::German; }
} // namespace

DessertTrolleyDilemmaHandler::DessertTrolleyDilemmaHandler() {
    AddPrototype("Update Correct Choice", [this](OrvaData::StoryContext& context) {
        // Counts from the end, the last dessert being 1: of six desserts, index 5 gives 1 and
        // index 0 gives 6. Without a game it stays 0, which CandidateDessertText turns into the
        // plain text "0".
        int placeFromEnd = 0;
        if (auto* game = MiniGame())
            placeFromEnd = static_cast<int>(game->SelectedDesserts().size()) - game->CorrectDessertIndex();
        Model::GameText::AddLiteralStringForSymbol(CandidateDessertSymbol, CandidateDessertText(placeFromEnd));
        context.GoToDefaultOutput();
    });
    AddPrototype("Play Trolley", [this](OrvaData::StoryContext& context) { PlayTrolley(context); });
    AddPrototype("Make Selection", [this](OrvaData::StoryContext& context) { MakeSelection(context); });
}

void DessertTrolleyDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(CandidateDessertSymbol);
    Model::GameText::RemoveSymbolProcessor(ClientDessertSymbol);
    // Mirrors the condition in PlayTrolley, which adds the two article processors only in German.
    if (InGerman()) {
        Model::GameText::RemoveSymbolProcessor(NominativeArticleSymbol);
        Model::GameText::RemoveSymbolProcessor(AccusativeArticleSymbol);
    }
}

std::string DessertTrolleyDilemmaHandler::GermanArticle(const std::string& dessertKey, bool accusative) {
    auto table = SpreadsheetDatabase::Instance().GetTable("de_Food");
    // Leaves before GetValue is asked for a cell when the table, the dessert's row or the gender
    // column is absent.
    if (!table || table->GetRowIndexByKey(dessertKey) < 0 || table->GetColumnIndexByName("gender") < 0) return {};
    const std::string& gender = table->GetValue(dessertKey, "gender");
    // Only the masculine article differs between the two cases, so the accusative flag is not
    // looked at for "f" and "n".
    if (gender == "m") return accusative ? "den" : "der";
    if (gender == "f") return "die";
    if (gender == "n") return "das";
    return {};
}

std::string DessertTrolleyDilemmaHandler::CandidateDessertText(int placeFromEnd) {
    if (placeFromEnd < 1 || placeFromEnd > 6) return std::to_string(placeFromEnd);
    // Two ways of saying each place, for variety only.
    const char* family = VXToolbox::RandomToolbox::RandomBool(false) ? "#dessertOption1" : "#dessertOption2";
    // The place is appended to the family key, so place 3 asks for "#dessertOption13" or
    // "#dessertOption23".
    return Model::GameText::GetString(family + std::to_string(placeFromEnd));
}

std::optional<std::string> DessertTrolleyDilemmaHandler::RecordChoice(const std::string& dessertKey,
                                                                      DessertTrolleyMiniGameResult result) {
    Model::GameText::AddLiteralStringForSymbol(ClientDessertSymbol, Model::GameText::GetString(dessertKey));
    const auto& state = Model::GameState::Current();
    // The client's dessert is named even without a date; only the record of it needs one.
    if (state && state->Date) {
        state->Date->AteDessert = true;
        state->Date->ChosenDessertKey = dessertKey;
    }
    switch (result) {
    case DessertTrolleyMiniGameResult::Success:
        return "Success";
    case DessertTrolleyMiniGameResult::Fail:
        return "Fail";
    }
    // Reached only by a value outside the two named results; the caller then gets no output to
    // follow.
    UnexpectedResult(nullptr, "Dessert Trolley", static_cast<int>(result));
    return std::nullopt;
}

void DessertTrolleyDilemmaHandler::RegisterGermanArticles() {
    // The processors outlive this call and run when text is expanded, so they hold a reference to
    // the handler and look the game up each time. The article therefore fits the dessert selected
    // at that moment, and the buffer stays untouched once handler or game is gone.
    Engine::ObjectRef<DessertTrolleyDilemmaHandler> self(this);
    for (bool accusative : {false, true})
        Model::GameText::AddSymbolProcessor(accusative ? AccusativeArticleSymbol : NominativeArticleSymbol,
                                            [self, accusative](std::string& buffer, std::size_t index) {
                                                auto* handler = self.Get();
                                                auto* game = handler ? handler->MiniGame() : nullptr;
                                                if (!game) return;
                                                buffer.insert(index,
                                                              GermanArticle(game->SelectedDessertKey(), accusative));
                                            });
}

void DessertTrolleyDilemmaHandler::PlayTrolley(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    if (Engine::GameObject* trolley = game->Trolley())
        trolley->GetTransform().SetParent(&restaurant->GetTransform(), true);
    const std::int32_t waiterID = ReferenceID(context, "waiter", "Failed to get waiter character reference.");
    // ReferenceID has already raised the story error for -1, so there is nothing more to report
    // here.
    if (waiterID < 0) return;
    const auto& state = Model::GameState::Current();
    Params params = VenueParams();
    params.Waiter = state ? state->GetCharacterByID(waiterID) : nullptr;
    params.Candidate = Candidate();
    params.Venue = state && state->Date ? state->Date->Venue : Model::DateVenue::British;
    game->Setup(params);
    // Made while the story still stands on this node, because the follower is bound to that node
    // and the trolley finishes later.
    OutputFollower follow = FollowerFor(context);
    game->OnTrolleyComplete = [follow] { follow("default"); };
    game->Show(true);
    if (InGerman()) RegisterGermanArticles();
}

void DessertTrolleyDilemmaHandler::MakeSelection(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    ShowCandidateTrait(ActiveTrait);
    game->ShowChoiceButtons();
    // The pick comes at some later time, so the restaurant is held by reference and checked again
    // before the earpiece talks.
    Engine::ObjectRef<RestaurantSubSceneRoot> restaurantRef(restaurant);
    game->OnComplete = Completion(
        context, [restaurantRef](const DessertTrolleyDessertAsset& dessert, DessertTrolleyMiniGameResult result) {
            // Sets the client's dessert symbol before the output is handed back, so lines after
            // this node can already name the dessert.
            std::optional<std::string> output = RecordChoice(dessert.key, result);
            HideCandidateTraits();
            if (auto* room = restaurantRef.Get()) room->EarpieceTalk();
            return output;
        });
}

} // namespace QOVA

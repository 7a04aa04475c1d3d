/*
 * Takes the story through ordering a meal: setting up the menu game, putting the candidate's
 * wishes into text symbols, playing, and branching on the grade. Setup comes first, since it gives
 * the game its characters and venue and remembers the waiter whose figure the play node moves.
 * Playing yields two separate outcomes: whether client and candidate eat the same dish, followed
 * at once, and the grade, kept in the handler until the result node asks for it. The order and the
 * grade are also written to the current date when there is one.
 */
#include "date/dilemmas/MenuDilemmaHandler.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

MenuDilemmaHandler::MenuDilemmaHandler() {
    AddPrototype("Setup Minigame", [this](OrvaData::StoryContext& context) { SetupMinigame(context); });
    AddPrototype("Update Food Preferences",
                 [this](OrvaData::StoryContext& context) { UpdateFoodPreferences(context); });
    AddPrototype("Is Candidate Vegetarian?", [](OrvaData::StoryContext& context) {
        auto candidate = Candidate();
        // A missing candidate or personality counts as not vegetarian.
        const bool vegetarian = candidate && candidate->Personality && candidate->Personality->IsVegetarian;
        context.GoToNamedOutput(vegetarian ? "Vegetarian" : "Not Vegetarian");
    });
    AddPrototype("Is Candidate Fussy Eater?", [this](OrvaData::StoryContext& context) {
        auto* game = MiniGame();
        context.GoToNamedOutput(game && game->WantsFussy() ? "Fussy Eater" : "Not Fussy Eater");
    });
    AddPrototype("Avoid Food", [](OrvaData::StoryContext& context) {
        const auto& state = Model::GameState::Current();
        // British is the fallback venue here and in SetupMinigame; keep the two alike, or the food
        // to avoid and the menu would belong to different venues.
        const Model::DateVenue venue = state && state->Date ? state->Date->Venue : Model::DateVenue::British;
        context.GoToNamedOutput("Avoid " + MenuMiniGame::FoodToAvoid(venue));
    });
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Minigame Result", [this](OrvaData::StoryContext& context) {
        // The stored grade starts as Fail and changes only when a game completes, so this node
        // belongs after the play node.
        if (std::optional<std::string> output = RecordGrade(_result)) context.GoToNamedOutput(*output);
    });
}

void MenuDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    // The dish names stay: the rest of the evening talks about them.
    Model::GameText::RemoveSymbolProcessor(FoodTemperatureSymbol);
    Model::GameText::RemoveSymbolProcessor(MeatTypeSymbol);
}

// The first wish that holds wins, in the order of the parameters. With both whiteMeat and fish
// set, the answer is "#menugame04" and fish is not mentioned.
std::string MenuDilemmaHandler::MeatKey(bool redMeat, bool whiteMeat, bool fish, bool vegetarian) {
    if (redMeat) return "#menugame03";
    if (whiteMeat) return "#menugame04";
    if (fish) return "#menugame05";
    if (vegetarian) return "#menugame06";
    return {};
}

std::string MenuDilemmaHandler::RecordOrder(const Model::Food& dish, const Model::Food& clientVegetarianDish) {
    const auto& state = Model::GameState::Current();
    Model::Date* date = state ? state->Date.get() : nullptr;
    if (date) date->ChosenFoodKey = dish.Key;
    Model::GameText::AddLiteralStringForSymbol(SelectedFoodSymbol, Model::GameText::GetString(dish.Key));
    auto client = Client();
    const bool clientVegetarian = client && client->Personality && client->Personality->IsVegetarian;
    // All three conditions are needed for a separate dish. A meat dish with a vegetarian client
    // and a known alternative gives "DifferentFood"; the same order with an empty alternative key
    // gives "SameFood", as there is nothing else to serve.
    if (!dish.IsVegetarian && clientVegetarian && !clientVegetarianDish.Key.empty()) {
        if (date) date->ChosenClientFoodKey = clientVegetarianDish.Key;
        Model::GameText::AddLiteralStringForSymbol(ClientFoodSymbol,
                                                   Model::GameText::GetString(clientVegetarianDish.Key));
        return "DifferentFood";
    }
    // An empty key means the client eats the chosen dish, so one left from an earlier order must
    // go.
    if (date) date->ChosenClientFoodKey.clear();
    return "SameFood";
}

std::optional<std::string> MenuDilemmaHandler::RecordGrade(Model::MenuMiniGameResult grade) {
    const char* output = nullptr;
    switch (grade) {
    case Model::MenuMiniGameResult::Fail:
        output = "Fail";
        break;
    case Model::MenuMiniGameResult::Medium:
        output = "Medium";
        break;
    case Model::MenuMiniGameResult::Success:
        output = "Success";
        break;
    default:
        // Leaves before the date is touched, so an unexpected value cannot overwrite the
        // candidate's opinion.
        return std::nullopt;
    }
    const auto& state = Model::GameState::Current();
    if (state && state->Date) state->Date->CandidateFoodOpinion = grade;
    return output;
}

void MenuDilemmaHandler::SetupMinigame(OrvaData::StoryContext& context) {
    const std::int32_t waiterID = ReferenceID(context, "waiter", "Failed to get waiter character reference.");
    // A negative id stands for a missing waiter; the id stored earlier then stays as it was.
    if (waiterID < 0) return;
    _waiterGameId = waiterID;
    if (auto* game = MiniGame()) {
        const auto& state = Model::GameState::Current();
        Params params = VenueParams();
        params.Character1 = state ? state->GetCharacterByID(waiterID) : nullptr;
        params.Character2 = Candidate();
        params.DateVenue = state && state->Date ? state->Date->Venue : Model::DateVenue::British;
        game->Setup(params);
    }
    context.GoToDefaultOutput();
}

void MenuDilemmaHandler::UpdateFoodPreferences(OrvaData::StoryContext& context) {
    auto* game = MiniGame();
    const std::string meatKey = game ? MeatKey(game->WantsRedMeat(), game->WantsWhiteMeat(), game->WantsFish(),
                                               game->WantsVegetarian())
                                     : std::string();
    Platform::Log::Message("Meat type: " + meatKey);
    // Without a game the temperature falls to "#menugame02", the same text as for a candidate who
    // does not want hot food.
    Model::GameText::AddLiteralStringForSymbol(
        FoodTemperatureSymbol, Model::GameText::GetString(game && game->WantsHot() ? "#menugame01" : "#menugame02"));
    // The symbol is set even without a meat wish, to empty text, so that a wish from an earlier
    // run does not linger and no empty key is looked up.
    Model::GameText::AddLiteralStringForSymbol(MeatTypeSymbol,
                                               meatKey.empty() ? std::string() : Model::GameText::GetString(meatKey));
    context.GoToDefaultOutput();
}

void MenuDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    // The waiter bobs up and then leaves the view downwards while the menu opens.
    Engine::ObjectRef<SceneCharacter> waiter(SceneCharacterForID(_waiterGameId));
    float waiterY = 0;
    if (auto* figure = waiter.Get()) {
        Engine::GameObject* object = figure->GetGameObject();
        // The resting height is read before any tween starts, because completion puts the figure
        // back to it. From a height of 2 the waiter rises to 3.3 in half a second, then drops to
        // -18 in another half.
        waiterY = object->GetTransform().LocalPosition().y;
        // The figure may be gone when the first tween ends, so the second looks it up again
        // through the reference.
        Engine::ObjectRef<Engine::GameObject> objectRef(object);
        Engine::ObjectTweens::MoveLocalY(object, waiterY + 1.3f, 0.5f)
            ->SetEase(Engine::Ease::OutSine)
            .OnComplete([objectRef, waiterY] {
                if (auto* live = objectRef.Get())
                    Engine::ObjectTweens::MoveLocalY(live, waiterY - 20, 0.5f)->SetEase(Engine::Ease::InSine);
            });
    }
    // Taken here because the delayed callback gets no story context of its own.
    OutputFollower follow = AwaitResult(context);
    // The game is awaited only once it is up.
    SetAwaiting(false);
    Engine::ObjectRef<MenuDilemmaHandler> self(this);
    Engine::ObjectRef<RestaurantSubSceneRoot> restaurantRef(restaurant);
    // One second covers both half-second moves of the waiter. The callbacks outlive this call, so
    // they hold copies and object references instead of the local pointers.
    DelayedCall::AfterSeconds(1.0f, [self, follow, waiter, waiterY, restaurantRef] {
        auto* handler = self.Get();
        MenuMiniGame* menu = handler ? handler->MiniGame() : nullptr;
        if (!menu) return;
        handler->ActivateMiniGame();
        menu->Show(true);
        handler->SetAwaiting(true);
        menu->OnComplete = [self, follow, waiter, waiterY, restaurantRef](Model::MenuMiniGameResult grade,
                                                                          const Model::Food& dish) {
            auto* live = self.Get();
            if (!live) return;
            // The order is recorded before the output is followed, so the nodes after it can
            // already name the dishes. Without a game the alternative is an empty dish, which
            // leads to "SameFood".
            const std::string output = RecordOrder(dish, live->MiniGame() ? live->MiniGame()->ClientVegetarianOption()
                                                                          : Model::Food{});
            if (auto* figure = waiter.Get()) {
                // A tween still running would move the figure again after the reset, so it is
                // stopped first. Only the height is restored; x and z keep their current values.
                Engine::Tweens::Kill(figure->GetGameObject());
                auto& transform = figure->GetGameObject()->GetTransform();
                Platform::Vector3 at = transform.LocalPosition();
                transform.SetLocalPosition({at.x, waiterY, at.z});
            }
            if (auto* room = restaurantRef.Get()) room->EarpieceTalk();
            // Stored before following, since the story may reach the result node from there and
            // read it.
            live->_result = grade;
            follow(output);
        };
    });
}

} // namespace QOVA

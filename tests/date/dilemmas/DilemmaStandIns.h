#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "date/dilemmas/ChildhoodMemoriesDilemmaHandler.h"
#include "date/dilemmas/ChocolateBoxDilemmaHandler.h"
#include "date/dilemmas/ChooseAMovieDilemmaHandler.h"
#include "date/dilemmas/ComplimentTheChefDilemmaHandler.h"
#include "date/dilemmas/DessertTrolleyDilemmaHandler.h"
#include "date/dilemmas/DivideTheDessertDilemmaHandler.h"
#include "date/dilemmas/ExPartnerDilemmaHandler.h"
#include "date/dilemmas/FindInPictureDilemmaHandler.h"
#include "date/dilemmas/FindInTheDarkDilemmaHandler.h"
#include "date/dilemmas/FlirtingDilemmaHandler.h"
#include "date/dilemmas/MenuDilemmaHandler.h"
#include "date/dilemmas/PerfumeDilemmaHandler.h"
#include "date/dilemmas/RememberNameDilemmaHandler.h"
#include "date/dilemmas/RememberTheCustomerDilemmaHandler.h"
#include "date/dilemmas/RingTaxiDilemmaHandler.h"
#include "date/dilemmas/RoseOrKnickersDilemmaHandler.h"
#include "date/dilemmas/RuinedClothesDilemmaHandler.h"
#include "date/dilemmas/ShareTheMealDilemmaHandler.h"
#include "date/dilemmas/SpiderDilemmaHandler.h"
#include "date/dilemmas/SplitTheBillDilemmaHandler.h"
#include "date/dilemmas/SpotTheDifferenceDilemmaHandler.h"
#include "date/dilemmas/SpotTheWaiterDilemmaHandler.h"
#include "date/dilemmas/StifleTheFartDilemmaHandler.h"
#include "date/dilemmas/TakeSelfieDilemmaHandler.h"
#include "date/dilemmas/TipTheWaiterDilemmaHandler.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"

namespace DilemmaStandIns {

// A result handed to a waiting mini-game in place of a player's game, and the output of the
// node that asked for it which the result must follow (empty: the story's next node decides).
struct StandIn {
    std::function<void(QOVA::DatingDilemmaStoryHandler*)> finish;
    // Compared by name with the outputs of the node that waited, so it must match the story's
    // spelling and capitals, as in "Too much client" or "SameFood".
    std::string output;
};

// Some games declare OnComplete as a plain std::function, which throws std::bad_function_call when
// called empty. This overload lets Make test for that first; the one below accepts games that use
// an Engine::Event instead.
template <class T>
bool CanComplete(const std::function<T>& completion) {
    return static_cast<bool>(completion);
}
// An event counts as ready without a look at its listeners, so for such a game the call is made
// whenever the game exists.
template <class... A>
bool CanComplete(const Engine::Event<A...>&) {
    return true;
}

template <class H, class F>
StandIn Make(F call, std::string output) {
    return {[call](QOVA::DatingDilemmaStoryHandler* handler) {
                // A handler of another type, a handler without a game or an empty callback leaves
                // everything untouched, and the game is not hidden either. Nothing is reported
                // back, so a test notices this by the story staying where it was.
                if (auto* typed = dynamic_cast<H*>(handler))
                    if (auto* game = typed->MiniGame(); game && CanComplete(game->OnComplete)) {
                        // A finished game has put itself away before it reports.
                        game->Hide();
                        // Called last, because the handler may move its story on from inside the
                        // callback and then expects the game to be hidden already.
                        call(*game);
                    }
            },
            std::move(output)};
}

// The first stand-in of a dilemma story is a good result; the others give the other outputs.
inline std::vector<StandIn> For(const std::string& story) {
    using namespace QOVA;
    // Names are matched exactly, capitals included: "Choose A Movie" has a capital A while "Divide
    // the Dessert" has a small t. A name that differs falls through to the empty list at the end.
    if (story == "Childhood Memories")
        return {Make<ChildhoodMemoriesDilemmaHandler>(
                    [](auto& g) { g.OnComplete(ChildhoodMemoriesMiniGameResult::Success); }, "Success"),
                Make<ChildhoodMemoriesDilemmaHandler>(
                    [](auto& g) { g.OnComplete(ChildhoodMemoriesMiniGameResult::Fail); }, "Fail")};
    // This game reports a number instead of an enum: 3 must lead to "Win 3 Correct" and 0 to "None
    // Correct".
    if (story == "Chocolate Box")
        return {Make<ChocolateBoxDilemmaHandler>([](auto& g) { g.OnComplete(3); }, "Win 3 Correct"),
                Make<ChocolateBoxDilemmaHandler>([](auto& g) { g.OnComplete(0); }, "None Correct")};
    // OnComplete carries two values here, the grade and a film title, and both go through Invoke.
    if (story == "Choose A Movie")
        return {Make<ChooseAMovieDilemmaHandler>(
                    [](auto& g) { g.OnComplete.Invoke(ChooseAMovieMiniGameResult::Success, "Space Date"); }, "Success"),
                Make<ChooseAMovieDilemmaHandler>(
                    [](auto& g) { g.OnComplete.Invoke(ChooseAMovieMiniGameResult::Fail, "Gore Night"); }, "Fail")};
    if (story == "Compliment the Chef")
        return {Make<ComplimentTheChefDilemmaHandler>(
                    [](auto& g) { g.OnComplete(ComplimentTheChefMiniGameResult::Success); }, "Success"),
                Make<ComplimentTheChefDilemmaHandler>(
                    [](auto& g) { g.OnComplete(ComplimentTheChefMiniGameResult::Fail); }, "Fail")};
    // Both results share one dessert, so `pick` builds the lambda for a given result. The result
    // is captured by value because the returned lambda runs long after `pick` has returned.
    if (story == "Dessert Trolley") {
        auto pick = [](DessertTrolleyMiniGameResult result) {
            return [result](DessertTrolleyMiniGame& g) {
                DessertTrolleyDessertAsset dessert;
                dessert.key = "#dessert_trifle";
                g.OnComplete(dessert, result);
            };
        };
        return {Make<DessertTrolleyDilemmaHandler>(pick(DessertTrolleyMiniGameResult::Success), "Success"),
                Make<DessertTrolleyDilemmaHandler>(pick(DessertTrolleyMiniGameResult::Fail), "Fail")};
    }
    if (story == "Divide the Dessert")
        return {Make<DivideTheDessertDilemmaHandler>(
                    [](auto& g) { g.OnComplete(DivideTheDessertMiniGameResult::Perfect); }, "Perfect"),
                Make<DivideTheDessertDilemmaHandler>(
                    [](auto& g) { g.OnComplete(DivideTheDessertMiniGameResult::TooMuchClient); }, "Too much client")};
    // The tiles finish while the story waits further on; that node takes the result.
    if (story == "Ex Partner")
        return {Make<ExPartnerDilemmaHandler>([](auto& g) { g.OnComplete(CrossTheTilesResult::Success); }, "Success"),
                Make<ExPartnerDilemmaHandler>([](auto& g) { g.OnComplete(CrossTheTilesResult::Fail); }, "Fail")};
    if (story == "Find in Picture")
        return {Make<FindInPictureDilemmaHandler>([](auto& g) { g.OnComplete(FindInPictureMiniGameResult::Found); },
                                                  "Success"),
                Make<FindInPictureDilemmaHandler>([](auto& g) { g.OnComplete(FindInPictureMiniGameResult::NotFound); },
                                                  "Fail")};
    if (story == "Find in the Dark")
        return {Make<FindInTheDarkDilemmaHandler>(
                    [](auto& g) { g.OnComplete(FindInTheDarkMiniGameResult::Success, nullptr); }, "Success"),
                Make<FindInTheDarkDilemmaHandler>(
                    [](auto& g) {
                        auto decoy = Model::Character::Create(Model::GameState::Current()->GenerateID());
                        g.OnComplete(FindInTheDarkMiniGameResult::Fail, decoy);
                    },
                    "Fail")};
    // A success has no fixed output: ExpectedOutputs in the tests accepts "Success1", "Success2"
    // or "Success3" for it. A failure leads to "Fail".
    if (story == "Flirting Game")
        return {Make<FlirtingDilemmaHandler>([](auto& g) { g.OnComplete(FlirtingMiniGameResult::Success); }, ""),
                Make<FlirtingDilemmaHandler>([](auto& g) { g.OnComplete(FlirtingMiniGameResult::Fail); }, "Fail")};
    // Both grades carry the same dish and leave by "SameFood", so the output does not tell them
    // apart. The grade shows further on in the story, at a node named after it.
    if (story == "Menu Game") {
        auto order = [](Model::MenuMiniGameResult grade) {
            return [grade](MenuMiniGame& g) {
                Model::Food dish;
                dish.Key = "#food_british_01";
                g.OnComplete(grade, dish);
            };
        };
        return {Make<MenuDilemmaHandler>(order(Model::MenuMiniGameResult::Success), "SameFood"),
                Make<MenuDilemmaHandler>(order(Model::MenuMiniGameResult::Fail), "SameFood")};
    }
    // The perfume's result waits in the handler until "Minigame Result" asks for it.
    if (story == "Perfume Game")
        return {Make<PerfumeDilemmaHandler>([](auto& g) { g.OnComplete(PerfumeMiniGameResult::Perfect); }, "default"),
                Make<PerfumeDilemmaHandler>([](auto& g) { g.OnComplete(PerfumeMiniGameResult::TooMuch); }, "default")};
    if (story == "Remember the Name")
        return {Make<RememberNameDilemmaHandler>([](auto& g) { g.OnComplete(true); }, "Success"),
                Make<RememberNameDilemmaHandler>([](auto& g) { g.OnComplete(false); }, "Fail")};
    if (story == "Remember the Customer")
        return {Make<RememberTheCustomerDilemmaHandler>([](auto& g) { g.OnComplete(PhotofitMiniGameResult::Correct); },
                                                        "Success"),
                Make<RememberTheCustomerDilemmaHandler>([](auto& g) { g.OnComplete(PhotofitMiniGameResult::Wrong); },
                                                        "Fail")};
    if (story == "Ring the Taxi")
        return {
            Make<RingTaxiDilemmaHandler>([](auto& g) { g.OnComplete.Invoke(RingTaxiMiniGameResult::Success); },
                                         "Success"),
            Make<RingTaxiDilemmaHandler>([](auto& g) { g.OnComplete.Invoke(RingTaxiMiniGameResult::Fail); }, "Fail")};
    if (story == "Rose or Knickers")
        return {Make<RoseOrKnickersDilemmaHandler>(
                    [](auto& g) { g.OnComplete(RoseOrKnickersMiniGameResult::SuccessExpensive, true); }, "Success"),
                Make<RoseOrKnickersDilemmaHandler>(
                    [](auto& g) { g.OnComplete(RoseOrKnickersMiniGameResult::FailCheap, false); }, "Fail")};
    if (story == "Ruined Clothes")
        return {Make<RuinedClothesDilemmaHandler>([](auto& g) { g.OnComplete(RuinedClothesMiniGameResult::Success); },
                                                  "Success"),
                Make<RuinedClothesDilemmaHandler>([](auto& g) { g.OnComplete(RuinedClothesMiniGameResult::Fail); },
                                                  "Fail")};
    // Share the Meal follows its output only after its second fade.
    if (story == "Share the Meal")
        return {Make<ShareTheMealDilemmaHandler>([](auto& g) { g.OnComplete(FlingFoodMiniGameResult::InMouth); },
                                                 "InMouth"),
                Make<ShareTheMealDilemmaHandler>([](auto& g) { g.OnComplete(FlingFoodMiniGameResult::HitCandidate); },
                                                 "HitCandidate")};
    if (story == "Spider")
        return {Make<SpiderDilemmaHandler>([](auto& g) { g.OnComplete(SpiderMiniGameResult::SpiderCaught); },
                                           "Caught Spider"),
                Make<SpiderDilemmaHandler>([](auto& g) { g.OnComplete(SpiderMiniGameResult::SpiderMissed); },
                                           "Missed Spider")};
    // When the date pays, the way on depends on the candidate's personality, so the output is left
    // empty and worked out by the test from the candidate.
    if (story == "Split the Bill")
        return {
            Make<SplitTheBillDilemmaHandler>([](auto& g) { g.OnComplete(SplitTheBillMiniGameResult::SplitEvenly); },
                                             "Split the Bill"),
            Make<SplitTheBillDilemmaHandler>([](auto& g) { g.OnComplete(SplitTheBillMiniGameResult::DatePays); }, "")};
    if (story == "Spot the Difference")
        return {Make<SpotTheDifferenceDilemmaHandler>(
                    [](auto& g) { g.OnComplete(SpotTheDifferenceMiniGameResult::Success); }, "Success"),
                Make<SpotTheDifferenceDilemmaHandler>(
                    [](auto& g) { g.OnComplete(SpotTheDifferenceMiniGameResult::Fail); }, "Fail")};
    if (story == "Spot the Waiter")
        return {Make<SpotTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(true); }, "Success"),
                Make<SpotTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(false); }, "Fail")};
    if (story == "Stifle the Fart")
        return {Make<StifleTheFartDilemmaHandler>([](auto& g) { g.OnComplete(StifleTheFartMiniGameResult::Success); },
                                                  "Success"),
                Make<StifleTheFartDilemmaHandler>([](auto& g) { g.OnComplete(StifleTheFartMiniGameResult::Failure); },
                                                  "Failure")};
    if (story == "Selfie")
        return {Make<TakeSelfieDilemmaHandler>([](auto& g) { g.OnComplete(TakeSelfieMiniGameResult::BothGreat); },
                                               "Both Great"),
                Make<TakeSelfieDilemmaHandler>([](auto& g) { g.OnComplete(TakeSelfieMiniGameResult::BothAwful); },
                                               "Both Awful")};
    if (story == "Tip the Waiter")
        return {
            Make<TipTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(TipTheWaiterMiniGameResult::Success); },
                                             "Success"),
            Make<TipTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(TipTheWaiterMiniGameResult::Fail); }, "Fail")};
    // An unknown story gives an empty list, which FinishWaiting turns into false.
    return {};
}

// The restaurant's running dilemma, when it waits for its game or a choice made inside it.
inline QOVA::DatingDilemmaStoryHandler* Waiting(QOVA::RestaurantSubSceneRoot* restaurant) {
    // Accepts a null restaurant, so a test can poll before the scene has opened. The cast gives
    // null as well when the current handler is not of the dilemma type.
    auto* handler = restaurant ? dynamic_cast<QOVA::DatingDilemmaStoryHandler*>(restaurant->CurrentDilemmaHandler())
                               : nullptr;
    if (!handler) return nullptr;
    // The spider's choice is asked about first and counts as waiting in its own right, whatever
    // AwaitingMiniGame answers at that moment.
    if (auto* spider = dynamic_cast<QOVA::SpiderDilemmaHandler*>(handler); spider && spider->AwaitingChoice())
        return handler;
    return handler->AwaitingMiniGame() ? handler : nullptr;
}

// Plays the waiting dilemma's game for the player with its stand-in number `which`; false when
// nothing waits.
inline bool FinishWaiting(QOVA::RestaurantSubSceneRoot* restaurant, std::size_t which = 0) {
    auto* handler = Waiting(restaurant);
    if (!handler) return false;
    // A pending choice is answered before any result, and `which` plays no part in it: the answer
    // is CalledWaiter each time. The caller has to call again once the spider waits for its
    // result.
    if (auto* spider = dynamic_cast<QOVA::SpiderDilemmaHandler*>(handler); spider && spider->AwaitingChoice()) {
        if (auto* game = spider->MiniGame(); game && game->OnChoiceMade)
            game->OnChoiceMade(QOVA::SpiderMiniGameResult::CalledWaiter);
        // True here means that a choice was pending, even if the game had no OnChoiceMade to call.
        return true;
    }
    std::vector<StandIn> standIns = For(handler->StoryName());
    // This return must come before the index below: with an empty list size() - 1 would wrap round
    // to the largest std::size_t and the clamp would let `which` through.
    if (standIns.empty()) return false;
    standIns[std::min(which, standIns.size() - 1)].finish(handler);
    return true;
}

} // namespace DilemmaStandIns

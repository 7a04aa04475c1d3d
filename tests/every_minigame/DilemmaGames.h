/*
 * Ends each dilemma's mini-game at once, without playing it, either as a win or as a loss.
 * DilemmaGames builds a table with one entry per story, and FindGame keeps that table and looks an
 * entry up by story name. An entry works on the dilemma's handler: it fetches the running game
 * from it and calls the game's own completion with a chosen result, so the story goes on as after
 * real play. The output names beside each result let a test check which branch the story took. The
 * table holds no game or handler; both are reached only when an entry is used.
 */
#pragma once
#include <functional>
#include <memory>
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
#include "minigames/frame/MiniGameFrame.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"

namespace EveryMiniGame {

// One way a dilemma's mini-game ends: the result handed to the game's completion (the game is put away
// first, as a finished game does), and the outputs of the story that result must follow.
struct Ending {
    // Takes the handler that hosts the running game. With a handler of another type, or before the
    // game exists, it does nothing and reports nothing, so the caller has to check that the story
    // moved on.
    std::function<void(QOVA::DatingDilemmaStoryHandler*)> finish;
    // Names as they stand in the "outputs" of a story node, matched exactly. Where there are
    // several, the story may go by any one of them.
    std::vector<std::string> outputs;
};

// A dilemma's mini-game, won and lost.
struct DilemmaGame {
    // The lookup key: it must equal the handler's StoryName() to the letter, or FindGame returns
    // null.
    std::string story;
    // Gives the game as its common frame type, which is enough to reach the paid hint's button,
    // count and cost. Null when the handler is not of the entry's type or has no game.
    std::function<QOVA::MiniGameFrame*(QOVA::DatingDilemmaStoryHandler*)> frame;
    Ending win, loss;
    // The story lets the player make up for a lost game (owning up can charm the candidate), so a loss
    // may end better than a win.
    bool lossCanBeRedeemed = false;
};

// H has to be written out at the call, since no argument reveals it, while F is deduced. The
// callable receives the concrete game type of H, which is why the table can pass lambdas taking
// auto& and still use each game's own OnComplete signature.
template <class H, class F>
Ending End(F call, std::vector<std::string> outputs) {
    return {[call](QOVA::DatingDilemmaStoryHandler* handler) {
                if (auto* typed = dynamic_cast<H*>(handler))
                    if (auto* game = typed->MiniGame()) {
                        // Hiding comes before the completion because the completion hands control
                        // back to the story, which then finds the game already put away.
                        game->Hide();
                        call(*game);
                    }
            },
            std::move(outputs)};
}

// The plain function behind DilemmaGame::frame; each H gives its own instance, so Game can store
// its address without a capture.
template <class H>
QOVA::MiniGameFrame* FrameOf(QOVA::DatingDilemmaStoryHandler* handler) {
    auto* typed = dynamic_cast<H*>(handler);
    return typed ? typed->MiniGame() : nullptr;
}

// Ties a story name to its handler type. The braces fill DilemmaGame by position (story, frame,
// win, loss), so a new field placed among these shifts the values; lossCanBeRedeemed comes last
// and keeps its default of false.
template <class H>
DilemmaGame Game(std::string story, Ending win, Ending loss) {
    return {std::move(story), &FrameOf<H>, std::move(win), std::move(loss)};
}

// Reads the current game state at the moment of the call, so the answer follows the couple in play
// and not the one present when the table was built. A missing state, candidate or personality
// counts as not old-fashioned.
inline bool CandidateIsOldFashioned() {
    const auto& state = QOVA::Model::GameState::Current();
    const auto candidate = state ? state->Candidate() : nullptr;
    return candidate && candidate->Personality && candidate->Personality->OldTrait();
}

// Every mini-game a dilemma story hosts, by story name.
inline std::vector<DilemmaGame> DilemmaGames() {
    using namespace QOVA;
    std::vector<DilemmaGame> games;
    games.push_back(Game<ChildhoodMemoriesDilemmaHandler>(
        "Childhood Memories",
        End<ChildhoodMemoriesDilemmaHandler>([](auto& g) { g.OnComplete(ChildhoodMemoriesMiniGameResult::Success); },
                                             {"Success"}),
        End<ChildhoodMemoriesDilemmaHandler>([](auto& g) { g.OnComplete(ChildhoodMemoriesMiniGameResult::Fail); },
                                             {"Fail"})));
    // This completion takes a number instead of an enum: 3 should lead to "Win 3 Correct" and 0 to
    // "None Correct". Results between the two are not covered here.
    games.push_back(Game<ChocolateBoxDilemmaHandler>(
        "Chocolate Box", End<ChocolateBoxDilemmaHandler>([](auto& g) { g.OnComplete(3); }, {"Win 3 Correct"}),
        End<ChocolateBoxDilemmaHandler>([](auto& g) { g.OnComplete(0); }, {"None Correct"})));
    // OnComplete is an event here, raised through Invoke. The movie passed along is whatever the
    // game has selected at that moment, for the loss as well as for the win.
    games.push_back(Game<ChooseAMovieDilemmaHandler>(
        "Choose A Movie",
        End<ChooseAMovieDilemmaHandler>(
            [](auto& g) { g.OnComplete.Invoke(ChooseAMovieMiniGameResult::Success, g.SelectedMovie()); }, {"Success"}),
        End<ChooseAMovieDilemmaHandler>(
            [](auto& g) { g.OnComplete.Invoke(ChooseAMovieMiniGameResult::Fail, g.SelectedMovie()); }, {"Fail"})));
    games.push_back(Game<ComplimentTheChefDilemmaHandler>(
        "Compliment the Chef",
        End<ComplimentTheChefDilemmaHandler>([](auto& g) { g.OnComplete(ComplimentTheChefMiniGameResult::Success); },
                                             {"Success"}),
        End<ComplimentTheChefDilemmaHandler>([](auto& g) { g.OnComplete(ComplimentTheChefMiniGameResult::Fail); },
                                             {"Fail"})));
    // Makes the callable for one result, so the win and the loss share the choice of dessert. The
    // first dessert already selected is used; when the game ends before any was picked, a dessert
    // with only its key filled in takes its place.
    auto dessert = [](DessertTrolleyMiniGameResult result) {
        return [result](DessertTrolleyMiniGame& g) {
            DessertTrolleyDessertAsset pick;
            pick.key = "#dessert_trifle";
            g.OnComplete(g.SelectedDesserts().empty() ? pick : g.SelectedDesserts().front(), result);
        };
    };
    games.push_back(Game<DessertTrolleyDilemmaHandler>(
        "Dessert Trolley",
        End<DessertTrolleyDilemmaHandler>(dessert(DessertTrolleyMiniGameResult::Success), {"Success"}),
        End<DessertTrolleyDilemmaHandler>(dessert(DessertTrolleyMiniGameResult::Fail), {"Fail"})));
    // A win needs the perfect split, and the loss stands for just one way of missing it, with too
    // much on the client's side.
    games.push_back(Game<DivideTheDessertDilemmaHandler>(
        "Divide the Dessert",
        End<DivideTheDessertDilemmaHandler>([](auto& g) { g.OnComplete(DivideTheDessertMiniGameResult::Perfect); },
                                            {"Perfect"}),
        End<DivideTheDessertDilemmaHandler>(
            [](auto& g) { g.OnComplete(DivideTheDessertMiniGameResult::TooMuchClient); }, {"Too much client"})));
    // The result type is named after the tile-crossing game, not after the story that hosts it.
    games.push_back(Game<ExPartnerDilemmaHandler>(
        "Ex Partner", End<ExPartnerDilemmaHandler>([](auto& g) { g.OnComplete(CrossTheTilesResult::Success); }, {"Success"}),
        End<ExPartnerDilemmaHandler>([](auto& g) { g.OnComplete(CrossTheTilesResult::Fail); }, {"Fail"})));
    games.push_back(Game<FindInPictureDilemmaHandler>(
        "Find in Picture",
        End<FindInPictureDilemmaHandler>([](auto& g) { g.OnComplete(FindInPictureMiniGameResult::Found); }, {"Success"}),
        End<FindInPictureDilemmaHandler>([](auto& g) { g.OnComplete(FindInPictureMiniGameResult::NotFound); },
                                         {"Fail"})));
    // The completion also takes the person who was found. A win names the candidate, read from the
    // game state when the ending runs.
    games.push_back(Game<FindInTheDarkDilemmaHandler>(
        "Find in the Dark",
        End<FindInTheDarkDilemmaHandler>(
            [](auto& g) { g.OnComplete(FindInTheDarkMiniGameResult::Success, Model::GameState::Current()->Candidate()); },
            {"Success"}),
        End<FindInTheDarkDilemmaHandler>(
            [](auto& g) {
                // One of the diners the game put in the dark, not the candidate.
                std::shared_ptr<Model::Character> wrong;
                // Null entries are skipped and the loop does not stop at the first match, so the
                // last diner who is not the candidate is kept.
                for (const auto& person : g.Characters())
                    if (person && person != Model::GameState::Current()->Candidate()) wrong = person;
                // With nobody else in the dark, a new character with a freshly generated id
                // serves, so the person handed over is still not the candidate.
                if (!wrong) wrong = Model::Character::Create(Model::GameState::Current()->GenerateID());
                g.OnComplete(FindInTheDarkMiniGameResult::Fail, wrong);
            },
            {"Fail"})));
    // A win has three possible outputs and this table does not say which one the story will use,
    // so all three are accepted.
    games.push_back(Game<FlirtingDilemmaHandler>(
        "Flirting Game",
        End<FlirtingDilemmaHandler>([](auto& g) { g.OnComplete(FlirtingMiniGameResult::Success); },
                                    {"Success1", "Success2", "Success3"}),
        End<FlirtingDilemmaHandler>([](auto& g) { g.OnComplete(FlirtingMiniGameResult::Fail); }, {"Fail"})));
    // The dish is one the menu itself offers for that grade.
    auto order = [](Model::MenuMiniGameResult grade) {
        // The same grade picks the dish and is reported as the result, so the two agree. If the
        // menu has no dish of that grade, an empty Food is passed instead.
        return [grade](MenuMiniGame& g) {
            const auto dishes = g.GetFoods(grade);
            g.OnComplete(grade, dishes.empty() ? Model::Food{} : dishes.front());
        };
    };
    games.push_back(Game<MenuDilemmaHandler>(
        "Menu Game", End<MenuDilemmaHandler>(order(Model::MenuMiniGameResult::Success), {"Success"}),
        End<MenuDilemmaHandler>(order(Model::MenuMiniGameResult::Fail), {"Fail"})));
    // These output names are lower case, unlike most others in the table, and have to stay so
    // because they are compared letter by letter.
    games.push_back(Game<PerfumeDilemmaHandler>(
        "Perfume Game", End<PerfumeDilemmaHandler>([](auto& g) { g.OnComplete(PerfumeMiniGameResult::Perfect); }, {"perfect"}),
        End<PerfumeDilemmaHandler>([](auto& g) { g.OnComplete(PerfumeMiniGameResult::TooMuch); }, {"too much"})));
    // A plain bool is the result here: true for the right name, false for a wrong one.
    games.push_back(Game<RememberNameDilemmaHandler>(
        "Remember the Name", End<RememberNameDilemmaHandler>([](auto& g) { g.OnComplete(true); }, {"Success"}),
        End<RememberNameDilemmaHandler>([](auto& g) { g.OnComplete(false); }, {"Fail"})));
    games.push_back(Game<RememberTheCustomerDilemmaHandler>(
        "Remember the Customer",
        End<RememberTheCustomerDilemmaHandler>([](auto& g) { g.OnComplete(PhotofitMiniGameResult::Correct); },
                                               {"Success"}),
        End<RememberTheCustomerDilemmaHandler>([](auto& g) { g.OnComplete(PhotofitMiniGameResult::Wrong); },
                                               {"Fail"})));
    games.push_back(Game<RingTaxiDilemmaHandler>(
        "Ring the Taxi",
        End<RingTaxiDilemmaHandler>([](auto& g) { g.OnComplete.Invoke(RingTaxiMiniGameResult::Success); }, {"Success"}),
        End<RingTaxiDilemmaHandler>([](auto& g) { g.OnComplete.Invoke(RingTaxiMiniGameResult::Fail); }, {"Fail"})));
    // The completion takes a second flag beside the result: the win pairs the expensive success
    // with true, the loss pairs the cheap failure with false.
    games.push_back(Game<RoseOrKnickersDilemmaHandler>(
        "Rose or Knickers",
        End<RoseOrKnickersDilemmaHandler>(
            [](auto& g) { g.OnComplete(RoseOrKnickersMiniGameResult::SuccessExpensive, true); }, {"Success"}),
        End<RoseOrKnickersDilemmaHandler>([](auto& g) { g.OnComplete(RoseOrKnickersMiniGameResult::FailCheap, false); },
                                          {"Fail"})));
    games.push_back(Game<RuinedClothesDilemmaHandler>(
        "Ruined Clothes",
        End<RuinedClothesDilemmaHandler>([](auto& g) { g.OnComplete(RuinedClothesMiniGameResult::Success); }, {"Success"}),
        End<RuinedClothesDilemmaHandler>([](auto& g) { g.OnComplete(RuinedClothesMiniGameResult::Fail); }, {"Fail"})));
    // Both outputs are spelled like their enum values, without a space, unlike "Too much client"
    // above.
    games.push_back(Game<ShareTheMealDilemmaHandler>(
        "Share the Meal",
        End<ShareTheMealDilemmaHandler>([](auto& g) { g.OnComplete(FlingFoodMiniGameResult::InMouth); }, {"InMouth"}),
        End<ShareTheMealDilemmaHandler>([](auto& g) { g.OnComplete(FlingFoodMiniGameResult::HitCandidate); },
                                        {"HitCandidate"})));
    // Only the catch itself is settled here. The story may ask a second question afterwards, which
    // the evening's player answers separately.
    games.push_back(Game<SpiderDilemmaHandler>(
        "Spider", End<SpiderDilemmaHandler>([](auto& g) { g.OnComplete(SpiderMiniGameResult::SpiderCaught); }, {"Caught Spider"}),
        End<SpiderDilemmaHandler>([](auto& g) { g.OnComplete(SpiderMiniGameResult::SpiderMissed); }, {"Missed Spider"})));
    // Who pays is judged by the candidate: an old-fashioned one wants the client to pay.
    games.push_back(Game<SplitTheBillDilemmaHandler>(
        "Split the Bill",
        {[](DatingDilemmaStoryHandler* h) {
             // FrameOf returns the base frame, and it is null for a wrong handler or a game not
             // yet made; then nothing is completed.
             if (auto* g = FrameOf<SplitTheBillDilemmaHandler>(h)) {
                 // The downcast holds because FrameOf got this pointer from the split-the-bill
                 // handler's own MiniGame().
                 auto* game = static_cast<SplitTheBillMiniGame*>(g);
                 game->Hide();
                 // The winning payer is worked out when the ending runs: ClientPays for an
                 // old-fashioned candidate, DatePays for any other. As the table is built without
                 // knowing the candidate, the success outputs of both payers are listed.
                 game->OnComplete(CandidateIsOldFashioned() ? SplitTheBillMiniGameResult::ClientPays
                                                            : SplitTheBillMiniGameResult::DatePays);
             }
         },
         {"Client Pays Success", "Candidate Pays Success"}},
        {[](DatingDilemmaStoryHandler* h) {
             if (auto* g = FrameOf<SplitTheBillDilemmaHandler>(h)) {
                 auto* game = static_cast<SplitTheBillMiniGame*>(g);
                 game->Hide();
                 // The mirror of the win: an old-fashioned candidate gets DatePays, any other gets
                 // ClientPays. Both conditions must change together, or a win and a loss could
                 // report the same payer.
                 game->OnComplete(CandidateIsOldFashioned() ? SplitTheBillMiniGameResult::DatePays
                                                            : SplitTheBillMiniGameResult::ClientPays);
             }
         },
         {"Client Pays Fail", "Candidate Pays Fail"}}));
    games.push_back(Game<SpotTheDifferenceDilemmaHandler>(
        "Spot the Difference",
        End<SpotTheDifferenceDilemmaHandler>([](auto& g) { g.OnComplete(SpotTheDifferenceMiniGameResult::Success); },
                                             {"Success"}),
        End<SpotTheDifferenceDilemmaHandler>([](auto& g) { g.OnComplete(SpotTheDifferenceMiniGameResult::Fail); },
                                             {"Fail"})));
    games.push_back(Game<SpotTheWaiterDilemmaHandler>(
        "Spot the Waiter", End<SpotTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(true); }, {"Success"}),
        End<SpotTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(false); }, {"Fail"})));
    // The losing output is "Failure" here, where many other stories use "Fail".
    games.push_back(Game<StifleTheFartDilemmaHandler>(
        "Stifle the Fart",
        End<StifleTheFartDilemmaHandler>([](auto& g) { g.OnComplete(StifleTheFartMiniGameResult::Success); }, {"Success"}),
        End<StifleTheFartDilemmaHandler>([](auto& g) { g.OnComplete(StifleTheFartMiniGameResult::Failure); },
                                         {"Failure"})));
    // This marks the entry pushed just before it, so it has to stay directly behind "Stifle the
    // Fart"; a game added in between would get the flag instead. With it set, the test no longer
    // demands that a win score better than a loss.
    games.back().lossCanBeRedeemed = true;
    // The two extremes stand for win and loss; mixed selfies, where only one of the pair looks
    // good, are not represented.
    games.push_back(Game<TakeSelfieDilemmaHandler>(
        "Selfie",
        End<TakeSelfieDilemmaHandler>([](auto& g) { g.OnComplete(TakeSelfieMiniGameResult::BothGreat); }, {"Both Great"}),
        End<TakeSelfieDilemmaHandler>([](auto& g) { g.OnComplete(TakeSelfieMiniGameResult::BothAwful); }, {"Both Awful"})));
    games.push_back(Game<TipTheWaiterDilemmaHandler>(
        "Tip the Waiter",
        End<TipTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(TipTheWaiterMiniGameResult::Success); }, {"Success"}),
        End<TipTheWaiterDilemmaHandler>([](auto& g) { g.OnComplete(TipTheWaiterMiniGameResult::Fail); }, {"Fail"})));
    return games;
}

// Compares names exactly and returns null for a story without an entry, which callers must check.
inline const DilemmaGame* FindGame(const std::string& story) {
    // Built on the first call and never changed afterwards, so the returned pointers stay valid
    // between evenings, even when the test sets the game up afresh.
    static const std::vector<DilemmaGame> games = DilemmaGames();
    for (const auto& game : games)
        if (game.story == story) return &game;
    return nullptr;
}

} // namespace EveryMiniGame

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "DateGamesFixture.h"
#include "DilemmaGames.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "engine/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "minigames/prizes/FlyingCoin.h"
#include "minigames/prizes/FlyingItem.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/Date.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace EveryMiniGame {
namespace EveryMiniGameInADateTests {

using OrvaData::Json;
using QOVA::DatingDilemmaStoryHandler;

struct Tally {
    int client = 0, candidate = 0, strikes = 0, coins = 0;
    static Tally Now() {
        const auto& state = QOVA::Model::GameState::Current();
        Tally t;
        if (!state) return t;
        t.coins = state->Player.Coins();
        if (state->Date) {
            t.client = state->Date->ClientScore;
            t.candidate = state->Date->CandidateScore;
            t.strikes = state->Date->Strikes;
        }
        return t;
    }
    Tally operator-(const Tally& o) const {
        return {client - o.client, candidate - o.candidate, strikes - o.strikes, coins - o.coins};
    }
};
std::ostream& operator<<(std::ostream& out, const Tally& t) {
    return out << "{client " << t.client << ", candidate " << t.candidate << ", strikes " << t.strikes << ", coins "
               << t.coins << "}";
}

// One dilemma as it was played in the evening.
struct Played {
    std::string story;
    bool won = false;
    bool awaited = false, finished = false, ended = false;
    std::string waitingNode;       // where the story stood while the game was played
    std::vector<std::string> path; // the story's nodes after the game's result, in order
    Tally atStart, beforeHint, atResult, atEnd;
    bool hinted = false;
    int hintCost = 0;
    Json nodes; // the story's document, to read the path against
};

// A score level of a story node as an amount, from "date_scoring": the node's kind gives the direction.
int ScoreForIntensity(int intensity, bool positive) {
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("date_scoring");
    if (!table || intensity + 1 >= table->Length()) return 0;
    const auto& cells = table->Item(intensity + 1);
    return std::stoi(cells[positive ? 1 : 2]);
}
int ScoreChange(const std::string& level, bool positive) {
    int intensity = 0;
    if (level == "positive_2" || level == "negative_2") intensity = 1;
    if (level == "positive_3" || level == "negative_3") intensity = 2;
    if (level == "positive_4") intensity = 3;
    return ScoreForIntensity(intensity, positive);
}

// What the nodes a story went through add to the scores and strikes; nullopt when a node on the way
// scores in a way the document alone does not tell.
std::optional<Tally> StoryEffect(const Played& played) {
    Tally t;
    for (const std::string& id : played.path) {
        if (!played.nodes.contains(id)) continue;
        const Json& node = played.nodes[id];
        const std::string kind = node.value("defKey", "");
        const Json obj = node.value("obj", Json::object());
        const bool candidate = obj.value("character", "") == "candidate";
        if (kind == "increaseDateScore" || kind == "decreaseDateScore") {
            const int change = ScoreChange(obj.value("score", ""), kind == "increaseDateScore");
            (candidate ? t.candidate : t.client) += change;
        } else if (kind == "addStrike") {
            ++t.strikes;
        } else if (kind == "removeStrike") {
            --t.strikes;
        } else if (kind == "increaseDateScoreFromInput" || kind == "playStory") {
            return std::nullopt;
        }
    }
    return t;
}

// The node that takes the game's result: the one the story waited at, or the first after it with the
// result's outputs (a story may take the result a node later); empty when none has them.
std::string ResultNode(const Played& p, const std::vector<std::string>& outputs) {
    std::vector<std::string> candidates{p.waitingNode};
    candidates.insert(candidates.end(), p.path.begin(), p.path.end());
    for (const auto& id : candidates) {
        if (!p.nodes.contains(id) || !p.nodes[id].contains("outputs")) continue;
        for (const auto& name : outputs)
            if (p.nodes[id]["outputs"].contains(name)) return id;
    }
    return {};
}

std::set<std::string> TargetsOf(const Played& p, const std::string& node, const std::vector<std::string>& outputs) {
    std::set<std::string> targets;
    for (const auto& name : outputs)
        if (p.nodes.contains(node) && p.nodes[node]["outputs"].contains(name))
            targets.insert(p.nodes[node]["outputs"][name].value("targetNode", ""));
    return targets;
}

class EveryMiniGameInADate : public DateGamesFixture {
protected:
    // Plays one evening from the taxi to the ride home; every dilemma's game (the menu's too) ends as
    // `wins` says, by story name. Returns what each dilemma did.
    std::map<std::string, Played> PlayDate(const std::string& midKey, const std::string& endKey,
                                           const std::map<std::string, bool>& wins);

    QOVATest::LogCapture log;
    std::vector<std::string> rootPath;
    // What else the evening's player does: a frame of its own (true when it played the frame), whether to
    // take the last option of a choice, and a look at each node of the evening's own story as it starts.
    std::function<bool()> alsoStep, chooseLast;
    std::function<void(const std::string& node)> onRootNode;
};

std::map<std::string, Played> EveryMiniGameInADate::PlayDate(const std::string& midKey, const std::string& endKey,
                                                             const std::map<std::string, bool>& wins) {
    std::map<std::string, Played> played;
    rootPath.clear();
    StartDate(midKey, endKey);
    if (HasFatalFailure()) return played;
    DatingDilemmaStoryHandler* current = nullptr;
    bool rootWatched = false;
    bool inRestaurant = false;
    auto step = [&]() -> bool {
        auto* restaurant = Restaurant();
        inRestaurant = inRestaurant || restaurant;
        if (!restaurant) return false;
        if (!rootWatched && restaurant->RootStoryContext()) {
            rootWatched = true;
            restaurant->RootStoryContext()->onNodeEnter = [this](OrvaData::StoryContext& c) {
                rootPath.push_back(c.CurrentNode().ID());
                if (onRootNode) onRootNode(rootPath.back());
            };
        }
        if (alsoStep && alsoStep()) return true;
        auto* handler = dynamic_cast<DatingDilemmaStoryHandler*>(restaurant->CurrentDilemmaHandler());
        if (current && handler != current) {
            played[current->StoryName()].atEnd = Tally::Now();
            played[current->StoryName()].ended = true;
            current = nullptr;
        }
        if (!handler) return false;
        Played& p = played[handler->StoryName()];
        if (!current) {
            current = handler;
            p.story = handler->StoryName();
            p.atStart = Tally::Now();
            if (auto* story = dynamic_cast<OrvaData::StoryContext*>(handler->Register())) p.nodes = story->Nodes();
        }
        // The spider's second question: the player calls the waiter.
        if (auto* spider = dynamic_cast<QOVA::SpiderDilemmaHandler*>(handler); spider && spider->AwaitingChoice()) {
            if (auto* game = spider->MiniGame(); game && game->OnChoiceMade)
                game->OnChoiceMade(QOVA::SpiderMiniGameResult::CalledWaiter);
            app.RunFrame();
            return true;
        }
        if (p.finished || !handler->AwaitingMiniGame()) return false;
        const DilemmaGame* game = FindGame(p.story);
        if (!game) {
            ADD_FAILURE() << "no way to play " << p.story;
            return false;
        }
        p.awaited = true;
        const auto win = wins.find(p.story);
        p.won = win != wins.end() && win->second;
        // Let the game come on screen, as a player waits for it.
        app.RunFrames(30);
        p.beforeHint = Tally::Now();
        // A player who wins takes the paid hint first, when the game offers one.
        QOVA::MiniGameFrame* frame = game->frame(handler);
        if (p.won && frame && frame->CanCheat() && frame->CheatButton() &&
            frame->CheatButton()->GetGameObject()->ActiveInHierarchy()) {
            const int before = frame->CheatCount();
            Click(frame->CheatButton()->GetGameObject());
            app.RunFrames(10);
            p.hinted = frame->CheatCount() > before;
            p.hintCost = frame->CheatCost();
        }
        if (!handler->AwaitingMiniGame()) {
            ADD_FAILURE() << p.story << ": the game ended by itself on the hint";
            p.finished = true;
            return true;
        }
        p.atResult = Tally::Now();
        auto* story = dynamic_cast<OrvaData::StoryContext*>(handler->Register());
        if (story) {
            p.waitingNode = story->CurrentNode().ID();
            Played* record = &p;
            story->onNodeEnter = [record](OrvaData::StoryContext& c) { record->path.push_back(c.CurrentNode().ID()); };
        }
        (p.won ? game->win : game->loss).finish(handler);
        p.finished = true;
        app.RunFrame();
        return true;
    };
    const bool home =
        PlayEvening([&] { return inRestaurant && !Restaurant() && !top->IsChangingScene(); }, step, chooseLast);
    EXPECT_TRUE(home) << "the evening never left the restaurant";
    if (current) {
        played[current->StoryName()].atEnd = Tally::Now();
        played[current->StoryName()].ended = true;
    }
    return played;
}

struct Pair {
    const char* name;
    const char* mid;
    const char* end;
};
// Every key of both rotations; the last mid-date key goes with an end-date key again.
const Pair Pairs[] = {{"Trolley_Waiter", "#trolley", "#waiter"},
                      {"Flirting_DivideDessert", "#flirting", "#divideDessert"},
                      {"ShareMeal_SplitBill", "#shareMeal", "#splitBill"},
                      {"RememberName_Tip", "#rememberName", "#tip"},
                      {"Childhood_ChooseMovie", "#childhood", "#chooseMovie"},
                      {"Perfume_RingTaxi", "#perfume", "#ringTaxi"},
                      {"RuinedClothes_Selfie", "#ruinedClothes", "#selfie"},
                      {"Spider_Compliment", "#spider", "#compliment"},
                      {"Fart_RememberCustomer", "#fart", "#rememberCustomer"},
                      {"FindInPicture_RoseKnickers", "#findInPicture", "#roseKnickers"},
                      {"Dark_Chocolate", "#dark", "#chocolate"},
                      {"Difference_Waiter", "#difference", "#waiter"},
                      {"Ex_Tip", "#ex", "#tip"}};

class EveryDilemmaGame : public EveryMiniGameInADate, public ::testing::WithParamInterface<Pair> {};

// Checks one dilemma as played: its game was awaited and given its result, the story went by that
// result's output and by none of the other result's, its scores and strikes changed by what the nodes
// on the way say, and coins moved only by the paid hint.
void CheckPlayed(const Played& p, const std::string& story) {
    SCOPED_TRACE(story + (p.won ? " won" : " lost"));
    ASSERT_TRUE(p.awaited) << "the game was never awaited";
    EXPECT_TRUE(p.ended) << "the dilemma's story never ended";
    const DilemmaGame* game = FindGame(story);
    ASSERT_NE(game, nullptr);
    const auto& expected = (p.won ? game->win : game->loss).outputs;
    const auto& other = (p.won ? game->loss : game->win).outputs;
    std::ostringstream path;
    for (const auto& id : p.path) path << id << " ";
    std::vector<std::string> both = expected;
    both.insert(both.end(), other.begin(), other.end());
    const std::string node = ResultNode(p, both);
    ASSERT_FALSE(node.empty()) << "no node of the story takes the result " << expected.front() << "; waited at "
                               << p.waitingNode << ", went by " << path.str();
    const auto targets = TargetsOf(p, node, expected);
    auto otherTargets = TargetsOf(p, node, other);
    for (const auto& t : targets) otherTargets.erase(t);
    // The node after the one that took the result.
    const auto at = std::find(p.path.begin(), p.path.end(), node);
    const std::string next = node == p.waitingNode ? (p.path.empty() ? "" : p.path.front())
                                                   : (at != p.path.end() && at + 1 != p.path.end() ? *(at + 1) : "");
    EXPECT_TRUE(targets.count(next)) << node << " did not go by " << expected.front() << " but to " << next
                                     << "; went by " << path.str();
    EXPECT_FALSE(otherTargets.count(next)) << "went by the other result's " << next;
    // The scores and strikes from the result to the story's end are those of the nodes it went by.
    if (const auto effect = StoryEffect(p)) {
        const Tally actual = p.atEnd - p.atResult;
        EXPECT_EQ(actual.client, effect->client) << "client score; went by " << path.str();
        EXPECT_EQ(actual.candidate, effect->candidate) << "candidate score; went by " << path.str();
        const int room = QOVA::Model::GameState::Current()->Date->MaxStrikes - p.atResult.strikes;
        EXPECT_EQ(actual.strikes, std::min(effect->strikes, std::max(room, 0))) << "strikes; went by " << path.str();
    }
    EXPECT_EQ(p.atEnd.coins, p.atResult.coins) << "no story node pays or charges coins";
    if (p.hinted)
        EXPECT_EQ(p.beforeHint.coins - p.atResult.coins, p.hintCost) << "the hint costs what its button says";
    else
        EXPECT_EQ(p.atResult.coins, p.beforeHint.coins);
}

TEST_P(EveryDilemmaGame, IsWonAndLostInsideARealDateAndTheStoryGoesOnByTheResult) {
    const Pair pair = GetParam();
    const std::string mid = QOVA::RestaurantSubSceneRoot::GetDilemmaNameFromKey(pair.mid);
    const std::string end = QOVA::RestaurantSubSceneRoot::GetDilemmaNameFromKey(pair.end);
    ASSERT_FALSE(mid.empty());
    ASSERT_FALSE(end.empty());
    // Two evenings from the same seed: the mid-date game won and the end-date game lost, then the other way
    // round, so a lost game never comes before the other one's win.
    std::map<std::string, Played> won, lost;
    for (int evening = 0; evening < 2; ++evening) {
        SCOPED_TRACE(evening == 0 ? "first evening" : "second evening");
        // Each evening in a game started afresh from the same seed.
        if (evening > 0) {
            TearDown();
            SetUp();
        }
        NewGame();
        const bool midWins = evening == 0;
        auto played = PlayDate(pair.mid, pair.end, {{mid, midWins}, {end, !midWins}, {"Menu Game", midWins}});
        if (HasFatalFailure()) return;
        for (const std::string& story : {mid, end, std::string("Menu Game")}) {
            ASSERT_TRUE(played.count(story)) << story << " was never played; the evening went by: " << [&] {
                std::string s;
                for (const auto& id : rootPath) s += id + " ";
                return s;
            }();
            CheckPlayed(played[story], story);
            (played[story].won ? won : lost)[story] = played[story];
        }
        // The evening went on past each dilemma to its end.
        for (const char* node : {"midDateDilemmaStrike", "endDateDilemmaStrike", "farewell"})
            EXPECT_NE(std::find(rootPath.begin(), rootPath.end(), node), rootPath.end()) << "never reached " << node;
        EXPECT_EQ(state->Date->MidDateDilemma, pair.mid);
        EXPECT_EQ(state->Date->EndDateDilemma, pair.end);
        const Played& menu = played["Menu Game"];
        EXPECT_EQ(state->Date->CandidateFoodOpinion,
                  menu.won ? QOVA::Model::MenuMiniGameResult::Success : QOVA::Model::MenuMiniGameResult::Fail);
        EXPECT_FALSE(state->Date->ChosenFoodKey.empty()) << "the dish ordered is the date's";
    }
    // The same seed played the same couple: a won game leaves them happier than a lost one.
    for (const std::string& story : {mid, end}) {
        SCOPED_TRACE(story);
        const Tally w = won[story].atEnd - won[story].atStart, l = lost[story].atEnd - lost[story].atStart;
        EXPECT_NE(won[story].path, lost[story].path) << "a won and a lost game went the same way";
        if (FindGame(story)->lossCanBeRedeemed) continue;
        EXPECT_LE(w.strikes, l.strikes) << "won " << w << ", lost " << l;
        EXPECT_GE(w.client + w.candidate, l.client + l.candidate) << "won " << w << ", lost " << l;
        EXPECT_TRUE(w.strikes < l.strikes || w.client + w.candidate > l.client + l.candidate)
            << "winning changed nothing: won " << w << ", lost " << l;
    }
    for (const auto& line : log.Texts(Platform::LogLevel::Error))
        EXPECT_EQ(line.find("Story Error"), std::string::npos) << line;
}

// The restaurant's own games: the wheel of misfortune spun for a lie, and the flying bonus after the meal
// (its one-in-ten draw taken from a seeded stream that lets it fly). One evening each is won and lost.
TEST_F(EveryMiniGameInADate, TheWheelOfMisfortuneAndTheFlyingBonusAreWonAndLostInsideTheEvening) {
    for (int evening = 0; evening < 2; ++evening) {
        const bool win = evening == 0;
        SCOPED_TRACE(win ? "won" : "lost");
        if (evening > 0) {
            TearDown();
            SetUp();
        }
        NewGame();
        // The wheel.
        bool lied = false;
        Played wheel;
        std::shared_ptr<OrvaData::StoryContext> lieStory;
        int liesBefore = 0;
        // The flying bonus.
        bool flew = false, caught = false, flyingDone = false;
        Engine::ObjectRef<QOVA::FlyingItemMiniGame> flying;
        Tally beforeFlying, afterFlying;
        int intensity = -1;
        bool coin = false;
        chooseLast = [&] { return !lied; };
        onRootNode = [&](const std::string& node) {
            if (node == "afterMeal" && flyingDone == false) beforeFlying = Tally::Now();
            if (node != "flyingBonus") return;
            // The draw that follows must pass: the deterministic stream is moved on to a seed that does.
            const auto count = VXToolbox::RandomToolbox::DeterministicEventCount();
            for (int skip = 0; skip < 500; ++skip) {
                VXToolbox::RandomToolbox::SetDeterministicEventCount(count + skip);
                if (VXToolbox::RandomToolbox::ProbabilityCheck(1, 10, true)) {
                    VXToolbox::RandomToolbox::SetDeterministicEventCount(count + skip);
                    return;
                }
            }
        };
        alsoStep = [&]() -> bool {
            auto* restaurant = Restaurant();
            if (!restaurant) return false;
            // A lie was told: the wheel spins.
            if (!lied)
                for (auto* game : Engine::SceneManager::FindObjectsOfType<QOVA::WheelOfMisfortuneMiniGame>(false)) {
                    if (!game->GetGameObject()->ActiveInHierarchy()) continue;
                    lied = true;
                    app.RunFrames(30);
                    lieStory = restaurant->GetStoryManager().CurrentStoryContext();
                    if (!lieStory) {
                        ADD_FAILURE() << "no story waits for the wheel";
                        return true;
                    }
                    wheel.story = lieStory->StoryName();
                    wheel.waitingNode = lieStory->CurrentNode().ID();
                    wheel.nodes = lieStory->Nodes();
                    wheel.atResult = Tally::Now();
                    const auto history = state->CurrentClientCandidateHistory();
                    liesBefore = history ? history->NumLiesTold : -1;
                    Played* record = &wheel;
                    lieStory->onNodeEnter = [record](OrvaData::StoryContext& c) { record->path.push_back(c.CurrentNode().ID()); };
                    game->Hide();
                    game->OnComplete.Invoke(win ? QOVA::WheelOfMisfortuneMiniGameResult::Success
                                                : QOVA::WheelOfMisfortuneMiniGameResult::Fail);
                    return true;
                }
            if (lieStory && !wheel.ended && restaurant->GetStoryManager().CurrentStoryContext() != lieStory) {
                wheel.ended = true;
                wheel.atEnd = Tally::Now();
            }
            // The bonus flies by: a winner presses the button it asks for as soon as it is on screen.
            if (!flying)
                for (auto* game : Engine::SceneManager::FindObjectsOfType<QOVA::FlyingItemMiniGame>(false))
                    if (game->GetGameObject()->ActiveInHierarchy()) flying = game;
            auto* game = flying.Get();
            if (!game || flyingDone) return false;
            flew = true;
            if (!game->GetGameObject()->ActiveInHierarchy()) {
                flyingDone = true;
                app.RunFrames(240); // the reward's flight to the counter
                afterFlying = Tally::Now();
                return true;
            }
            QOVA::FlyingItem* item = game->CurrentItem();
            if (!win || !item) return false;
            coin = item->GetComponent<QOVA::FlyingCoin>() != nullptr;
            if (!caught && game->ExpectedControl()) {
                caught = true;
                Engine::InputSystem::Press(*game->ExpectedControl());
                app.RunFrame();
                Engine::InputSystem::Release(*game->ExpectedControl());
                app.RunFrame();
                return true;
            }
            if (game->CherubCanShoot()) {
                intensity = game->CherubIntensity();
                Engine::InputSystem::Press(pad->ButtonSouth());
                app.RunFrame();
                Engine::InputSystem::Release(pad->ButtonSouth());
                app.RunFrame();
                return true;
            }
            return false;
        };
        auto played = PlayDate("#trolley", "#waiter", {{"Dessert Trolley", true}, {"Spot the Waiter", true}, {"Menu Game", true}});
        if (HasFatalFailure()) return;
        alsoStep = nullptr;
        chooseLast = nullptr;
        onRootNode = nullptr;

        // The lie went by the wheel's result, with the strike a caught lie costs.
        ASSERT_TRUE(lied) << "no lie ever spun the wheel";
        ASSERT_TRUE(wheel.nodes.contains(wheel.waitingNode));
        EXPECT_EQ(wheel.nodes[wheel.waitingNode].value("defKey", ""), "wheelOfMisfortune");
        const std::string output = win ? "success" : "fail";
        ASSERT_FALSE(wheel.path.empty());
        EXPECT_EQ(wheel.path.front(), wheel.nodes[wheel.waitingNode]["outputs"][output].value("targetNode", ""))
            << wheel.story << " did not go by " << output;
        EXPECT_TRUE(wheel.ended) << wheel.story << " never ended";
        if (const auto effect = StoryEffect(wheel)) {
            const Tally actual = wheel.atEnd - wheel.atResult;
            EXPECT_EQ(actual.candidate, effect->candidate);
            EXPECT_EQ(actual.strikes, effect->strikes);
            if (!win) {
                EXPECT_GE(effect->strikes, 1) << "a caught lie is a strike";
            }
        }
        const auto history = state->CurrentClientCandidateHistory();
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->NumLiesTold, liesBefore + 1) << "a lie is counted whatever the wheel says";

        // The bonus flew after the meal: a caught coin pays its reward, a caught cherub's arrow charms the
        // candidate; a missed one changes nothing.
        ASSERT_TRUE(flew) << "the flying bonus never flew";
        ASSERT_TRUE(flyingDone) << "the flying bonus never finished";
        const Tally change = afterFlying - beforeFlying;
        EXPECT_EQ(caught, win) << "the winner caught what flew by";
        if (!win) {
            EXPECT_EQ(change.coins, 0);
            EXPECT_EQ(change.candidate, 0);
            EXPECT_EQ(change.client, 0);
        } else if (coin) {
            EXPECT_EQ(change.coins, QOVA::FlyingItemMiniGame::CoinReward);
            EXPECT_TRUE(state->Date->CaughtCoin);
        } else {
            ASSERT_GE(intensity, 0) << "the caught cherub never got to shoot";
            EXPECT_EQ(change.candidate, ScoreForIntensity(intensity, true)) << "the arrow hits the candidate";
            EXPECT_EQ(change.coins, 0);
            EXPECT_TRUE(state->Date->CaughtCherub);
        }
        EXPECT_TRUE(std::find(rootPath.begin(), rootPath.end(), "topicWeather") != rootPath.end())
            << "the evening did not go on after the bonus";
        (void)played;
    }
    for (const auto& line : log.Texts(Platform::LogLevel::Error))
        EXPECT_EQ(line.find("Story Error"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Dilemmas, EveryDilemmaGame, ::testing::ValuesIn(Pairs),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

} // namespace EveryMiniGameInADateTests
} // namespace EveryMiniGame

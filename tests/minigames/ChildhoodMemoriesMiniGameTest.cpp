/*
 * Plays a memory game in which pairs of clouds share a topic, and checks what the client says, how
 * attempts are counted and when the result is reported. The fixture feeds the game a generated
 * table with matching strings, so a spoken line names its own row. Tests call Start to deal the
 * clouds, look up a pair with Of or Mismatch and fire the clicks with Open. Time is stepped by
 * hand, so assertions before and after WaitForLabel see different stages of the same verdict. The
 * completion callback appends to results, which stays empty until the end delay has run out.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "minigames/MemoryGameTestSupport.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"
#include "minigames/memory/ChildhoodMemoriesMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/ShippedTexts.h"
#include "ui/UIStrikesDisplay.h"

namespace MiniGameTest {
namespace ChildhoodMemoriesMiniGameTests {

using QOVA::ChildhoodMemoriesMiniGame;
using QOVA::ChildhoodMemoryCloud;
using Result = QOVA::ChildhoodMemoriesMiniGameResult;
using Topic = QOVA::ChildhoodMemoriesTopic;
using QOVA::Model::Difficulty;

class ChildhoodMemoriesMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        std::string csv = "line\n";
        // Row r says "line r", so a test reads which row the client spoke.
        for (int row = 1; row <= 32; ++row) {
            csv += "#mem" + std::to_string(row) + "\n";
            strings->AddString("#mem" + std::to_string(row) + "a", "line " + std::to_string(row));
        }
        strings->AddString(ChildhoodMemoriesMiniGame::BannerKey, "Find a pair!");
        QOVA::Model::GameText::SetStrings(strings);
        QOVATest::RegisterCsvTable(ChildhoodMemoriesMiniGame::TableName, csv);
        Platform::ContentIndex::Rescan();
        dialogue = TestDialogue::Build(canvas->GetGameObject());
        game = QOVA::ChildhoodMemoriesMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // The cloud counts are pinned here, so the 6, 8 and 12 asserted below hold whatever values
        // the tuning had before.
        QOVA::ChildhoodMemoriesTuning tuning = game->Tuning();
        tuning.easyCloudsCount = 6;
        tuning.mediumCloudsCount = 8;
        tuning.hardCloudsCount = 12;
        tuning.timesCanCheat = -1;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        game->OnSceneLoaded();
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The date carries this game's SuccessKey as its mid-date dilemma; the win and fail tests
        // then read MidDateMinigameSuccess from that date.
        state->Date->MidDateDilemma = ChildhoodMemoriesMiniGame::SuccessKey;
        Player().AddCoins(100);
        // Read before the first Start, because starting a game raises the bubble. It is the
        // resting height that later checks add the offset to.
        bubbleY = Engine::UI::RectTransform::Of(dialogue.bubble->GetGameObject())->AnchoredPosition().y;
    }
    void TearDown() override {
        // The strings are set through a static call and would outlive this test, so they are taken
        // out again here.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Start(Difficulty difficulty = Difficulty::Medium) {
        QOVA::MemoryGameKit::StartDialogueGame(game, dialogue.player, difficulty, false);
    }
    std::vector<ChildhoodMemoryCloud*> Of(Topic topic) const {
        std::vector<ChildhoodMemoryCloud*> found;
        for (auto* cloud : game->Clouds())
            if (cloud->Topic() == topic) found.push_back(cloud);
        return found;
    }
    // Two clouds of different topics, the n-th such pair in creation order.
    std::pair<ChildhoodMemoryCloud*, ChildhoodMemoryCloud*> Mismatch(int n = 0) const {
        const auto& clouds = game->Clouds();
        for (std::size_t i = 0; i < clouds.size(); ++i)
            for (std::size_t j = i + 1; j < clouds.size(); ++j)
                if (clouds[i]->Topic() != clouds[j]->Topic() && n-- == 0) return {clouds[i], clouds[j]};
        return {nullptr, nullptr};
    }
    // Fires the button's onClick directly, with no pointer event in between.
    void Open(ChildhoodMemoryCloud* cloud) { cloud->button->Button()->onClick.Invoke(); }
    double BubbleY() const {
        return Engine::UI::RectTransform::Of(dialogue.bubble->GetGameObject())->AnchoredPosition().y;
    }
    // The label's verdict animation runs 1.5 s.
    void WaitForLabel() { RunSeconds(1.6); }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    TestDialogue dialogue;
    ChildhoodMemoriesMiniGame* game = nullptr;
    std::vector<Result> results;
    double bubbleY = 0;
};

TEST_F(ChildhoodMemoriesMiniGameTest, EightCloudsHoldFourTopicsTwiceEachFromASeededDraw) {
    for (int seed = 1; seed <= 8; ++seed) {
        // Reseeding before each Start makes the deal depend on the seed alone, which the replay
        // check below relies on.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        Start(Difficulty::Medium);
        ASSERT_EQ(game->Clouds().size(), 8u);
        std::map<Topic, int> counts;
        for (auto* cloud : game->Clouds()) ++counts[cloud->Topic()];
        EXPECT_EQ(counts.size(), 4u);
        for (auto [topic, count] : counts) EXPECT_EQ(count, 2);
    }
    // The loop ended on seed 8, so the clouds still lying there are that seed's deal. Reseeding
    // with 8 and starting again must give the same topics in the same order.
    std::vector<Topic> first;
    for (auto* cloud : game->Clouds()) first.push_back(cloud->Topic());
    VXToolbox::RandomToolbox::ResetSeed(8, 0);
    Start(Difficulty::Medium);
    std::vector<Topic> again;
    for (auto* cloud : game->Clouds()) again.push_back(cloud->Topic());
    EXPECT_EQ(again, first) << "a replayed date lays the same clouds";
    Start(Difficulty::Easy);
    EXPECT_EQ(game->Clouds().size(), 6u);
    Start(Difficulty::Hard);
    EXPECT_EQ(game->Clouds().size(), 12u);
    // Six topics show where the text wraps: the line break comes after the fourth one, behind its
    // comma and space, and the last topic has no comma.
    EXPECT_EQ(ChildhoodMemoriesMiniGame::GetTopicsString(
                  {Topic::Pets, Topic::Music, Topic::Pets, Topic::Music, Topic::Sport, Topic::Sport}),
              "Pets, Music, Pets, Music, \nSport, Sport");
}

TEST_F(ChildhoodMemoriesMiniGameTest, AMatchingPairWinsAndReportsAfterTheLabel) {
    Start();
    EXPECT_EQ(BubbleY(), bubbleY + game->Tuning().speechBubbleOffsetY) << "raised for the game";
    EXPECT_TRUE(dialogue.earpiece->earpieceObject->ActiveSelf());
    const Topic topic = game->Clouds().front()->Topic();
    // Of keeps creation order, so pair[0] is the front cloud itself and pair[1] its partner.
    auto pair = Of(topic);
    Open(pair[0]);
    EXPECT_EQ(dialogue.Said(), "line " + std::to_string(ChildhoodMemoriesMiniGame::OpenedRow(topic)));
    EXPECT_TRUE(pair[0]->IsIconShown());
    RunSeconds(0.5); // the client's bubble has grown in
    SaveShot("minigame_childhood_memories.png");
    Open(pair[1]);
    EXPECT_EQ(dialogue.Said(), "line " + std::to_string(ChildhoodMemoriesMiniGame::PairRow(topic)));
    // The result is set as soon as the second cloud opens, while the callback comes later: still
    // silent after 1.6 s, and called by 3.1 s.
    EXPECT_EQ(game->Result(), Result::Success);
    WaitForLabel();
    EXPECT_TRUE(results.empty()) << "the end waits a moment after the label";
    RunSeconds(1.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    // Ending the game undoes what Start did to the dialogue: the bubble is back at its resting
    // height and its text is empty.
    EXPECT_EQ(BubbleY(), bubbleY);
    EXPECT_EQ(dialogue.Said(), "");
}

TEST_F(ChildhoodMemoriesMiniGameTest, ThreeWrongPairsFailWithTheTwoRetryLinesFirst) {
    Start();
    std::vector<std::string> said;
    for (int miss = 0; miss < 3; ++miss) {
        // Cloud 0 has six partners of another topic among eight clouds, so misses 0, 1 and 2 all
        // open cloud 0 first and differ only in the second cloud.
        auto [a, b] = Mismatch(miss);
        Open(a);
        Open(b);
        said.push_back(dialogue.Said());
        if (miss == 2) {
            // The last miss speaks the failure row of the first opened cloud's topic, not of the
            // second one's. The two misses before it use the shared rows 31 and 32 instead.
            EXPECT_EQ(said.back(), "line " + std::to_string(ChildhoodMemoriesMiniGame::FailedRow(a->Topic())));
        }
        WaitForLabel();
    }
    EXPECT_EQ(said[0], "line 31");
    EXPECT_EQ(said[1], "line 32");
    EXPECT_EQ(game->RemainingAttempts(), 0);
    EXPECT_EQ(game->StrikesDisplay()->ShownStrikes(), 3);
    RunSeconds(1.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
}

TEST_F(ChildhoodMemoriesMiniGameTest, TheHintGivesBackAnAttemptAndHidesAtThree) {
    Start();
    // With all three attempts left there is nothing to give back, so no hint is offered and its
    // button is hidden.
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    auto [a, b] = Mismatch();
    Open(a);
    Open(b);
    EXPECT_FALSE(game->CanCheat()) << "not while the verdict shows";
    WaitForLabel();
    EXPECT_EQ(game->RemainingAttempts(), 2);
    EXPECT_EQ(game->StrikesDisplay()->ShownStrikes(), 1);
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    Open(a);
    EXPECT_FALSE(game->CanCheat()) << "opening a cloud switches the hint off";
    // Picks whichever of the topic's two clouds is not a, since a cloud cannot complete its own
    // pair. The earlier strike does not stop this from being a success.
    Open(Of(a->Topic())[0] == a ? Of(a->Topic())[1] : Of(a->Topic())[0]);
    EXPECT_EQ(game->Result(), Result::Success);
}

TEST_F(ChildhoodMemoriesMiniGameTest, ABoughtHintRestoresTheAttemptAndTheButtonGoes) {
    Start();
    auto [a, b] = Mismatch();
    Open(a);
    Open(b);
    WaitForLabel();
    game->OnCheat();
    // The hint costs 20 of the 100 coins. The second OnCheat below comes with all attempts back
    // and must charge nothing, so the count stays at 80.
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_EQ(game->RemainingAttempts(), 3);
    EXPECT_EQ(game->StrikesDisplay()->ShownStrikes(), 0);
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
}

TEST_F(ChildhoodMemoriesMiniGameTest, AnOpenCloudIgnoresClicksAndAMissedPairOpensAgain) {
    Start();
    auto [a, b] = Mismatch();
    Open(a);
    Open(a);
    EXPECT_EQ(game->FirstSelectedCloud(), a) << "the same cloud is not its own pair";
    Open(b);
    // Clicks are blocked for the whole verdict, so a third cloud cannot be opened while the missed
    // pair is still showing.
    EXPECT_FALSE(game->CloudsClickable());
    WaitForLabel();
    EXPECT_TRUE(game->CloudsClickable());
    EXPECT_FALSE(a->IsIconShown());
    EXPECT_TRUE(a->button->Button()->Interactable());
    EXPECT_TRUE(b->button->Button()->Interactable());
    // After the miss both clouds are closed and the selection is empty, so b now counts as the
    // first cloud of a new pair.
    Open(b);
    EXPECT_EQ(game->FirstSelectedCloud(), b);
}

TEST_F(ChildhoodMemoriesMiniGameTest, ANewSetupStartsWithEveryAttemptAndTheFirstRetryLine) {
    Start();
    auto [a, b] = Mismatch();
    Open(a);
    Open(b);
    WaitForLabel();
    EXPECT_EQ(game->RemainingAttempts(), 2);
    Start();
    EXPECT_EQ(game->RemainingAttempts(), 3);
    EXPECT_EQ(game->StrikesDisplay()->ShownStrikes(), 0);
    // The height is compared with the one stored in SetUp, so an offset added by both Starts would
    // show up as twice the value.
    EXPECT_EQ(BubbleY(), bubbleY + game->Tuning().speechBubbleOffsetY) << "raised once, not twice";
    // The pair is looked up again because the second Start dealt new topics, and the old a and b
    // need not differ any more.
    auto [c, d] = Mismatch();
    Open(c);
    Open(d);
    EXPECT_EQ(dialogue.Said(), "line 31");
}

TEST_F(ChildhoodMemoriesMiniGameTest, TalentSpeaksRowsSevenEightAndNine) {
    EXPECT_EQ(ChildhoodMemoriesMiniGame::OpenedRow(Topic::Talent), 7);
    EXPECT_EQ(ChildhoodMemoriesMiniGame::FailedRow(Topic::Talent), 8);
    EXPECT_EQ(ChildhoodMemoriesMiniGame::PairRow(Topic::Talent), 9);
    Start(Difficulty::Hard);
    // A random deal need not contain this topic, so it is forced on all the clouds. Any two then
    // match: the first says the opened row, 7, and the second the pair row, 9.
    for (auto* cloud : game->Clouds()) cloud->SetTopic(Topic::Talent);
    Open(game->Clouds()[0]);
    EXPECT_EQ(dialogue.Said(), "line 7");
    Open(game->Clouds()[1]);
    EXPECT_EQ(dialogue.Said(), "line 9");
}

} // namespace ChildhoodMemoriesMiniGameTests
} // namespace MiniGameTest

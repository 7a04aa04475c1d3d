/*
 * Coins dropped through a peg board land in a left or right bin, and the balance between the bins
 * decides who pays; the tests check the balance, the verdict, the drop cooldown, the pegs and the
 * hint. Tuning is changed first, then the game is set up and shown, and coins are either counted
 * straight into a bin or really dropped. The end begins when the last coin has landed, and the
 * result callback comes some seconds later. Whether a result is a success depends on the
 * candidate's personality.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/SoundLog.h"
#include "minigames/prizes/SplitTheBillCoinDropper.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "minigames/prizes/SplitTheBillMiniGameSubScene.h"
#include "minigames/prizes/SplitTheBillPeg.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "shell/audio/OneShotAudio.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "ui/UIResultLabel.h"

namespace MiniGameTest {
namespace SplitTheBillMiniGameTests {

using QOVA::SplitTheBillMiniGame;
using Result = QOVA::SplitTheBillMiniGameResult;

class SplitTheBillMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 640; }
    // The date carries the end-of-date key and receives the success flag, the candidate gets a
    // personality so that tests can switch the old-fashioned trait, and the player's 100 coins are
    // the base for the hint and golden peg sums.
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        // The names beginning with @ are placeholders. The tests expect them filled in, such as
        // "Ada pays the bill!" and "Wait 2 s".
        strings->AddString("#split01", "@BillPayerName pays the bill!");
        strings->AddString("#split02", "The bill is split evenly!");
        strings->AddString("#split03", "Drop a coin");
        strings->AddString("#split05", "Wait @time s");
        strings->AddString("#split06", "No coins left");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.4f;
        camera->backgroundColor = {0.3f, 0.2f, 0.25f, 1};
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        game = QOVA::SplitTheBillMiniGameSubScene::BuildGame(nullptr, canvas->GetGameObject());
        game->OnComplete = [this](Result r) { results.push_back(r); };
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->EndDateDilemma = SplitTheBillMiniGame::SuccessKey;
        client = QOVA::Model::Character::Create(1);
        client->SetFirstName("Ada");
        candidate = QOVA::Model::Character::Create(2);
        candidate->SetFirstName("Bo");
        candidate->Personality = std::make_shared<QOVA::Model::CharacterPersonality>();
        Player().AddCoins(100);
    }
    // The strings are static state, so they are removed before the base fixture is torn down.
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    // Works on a copy of the current tuning, so the other values stay as they are. It must run
    // before Play. The default scale has 2 * 2 + 3 = 7 segments.
    void Tune(int startingCoins, int segmentsPerSide = 2, int middle = 3) {
        QOVA::SplitTheBillTuning tuning = game->Tuning();
        tuning.startingCoins = startingCoins;
        tuning.needleSegmentsPerSide = segmentsPerSide;
        tuning.needleMiddleSegments = middle;
        game->SetTuning(tuning);
    }
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::CharactersMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character1 = client;
        params.Character2 = candidate;
        game->Setup(params);
        game->Show(false);
        app.RunFrame();
    }
    // Coins counted straight into the bins, 'L' left and 'R' right.
    void Land(const std::string& bins) {
        // No coin object is passed, so only the balance moves. The coins left to drop stay the
        // same and the game does not end.
        for (char bin : bins)
            game->CoinLandedInBin(bin == 'L' ? game->GetParts().leftBin : game->GetParts().rightBin, nullptr);
    }
    std::string DropLabel() { return game->GetParts().spawnCoinButton->Label()->Text(); }
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    Engine::Camera* camera = nullptr;
    SplitTheBillMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    std::vector<Result> results;
};

// The balance is left minus right and is held at the end of the scale after each coin. With a
// limit of 3, "LLLLR" goes 1, 2, 3, 3, 2, where a plain sum would give 3. An even split reaches as
// far as half the middle segments, rounded down: 1 for three or two segments, 0 for a single one.
TEST_F(SplitTheBillMiniGameTest, TheBalanceSplitsEvenlyInTheMiddleAndNamesThePayerBeyond) {
    struct Case {
        int sides, middle;
        const char* bins;
        int balance;
        Result result;
    };
    for (Case c : {Case{2, 3, "", 0, Result::SplitEvenly}, Case{2, 3, "L", 1, Result::SplitEvenly},
                   Case{2, 3, "R", -1, Result::SplitEvenly}, Case{2, 3, "LL", 2, Result::ClientPays},
                   Case{2, 3, "LLL", 3, Result::ClientPays}, Case{2, 3, "LLLL", 3, Result::ClientPays},
                   Case{2, 3, "LLLLR", 2, Result::ClientPays}, Case{2, 3, "RR", -2, Result::DatePays},
                   Case{2, 3, "RRRR", -3, Result::DatePays}, Case{2, 1, "L", 1, Result::ClientPays},
                   Case{2, 1, "LR", 0, Result::SplitEvenly}, Case{2, 2, "L", 1, Result::SplitEvenly},
                   Case{2, 2, "RR", -2, Result::DatePays}}) {
        SCOPED_TRACE(std::string(c.bins) + " S=" + std::to_string(c.sides) + " M=" + std::to_string(c.middle));
        // Seven coins stay undropped in each case, so the balance can be read without the end
        // setting in.
        Tune(7, c.sides, c.middle);
        Play();
        Land(c.bins);
        EXPECT_EQ(game->CoinResult(), c.balance);
        EXPECT_EQ(game->Result(), c.result);
        const int k = game->MaxCoinsPerSide();
        // The needle turns in proportion to the balance: 2 out of 3 gives two thirds of the
        // largest angle, and the sign gives the side.
        EXPECT_FLOAT_EQ(game->TargetNeedleAngle(), game->Tuning().maxNeedleAngle * static_cast<float>(c.balance) / k);
        EXPECT_TRUE(results.empty()) << "coins remain, so the game goes on";
    }
}

// With the old trait, success means that the client pays; without it, that the date pays. An even
// split succeeds for both.
TEST_F(SplitTheBillMiniGameTest, TheOldFashionedCandidateWantsTheClientToPay) {
    struct Case {
        bool old;
        const char* before;
        char last;
        Result result;
        bool success;
        const char* message;
    };
    for (Case c : {Case{true, "L", 'L', Result::ClientPays, true, "Ada pays the bill!"},
                   Case{true, "R", 'R', Result::DatePays, false, "Bo pays the bill!"},
                   Case{false, "L", 'L', Result::ClientPays, false, "Ada pays the bill!"},
                   Case{false, "R", 'R', Result::DatePays, true, "Bo pays the bill!"},
                   Case{true, "", 'L', Result::SplitEvenly, true, "The bill is split evenly!"},
                   Case{false, "", 'R', Result::SplitEvenly, true, "The bill is split evenly!"}}) {
        SCOPED_TRACE(std::string(c.old ? "old " : "modern ") + c.before + c.last);
        results.clear();
        state->Date->EndDateMinigameSuccess = false;
        candidate->Personality->SetOldTrait(c.old);
        // The game deactivates itself at the end of a play, so each case has to switch it on
        // again.
        game->GetGameObject()->SetActive(true);
        Tune(1);
        Play();
        // This first coin brings the balance to 1 or -1, still an even split. The last coin on the
        // same side makes it 2 or -2 and names a payer. With no first coin the last one leaves an
        // even split.
        Land(c.before);
        game->SpawnCoin();
        // The next statement takes the first coin in play, so the test must stop here if there is
        // none.
        ASSERT_EQ(game->CoinsInPlay().size(), 1u);
        // The real coin is handed over this time. It is the last one and none are left to drop,
        // which starts the end.
        game->CoinLandedInBin(c.last == 'L' ? game->GetParts().leftBin : game->GetParts().rightBin,
                              game->CoinsInPlay()[0].Get());
        EXPECT_TRUE(game->EndStarted());
        EXPECT_FALSE(game->CanCheat()) << "no hint once the end has begun";
        RunSeconds(1.9);
        auto* label = game->GetParts().resultLabel;
        EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
        EXPECT_EQ(label->GetComponentInChildren<Engine::UI::Label>()->Text(), c.message);
        // The message is shown first and the callback follows only after it, so after 1.9 seconds
        // the result must not have been reported yet.
        EXPECT_TRUE(results.empty());
        RunSeconds(2);
        EXPECT_EQ(results, std::vector<Result>{c.result});
        EXPECT_EQ(state->Date->EndDateMinigameSuccess, c.success);
        // The static rule has to agree with the flag that the game stored in the date.
        EXPECT_EQ(SplitTheBillMiniGame::IsSuccess(c.result, candidate.get()), c.success);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    }
}

// The result label sounds the verdict as it moves in; the game adds no second one.
TEST_F(SplitTheBillMiniGameTest, TheVerdictSoundPlaysOnce) {
    QOVA::OneShotAudio::BindEvents();
    struct Case {
        bool old;
        char last;
        const char* sound;
    };
    // Old-fashioned: the client paying is right, the date paying is wrong.
    for (Case c : {Case{true, 'L', "PositiveResultSFX"}, Case{true, 'R', "NegativeResultSFX"}}) {
        SCOPED_TRACE(c.last);
        candidate->Personality->SetOldTrait(c.old);
        game->GetGameObject()->SetActive(true);
        Tune(1);
        Play();
        // One coin counted in advance makes the last one tip the balance to 2 or -2, out of the
        // even range.
        Land(std::string(1, c.last));
        game->SpawnCoin();
        ASSERT_EQ(game->CoinsInPlay().size(), 1u);
        // The log swaps the sound events for recorders while it lives. It is created after they
        // are bound and just before the landing, and it puts them back at the end of each case.
        SoundLog sounds;
        game->CoinLandedInBin(c.last == 'L' ? game->GetParts().leftBin : game->GetParts().rightBin,
                              game->CoinsInPlay()[0].Get());
        RunSeconds(4);
        // Comparing the whole list catches a wrong sound as well as the right one played twice.
        EXPECT_EQ(sounds.Only({"PositiveResultSFX", "NegativeResultSFX"}), std::vector<std::string>{c.sound});
    }
    // The list is not cleared between the cases, so it holds both results in order.
    EXPECT_EQ(results, (std::vector<Result>{Result::ClientPays, Result::DatePays}));
}

TEST_F(SplitTheBillMiniGameTest, TheDropButtonCountsDownTheCooldownAndRefusesDropsMeanwhile) {
    Tune(2);
    Play();
    EXPECT_EQ(DropLabel(), "Drop a coin");
    game->SpawnCoin();
    EXPECT_EQ(game->RemainingCoins(), 1);
    EXPECT_EQ(game->GetParts().coinCounterLabel->Text(), "1");
    // The count changes at once, but the button text is checked only after a frame has run.
    app.RunFrame();
    EXPECT_EQ(DropLabel(), "Wait 2 s") << "1.5 s shows as 2, halves away from zero";
    game->SpawnCoin();
    EXPECT_EQ(game->RemainingCoins(), 1) << "no drop during the cooldown";
    // About 0.9 of the 1.5 seconds remain here, shown as 1. The further second below takes the
    // wait past its end.
    RunSeconds(0.6);
    EXPECT_EQ(DropLabel(), "Wait 1 s");
    RunSeconds(1);
    EXPECT_EQ(DropLabel(), "Drop a coin");
    game->SpawnCoin();
    app.RunFrame();
    EXPECT_EQ(game->RemainingCoins(), 0);
    // The cooldown has just started again, but having no coins left takes priority over the wait
    // text.
    EXPECT_EQ(DropLabel(), "No coins left");
    EXPECT_FALSE(game->GetParts().coinDropper->CanMove()) << "the dropper stops with no coin left";
}

TEST_F(SplitTheBillMiniGameTest, AWearingPegLetsCoinsThroughAfterItsThirdHit) {
    Play(QOVA::Model::Difficulty::Hard);
    QOVA::SplitTheBillPeg* wearing = nullptr;
    QOVA::SplitTheBillPeg* solid = nullptr;
    for (auto* peg : game->Pegs()) {
        // Golden pegs are passed over so that both picks are ordinary ones, one that wears out and
        // one that does not. A later match replaces an earlier one, which does not matter here.
        if (peg->IsGolden()) continue;
        (peg->CanDisappear() ? wearing : solid) = peg;
    }
    ASSERT_TRUE(wearing && solid);
    // The collider must still be on before the third hit and off after it, so the third coin still
    // bounces and the next falls through.
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_TRUE(wearing->Collider()->IsActiveAndEnabled()) << "before hit " << hit;
        wearing->Hit();
    }
    EXPECT_FALSE(wearing->Collider()->IsActiveAndEnabled());
    EXPECT_EQ(wearing->SpriteRenderer()->SortingOrder(), -1);
    // A solid peg counts its hits too but keeps its collider, even beyond the number that wears
    // out the other.
    for (int hit = 0; hit < 5; ++hit) solid->Hit();
    EXPECT_TRUE(solid->Collider()->IsActiveAndEnabled());
    EXPECT_EQ(solid->HitCount(), 5);
    Play(QOVA::Model::Difficulty::Hard);
    EXPECT_TRUE(wearing->Collider()->IsActiveAndEnabled()) << "a new play restores the pegs";
}

// The whole path runs on physics here: drop, pegs, bin and end. Where the coin lands is left open,
// which is why only the size of the balance is checked. Either bin gives 1 or -1, within the three
// middle segments, so the result is the same.
TEST_F(SplitTheBillMiniGameTest, ADroppedCoinFallsThroughThePegsIntoABin) {
    Tune(1);
    Play();
    RunSeconds(0.4);
    game->SpawnCoin();
    RunSeconds(1.2);
    Shot("minigame_split_bill_drop.png");
    RunSeconds(8);
    EXPECT_EQ(results, std::vector<Result>{Result::SplitEvenly}) << "one coin leaves the balance at one";
    EXPECT_EQ(std::abs(game->CoinResult()), 1);
}

TEST_F(SplitTheBillMiniGameTest, TheHintAddsACoinAndRestartsTheDropper) {
    Tune(1);
    Play();
    game->SpawnCoin();
    EXPECT_FALSE(game->GetParts().coinDropper->CanMove());
    // The hint is bought while the last coin is still in play. The dropper had stopped for want of
    // coins and has to move again, or the new coin could not be aimed.
    game->OnCheat();
    EXPECT_EQ(game->RemainingCoins(), 1);
    EXPECT_TRUE(game->GetParts().coinDropper->CanMove());
    // The first hint costs 20 of the 100 coins.
    EXPECT_EQ(Player().Coins(), 80);
    game->OnCheat();
    EXPECT_EQ(game->RemainingCoins(), 1) << "one hint per play by the shipped tuning";
}

TEST_F(SplitTheBillMiniGameTest, GoldenPegsAreCappedByTheBoardAndPayThroughTheFlight) {
    // A small board of three pegs in one row, asked for five golden ones.
    Engine::GameObject* small = Engine::GameObject::Create("SmallPegs", &game->GetGameObject()->GetTransform());
    Engine::GameObject* row = Engine::GameObject::Create("Row", &small->GetTransform());
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* peg = Engine::GameObject::Create("Peg", &row->GetTransform());
        peg->GetTransform().SetLocalPosition({-1.0f + static_cast<float>(i), 0, 0});
        auto* collider = peg->AddComponent<Engine::CircleCollider2D>();
        peg->AddComponent<QOVA::SplitTheBillPeg>()->SetParts(nullptr, collider, nullptr, {}, false);
    }
    // The easy board is swapped because Play uses that difficulty by default. The old one is
    // deactivated so that its pegs do not stay in the scene.
    auto parts = game->GetParts();
    parts.easyPegs->SetActive(false);
    parts.easyPegs = small;
    game->SetParts(parts);
    QOVA::SplitTheBillTuning tuning = game->Tuning();
    tuning.goldenPegsCount = 5;
    game->SetTuning(tuning);
    QOVATest::LogCapture log;
    Play();
    auto pegs = game->Pegs();
    // The size is checked with ASSERT because the first peg is indexed below.
    ASSERT_EQ(pegs.size(), 3u);
    for (auto* peg : pegs) EXPECT_TRUE(peg->IsGolden());
    EXPECT_TRUE(log.Contains("fewer pegs than golden pegs"));
    pegs[0]->Hit();
    // The peg loses its gold at the hit itself, while the coins arrive only when the flight ends,
    // so the balance is still 100 here.
    EXPECT_FALSE(pegs[0]->IsGolden());
    EXPECT_TRUE(log.Contains("<color=#FFD700>Golden peg hit!</color>"));
    EXPECT_EQ(Player().Coins(), 100);
    // The peg is an ordinary one by now, so this second hit must not pay again.
    pegs[0]->Hit();
    RunSeconds(2.5);
    EXPECT_EQ(Player().Coins(), 100 + tuning.extraCoinsPerGoldenPegHit) << "paid once, on the flight's arrival";
}

TEST_F(SplitTheBillMiniGameTest, TheShippedTuningStaysInRange) {
    QOVATest::LogCapture log;
    QOVA::SplitTheBillTuning t = QOVA::SplitTheBillTuning::Load();
    // A value that cannot be used would show up as a warning or an error while loading, so both
    // lists have to be empty.
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    // Two segments on each side and three in the middle, for example, add up to seven.
    EXPECT_EQ(t.needleSegmentsPerSide * 2 + t.needleMiddleSegments, 7) << "the scale has seven segments";
}

} // namespace SplitTheBillMiniGameTests
} // namespace MiniGameTest

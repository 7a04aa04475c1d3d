/*
 * The screen after a date is driven frame by frame, from a started date through its stages, and
 * compared with the computed analysis. The fixture takes a shortcut through the restaurant and the
 * taxi ride, sets the outcome and hands back the analysis screen. The tests then wait for a stage
 * or a visible change and check bubbles, hearts, tips, coin rows and stars. Frame counts matter
 * throughout: positions are read at chosen moments of an animation, so changed timings on the
 * screen may need changed counts here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "characters/SceneCharacter.h"
#include "date/analysis/PostDateAnalysisCharactersUI.h"
#include "date/analysis/PostDateAnalysisHeartsUI.h"
#include "date/analysis/PostDateAnalysisTotalCoinsUI.h"
#include "date/analysis/UIPlayerTip.h"
#include "date/flow/DateSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/progression/StatStrings.h"
#include "support/TableGuard.h"
#include "ui/UIImage.h"
#include "ui/UISpeechBubble.h"

namespace DateTest {
namespace PostDateAnalysisScreenTests {

using QOVA::PostDateAnalysisSubSceneRoot;
using QOVA::PostDateAnalysisTotalCoinsUI;
using QOVA::RestaurantSubSceneRoot;
using QOVA::TaxiHomeSubSceneRoot;
using QOVA::UIPlayerTip;
using QOVA::Model::DateOutcome;
using QOVA::Model::DateVenue;
using Stage = PostDateAnalysisSubSceneRoot::Stage;
using RowKind = PostDateAnalysisTotalCoinsUI::RowKind;

// Adds to the date scene fixture the steps these tests share: reaching the analysis with a chosen
// outcome and past, and waiting for one of its stages.
class PostDateAnalysisScreenTest : public DateSceneFixture {
protected:
    // Straight past the meal and the ride to the analysis of a date that ended so.
    // `history` adds to the client's dating history once the date has started.
    PostDateAnalysisSubSceneRoot* Analyse(DateOutcome outcome, const std::function<void()>& history = {}) {
        state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
        StartDate(DateVenue::British);
        if (history) history();
        // The checks here are EXPECT because the fatal ASSERT forms need a function returning
        // void. Callers therefore test the returned pointer before they use it.
        EXPECT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        Date()->GoToNextScreen();
        EXPECT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
        // Set once the taxi screen is up and before Continue, which leads on to the analysis, so
        // the forced outcome is in place when that screen opens.
        SetOutcome(outcome);
        Sub<TaxiHomeSubSceneRoot>()->Continue();
        EXPECT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        return Sub<PostDateAnalysisSubSceneRoot>();
    }
    // Bad dates with other candidates, before tonight's.
    void GiveClientBadDates(int count) {
        // Each pass makes a new character with a single rejected date, so the bad dates are spread
        // over different candidates and none is added to tonight's.
        for (int i = 0; i < count; ++i) {
            auto other = QOVA::Model::Character::Create(state->GenerateID());
            QOVA::Model::CharacterCreator::SetupRandomCharacter(*other, false);
            other->AddGameStateData(false);
            auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(other->ID());
            history->Dates.emplace_back();
            history->Dates.back().Outcome = DateOutcome::Rejected;
        }
    }
    bool RunUntilStage(PostDateAnalysisSubSceneRoot* analysis, Stage stage, int frames = 900) {
        // Waits for exactly this stage. One that has already gone by does not match, so stages
        // have to be awaited in the order the screen plays them. The default of 900 frames is the
        // longest wait.
        return app.RunUntil([&] { return analysis->CurrentStage() == stage; }, frames);
    }
    static int Affluence(const std::shared_ptr<QOVA::Model::Character>& c) { return c->Personality->Affluence(); }
};

// Each parting comment is said in the speaker's own bubble, each tip comes as its tipper's stars, and a
// client on a third bad date walks off sadly and is gone before the coins.
TEST_F(PostDateAnalysisScreenTest, CommentsAreSaidInTheBubblesTipsComeAsStarsAndATiredClientWalksOff) {
    // Two earlier rejections plus tonight's make the third bad date. The ASSERT on clientLeaves
    // below makes sure that this set-up really leads to a departure before the walk is looked for.
    auto* analysis = Analyse(DateOutcome::Rejected, [&] { GiveClientBadDates(2); });
    ASSERT_NE(analysis, nullptr);
    const auto& r = analysis->Analysis().Get();
    ASSERT_TRUE(r.clientLeaves);
    auto* characters = analysis->GetParts().characters;
    auto* hearts = analysis->GetParts().hearts;
    ASSERT_TRUE(characters && hearts);
    ASSERT_TRUE(RunUntilStage(analysis, Stage::Characters, 300));
    // The client's three bad dates, broken.
    for (int i = 0; i < 3; ++i) {
        // Two hearts stand for the earlier dates and one for tonight's, and all three must show as
        // broken.
        auto* heart = hearts->Heart(i);
        EXPECT_TRUE(heart->GetGameObject()->ActiveSelf());
        EXPECT_EQ(heart->sprite->Name(), "PostDateBrokenHeart");
    }
    QOVA::UISpeechBubble* clientBubble = characters->Bubble(client->ID());
    QOVA::UISpeechBubble* candidateBubble = characters->Bubble(candidate->ID());
    ASSERT_TRUE(clientBubble && candidateBubble);
    // A few frames give the first bubble time to appear. The client speaks first, so the
    // candidate's bubble must still be hidden at this point.
    app.RunFrames(5);
    EXPECT_TRUE(clientBubble->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(clientBubble->SpeechText()->Text(),
              QOVA::DateAnalysis::PostDateAnalysis::CommentText(r.clientComment, client->Gender));
    EXPECT_FALSE(candidateBubble->GetGameObject()->ActiveInHierarchy()) << "one speaks at a time";
    // Then the client goes, walking away from the spot.
    auto* walker = analysis->GetParts().client->GetGameObject();
    // Read before the departure begins, as the reference for the distance walked. The check takes
    // the absolute difference, so either direction will do.
    const float spot = walker->GetTransform().Position().x;
    ASSERT_TRUE(app.RunUntil([&] { return characters->ClientLeaving(); }, 60));
    app.RunFrames(60);
    EXPECT_GT(std::abs(walker->GetTransform().Position().x - spot), 0.5f) << "walking off";
    // The figure must stay visible during the walk and is switched off only once ClientHasLeft
    // reports true.
    EXPECT_TRUE(walker->ActiveSelf());
    Shot("date_analysis_client_leaves.png");
    ASSERT_TRUE(app.RunUntil([&] { return characters->ClientHasLeft(); }, 240));
    EXPECT_FALSE(walker->ActiveSelf());
    // Both tips as stars and coins; the candidate's words in the candidate's bubble.
    ASSERT_TRUE(RunUntilStage(analysis, Stage::Coins, 400));
    struct Side {
        UIPlayerTip* tip;
        int affluence, coins;
    };
    // Pairs each tip with its own tipper: affluence selects the star sprite, and the amount comes
    // from the computed rewards. Swapped tips would show up as a wrong sprite or a wrong amount
    // when the two sides differ.
    for (const Side& side : {Side{characters->ClientTip(), Affluence(client), r.rewards.clientTip},
                             Side{characters->CandidateTip(), Affluence(candidate), r.rewards.candidateTip}}) {
        ASSERT_NE(side.tip, nullptr);
        EXPECT_EQ(side.tip->ShownSprite(), UIPlayerTip::StarSpriteName(side.affluence));
        EXPECT_EQ(side.tip->ShownCoins(), side.coins);
        // A scale of 1 means the tip is shown at full size, not caught part of the way through an
        // animation.
        EXPECT_NEAR(side.tip->GetTransform().LocalScale().x, 1, 0.01f);
        // The true argument includes inactive children in the search.
        auto* stars = side.tip->GetComponentInChildren<QOVA::UIImage>(true);
        ASSERT_NE(stars, nullptr);
        EXPECT_NE(stars->sprite, nullptr) << "drawn from the tip atlas";
    }
    // The client is gone by now, so this confirms that the candidate's words went to the
    // candidate's bubble, with the wording chosen by the candidate's gender.
    EXPECT_EQ(candidateBubble->SpeechText()->Text(),
              QOVA::DateAnalysis::PostDateAnalysis::CommentText(r.candidateComment, candidate->Gender));
    Shot("date_analysis_comments.png");
}

TEST(PostDateTipCard, StarsFollowTheTippersAffluenceAndTheRichestTipAsVips) {
    struct Case {
        int stars;
        const char* sprite;
    };
    // Both 4 and 0 give the VIP sprite, so the value 0 is not treated as a tipper without stars.
    for (Case c : {Case{1, UIPlayerTip::OneStarSprite}, Case{2, UIPlayerTip::TwoStarsSprite},
                   Case{3, UIPlayerTip::ThreeStarsSprite}, Case{4, UIPlayerTip::VipSprite}, Case{0, UIPlayerTip::VipSprite}})
        EXPECT_STREQ(UIPlayerTip::StarSpriteName(c.stars), c.sprite) << c.stars;
}

// The rows come in one at a time from the total's height and settle above it, pushing those already in
// up by a row; the total counts up with them and the background grows by a row each time. Without tips
// the fee comes first; a second date adds its bonus row.
TEST_F(PostDateAnalysisScreenTest, CoinRowsComeInOneByOneAndStackAboveTheRunningTotal) {
    struct Case {
        const char* name;
        bool tips;
        int earlierDates;
        std::vector<RowKind> rows;
    };
    // The first case expects no bonus row and the second no tips row. Between them they cover each
    // kind of row listed here and both possible first rows.
    const Case cases[] = {{"tips on a first date", true, 0, {RowKind::Tips, RowKind::Fee}},
                          {"no tips on a second date", false, 1, {RowKind::Fee, RowKind::DateBonus}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each case has a guard of its own and the zero tips belong
        // to the second case alone.
        QOVATest::TableGuard tables;
        if (!c.tips)
            tables.RegisterCsv("proposal_outcome_tip", "key,a1,a2,a3,a4\nrejected,0,0,0,0\nwalkout,0,0,0,0\nsee_again,0,0,0,0\n"
                                                       "match,0,0,0,0\nsuccess,0,0,0,0\ngreat,0,0,0,0\neasy,0,0,0,0\n"
                                                       "medium,0,0,0,0\nhard,0,0,0,0");
        // Called after the table is registered, so the new game and its date run with the tips of
        // this case.
        NewGame();
        auto* analysis = Analyse(DateOutcome::Rejected, [&] {
            // An earlier date with this candidate, before tonight's.
            auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
            for (int i = 0; i < c.earlierDates; ++i) {
                // Inserted at the front because tonight's date is already in the history once
                // StartDate has run, and it has to remain the last entry. With one earlier date,
                // tonight's becomes the second.
                history->Dates.insert(history->Dates.begin(), QOVA::Model::DateHistory(DateVenue::British, false));
                history->Dates.front().Outcome = DateOutcome::SeeAgain;
            }
        });
        ASSERT_NE(analysis, nullptr);
        const auto& rewards = analysis->Analysis().Get().rewards;
        // Checks the set-up itself: if the tips did not match the case, the expected rows below
        // would be wrong for a reason that has nothing to do with the layout.
        ASSERT_EQ(rewards.Tips() > 0, c.tips);
        auto* coins = analysis->GetParts().totalCoins;
        ASSERT_NE(coins, nullptr);
        ASSERT_TRUE(RunUntilStage(analysis, Stage::Coins));
        EXPECT_EQ(coins->TotalText()->Text(), "0") << "the total starts at nothing";
        EXPECT_TRUE(coins->ShownRows().empty());
        // These three distances are read from the screen before a row arrives, so the checks
        // follow the layout instead of repeating its numbers.
        const float height = coins->RowHeight();
        const float totalY = coins->GetParts().totalRect->AnchoredPosition().y;
        const float flyIn = coins->GetParts().timings.flyInDistance;
        int running = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            // Each pass waits for exactly one more row. Two rows arriving in the same frame would
            // skip the expected size and fail here.
            ASSERT_TRUE(app.RunUntil([&] { return coins->ShownRows().size() == i + 1; }, 120));
            EXPECT_EQ(coins->ShownRows().back(), c.rows[i]);
            // Read as soon as the row is listed, when it may have covered no more than a twentieth
            // of its flight. Extra frames before this check would carry it out of that tolerance.
            const auto& row = coins->GetRow(c.rows[i]);
            // A frame into its flight from the total's height.
            EXPECT_NEAR(row.rect->AnchoredPosition().y, totalY, flyIn / 20) << "a row comes in at the total's height";
            // Adds up the amounts as displayed. The total must already include the new row in the
            // frame the row appears, not after its flight.
            running += std::stoi(row.value->Text());
            EXPECT_EQ(coins->TotalText()->Text(), std::to_string(running));
            if (i == 0) {
                app.RunFrames(11);
                Shot("date_analysis_coin_row_in.png");
            }
            // The first row has already used 11 frames for its picture, so 11 + 14 = 25 comes
            // close to the 26 given to the later rows.
            app.RunFrames(i == 0 ? 14 : 26); // its flight is over, the next not yet begun
            EXPECT_NEAR(row.rect->AnchoredPosition().y, totalY + flyIn, 0.5f);
            // The newest row rests at totalY + flyIn, and older ones sit one row height higher for
            // each row that came after them. With i = 1, row 0 is expected at totalY + flyIn + 1 *
            // height.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NEAR(coins->GetRow(c.rows[j]).rect->AnchoredPosition().y,
                            totalY + flyIn + static_cast<float>(i - j) * height, 0.5f)
                    << "pushed up by the newer rows";
            // The background covers the rows shown so far: one height after the first, two after
            // the second.
            EXPECT_NEAR(coins->GetParts().background->SizeDelta().y,
                        height * static_cast<float>(i + 1), 0.5f);
        }
        // Compares the sum of the displayed rows with the computed reward, so a missing row or a
        // wrong amount is noticed even when the running total agrees with the rows.
        EXPECT_EQ(running, rewards.TotalCoins());
        app.RunFrames(30); // the last row's own background has faded in
        Shot(std::string("date_analysis_coin_rows_") + (c.tips ? "tips" : "bonus") + ".png");
        analysis->Continue();
        // The date must be gone and the scene change finished before the next case starts a new
        // game on the same fixture.
        ASSERT_TRUE(app.RunUntil([&] { return !Date() && !top->IsChangingScene(); }, 900));
    }
}

// A good outcome's stars pop in one after another, in an order of their own.
TEST_F(PostDateAnalysisScreenTest, AGoodOutcomesStarsPopInOneAfterAnother) {
    auto* analysis = Analyse(DateOutcome::SeeAgain);
    ASSERT_NE(analysis, nullptr);
    Engine::GameObject* stars = analysis->GetParts().stars;
    ASSERT_TRUE(stars && stars->ActiveSelf());
    std::vector<Engine::GameObject*> each;
    // Inactive images are included, so a star that is not switched on yet is still counted.
    for (auto* image : stars->GetComponentsInChildren<Engine::UI::Image>(true)) each.push_back(image->GetGameObject());
    // With fewer than two stars, the check that they start at different times would prove nothing.
    ASSERT_GE(each.size(), 2u);
    for (auto* star : each) EXPECT_FLOAT_EQ(star->GetTransform().LocalScale().x, 0);
    std::set<int> started;
    // -1 marks a star that has not started, which keeps it apart from one that starts in frame 0.
    std::vector<int> startFrame(each.size(), -1);
    for (int frame = 0; frame < 180; ++frame) {
        app.RunFrame();
        // Notes the first frame in which a star has grown beyond 0; later frames do not overwrite
        // it.
        for (std::size_t i = 0; i < each.size(); ++i)
            if (startFrame[i] < 0 && each[i]->GetTransform().LocalScale().x > 0) startFrame[i] = frame;
    }
    for (int f : startFrame) {
        EXPECT_GE(f, 0) << "every star pops in";
        started.insert(f);
    }
    // The set drops duplicates, so equal sizes mean that no two stars started in the same frame.
    // Starts at 12, 4 and 20 pass, while 4, 4 and 20 leave two entries for three stars and fail.
    // The order among the stars is left open.
    EXPECT_EQ(started.size(), each.size()) << "one after another";
    // All stars must have reached full size within the 180 frames watched, so slower or later pops
    // would need a longer loop.
    for (auto* star : each) EXPECT_NEAR(star->GetTransform().LocalScale().x, 1, 0.01f);
    Shot("date_analysis_stars.png");
}

} // namespace PostDateAnalysisScreenTests
} // namespace DateTest

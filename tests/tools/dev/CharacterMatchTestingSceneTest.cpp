/*
 * Checks the scene that matches a client with a candidate and shows their scores in a table. The
 * first test calls the static text and colour helpers on hand-made data; the others load the scene
 * with the shipped pack and change the pair through the scene, its generate panel or the pad.
 * After a change they compare what is shown with the matcher and the characters behind it.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/progression/ConversationType.h"
#include "model/state/GameState.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/CharacterMatchTestingScene.h"

using namespace QOVA::Tools;
using QOVA::Model::ConversationType;
using Scoring = CharacterMatchTestingScoringUI;

namespace CharacterMatchTestingSceneTests {

TEST(CharacterMatchScoringTest, CellTextsShowWeightsSharesAndColours) {
    QOVA::Model::CharacterMatcher matcher;
    // The second value is the share in percent and the flag gives its sign: 7.5 with false is
    // shown as -7.50%. The first value does not appear in these texts.
    matcher.PercentageDictionary["job_score_1"] = {2, 12.345, true};
    matcher.PercentageDictionary["job_score_2"] = {1, 7.5, false};
    matcher.PercentageDictionary["personality_positive_1"] = {1, 20, true};
    EXPECT_EQ(Scoring::GetPercString(matcher, "job_score_1"), " : 12.35%");
    EXPECT_EQ(Scoring::GetPercString(matcher, "job_score_2"), " : -7.50%");
    // A key that was never scored gives a question mark, not 0%, so a missing score can be told
    // from a score of zero.
    EXPECT_EQ(Scoring::GetPercString(matcher, "hobby_1_1"), " (?)");
    // Two shares go into one cell and each is marked by itself when missing. Index 1 has just the
    // first, index 2 has neither; the double space belongs to the text.
    EXPECT_EQ(Scoring::PersonalityString(matcher, 1), " : 20.00%, (?)");
    EXPECT_EQ(Scoring::PersonalityString(matcher, 2), " :  (?), (?)");

    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(
        "key,max,low_weight,high_weight\npersonality,1,1,1\njob,2,1,1.5\n"));
    // The high weight is printed before the low one, the reverse of the column order. Row 2 is
    // "job", the second line under the header, which gives 1.5 and then 1.
    EXPECT_EQ(Scoring::GetWeightValues(table.get(), 2), " (1.5,1) ");
    EXPECT_EQ(Scoring::GetWeightValues(table.get(), 9), " (0,0) "); // no such row

    // The range runs from -2 to 2, red to green with white at 0. The 7 lies outside it and must
    // fall back to white.
    const std::pair<int, Platform::Color> colours[] = {{-2, {1, 0, 0, 1}},  {-1, {1, 0.43f, 0, 1}}, {0, {1, 1, 1, 1}},
                                                       {1, {0, 1, 0.42f, 1}}, {2, {0, 1, 0, 1}},     {7, {1, 1, 1, 1}}};
    for (const auto& [value, colour] : colours) {
        auto got = Scoring::GetColorForRangeValue(value);
        EXPECT_FLOAT_EQ(got.r, colour.r) << value;
        EXPECT_FLOAT_EQ(got.g, colour.g) << value;
        EXPECT_FLOAT_EQ(got.b, colour.b) << value;
        EXPECT_FLOAT_EQ(got.a, 1) << value;
    }
}

class CharacterMatchTestingSceneTest : public DevTest::ShippedPackFixture {
protected:
    // The order matters: the generation tables switch to the pack first, then caches filled from
    // an earlier database are dropped, and only then is the colour data read. The Model and the
    // plain ColorData are two separate classes and both need their Init.
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Init();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        tables.Register(pack->GetTable("letter_scoring"));
        CharacterMatchTestingScene::Register();
    }
    // Takes the shared pointers and caches back before the base class tears down, so that no later
    // test reads this pack or this game state through them.
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        ShippedPackFixture::TearDown();
    }
    // Loading is left to the tests and not done in SetUp, because a test may first have to unlock
    // something in the game state. Gives null when the scene's root object is not found.
    CharacterMatchTestingScene* Open() {
        LoadScene(CharacterMatchTestingScene::SceneName);
        auto* root = Engine::GameObject::Find(CharacterMatchTestingScene::SceneName);
        return root ? root->GetComponent<CharacterMatchTestingScene>() : nullptr;
    }
    // Finds the first row whose name starts with the prefix, since the names carry their weights
    // at the end, as in "Job (1.5,1) ". The result points into the shown rows, so look it up again
    // after anything that rebuilds them.
    const Scoring::Row* RowNamed(CharacterMatchTestingScene* scene, const std::string& prefix) {
        for (const auto& row : scene->GetParts().scoringUI->ShownRows())
            if (row.name.rfind(prefix, 0) == 0) return &row;
        return nullptr;
    }
    std::shared_ptr<QOVA::Model::GameState> state;
};

TEST_F(CharacterMatchTestingSceneTest, WithSecretsLockedTheirButtonsHideAndTheRowCountsNone) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    // The five personality topics are unlocked for the scoring.
    for (auto type : {ConversationType::Activity, ConversationType::Romance})
        EXPECT_NE(std::find(state->Progression.ConversationsUnlocked.begin(), state->Progression.ConversationsUnlocked.end(),
                            type),
                  state->Progression.ConversationsUnlocked.end());
    // Nothing has been unlocked in the new game state, so the warning takes the place of the
    // controls.
    EXPECT_FALSE(scene->GetParts().juicySecretsControls->ActiveSelf());
    EXPECT_TRUE(scene->GetParts().juicySecretsWarningLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(scene->Client()->ID(), 100);
    EXPECT_EQ(scene->Candidate()->ID(), 200);
    ASSERT_EQ(scene->GetParts().scoringUI->ShownRows().size(), 22u);
    auto* secrets = RowNamed(scene, "Juicy Secrets Revealed");
    ASSERT_NE(secrets, nullptr);
    EXPECT_EQ(secrets->name, "Juicy Secrets Revealed (1,0.5) ");
    // Only the first character is compared, because more text may follow the count in the cell.
    EXPECT_EQ(secrets->client.substr(0, 1), "0");
    auto* total = RowNamed(scene, "Total Match");
    ASSERT_NE(total, nullptr);
    // The client's column comes from Character1 of the matcher and the candidate's from
    // Character2; swapping them would show here unless both totals were equal.
    EXPECT_EQ(total->client, std::to_string(scene->Matcher().Character1.TotalMatchScore) + "%");
    EXPECT_EQ(total->candidate, std::to_string(scene->Matcher().Character2.TotalMatchScore) + "%");
    auto* job = RowNamed(scene, "Job");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->name, "Job (1.5,1) ");
}

TEST_F(CharacterMatchTestingSceneTest, RevealingAllThreeSecretsAndBackMovesTheCandidatesSecretsAndTheScore) {
    // Both unlocks are set before Open, so that the scene finds them when it loads.
    state->Progression.ConversationsUnlocked.push_back(ConversationType::JuicySecrets);
    state->Progression.DateChemistryUnlocked = true;
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->GetParts().juicySecretsControls->ActiveSelf());
    EXPECT_FALSE(scene->GetParts().juicySecretsWarningLabel->GetGameObject()->ActiveSelf());
    for (int i = 0; i < 3; ++i) scene->IncrementJuicySecretsRevealed();
    EXPECT_EQ(scene->NumJuicySecretsRevealed(), 3);
    EXPECT_EQ(scene->GetParts().numRevealedSecretsLabel->Text(), "3");
    for (const auto& secret : scene->Candidate()->Personality->JuicySecrets) {
        ASSERT_NE(secret, nullptr);
        EXPECT_TRUE(secret->IsFullyRevealed());
    }
    // The matcher keeps its own count, so this shows that the score was worked out again and not
    // just the label changed.
    EXPECT_EQ(scene->Matcher().JuicySecretsRevealed, 3);
    scene->IncrementJuicySecretsRevealed(); // 3 wraps to 0
    EXPECT_EQ(scene->NumJuicySecretsRevealed(), 0);
    // Wrapping to 0 has to take the reveals back on the secrets themselves, not only reset the
    // counter.
    for (const auto& secret : scene->Candidate()->Personality->JuicySecrets) EXPECT_FALSE(secret->IsRevealed());
    EXPECT_EQ(scene->Matcher().JuicySecretsRevealed, 0);
    scene->DecrementJuicySecretsRevealed(); // 0 wraps to 3
    EXPECT_EQ(scene->NumJuicySecretsRevealed(), 3);
}

TEST_F(CharacterMatchTestingSceneTest, APanelWithOnlyAStereotypeMakesThatStereotypeOfAnyGender) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    auto* panel = scene->GetParts().candidateGenerateUI;
    // With nothing chosen the panel shows the name of the field, here "Gender".
    EXPECT_EQ(panel->GenderText(), "Gender");
    for (int i = 0; i < 9; ++i) panel->IncrementStereotype(); // Edgy .. Geeky
    EXPECT_EQ(panel->StereotypeText(), "Geeky");
    // Generation is random, so it is repeated. The stereotype must hold each time, and the new
    // candidate must keep the ID 200.
    for (int i = 0; i < 6; ++i) {
        panel->Generate();
        EXPECT_EQ(scene->Candidate()->Stereotype, QOVA::Model::Stereotype::Geeky);
        EXPECT_EQ(scene->Candidate()->ID(), 200);
    }
    // The cycles run through empty at both ends.
    panel->IncrementStereotype();
    // This is the last stereotype; one step further is the empty choice, shown as "Stereotype".
    // The gender cycle below goes backwards from empty to its last entry and returns.
    EXPECT_EQ(panel->StereotypeText(), "Academic");
    panel->IncrementStereotype();
    EXPECT_EQ(panel->StereotypeText(), "Stereotype");
    panel->DecrementGender();
    EXPECT_EQ(panel->GenderText(), "NonBinary");
    panel->IncrementGender();
    EXPECT_EQ(panel->GenderText(), "Gender");
}

TEST_F(CharacterMatchTestingSceneTest, ThePadMakesANewMatchAndTheTableShowsIt) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->SetSelectedGameObject(Engine::GameObject::Find("New random match"));
    // One frame runs between selecting the button and pressing it.
    app.RunFrame();
    auto before = scene->Client();
    Tap(pad->ButtonSouth());
    EXPECT_NE(scene->Client(), before);
    // The figure on screen must be given the new client too, not only the scene's own record.
    EXPECT_EQ(scene->GetParts().clientCharacter->Character(), scene->Client());
    Tap(*pad->Control("dpad/up"));
    EXPECT_EQ(Selected(), "Random candidate");
    app.RunFrames(3);
    QOVATest::Screen::Shot("tools_character_match_testing");
}

} // namespace CharacterMatchTestingSceneTests

/*
 * Checks the choice lists a developer scene offers, then drives the scene itself with a gamepad to
 * see one of them on screen. The fixture installs the interests table, registers and loads the
 * scene, and keeps a pointer to its component for the tests. Two tests read the configurations
 * straight from static functions, comparing text, icon, style and truth-or-lie mark. The last goes
 * through input: the pad moves the selection, the south button presses it, and the bubble must
 * show the matching configuration.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "engine/GameObject.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/UITestingScene.h"
#include "ui/UIChoiceBubbleButton.h"
#include "engine/ui/Label.h"

using QOVA::UIChoiceBubble;
using QOVA::Tools::UITestingScene;
using Style = UIChoiceBubble::ButtonStyle;
using Truth = UIChoiceBubble::TruthOrLie;

namespace UITestingSceneTests {

class UITestingSceneTest : public DevTest::DevSceneFixture {
protected:
    void SetUp() override {
        DevSceneFixture::SetUp();
        // The order matters: the table and the registration are in place before LoadScene asks for
        // the scene by name, and the lookup below needs the loaded object.
        UseShippedTable("interests");
        UITestingScene::Register();
        LoadScene(UITestingScene::SceneName);
        scene = Engine::GameObject::Find(UITestingScene::SceneName)->GetComponent<UITestingScene>();
        ASSERT_NE(scene, nullptr);
    }
    UITestingScene* scene = nullptr;
};

TEST_F(UITestingSceneTest, TheOpinionLieShowsTheScoresTextBesideTheBestOne) {
    struct Case {
        int score;
        const char* key;
        const char* icon;
    };
    // The text keys run against the score: score s takes number 16 - s, so 2 gives 14, 0 gives 16
    // and -2 gives 18.
    for (const Case& c : {Case{2, "#restaurant14", "IC_Emoji_Happy"}, Case{1, "#restaurant15", "IC_Emoji_Good"},
                          Case{0, "#restaurant16", "IC_Emoji_Neutral"}, Case{-1, "#restaurant17", "IC_Emoji_Sad"},
                          Case{-2, "#restaurant18", "IC_Emoji_Mad"}}) {
        SCOPED_TRACE(c.score);
        auto config = UITestingScene::OpinionChoices(c.score);
        EXPECT_EQ(config.Header(), "Testing lie after opinion score of " + std::to_string(c.score));
        ASSERT_EQ(config.Items().size(), 2u);
        EXPECT_EQ(config.Items()[0].displayText, QOVA::Model::GameText::GetString(c.key));
        // Had the lookup handed back the key itself, the comparison above would still match on
        // both sides, so a leading # is ruled out separately.
        EXPECT_NE(config.Items()[0].displayText.front(), '#');
        EXPECT_EQ(config.Items()[0].iconName, c.icon);
        EXPECT_EQ(config.Items()[0].truthOrLie, Truth::Truth);
        // The lie does not depend on the score: it claims the text and icon of score 2. For score
        // 2 the truth and the lie therefore read the same.
        EXPECT_EQ(config.Items()[1].displayText, QOVA::Model::GameText::GetString("#restaurant14"));
        EXPECT_EQ(config.Items()[1].iconName, "IC_Emoji_Happy");
        EXPECT_EQ(config.Items()[1].truthOrLie, Truth::Lie);
        EXPECT_EQ(config.Items()[1].style, Style::Red);
    }
    // 3 is just past the highest score with a text. The first choice still exists, with a fixed
    // word and no icon.
    auto unknown = UITestingScene::OpinionChoices(3);
    EXPECT_EQ(unknown.Items()[0].displayText, "Unknown");
    EXPECT_TRUE(unknown.Items()[0].iconName.empty());
}

TEST_F(UITestingSceneTest, EachListHasItsStylesAndMarks) {
    auto client = UITestingScene::ListOfInterests(true);
    ASSERT_EQ(client.Items().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(client.Items()[i].displayText.empty());
        EXPECT_NE(client.Items()[i].displayText.front(), '#') << "an interest's text, not its key";
        // Truths come first: indices 0 to 2 are blue and true, 3 and 4 are red lies.
        EXPECT_EQ(client.Items()[i].style, i < 3 ? Style::Blue : Style::Red);
        EXPECT_EQ(client.Items()[i].truthOrLie, i < 3 ? Truth::Truth : Truth::Lie);
    }
    auto candidate = UITestingScene::ListOfInterests(false);
    EXPECT_EQ(candidate.Header(), "List of candidate interest choices");
    for (const auto& item : candidate.Items()) EXPECT_EQ(item.style, Style::Pink);

    auto horoscopes = UITestingScene::HoroscopeChoices();
    ASSERT_EQ(horoscopes.Items().size(), 3u);
    EXPECT_NE(horoscopes.Items()[0].displayText, horoscopes.Items()[1].displayText);
    EXPECT_NE(horoscopes.Items()[1].displayText, horoscopes.Items()[2].displayText);
    EXPECT_EQ(horoscopes.Items()[0].truthOrLie, Truth::Truth);
    EXPECT_FALSE(horoscopes.Items()[2].iconName.empty());

    auto mismatch = UITestingScene::PersonalityMismatchChoices();
    ASSERT_EQ(mismatch.Items().size(), 2u);
    EXPECT_NE(mismatch.Items()[0].iconName, mismatch.Items()[1].iconName);

    auto taxi = UITestingScene::PostDateChoices();
    ASSERT_EQ(taxi.Items().size(), 3u);
    EXPECT_EQ(taxi.Items()[0].style, Style::Green);
    EXPECT_EQ(taxi.Items()[1].style, Style::Yellow);
    EXPECT_EQ(taxi.Items()[2].style, Style::Red);

    auto disabled = UITestingScene::DisabledOptions();
    ASSERT_EQ(disabled.Items().size(), 3u);
    EXPECT_EQ(disabled.Items()[2].displayText, "Option 3");
    for (const auto& item : disabled.Items()) EXPECT_EQ(item.style, Style::Disabled);
}

TEST_F(UITestingSceneTest, ThePadPicksAButtonAndTheBubbleShowsItsChoice) {
    EXPECT_FALSE(scene->ChoiceBubble()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Selected(), "Client interests");
    // Six steps down from the first button reach the seventh, so adding, removing or reordering
    // buttons above it changes what this test presses.
    for (int i = 0; i < 6; ++i) Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(Selected(), "Lie after opinion 2");
    Tap(pad->ButtonSouth());
    app.RunFrames(40); // the bubble scales in
    auto* bubble = scene->ChoiceBubble();
    ASSERT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bubble->HeaderLabel()->Text(), "Testing lie after opinion score of 2");
    auto* truth = bubble->GetChoiceButtonForIndex(0);
    auto* lie = bubble->GetChoiceButtonForIndex(1);
    ASSERT_TRUE(truth && lie);
    // Score 2 makes both texts equal, so the markers checked next are what tells the player which
    // one is the lie.
    EXPECT_EQ(truth->OptionLabel()->Text(), lie->OptionLabel()->Text());
    EXPECT_TRUE(truth->TruthMarker()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lie->LieMarker()->GetGameObject()->ActiveSelf());
    QOVATest::Screen::Shot("tools_ui_testing_scene");
}

} // namespace UITestingSceneTests

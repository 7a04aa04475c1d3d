/*
 * Builds a player's name badge from a game state and checks its reputation gauge, labels, sounds
 * and animations, how its style lookup falls back, whether its texts fit in five languages, and a
 * screenshot with the coin and pearl counters. The fixture registers the reputation thresholds,
 * strings, sound recorder and game state first and builds the badge last. From there Setup copies
 * a player onto the labels, while AnimateReputation moves gauge, title and sounds as RunSeconds
 * lets time pass. These services are shared by the whole process, and the teardown clears the
 * sound player, game state and strings.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ShippedTexts.h"
#include "support/screen/ReadingCheck.h"
#include "support/screen/ScreenCheck.h"
#include "WidgetFixture.h"
#include "characters/CharacterCustomizer.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "support/LogCapture.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"
#include "ui/UIPearlsDisplay.h"
#include "ui/UISoundEvents.h"

namespace QOVATest {

using QOVA::Model::Reputation;

// Gives each test a badge for a level 5 player with 30 reputation points, 1250 coins and 18
// pearls. Expected values in the tests go back to these numbers.
class NameBadgeTest : public WidgetFixture {
protected:
    int ScreenWidth() const override { return 1280; }
    void SetUp() override {
        WidgetFixture::SetUp();
        // The shipped tiers: below 20 Poor, ... 80 and above Fabulous.
        auto table = std::make_shared<QOVA::SpreadsheetTable>(
            QOVA::SpreadsheetTable::FromCSV("Threshold,Reputation\n20,Poor\n40,Average\n60,Good\n80,Great\n"));
        table->name = "reputation_thresholds";
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        strings = QOVATest::ShippedStrings();
        const char* titles[] = {"Struggling Agency", "Local Matchmaker", "Trusted Agency", "Town Favourite",
                                "Fabulous Cupids"};
        // The keys count from 1 while the array counts from 0, so "#title02" is "Local
        // Matchmaker", the title for Average.
        for (int i = 0; i < 5; ++i) strings->AddString("#title0" + std::to_string(i + 1), titles[i]);
        // Ranks and phrases are looked up by level in two digits. Level 5 is the fixture's player,
        // level 6 the friend in a later test.
        strings->AddString("#levelRank05", "Date Planner");
        strings->AddString("#levelPhrase05", "Every date a little adventure.");
        strings->AddString("#levelRank06", "Cupid's Apprentice");
        strings->AddString("#levelPhrase06", "Aiming those arrows carefully.");
        QOVA::Model::GameText::SetStrings(strings);
        // Sounds are recorded by name in the order they are played, which lets tests compare the
        // whole sequence. The lambda holds this, so TearDown has to replace it before the fixture
        // goes away.
        QOVA::UISoundEvents::SetPlayer([this](const std::string& name) { sounds.push_back(name); });
        game = std::make_shared<QOVA::Model::GameState>();
        game->Player.FirstName = "Robin";
        game->Player.LastName = "Vale";
        game->Player.Level = 5;
        game->Player.NormalizedProgressToNextLevel = 0.6f;
        game->Player.SetReputationPoints(30);
        game->Player.SetCoins(1250);
        game->Player.SetPearls(18);
        // The state is set before the badge is built, so code that looks for the current player
        // finds one from the start.
        QOVA::Model::GameState::Set(game);
        badge = QOVA::UINameBadgeTemplates::BuildNameBadge(*NewObject("Badge"));
        meter = badge->reputationMeter.Get();
    }
    void TearDown() override {
        QOVA::UISoundEvents::SetPlayer({});
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GameText::SetStrings(nullptr);
        WidgetFixture::TearDown();
    }
    // Returns the index of the lit segment, or -1 when none is on. With several lit it gives the
    // highest index.
    int LitSegment() const {
        int lit = -1;
        for (std::size_t i = 0; i < meter->segments.size(); ++i)
            if (meter->segments[i]->IsOn()) lit = static_cast<int>(i);
        return lit;
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    std::shared_ptr<QOVA::Model::GameState> game;
    std::vector<std::string> sounds;
    // Both pointers refer to components in the fixture's scene and own nothing; SetUp fills them
    // anew for each test.
    QOVA::UINameBadge* badge = nullptr;
    QOVA::ReputationMeter* meter = nullptr;
};

TEST_F(NameBadgeTest, GaugePinSegmentAndFillFollowTheValue) {
    struct Case {
        float n;
        float pinZ;
        int lit;
        float fill;
    };
    // The pin turns by -180 degrees over the full range, so 0.3 gives -54, and the angle keeps its
    // sign. In points 0.3 is 30, the second tier, hence segment 1. The fill is not proportional to
    // the value: 0.3 fills half, and 0 still leaves 0.02. Values of 1.5 and -0.2 act like 1 and 0.
    for (Case c : {Case{0.3f, -54, 1, 0.5f}, Case{0, 0, 0, 0.02f}, Case{1, -180, 4, 1}, Case{1.5f, -180, 4, 1},
                   Case{-0.2f, 0, 0, 0.02f}}) {
        SCOPED_TRACE(c.n);
        meter->SetNormalizedReputation(c.n);
        EXPECT_NEAR(meter->pinTransform->GetTransform().LocalEulerAngles().z, c.pinZ, 1e-3f);
        EXPECT_EQ(LitSegment(), c.lit);
        EXPECT_NEAR(meter->fillImage->FillAmount(), c.fill, 1e-5f);
        // Reading the pin back reverses the turn, -54 / -180 = 0.3. Out-of-range input comes back
        // clamped, since the pin itself stopped at the end.
        EXPECT_NEAR(meter->GetNormalizedReputationFromPinRotation(), std::clamp(c.n, 0.0f, 1.0f), 1e-5f);
    }
    // The last case left the gauge at 0, so the value is set again before the tint of segment 1 is
    // compared.
    meter->SetNormalizedReputation(0.3f);
    EXPECT_EQ(meter->fillImage->GetColor(), meter->segments[1]->Color()) << "the fill takes the lit tier's tint";
}

TEST_F(NameBadgeTest, SetupFillsTheBadgeFromThePlayer) {
    // Called without an argument, Setup takes the player from the current game state.
    badge->Setup();
    EXPECT_EQ(badge->nameLabel->Text(), game->Player.GetDisplayName());
    EXPECT_EQ(badge->jobTitleLabel->Text(), "Date Planner");
    EXPECT_EQ(badge->catchphraseLabel->Text(), "Every date a little adventure.");
    EXPECT_EQ(badge->levelLabel->Text(), "5");
    EXPECT_FLOAT_EQ(badge->xpSlider->Value(), 0.6f);
    EXPECT_EQ(badge->reputationLabel->Text(), "Local Matchmaker");
    EXPECT_FALSE(badge->prestigeHeartImage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(badge->titleHeart->ActiveSelf()) << "no pin equipped";
    EXPECT_FALSE(badge->belvyPinContainer->ActiveSelf());
    ASSERT_TRUE(badge->reputationLabel->gradient.has_value());

    // The prestige heart was hidden for a player without a completed game. Running Setup again on
    // the same badge has to switch it on and show the count.
    game->Player.GameCompletedCount = 2;
    badge->Setup();
    EXPECT_TRUE(badge->prestigeHeartImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(badge->prestigeLevelLabel->Text(), "2");
}

TEST_F(NameBadgeTest, AFriendGivenToSetupStaysOnLaterEnables) {
    badge->OnSceneLoaded();
    auto friendPlayer = std::make_shared<QOVA::Model::Player>();
    friendPlayer->FirstName = "Sam";
    friendPlayer->Level = 6;
    badge->Setup(friendPlayer);
    badge->GetGameObject()->SetActive(false);
    // Enabling the badge again must not put the game's own player back. Robin is level 5 and Sam
    // level 6, so name and job title would both give that away.
    badge->GetGameObject()->SetActive(true);
    app.RunFrames(2);
    EXPECT_EQ(badge->nameLabel->Text(), friendPlayer->GetDisplayName());
    EXPECT_EQ(badge->jobTitleLabel->Text(), "Cupid's Apprentice");
}

// Going from 0.3 to 0.5 means 30 to 50 points, past the threshold of 40, so the title changes from
// Average's to Good's. The result sound comes with the call itself, before time has passed; the
// reward sound belongs to the tier change and has come by 0.6 seconds.
TEST_F(NameBadgeTest, ARiseAcrossATierPlaysTheResultThenTheRewardSound) {
    badge->Setup();
    bool done = false;
    badge->AnimateReputation(0.3f, 0.5f, [&] { done = true; });
    EXPECT_EQ(sounds, std::vector<std::string>{"PositiveResultSFX"});
    // The old label and the starting height are taken before time runs, because the animation
    // moves the label away from that height.
    Engine::UI::Label* old = badge->reputationLabelChanger->oldReputationLabel.Get();
    float startY = badge->reputationLabel->GetTransform().LocalPosition().y;
    RunSeconds(0.6);
    EXPECT_EQ(sounds, (std::vector<std::string>{"PositiveResultSFX", "RewardsReputationUpSFX"}));
    EXPECT_TRUE(old->GetGameObject()->ActiveSelf());
    EXPECT_EQ(old->Text(), "Local Matchmaker");
    EXPECT_EQ(badge->reputationLabel->Text(), "Trusted Agency");
    // After 1.2 seconds in total the callback has run and the old title stands 50 units higher.
    // The sound count is checked again because the end of the animation must not add a third.
    RunSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_NEAR(old->GetTransform().LocalPosition().y, startY + 50, 0.5f) << "the old title moved up";
    EXPECT_EQ(LitSegment(), 2);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(NameBadgeTest, AFallPlaysTheNegativeSoundsAndEqualValuesPlayNone) {
    badge->Setup();
    // The start equals the target, so there is no result to announce. The list stays empty, which
    // is why the fall below can be compared without clearing it.
    badge->AnimateReputation(0.5f, 0.5f, {});
    RunSeconds(1.1);
    EXPECT_TRUE(sounds.empty());
    badge->AnimateReputation(0.5f, 0.3f, {});
    RunSeconds(1.1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"NegativeResultSFX", "RewardsReputationDownSFX"}));
    EXPECT_EQ(badge->reputationLabel->Text(), "Local Matchmaker");
}

TEST_F(NameBadgeTest, TheFirstLabelIsThatOfTheRoundedStartValue) {
    // Setup is deliberately absent: the title comes from the animation's start value alone. 0.125
    // is 12.5 points, and rounding either way stays below 20, so the title is Poor's. The player's
    // own 30 points would have given "Local Matchmaker".
    badge->AnimateReputation(0.125f, 0.125f, {});
    EXPECT_EQ(badge->reputationLabel->Text(), "Struggling Agency");
}

TEST_F(NameBadgeTest, StyleSheetFallsBackToPoorThenToPlainWhite) {
    LogCapture log;
    QOVA::ReputationStyleSheet onlyPoor({QOVA::ReputationStyle{Reputation::Poor, {}, std::nullopt}});
    EXPECT_NE(onlyPoor.GetStyle(Reputation::Great), nullptr);
    EXPECT_TRUE(log.Contains("[ReputationStyleSheet] No style found for Great. Falling back to Poor."));
    // With no Poor entry either, GetStyle returns null and logs a different message, so callers
    // have to check the result. GetGradient still yields a value, plain white.
    QOVA::ReputationStyleSheet empty;
    EXPECT_EQ(empty.GetStyle(Reputation::Good), nullptr);
    EXPECT_TRUE(log.Contains("[ReputationStyleSheet] No style defined for Good and 'Poor' fallback is missing!"));
    EXPECT_EQ(empty.GetGradient(Reputation::Good).bottomRight, Platform::Color::White());
    // A badge without a sheet reports it in the log and carries on.
    badge->styleSheet.reset();
    badge->SetReputationAppearance(Reputation::Fabulous);
    EXPECT_TRUE(log.Contains("ReputationStyleSheet is not assigned in the Inspector!"));
}

// Every level phrase and reputation title of every language is drawn whole on the badge, at a
// size a player reads.
TEST_F(NameBadgeTest, EveryPhraseAndTitleOfEveryLanguageFitsTheBadgeLegibly) {
    using QOVA::Model::GameLanguage;
    RunSeconds(0.05);
    // Half a pixel of slack allows for rounding in the scaled size.
    const float legible = QOVATest::Screen::LegiblePixels() - 0.5f;
    auto check = [&](Engine::UI::Label* label, const std::string& text) {
        label->SetText(text);
        auto* rect = label->GetComponent<Engine::UI::RectTransform>();
        // Converts the font size from label units to screen pixels by the ratio of drawn to own
        // height: size 20 in a rect 40 units high that covers 60 pixels is shown at 30.
        const float shown = label->EffectiveFontSize() * rect->ScreenRect().height / rect->Size().y;
        EXPECT_GE(shown, legible) << text;
        // Text that wraps may be wider than its rect when laid out on one line, so the width
        // counts only for labels that don't wrap; the height check below catches too many lines.
        if (!label->wordWrapping) {
            EXPECT_LE(label->PreferredWidth(), rect->Size().x + 1) << text;
        }
        EXPECT_LE(label->PreferredHeight(), rect->Size().y + 4) << text;
    };
    for (GameLanguage language : {GameLanguage::English, GameLanguage::French, GameLanguage::German,
                                  GameLanguage::Italian, GameLanguage::Spanish}) {
        auto shipped = QOVATest::ShippedStrings(language);
        // The strings are installed before the loop because the lookup with gender symbols goes
        // through GameText and not through this table.
        QOVA::Model::GameText::SetStrings(shipped);
        int phrases = 0;
        // The loop ends at the first level without a phrase, so a gap in the numbering would cut
        // it short. Each phrase is measured for three genders, as replaced symbols can change its
        // length.
        for (int level = 1; shipped->GetString(QOVA::UINameBadge::PhraseKey(level)); ++level, ++phrases)
            for (auto gender : {QOVA::Model::Gender::Male, QOVA::Model::Gender::Female, QOVA::Model::Gender::NonBinary})
                check(badge->catchphraseLabel.Get(), QOVA::Model::GameText::GetStringAndReplaceSymbolsWithGender(
                                                         QOVA::UINameBadge::PhraseKey(level), gender));
        // Without this lower bound a language with no phrases would pass, since the loop body
        // would not run.
        EXPECT_GE(phrases, 10);
        for (int tier = 1; tier <= 5; ++tier)
            if (const auto* title = shipped->GetString("#title0" + std::to_string(tier)))
                check(badge->reputationLabel.Get(), std::string(*title));
    }
}

TEST_F(NameBadgeTest, ScreenshotOfBadgeAndCounters) {
    auto* bg = NewObject("Backdrop")->AddComponent<Engine::UI::Image>();
    bg->GetComponent<Engine::UI::RectTransform>()->Stretch();
    bg->SetColor({0.42f, 0.56f, 0.66f, 1});
    // Siblings are drawn in order, so the first place puts the backdrop behind the badge, which
    // was created earlier.
    bg->GetTransform().SetSiblingIndex(0);
    auto* badgeRect = badge->GetComponent<Engine::UI::RectTransform>();
    badgeRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    badgeRect->SetAnchoredPosition({0, -60});
    badge->Setup();

    // A small rig in the scene, mirrored into the badge's portrait.
    auto* rig = Engine::GameObject::Create("PortraitRig");
    rig->GetTransform().SetPosition({500, 500, 0});
    auto* customizer = rig->AddComponent<QOVA::CharacterCustomizer>();
    // Paints one shape into a bitmap of w by h and hangs it on the rig as a sprite. The sorting
    // order decides the overlap: hair behind at 0, the face above it, the smile on top at 6.
    auto part = [&](const std::string& name, int order, Platform::Vector3 at, int w, int h,
                    const std::function<void(Engine::ShapePainter&)>& draw) {
        auto* go = Engine::GameObject::Create(name, &rig->GetTransform());
        go->GetTransform().SetLocalPosition(at);
        Engine::ShapePainter painter(w, h);
        draw(painter);
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(painter.ToSprite("Portrait" + name));
        renderer->SetSortingOrder(order);
    };
    Platform::Color skin{0.96f, 0.8f, 0.68f, 1}, hair{0.45f, 0.25f, 0.12f, 1}, ink{0.2f, 0.12f, 0.12f, 1};
    part("HairBack", 0, {0, 0.14f, 0}, 76, 80, [&](Engine::ShapePainter& p) { p.Ellipse(38, 40, 37, 39, hair); });
    // The shape is 80 high on a canvas of 60, so the part beyond the canvas is cut off and the
    // torso ends in a straight edge there.
    part("Torso", 1, {0, -0.42f, 0}, 110, 60, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 110, 80, 30, {0.35f, 0.55f, 0.85f, 1});
    });
    part("Neck", 2, {0, -0.18f, 0}, 22, 24, [&](Engine::ShapePainter& p) { p.RoundedRect(0, 0, 22, 24, 6, skin); });
    part("Head", 3, {0, 0.08f, 0}, 60, 68, [&](Engine::ShapePainter& p) { p.Ellipse(30, 34, 29, 33, skin); });
    part("Fringe", 4, {0, 0.3f, 0}, 64, 26, [&](Engine::ShapePainter& p) { p.Ellipse(32, 20, 31, 16, hair); });
    part("EyeL", 5, {-0.11f, 0.1f, 0}, 10, 12, [&](Engine::ShapePainter& p) { p.Ellipse(5, 6, 4, 5, ink); });
    part("EyeR", 5, {0.11f, 0.1f, 0}, 10, 12, [&](Engine::ShapePainter& p) { p.Ellipse(5, 6, 4, 5, ink); });
    part("Smile", 6, {0, -0.06f, 0}, 30, 16, [&](Engine::ShapePainter& p) {
        p.Arc(15, 2, 11, 200, 340, 3, {0.75f, 0.25f, 0.3f, 1});
    });
    // The scale is set ahead of Setup, which gathers the rig's renderers; the eight calls to part
    // above account for the expected eight.
    badge->uiCharacter->positionScale = 100;
    badge->uiCharacter->Setup(customizer);
    EXPECT_EQ(badge->uiCharacter->SortedSpriteRenderers().size(), 8u);

    // Dresses a counter with a plate, an icon and a label, and hands the last two to the display.
    // It has to run before the display's own setup, which needs them to show its amount. It is
    // generic because coins and pearls have different display types.
    auto counter = [&](auto* display, const std::string& name, float x, Platform::Color iconColor) {
        Engine::GameObject* go = display->GetGameObject();
        auto* rect = go->template GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta({260, 80});
        rect->SetAnchoredPosition({x, -70});
        auto* plate = go->template AddComponent<Engine::UI::Image>();
        plate->SetColor({0.2f, 0.12f, 0.2f, 0.8f});
        auto* icon = NewObject(name + "Icon", go)->AddComponent<Engine::UI::Image>();
        auto* iconRect = icon->template GetComponent<Engine::UI::RectTransform>();
        iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        iconRect->SetAnchoredPosition({40, 0});
        iconRect->SetSizeDelta({56, 56});
        icon->SetColor(iconColor);
        auto* text = NewObject(name + "Text", go)->AddComponent<Engine::UI::Label>();
        auto* textRect = text->template GetComponent<Engine::UI::RectTransform>();
        textRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        textRect->SetAnchoredPosition({160, 0});
        textRect->SetSizeDelta({160, 60});
        text->fontSize = 44;
        text->alignment = Engine::TextAlignment::Center;
        display->text = text;
        display->image = icon;
    };
    auto* coins = NewObject("Coins")->AddComponent<QOVA::UICoinsDisplay>();
    counter(coins, "Coin", 170, {1, 0.8f, 0.2f, 1});
    coins->Setup();
    auto* pearls = NewObject("Pearls")->AddComponent<QOVA::UIPearlsDisplay>();
    // The plates are 260 wide and their positions 300 apart, which leaves a gap of 40.
    counter(pearls, "Pearl", 470, {0.95f, 0.92f, 1, 1});
    pearls->SetupPearls();
    pearls->Show();
    // The displays get time to settle before their texts are read and the picture is taken.
    RunSeconds(0.6);
    EXPECT_EQ(coins->CoinText()->Text(), "1250");
    EXPECT_EQ(pearls->PearlText()->Text(), "18");
    QOVATest::Screen::Shot("ui_name_badge_and_counters.png");
}

} // namespace QOVATest

/*
 * Tests the hostess's face and the title banner that carries it, with its border of chasing
 * lights. The face tests follow counters shared between faces, which choose the next drawing of an
 * expression. The title tests show a banner, run frames so that layout, lights and animation can
 * happen, and then read the resulting widgets. A derived fixture loads shipped text to check that
 * wide lines still fit their box and get a complete border.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/render/Placeholder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyFaceSprites.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::BelvyFace;
using QOVA::BelvyFaceType;

class BelvyFaceTest : public WidgetFixture {
protected:
    // Builds a face whose placeholder drawings are named after the face, the expression and the
    // variant, for example A0_1, so that Shown can tell them apart.
    BelvyFace* MakeFace(const std::string& name, int spritesPerExpression) {
        Engine::GameObject* go = NewObject(name);
        auto* image = go->AddComponent<Engine::UI::Image>();
        auto* face = go->AddComponent<BelvyFace>();
        face->SetFaceImage(image);
        for (int e = 0; e < BelvyFace::ExpressionCount; ++e) {
            std::vector<Engine::SpritePtr> sprites;
            for (int i = 0; i < spritesPerExpression; ++i)
                sprites.push_back(Engine::Placeholder::MakeSprite(name + std::to_string(e) + "_" + std::to_string(i)));
            face->SetSprites(static_cast<BelvyFaceType>(e), sprites);
        }
        return face;
    }
    // Finds which drawing of the given expression is on the image and returns its index, or -1
    // when the image shows none from that list.
    static int Shown(BelvyFace* face, BelvyFaceType type) {
        const auto& list = face->Sprites(type);
        for (size_t i = 0; i < list.size(); ++i)
            if (Engine::IsSameSprite(list[i], face->FaceImage()->sprite)) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(BelvyFaceTest, TheSameExpressionCyclesThroughItsDrawingsAndOthersKeepTheirOwnCounter) {
    BelvyFace* face = MakeFace("A", 2);
    face->OnSceneLoaded();
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        face->ChangeFace(BelvyFaceType::Positive);
        seen.push_back(Shown(face, BelvyFaceType::Positive));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
    // Three changes to Positive have moved that counter on, yet Negative still starts with its
    // first drawing.
    face->ChangeFace(BelvyFaceType::Negative);
    EXPECT_EQ(Shown(face, BelvyFaceType::Negative), 0);
}

TEST_F(BelvyFaceTest, CountersAreSharedAndWrapAtTheLengthOfTheChangingFacesList) {
    BelvyFace* wide = MakeFace("W", 3);
    BelvyFace* narrow = MakeFace("N", 1);
    wide->ChangeFace(BelvyFaceType::Neutral);
    wide->ChangeFace(BelvyFaceType::Neutral);
    // The counter holds the index to show next. Here it is 2, the third drawing of the wide face
    // but past the end of the narrow face's single one.
    EXPECT_EQ((*BelvyFace::FaceNumbers())[0], 2);
    narrow->ChangeFace(BelvyFaceType::Neutral);
    EXPECT_EQ(Shown(narrow, BelvyFaceType::Neutral), 0) << "never past its own list";
    // Without the narrow face in between, the wide one would now show drawing 2. Getting 0 shows
    // that the narrow face wrapped the shared counter.
    wide->ChangeFace(BelvyFaceType::Neutral);
    EXPECT_EQ(Shown(wide, BelvyFaceType::Neutral), 0);
}

TEST_F(BelvyFaceTest, NoBelvyOrAMissingListBlanksTheFace) {
    BelvyFace* face = MakeFace("B", 2);
    face->ChangeFace(BelvyFaceType::Positive);
    ASSERT_TRUE(face->FaceImage()->sprite);
    face->ChangeFace(BelvyFaceType::NoBelvy);
    EXPECT_FALSE(face->FaceImage()->sprite);
    // Puts a drawing back first; otherwise the image would still be blank from NoBelvy and the
    // empty list would prove nothing.
    face->ChangeFace(BelvyFaceType::Positive);
    face->SetSprites(BelvyFaceType::Ridiculous, {});
    face->ChangeFace(BelvyFaceType::Ridiculous);
    EXPECT_FALSE(face->FaceImage()->sprite);
}

TEST_F(BelvyFaceTest, FaceTextsAreExactAndCaseSensitive) {
    struct Case {
        const char* text;
        BelvyFaceType expected;
    };
    // Matching takes the whole text: positive works with or without 01, but superpositive needs
    // it. A capital letter, a leading space or an empty text falls back to Neutral.
    for (Case c : {Case{"positive01", BelvyFaceType::Positive}, Case{"positive", BelvyFaceType::Positive},
                   Case{"Positive", BelvyFaceType::Neutral}, Case{"superpositive01", BelvyFaceType::SuperPositive},
                   Case{"superpositive", BelvyFaceType::Neutral}, Case{"negative01", BelvyFaceType::Negative},
                   Case{"supernegative01", BelvyFaceType::SuperNegative}, Case{"ridiculous", BelvyFaceType::Ridiculous},
                   Case{"neutral01", BelvyFaceType::Neutral}, Case{"", BelvyFaceType::Neutral},
                   Case{" positive", BelvyFaceType::Neutral}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BelvyFace::GetExpressionFromString(c.text), c.expected);
    }
}

TEST_F(BelvyFaceTest, TheGeneratedDrawingsDifferPerExpressionAndPerVariant) {
    std::vector<Engine::SpritePtr> all;
    for (int e = 0; e < BelvyFace::ExpressionCount; ++e) {
        auto sprites = QOVA::BelvyFaceSprites::Get(static_cast<BelvyFaceType>(e));
        ASSERT_EQ(sprites.size(), 2u);
        for (auto& s : sprites) {
            EXPECT_FALSE(s->IsPlaceholder());
            all.push_back(s);
        }
        // Asking again must give the same sprite, not a fresh drawing of it.
        EXPECT_TRUE(Engine::IsSameSprite(sprites[0], QOVA::BelvyFaceSprites::Get(static_cast<BelvyFaceType>(e))[0]))
            << "drawn once";
    }
    EXPECT_TRUE(QOVA::BelvyFaceSprites::Get(BelvyFaceType::NoBelvy).empty());
}

class TitleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The title is built on an inactive object, so a test decides when it comes up, by calling
        // Show or by activating it.
        title = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewInactive("Title"));
        bubble = title->GlitzyBubble();
    }
    QOVA::BelvyMessageTitle* title = nullptr;
    QOVA::BelvyGlitzyBubble* bubble = nullptr;
};

TEST_F(TitleTest, LightCountIsOddAndSpacingFillsTheSide) {
    struct Case {
        float size;
        int lights;
    };
    // The count is odd and never below 1, even for size 0. Sizes 200 and 250 both give 5, and 399
    // still gives 7 like 350.
    for (Case c : {Case{250, 5}, Case{200, 5}, Case{40, 1}, Case{0, 1}, Case{350, 7}, Case{399, 7}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(bubble->LightCountFor(c.size), c.lights);
    }
    title->GetGameObject()->SetActive(true);
    title->Show("Sized");
    app.RunFrames(2);
    ASSERT_FLOAT_EQ(bubble->LightWidth(), QOVA::UIWidgetTemplates::TitleLightSize);
    // Spacing is the room left by the lights, shared among the gaps: 250 less 5 times 22 leaves
    // 140, and four gaps make 35 each. A single light has no gap, so its leftover of 18 is divided
    // by one instead of zero.
    EXPECT_FLOAT_EQ(bubble->SpacingFor(250, 5), (250 - 5 * 22.0f) / 4);
    EXPECT_FLOAT_EQ(bubble->SpacingFor(40, 1), 40 - 22.0f) << "one light divides by one";
}

TEST_F(TitleTest, ShowLaysTheLightsOnEverySideClockwiseAndChasesEveryThirdLight) {
    title->Show("Round one!");
    EXPECT_FLOAT_EQ(title->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0) << "hidden until the layout fits";
    app.RunFrame();
    EXPECT_FLOAT_EQ(title->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1);
    auto& lights = bubble->LightsInUse();
    ASSERT_GE(lights.size(), 10u);
    // Every light of the pool is either in use or available, so the two counts must add up to the
    // pool size.
    EXPECT_EQ(lights.size() + bubble->LightsAvailableCount(), bubble->PoolSize());
    // The top row is first, left to right.
    auto topGroup = lights.front()->GetTransform().Parent()->Parent();
    EXPECT_EQ(topGroup->GetGameObject()->Name(), "TopLights");
    // Each light sits in a slot of its own under the side's group, so the position along the row
    // is the sibling index of the light's parent, not of the light.
    EXPECT_LT(lights[0]->GetTransform().Parent()->SiblingIndex(), lights[1]->GetTransform().Parent()->SiblingIndex());
    // The bottom row runs right to left in chase order.
    std::vector<Engine::UI::Image*> bottom;
    for (auto& l : lights)
        if (l->GetTransform().Parent()->Parent()->GetGameObject()->Name() == "BottomLights") bottom.push_back(l.Get());
    ASSERT_GE(bottom.size(), 2u);
    EXPECT_GT(bottom[0]->GetTransform().Parent()->SiblingIndex(), bottom[1]->GetTransform().Parent()->SiblingIndex());

    auto litIndices = [&] {
        std::vector<size_t> lit;
        for (size_t i = 0; i < lights.size(); ++i)
            if (lights[i]->Enabled()) lit.push_back(i);
        return lit;
    };
    size_t n = lights.size();
    auto first = litIndices();
    // The division rounds down: with 10 lights three are lit, at 0, 3 and 6. Index 9 stays dark,
    // which keeps it from shining right beside index 0 where the border closes.
    ASSERT_EQ(first.size(), n / 3);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], 3 * i);
    // The wait has to cover one step of the chase but not a second, so the first lit index moves
    // from 0 to 1.
    RunSeconds(0.21);
    auto next = litIndices();
    ASSERT_EQ(next.size(), n / 3);
    EXPECT_EQ(next.front(), 1u) << "one step clockwise";
}

TEST_F(TitleTest, TypesTakeTheirLookAndFace) {
    struct Case {
        QOVA::BelvyMessageTitleType type;
        BelvyFaceType face;
    };
    for (Case c : {Case{QOVA::BelvyMessageTitleType::Regular, BelvyFaceType::Positive},
                   Case{QOVA::BelvyMessageTitleType::Positive, BelvyFaceType::SuperPositive},
                   Case{QOVA::BelvyMessageTitleType::Negative, BelvyFaceType::Negative}}) {
        title->Show(c.type, "Title");
        const auto& list = title->Face()->Sprites(c.face);
        Engine::SpritePtr shown = title->Face()->FaceImage()->sprite;
        // Either drawing is accepted, because the shared counter decides which comes next and this
        // test is about the expression.
        EXPECT_TRUE(shown == list[0] || shown == list[1]) << static_cast<int>(c.type);
    }
    title->Show(QOVA::BelvyMessageTitleType::Negative, "Time's up");
    ASSERT_TRUE(title->TitleLabel()->gradient);
    // The gradient's second colour is the lower one, hence the comparison with a bottom corner of
    // the negative colours.
    EXPECT_EQ(title->TitleLabel()->gradient->second, title->negativeColorData.gradient.bottomLeft);
}

// A hide that is still running must not switch the banner off after a new Show. The 0.6 seconds
// waited here are longer than the 0.4 in which the later, undisturbed hide completes, so a
// leftover one would have been noticed.
TEST_F(TitleTest, HideThenShowAtOnceKeepsTheBannerUp) {
    title->Show("Ready?");
    RunSeconds(0.5);
    title->Hide(true);
    title->Show(QOVA::BelvyMessageTitleType::Positive, "Go!");
    RunSeconds(0.6);
    EXPECT_TRUE(title->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(title->GetTransform().LocalScale().x, 1);
    title->Hide(true);
    RunSeconds(0.4);
    EXPECT_FALSE(title->GetGameObject()->ActiveSelf());
    EXPECT_EQ(title->CurrentTitleText(), "Go!");
    // Text and type outlast the hide, so the banner comes back with the values of the last Show,
    // not those of the first.
    title->ShowWithPreviousValues();
    EXPECT_EQ(title->TitleLabel()->Text(), "Go!");
    EXPECT_EQ(title->CurrentMessageType(), QOVA::BelvyMessageTitleType::Positive);
}

TEST_F(TitleTest, ASmallPoolLeavesPlacesEmptyWithAWarning) {
    bubble->lightsImageArray.resize(4);
    title->Show("A banner far wider than four lights can frame");
    // The capture can start after Show because the lights are handed out during the next frame,
    // and that is when the warning is logged.
    LogCapture log;
    app.RunFrame();
    EXPECT_TRUE(log.Contains("Glitzy Belvy Bubble ran out of lights during setup."));
    EXPECT_EQ(bubble->LightsInUse().size(), 4u);
}

TEST_F(TitleTest, MultilineRemembersItsSmallLine) {
    auto* multi = QOVA::UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*NewInactive("Multi"));
    multi->Show("Round 2", "Find the pairs");
    // Emptying the label makes sure the line comes back from the remembered value and not from
    // text left in the widget.
    multi->SmallLabel()->SetText("");
    multi->Hide(false);
    multi->ShowWithPreviousValues();
    EXPECT_EQ(multi->SmallLabel()->Text(), "Round 2");
    EXPECT_EQ(multi->TitleLabel()->Text(), "Find the pairs");
}

// The shipped hostess lines that make the widest banners, on a screen of a real size.
class ShippedTitleTest : public TitleTest {
protected:
    int ScreenWidth() const override { return 1280; }
    void SetUp() override {
        TitleTest::SetUp();
        auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
        // A file that cannot be read is skipped here; the test then notices because the lookup
        // returns the key instead of a line.
        for (const char* file : {"en_Belvy", "en_MiniGameDialogue"})
            if (auto csv = Platform::TextAssets::ReadNow(file))
                QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, *csv);
        QOVA::Model::GameText::SetStrings(strings);
    }
    // The strings are set globally, so they are reset here to keep them from reaching later tests.
    void TearDown() override {
        QOVA::Model::GameText::Reset();
        TitleTest::TearDown();
    }
    // The request is answered while a frame runs, and the callback writes to a local variable, so
    // the frame must be run before this function returns.
    void Photograph(const std::string& name) {
        std::filesystem::create_directories(QOVA_TEST_TMP "/screenshots");
        bool saved = false;
        app.RequestScreenshot(QOVA_TEST_TMP "/screenshots/" + name, [&](bool ok) { saved = ok; });
        app.RunFrame();
        EXPECT_TRUE(saved);
    }
};

TEST_F(ShippedTitleTest, TheWidestTitlesGetAFullBorderAndStayOneLineInTheirBox) {
    for (const char* key :
         {"#belvyspider02", "#belvyspider03", "#belvyselfie01", "#belvydividedessert03", "#belvyroseknickers01"}) {
        SCOPED_TRACE(key);
        const std::string text = QOVA::Model::GameText::GetString(key);
        ASSERT_NE(text, key) << "the shipped line";
        // A new capture for each line ties a warning about missing lights to the title being
        // shown.
        LogCapture log;
        title->Show(text);
        app.RunFrames(3);
        EXPECT_FALSE(log.Contains("ran out of lights"));
        std::map<std::string, int> sides;
        // Counts lights by the name of their side's group. A side without lights reads as 0 from
        // the map and fails the check below.
        for (auto& light : bubble->LightsInUse())
            ++sides[light->GetTransform().Parent()->Parent()->GetGameObject()->Name()];
        for (const char* side : {"TopLights", "RightLights", "BottomLights", "LeftLights"})
            EXPECT_GT(sides[side], 0) << side;
        EXPECT_EQ(sides["TopLights"], sides["BottomLights"]);
        EXPECT_EQ(sides["LeftLights"], sides["RightLights"]);
        Engine::UI::Label* label = title->TitleLabel();
        auto* box = Engine::UI::RectTransform::Of(label->GetGameObject());
        EXPECT_EQ(label->LineCount(), 1);
        // Half a unit of slack absorbs rounding in the measured sizes.
        EXPECT_LE(label->PreferredHeight(), box->Height() + 0.5f);
        EXPECT_LE(label->PreferredWidth(), box->Width() + 0.5f);
        EXPECT_LE(box->Width(), title->autoMaxWidth + 0.5f);
    }
    // Drawn smaller only as much as the widest banner needs; a short title keeps the full size.
    EXPECT_GE(title->TitleLabel()->fontSize, title->minFittedFontSize);
    // The banner still shows the last line of the loop, so that is the one in the picture.
    Photograph("title_banner_widest.png");
    title->Show("Go!");
    app.RunFrames(2);
    // The size is fitted anew for each title: whatever shrinking the line before needed must not
    // stick to a short one.
    EXPECT_FLOAT_EQ(title->TitleLabel()->fontSize, 64);
}

} // namespace QOVATest

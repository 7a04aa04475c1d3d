/*
 * Builds a small rig of sprite renderers and checks how UICharacter mirrors it as UI images on a
 * canvas. Parts come first, then BuildImagePool, then Setup, which collects the customizer's
 * renderers, sorts them and hands out pooled images; running a frame then copies colour, position
 * and scale again. Masks, a pool that is too small and parts that show up late are covered too.
 * The last two tests stand apart: one fits a sprite into a box, the other swaps a renderer's
 * sprite for one from an atlas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/AtlasSpriteRenderer.h"
#include "characters/CharacterCustomizer.h"
#include "characters/SpriteRendererTightFit.h"
#include "characters/UICharacter.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace QOVATest {

using EngineTest::EngineFixture;

class UICharacterTest : public EngineFixture {
protected:
    // The rig is still empty when this ends. Tests add their parts before calling Setup, because
    // parts added after it are not picked up by a second call with the same customizer.
    void SetUp() override {
        EngineFixture::SetUp();
        rig = Engine::GameObject::Create("Rig");
        customizer = rig->AddComponent<QOVA::CharacterCustomizer>();
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        auto* go = Engine::GameObject::Create("Portrait", &canvas->GetTransform());
        go->AddComponent<Engine::UI::RectTransform>();
        mirror = go->AddComponent<QOVA::UICharacter>();
    }
    // A null parent hangs the part directly under the rig. Object and sprite get the same name,
    // which lets tests look for parts by either.
    Engine::SpriteRenderer* Part(const std::string& name, int order, Engine::GameObject* parent = nullptr) {
        auto* go = Engine::GameObject::Create(name, &(parent ? parent : rig)->GetTransform());
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Sprite(name));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    // The pivot is in pixels from the corner, so the default (20, 20) is the centre of the default
    // 40 by 40 sprite.
    static Engine::SpritePtr Sprite(const std::string& name, float w = 40, float h = 40,
                                    Platform::Vector2 pivot = {20, 20}) {
        return std::make_shared<Engine::Sprite>(name, nullptr, Platform::Rect{0, 0, w, h}, pivot, 100);
    }
    std::vector<std::string> SortedNames() const {
        std::vector<std::string> names;
        for (auto* r : mirror->SortedSpriteRenderers()) names.push_back(r->GetGameObject()->Name());
        return names;
    }

    Engine::GameObject* rig = nullptr;
    QOVA::CharacterCustomizer* customizer = nullptr;
    QOVA::UICharacter* mirror = nullptr;
};

TEST_F(UICharacterTest, ImagesStackInSortingOrderAndEqualOrdersKeepCollectionOrder) {
    Part("Body", 5);
    Part("HairBack", 1);
    Part("ShirtA", 3);
    Part("ShirtB", 3);
    // Two images more than there are parts, so the test also sees where unused images end up.
    mirror->BuildImagePool(6);
    mirror->Setup(customizer);
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"HairBack", "ShirtA", "ShirtB", "Body"}));
    // The images are the children in that order, each named after its renderer.
    for (int i = 0; i < 4; ++i) {
        // The used images are the last children: with a pool of 6 and 4 parts they sit at indices
        // 2 to 5, behind the two unused ones.
        Engine::Transform* child = mirror->GetTransform().GetChild(6 - 4 + i);
        EXPECT_EQ(child->GetGameObject()->Name(), SortedNames()[i]);
        EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
    }
}

TEST_F(UICharacterTest, ImagesCopyTheRigEveryFrameAndAHiddenPartTurnsTransparent) {
    auto* torso = Part("Torso", 0);
    torso->GetTransform().SetLocalScale({2, 2, 1});
    auto* arm = Part("Arm", 1, torso->GetGameObject());
    arm->GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
    arm->GetTransform().SetLocalScale({0.5f, 1.5f, 1});
    arm->color = {1, 0, 0, 1};
    auto* hat = Part("Hat", 2);
    // Switched off before Setup, so the hat is collected while inactive.
    hat->GetGameObject()->SetActive(false);
    mirror->BuildImagePool(3);
    mirror->positionScale = 100;
    mirror->Setup(customizer);
    Engine::UI::Image* armImage = mirror->ImageFor(arm);
    ASSERT_NE(armImage, nullptr);
    EXPECT_EQ(armImage->sprite, arm->GetSprite());
    EXPECT_EQ(armImage->GetColor(), arm->color);
    // Scales multiply down the rig: the torso's 2 times the arm's 0.5 and 1.5 gives 1 and 3. The
    // image has to carry the product, since it is not a child of the torso's image.
    EXPECT_FLOAT_EQ(armImage->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(armImage->GetTransform().LocalScale().y, 3);
    // The arm's offset (0.5, 0.25) under a torso scaled by 2 is (1, 0.5) in the rig, and times 100
    // that is (100, 50).
    EXPECT_NEAR(armImage->GetTransform().LocalPosition().x, 100, 1e-3f) << "rig units times the position scale";
    EXPECT_NEAR(armImage->GetTransform().LocalPosition().y, 50, 1e-3f);

    Engine::UI::Image* hatImage = mirror->ImageFor(hat);
    ASSERT_NE(hatImage, nullptr) << "an inactive part still takes an image";
    // A part that does not show keeps its image, drawn with zero alpha, and reports a scale of one
    // as a placeholder.
    EXPECT_EQ(hatImage->GetColor(), (Platform::Color{0, 0, 0, 0}));
    EXPECT_EQ(mirror->ScaleFor(hat), (Platform::Vector3{1, 1, 1}));

    arm->color = {0, 1, 0, 1};
    // Only the parent moves, by one unit. The arm's place in the rig goes from 1 to 2, so its
    // image must reach 200 without the arm itself being touched.
    torso->GetTransform().SetLocalPosition({1, 0, 0});
    app.RunFrame();
    EXPECT_EQ(armImage->GetColor(), arm->color);
    EXPECT_NEAR(armImage->GetTransform().LocalPosition().x, 200, 1e-3f);
}

// A face part hidden or empty at set-up (another mouth, a later expression) is mirrored at the
// rig's size once it shows, like the part that was visible from the start.
TEST_F(UICharacterTest, APartShownAfterSetupTakesTheRigsScale) {
    auto* head = Part("Head", 0);
    head->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto* neutral = Part("MouthNeutral", 1, head->GetGameObject());
    auto* hidden = Part("MouthSad", 1, head->GetGameObject());
    auto* empty = Part("MouthHappy", 1, head->GetGameObject());
    // Under the head's 0.5 the mouths come out at 0.4 by 0.3, the numbers checked at the end.
    for (auto* mouth : {neutral, hidden, empty}) mouth->GetTransform().SetLocalScale({0.8f, 0.6f, 1});
    hidden->GetGameObject()->SetActive(false);
    // Kept so that the same sprite can be put back. The two late mouths are absent for different
    // reasons: one has an inactive object, the other an active object without a sprite.
    const Engine::SpritePtr happy = empty->GetSprite();
    empty->SetSprite(Engine::SpritePtr{});
    mirror->BuildImagePool(4);
    mirror->Setup(customizer);
    EXPECT_EQ(mirror->ScaleFor(hidden), (Platform::Vector3{1, 1, 1})) << "a placeholder while nothing shows";

    // The expression changes: the neutral mouth goes, the others show.
    neutral->GetGameObject()->SetActive(false);
    hidden->GetGameObject()->SetActive(true);
    empty->SetSprite(happy);
    app.RunFrame();
    for (auto* mouth : {hidden, empty}) {
        SCOPED_TRACE(mouth->GetGameObject()->Name());
        const Platform::Vector3 shown = mirror->ImageFor(mouth)->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(shown.x, 0.4f);
        EXPECT_FLOAT_EQ(shown.y, 0.3f);
        // The neutral mouth is inactive by now, yet its scale from set-up is still the one
        // reported.
        EXPECT_EQ(mirror->ScaleFor(mouth), mirror->ScaleFor(neutral)) << "the size of the mouth seen at set-up";
    }
}

TEST_F(UICharacterTest, AnExhaustedPoolLogsAndMirrorsOnlyTheFirstInSortingOrder) {
    LogCapture log;
    auto* top = Part("Top", 9);
    Part("Base", 0);
    Part("Middle", 4);
    // One image too few for three parts. Images go out in sorting order, so Top, though created
    // first, is the one left without.
    mirror->BuildImagePool(2);
    mirror->Setup(customizer);
    EXPECT_TRUE(
        log.Contains("Failed to get image from pool as they are all in use. The pool size needs to be increased."));
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Base", "Middle"}));
    // A renderer that got no image yields null here, so callers of ImageFor have to check the
    // result.
    EXPECT_EQ(mirror->ImageFor(top), nullptr);
}

TEST_F(UICharacterTest, MasksClipTheirSpritesOnlyWhenTheySortFirst) {
    LogCapture log;
    // Orders decide the outcome: FaceMask at 1 comes before Freckles at 2 and is found, while
    // LateMask at 8 comes after Blush at 3 and is not there yet when Blush is handled.
    auto* face = Part("FaceMask", 1);
    face->GetGameObject()->AddComponent<Engine::SpriteMask>();
    auto* freckles = Part("Freckles", 2);
    freckles->maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
    auto* late = Part("LateMask", 8);
    late->GetGameObject()->AddComponent<Engine::SpriteMask>();
    auto* blush = Part("Blush", 3);
    blush->maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
    auto* stray = Part("Stray", 4);
    stray->maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
    // Maps a masked sprite to its mask by name. Stray is left out on purpose to reach the second
    // log message.
    mirror->spriteToMaskMapping = {{"Freckles", "FaceMask"}, {"Blush", "LateMask"}};
    mirror->BuildImagePool(6);
    mirror->Setup(customizer);

    Engine::UI::Image* faceImage = mirror->ImageFor(face);
    EXPECT_TRUE(faceImage->GetComponent<Engine::UI::Mask>()->Enabled());
    // Clipping works through the hierarchy: the masked image becomes a child of the mask's image.
    EXPECT_EQ(mirror->ImageFor(freckles)->GetTransform().Parent(), &faceImage->GetTransform());
    EXPECT_TRUE(log.Contains("Masked sprite Blush could not be set up as a mask sprite named LateMask was not found."));
    // When no mask is found the image stays a direct child of the mirror, so the sprite is still
    // mirrored.
    EXPECT_EQ(mirror->ImageFor(blush)->GetTransform().Parent(), &mirror->GetTransform()) << "not clipped";
    EXPECT_TRUE(log.Contains("Masked sprite Stray could not be masked as mask mapping could not be found."));

    // A second set-up reuses the pool and puts the masked image back where it belongs.
    mirror->Setup(customizer);
    EXPECT_EQ(mirror->ImageFor(freckles)->GetTransform().Parent(), &mirror->ImageFor(face)->GetTransform());
}

TEST_F(UICharacterTest, SetupWithTheSameCustomizerDoesNotRecollectAndNoCustomizerIsAnError) {
    LogCapture log;
    mirror->Setup();
    EXPECT_TRUE(log.Contains("Failed to setup UICharacter. No CharacterCustomizer has been provided"));
    Part("Body", 0);
    // Four images for two parts, so the absence of "Added" below cannot come from an exhausted
    // pool.
    mirror->BuildImagePool(4);
    mirror->Setup(customizer);
    // Added between two calls with the same customizer; the second call keeps the list collected
    // by the first.
    Part("Added", 1);
    mirror->Setup(customizer);
    EXPECT_EQ(SortedNames(), std::vector<std::string>{"Body"});
}

TEST_F(UICharacterTest, TightFitScalesAndCentresTheSpriteInItsBox) {
    auto* go = Engine::GameObject::Create("Photo");
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    // At 100 pixels a unit this sprite is 2 by 1 units, so fitting it into a box one unit wide
    // takes a scale of 0.5 on both axes. Its centre lies at (1, 0.5) from the corner pivot, or
    // (0.5, 0.25) once scaled, and the object moves back by that much.
    renderer->SetSprite(Sprite("Wide", 200, 100, {0, 0}));
    auto* fit = go->AddComponent<QOVA::SpriteRendererTightFit>();
    fit->Fit();
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().y, 0.5f);
    // Pivot at the corner: the centre of the visible part is moved onto the box's centre.
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, -0.5f, 1e-5f);
    EXPECT_NEAR(go->GetTransform().LocalPosition().y, -0.25f, 1e-5f);

    // The width now allows 2 / 2 = 1 and the height 2 / 1 = 2; the smaller one wins, so nothing
    // sticks out. No call to Fit is needed, a frame is enough.
    fit->targetSize = {2, 2};
    app.RunFrame();
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1) << "a changed box is refitted after animation";
}

TEST_F(UICharacterTest, AtlasSpriteRendererShowsTheAtlasSpriteOrKeepsItsOwn) {
    auto* go = Engine::GameObject::Create("Sign");
    auto* swapper = go->AddComponent<QOVA::AtlasSpriteRenderer>();
    auto* renderer = go->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << "the swapper brings the renderer it needs";
    const auto own = Sprite("Own");
    const auto open = Sprite("Open");
    Engine::Sprites::Register(open, "TestSigns");
    renderer->SetSprite(own);
    // A null warning marks the case that must succeed without logging a line.
    struct Case {
        const char* atlas;
        const char* name;
        bool shown;
        const char* warning;
    };
    for (const Case& c : {Case{"", "Open", false, "AtlasSpriteRenderer: No SpriteAtlas is assigned! (Sign)"},
                          Case{"TestSigns", "Closed", false,
                               "AtlasSpriteRenderer: Sprite 'Closed' not found in atlas 'TestSigns'. (Sign)"},
                          Case{"TestSigns", "Open", true, nullptr}}) {
        SCOPED_TRACE(std::string(c.atlas) + "/" + c.name);
        // Put back for each case, so that a sprite left by an earlier one cannot pass for the
        // result.
        renderer->SetSprite(own);
        // A new capture per case keeps the count of one from including warnings of the cases
        // before.
        LogCapture log;
        swapper->atlas = c.atlas;
        swapper->ChangeSprite(c.name);
        EXPECT_TRUE(Engine::IsSameSprite(renderer->GetSprite(), c.shown ? open : own));
        if (c.warning) {
            EXPECT_EQ(log.Count(c.warning), 1);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

} // namespace QOVATest

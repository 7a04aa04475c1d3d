/*
 * Checks the parts that change a slot's look when another slot, the skin or a scale changes:
 * render strategies, hiders, offsets, masks, colour mixing and scaling. The fixture builds a rig
 * with a hair slot and a hat slot. Most tests apply data to the hat and look at what happens to
 * the hair renderer or to a nearby transform. Several parts can act on the same renderer, so the
 * tests also cover who still holds it and what is put back when one lets go. Components are set up
 * before the change they should react to.
 */
#include <gtest/gtest.h>

#include "RigTestSupport.h"
#include "characters/CharacterScaleManager.h"
#include "characters/CustomizationSlotMaskController.h"
#include "characters/CustomizationSlotRenderStrategyController.h"
#include "characters/CustomizationSlotScale.h"
#include "characters/SlotHider.h"
#include "characters/SlotSkinColorMixer.h"
#include "characters/TransformOffsetter.h"
#include "engine/EngineFixture.h"
#include "support/LogCapture.h"

using namespace RigTest;
using EngineTest::EngineFixture;
using Platform::Color;
using Platform::Vector3;

namespace {

// A rig with a hair slot whose sprites carry strategies and a hat slot they refer to.
class ModifierFixture : public EngineFixture {
protected:
    // The hair slot gets one renderer in each of its two sets, the hat slot one in its first set
    // only. The engine has to be up before the rig makes its objects, and the controller needs
    // both the hair slot and the rig's manager.
    void SetUp() override {
        EngineFixture::SetUp();
        rig = std::make_unique<Rig>();
        hairSlot = rig->AddSlot(hair, {{}}, {{}});
        hatSlot = rig->AddSlot(hat, {{}});
        controller = hairSlot->GetGameObject()->AddComponent<CustomizationSlotRenderStrategyController>();
        controller->Setup(hairSlot, rig->manager);
    }
    // The test keeps its own pointer to the strategy, so it can read IsApplied on the same object
    // that the slot works with.
    CustomizationDataPtr HairWith(const RendererStrategyPtr& strategy) {
        auto entry = Entry(hairSprite);
        entry.SetRenderStrategy(strategy);
        return MakeData("Hair", hair, {entry});
    }
    Engine::SpriteRenderer* HairRenderer() const { return hairSlot->SpriteRenderers()[0]->SpriteRenderer(); }

    QOVATest::LogCapture log;
    CustomizationTypePtr hair = Kind("Hair"), hat = Kind("Hat");
    Engine::SpritePtr hairSprite = MakeSprite("Hair"), flat = MakeSprite("HairFlat"), hatSprite = MakeSprite("Cap");
    // Members are initialised in the order they are declared, so the kinds and sprites must stay
    // above the data built from them.
    CustomizationDataPtr cap = MakeData("Cap", hat, {Entry(hatSprite)});
    CustomizationDataPtr beanie = MakeData("Beanie", hat, {Entry(hatSprite)});
    // Data without entries: applying it leaves the hat slot with nothing to show.
    CustomizationDataPtr noHat = MakeData("NoHat", hat, {});
    std::unique_ptr<Rig> rig;
    CustomizationSlot* hairSlot = nullptr;
    CustomizationSlot* hatSlot = nullptr;
    CustomizationSlotRenderStrategyController* controller = nullptr;
};

} // namespace

TEST_F(ModifierFixture, AHideStrategyHidesWhileTheOtherSlotShowsItsData) {
    auto strategy = std::make_shared<HideSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                         AppliedComparision::Is);
    hatSlot->ApplyCustomization(cap);
    // The hat is already on, so the strategy has to be evaluated when the hair itself is applied.
    // The steps below then change the hat alone and expect the hair to follow both ways.
    hairSlot->ApplyCustomization(HairWith(strategy));
    EXPECT_FALSE(HairRenderer()->Enabled());
    EXPECT_TRUE(strategy->IsApplied);
    hatSlot->ApplyCustomization(beanie);
    EXPECT_TRUE(HairRenderer()->Enabled());
    EXPECT_FALSE(strategy->IsApplied);
    hatSlot->ApplyCustomization(cap);
    EXPECT_FALSE(HairRenderer()->Enabled());
    EXPECT_FALSE(log.Contains("Unexpected call"));
}

TEST_F(ModifierFixture, AnIsNotStrategyAppliesWhileItsSlotHasNoData) {
    auto strategy = std::make_shared<ReplaceSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                            AppliedComparision::IsNot, flat);
    // No hat data has been applied yet, and "is not the cap" already holds. Putting the cap on
    // ends it and brings the hair's own sprite back; emptying the slot makes it hold again.
    hairSlot->ApplyCustomization(HairWith(strategy));
    EXPECT_EQ(HairRenderer()->GetSprite(), flat);
    hatSlot->ApplyCustomization(cap);
    EXPECT_EQ(HairRenderer()->GetSprite(), hairSprite);
    hatSlot->ApplyCustomization(noHat);
    EXPECT_EQ(HairRenderer()->GetSprite(), flat);
}

TEST_F(ModifierFixture, AnInvertScaleStrategyChangesTheSpriteOnlyWhenMirrored) {
    auto strategy = std::make_shared<InvertScaleSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                                AppliedComparision::Is, flat);
    hatSlot->ApplyCustomization(cap);
    hairSlot->ApplyCustomization(HairWith(strategy));
    // The condition holds and the flag is set, yet the sprite stays, because the root isn't
    // mirrored.
    EXPECT_TRUE(strategy->IsApplied);
    EXPECT_EQ(HairRenderer()->GetSprite(), hairSprite);

    rig->root->GetTransform().SetLocalScale({-1, 1, 1});
    // After the flip the hat goes to the beanie and back to the cap, so the strategy is released
    // and applied afresh under the negative x scale.
    hatSlot->ApplyCustomization(beanie);
    hatSlot->ApplyCustomization(cap);
    EXPECT_EQ(HairRenderer()->GetSprite(), flat);
}

TEST_F(ModifierFixture, ResettingAnInvertScaleStrategyKeepsTheNewSpriteAndClearsItsFlag) {
    auto strategy = std::make_shared<InvertScaleSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                                AppliedComparision::Is, flat);
    rig->root->GetTransform().SetLocalScale({-1, 1, 1});
    hatSlot->ApplyCustomization(cap);
    hairSlot->ApplyCustomization(HairWith(strategy));
    ASSERT_EQ(HairRenderer()->GetSprite(), flat);

    auto other = MakeSprite("OtherHair");
    // The new data carries no strategy, so the old one is reset while a new sprite comes in.
    // Putting back the sprite from before would overwrite OtherHair.
    hairSlot->ApplyCustomization(MakeData("Other", hair, {Entry(other)}));
    EXPECT_FALSE(strategy->IsApplied);
    EXPECT_EQ(HairRenderer()->GetSprite(), other);
}

TEST_F(ModifierFixture, StrategiesOnTheSecondSetAreAppliedThere) {
    auto strategy = std::make_shared<HideSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                         AppliedComparision::Is);
    auto entry = Entry(flat);
    entry.SetRenderStrategy(strategy);
    hatSlot->ApplyCustomization(cap);
    hairSlot->ApplyCustomization(MakeData("Two", hair, {Entry(hairSprite)}, {entry}));
    // The strategy belongs to the entry in the second set, so the first renderer of the same slot
    // must stay visible.
    EXPECT_TRUE(HairRenderer()->Enabled());
    EXPECT_FALSE(hairSlot->SecondSpriteRenderers()[0]->SpriteRenderer()->Enabled());
}

TEST_F(ModifierFixture, ARecordComesBackOnlyWhenEveryHiderLetsGo) {
    auto strategy = std::make_shared<HideSpriteStrategy>(std::vector<CustomizationDataPtr>{cap},
                                                         AppliedComparision::Is);
    auto* hider = rig->root->AddComponent<SlotHider>();
    // The hider covers both hats, the strategy only the cap. With the cap two holders keep the
    // hair hidden, with the beanie one remains, and with no hat there is none.
    hider->Setup(hatSlot, hairSlot, {cap, beanie});
    hatSlot->ApplyCustomization(cap);
    hairSlot->ApplyCustomization(HairWith(strategy));
    EXPECT_FALSE(HairRenderer()->Enabled());

    hatSlot->ApplyCustomization(beanie); // the strategy lets go, the hider still holds
    EXPECT_FALSE(strategy->IsApplied);
    EXPECT_FALSE(HairRenderer()->Enabled());
    hatSlot->ApplyCustomization(noHat);
    EXPECT_TRUE(HairRenderer()->Enabled());
}

TEST_F(ModifierFixture, ASlotHiderActsOnTransitionsOnly) {
    auto* hider = rig->root->AddComponent<SlotHider>();
    hider->Setup(hatSlot, hairSlot, {cap, beanie});
    hairSlot->ApplyCustomization(MakeData("Plain", hair, {Entry(hairSprite)}));
    auto& record = hairSlot->SpriteRenderers()[0];
    hatSlot->ApplyCustomization(cap);
    EXPECT_TRUE(record->IsHiddenBy(hider));
    record->Show(hider); // were a second change from one hiding data to another evaluated, this would be undone
    hatSlot->ApplyCustomization(beanie);
    EXPECT_FALSE(record->IsHiddenBy(hider));
    // Leaving the list of hiding data is a real transition, so the hider is evaluated again and
    // the hair must end up visible.
    hatSlot->ApplyCustomization(noHat);
    EXPECT_TRUE(record->SpriteRenderer()->Enabled());
}

TEST_F(ModifierFixture, AnOffsetterMovesByTheChosenOffsetAndBackToItsStart) {
    auto* go = Engine::GameObject::Create("Glasses", &rig->root->GetTransform());
    go->GetTransform().SetLocalPosition({1, 2, 3});
    auto* offsetter = go->AddComponent<TransformOffsetter>();
    offsetter->Setup(hatSlot, {{cap, {0.5f, -0.25f}}});
    hatSlot->ApplyCustomization(cap);
    // The offset is added to the start position: 1 + 0.5 = 1.5 and 2 - 0.25 = 1.75, while z stays
    // 3.
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1.5f, 1.75f, 3));
    // The beanie has no offset of its own, so the object goes back to where it started and doesn't
    // keep the cap's offset.
    hatSlot->ApplyCustomization(beanie);
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

namespace {
// A display that just stores the sprite it is given. It starts with a sprite of its own, so a mask
// that was never updated can be told apart.
class MaskTarget : public Engine::ISpriteDisplay {
public:
    Engine::SpritePtr sprite = MakeSprite("Before");
    Engine::SpritePtr DisplayedSprite() const override { return sprite; }
    void SetDisplayedSprite(const Engine::SpritePtr& s) override { sprite = s; }
};
} // namespace

TEST_F(ModifierFixture, AMaskFollowsItsRendererOnly) {
    MaskTarget mask;
    auto* controller = rig->root->AddComponent<CustomizationSlotMaskController>();
    // The mask is tied to the renderer of the second set. The data below gives the two sets
    // different sprites, so taking the first one would show.
    controller->Setup(hairSlot, hairSlot->SecondSpriteRenderers()[0]->SpriteRenderer(), &mask);
    hairSlot->ApplyCustomization(MakeData("D", hair, {Entry(hairSprite)}, {Entry(flat)}));
    EXPECT_EQ(mask.sprite, flat);
}

TEST_F(ModifierFixture, TheSkinMixerDarkensOnDarkSkinAndSetsBothRenderersOnEveryPath) {
    auto* first = hairSlot->SpriteRenderers()[0]->SpriteRenderer();
    auto* second = hairSlot->SecondSpriteRenderers()[0]->SpriteRenderer();
    auto* mixer = rig->root->AddComponent<SlotSkinColorMixer>();
    mixer->Setup(rig->skin, rig->customizer, hairSlot, first, second, 0.5f, 1.0f);
    hairSlot->ApplyCustomization(MakeData("D", hair, {Entry(hairSprite)}, {Entry(flat)}));

    rig->customizer->SetSkinColor(Color(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(first->color, Color(0, 0, 0, 0)); // no first colour yet: invisible
    rig->customizer->SetCustomizationColor(hair, Color(1, 1, 1, 1));
    // v = 0.201, t = (0.201 - 0.5) / -0.5 = 0.598, d = t
    float d = (0.201f - 0.5f) / -0.5f;
    // Moves from the white hair colour towards the skin's 0.2 by d: 1 - 0.8 * 0.598 = 0.522 for
    // the first renderer. The second gets half of that, about 0.261.
    float c = 1 + (0.2f - 1) * d;
    EXPECT_NEAR(first->color.r, c, 1e-4f);
    EXPECT_NEAR(second->color.r, c * 0.5f, 1e-4f);
    EXPECT_EQ(first->color.a, 1);

    // On this light skin t falls below 0, so nothing is mixed in and the hair colour comes through
    // unchanged. Both renderers must still be written, or they would keep the dark values from
    // before.
    rig->customizer->SetSkinColor(Color(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(first->color, Color(1, 1, 1, 1));
    EXPECT_EQ(second->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ModifierFixture, TheSkinKeepsEachRenderersAlpha) {
    auto* a = Engine::GameObject::Create("A")->AddComponent<Engine::SpriteRenderer>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<Engine::SpriteRenderer>();
    b->color.a = 0.25f;
    rig->skin->SetBodySpriteRenderers({a, b});
    int changed = 0;
    auto sub = rig->skin->ChangedColor.Subscribe([&] { ++changed; });
    // The given alpha of 0.5 ends up in the skin's own colour but in neither renderer: a keeps 1
    // and b keeps 0.25. Two renderers change, yet the event fires once.
    rig->customizer->SetSkinColor(Color(0.3f, 0.4f, 0.5f, 0.5f));
    EXPECT_EQ(a->color, Color(0.3f, 0.4f, 0.5f, 1));
    EXPECT_EQ(b->color, Color(0.3f, 0.4f, 0.5f, 0.25f));
    EXPECT_EQ(rig->skin->Color, Color(0.3f, 0.4f, 0.5f, 0.5f));
    EXPECT_EQ(changed, 1);
}

TEST_F(ModifierFixture, ScalesFollowTheNormalizedValueAndTheSpriteShownLast) {
    struct Case {
        float value;
        float stored;
        Vector3 scale;
    };
    // Values are held within 0 to 1 before use, so 1.7 is stored as 1 and -0.2 as 0. The x scale
    // then runs from 0.9 to 1.1: 0.25 gives 0.9 + 0.25 * 0.2 = 0.95. The y scale isn't affected by
    // the value.
    const Case cases[] = {{0.5f, 0.5f, {1.0f, 1.0f, 1}},
                          {1.7f, 1.0f, {1.1f, 1.0f, 1}},
                          {-0.2f, 0.0f, {0.9f, 1.0f, 1}},
                          {0.25f, 0.25f, {0.95f, 1.0f, 1}}};
    auto* target = Engine::GameObject::Create("Ears", &rig->root->GetTransform());
    auto* customizer = rig->root->AddComponent<ScaleCustomizer>();
    // The null entry is there on purpose: the customizer has to pass over it and still scale the
    // other target.
    customizer->Setup(hair, {&target->GetTransform(), nullptr});
    for (auto& tc : cases) {
        customizer->SetScale(tc.value);
        EXPECT_FLOAT_EQ(customizer->NormalizedScale(), tc.stored);
        auto s = target->GetTransform().LocalScale();
        EXPECT_NEAR(s.x, tc.scale.x, 1e-6f) << tc.value;
        EXPECT_NEAR(s.y, tc.scale.y, 1e-6f) << tc.value;
        EXPECT_EQ(s.z, 1);
    }

    // Back to the middle, where the scale is 1, so that the sprite's added part can be read off
    // directly: 1 + 0.1 = 1.1.
    customizer->SetScale(0.5f);
    auto big = MakeSprite("BigHair"), small = MakeSprite("SmallHair");
    auto* slotScale = rig->root->AddComponent<CustomizationSlotScale>();
    slotScale->Setup(hairSlot, customizer, {{big, {0.1f, 0}}, {small, {-0.05f, 0.2f}}});
    hairSlot->ApplyCustomization(MakeData("Big", hair, {Entry(big)}));
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.1f, 1e-6f);
    customizer->SetScale(1.0f); // the added part stays
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.2f, 1e-6f);
    customizer->SetScale(0.5f);
    // The second set is placed after the first, so SmallHair counts alone: x is 1 - 0.05 = 0.95
    // and y is 1 + 0.2 = 1.2. Adding both parts would give 1.05 for x.
    hairSlot->ApplyCustomization(MakeData("Both", hair, {Entry(big)}, {Entry(small)})); // the last placed decides
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 0.95f, 1e-6f);
    EXPECT_NEAR(target->GetTransform().LocalScale().y, 1.2f, 1e-6f);
    // This sprite has no entry in the list, so the added part must go back to zero and not linger
    // from SmallHair.
    hairSlot->ApplyCustomization(MakeData("Plain", hair, {Entry(hairSprite)}));
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(target->GetTransform().LocalScale().y, 1.0f, 1e-6f);
}

TEST_F(ModifierFixture, TheScaleManagerFindsByKindAndWarnsOtherwise) {
    auto* target = Engine::GameObject::Create("Body", &rig->root->GetTransform());
    auto* customizer = rig->root->AddComponent<ScaleCustomizer>();
    customizer->Setup(hair, {&target->GetTransform()});
    auto* manager = rig->root->AddComponent<CharacterScaleManager>();
    // The search comes after the customizer has been added and given its kind, so that there is
    // something to find.
    manager->FindAllScaleCustomizers();
    manager->SetScale(hair, 1);
    // No customizer has the hat kind, so this call should just log. Had it reached the hair's
    // customizer, x would be 0.9 instead of 1.1.
    manager->SetScale(hat, 0);
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.1f, 1e-6f);
    EXPECT_TRUE(log.Contains("No slot with customization type Hat was found."));
}

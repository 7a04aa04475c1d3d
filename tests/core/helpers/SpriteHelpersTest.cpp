/*
 * Covers the sprite and camera helpers: weighted choice, timed swapping, frame animation, icon
 * names, render textures, confirmation windows, linked objects and the hand pointer. Components
 * are mostly assembled inside a construction scope, so their settings are in place when they wake
 * and start. Timed behaviour is then driven by running frames at 60 to the second, often one more
 * than the interval needs so that the step has surely happened. A fake image records the sprites
 * it receives, which exposes their order and not just the last one.
 */
#include <gtest/gtest.h>

#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "core/helpers/FullScreenRenderTextureCamera.h"
#include "core/helpers/RandomSprite.h"
#include "core/helpers/SetOtherObjectsActiveWithObject.h"
#include "core/helpers/SpriteRendererCollection.h"
#include "core/helpers/SwapSprites.h"
#include "core/helpers/UIConfirmationWindow.h"
#include "core/helpers/UIHandPointer.h"
#include "core/helpers/UIImageAnimation.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ISpriteDisplay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Engine::GameObject;
using Engine::SpritePtr;

namespace {
using SpriteHelpersTest = EngineTest::EngineFixture;

// The tests tell sprites apart by name or by pointer. The tiny texture merely makes the sprite
// valid.
SpritePtr Named(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, Engine::Texture::Create(2, 2), Platform::Rect(0, 0, 2, 2),
                                            Platform::Vector2(1, 1));
}

// An interface image stand-in that remembers every sprite it was given.
class FakeImage : public Engine::Component, public Engine::ISpriteDisplay {
public:
    // Names in the order they were set. A null sprite is recorded as an empty name, so clearing
    // the image leaves a trace too.
    std::vector<std::string> shown;
    SpritePtr sprite;
    SpritePtr DisplayedSprite() const override { return sprite; }
    void SetDisplayedSprite(const SpritePtr& s) override {
        sprite = s;
        shown.push_back(s ? s->Name() : "");
    }
};

// Builds inside a construction scope so the builder's values are set before Awake and OnEnable.
template <class F>
void Build(F&& f) {
    Engine::Lifecycle::BeginConstruction();
    f();
    Engine::Lifecycle::EndConstruction();
}
} // namespace

TEST_F(SpriteHelpersTest, RandomSpriteSortsHeaviestFirstAndPicksByWeight) {
    auto light = Named("light"), heavy = Named("heavy");
    RandomSprite* random = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    Build([&] {
        auto* go = GameObject::Create("Bush");
        renderer = go->AddComponent<Engine::SpriteRenderer>();
        random = go->AddComponent<RandomSprite>();
        random->SetSpriteRenderer(renderer);
        // The light sprite is given first, so finding the heavy one at index 0 below proves that
        // the list was sorted.
        random->SetWeightedSprites({{1, light}, {3, heavy}});
    });
    EXPECT_EQ(random->WeightedSprites()[0].Sprite(), heavy);
    EXPECT_FLOAT_EQ(random->GetTotalWeight(), 4);
    struct Case {
        float value;
        SpritePtr expected;
    };
    // With the heavy sprite first, values above 0 and up to 3 belong to it, and those above 3 and
    // up to 4 to the light one. The upper bound is inclusive, as 3.0 shows. Exactly 0 falls in
    // neither band and gives the last entry.
    for (auto& c : {Case{0.0f, light}, Case{0.5f, heavy}, Case{3.0f, heavy}, Case{3.01f, light}, Case{4.0f, light}})
        EXPECT_EQ(random->GetSpriteAtWeight(c.value), c.expected) << c.value;
    // A sprite was already applied while the object woke up. The choice is random, so either one
    // is accepted.
    EXPECT_TRUE(renderer->GetSprite() == light || renderer->GetSprite() == heavy);

    random->SetWeightedSprites({{0.1f, light}});
    // With a single entry the value does not matter, even at 50, far above the total weight of
    // 0.1.
    for (float v : {0.0f, 0.05f, 50.0f}) EXPECT_EQ(random->GetSpriteAtWeight(v), light);
    random->SetWeightedSprites({});
    // Applying from an empty list clears the renderer instead of leaving the old sprite in place.
    random->ApplyRandomSprite();
    EXPECT_EQ(renderer->GetSprite(), nullptr);
}

TEST_F(SpriteHelpersTest, SwapSpritesInOrderStartsWithTheSecondAndContinuesAfterReenabling) {
    FakeImage* image = nullptr;
    SwapSprites* swap = nullptr;
    Build([&] {
        auto* go = GameObject::Create("Sign");
        image = go->AddComponent<FakeImage>();
        swap = go->AddComponent<SwapSprites>();
        swap->SetImage(image);
        swap->SetSprites({Named("a"), Named("b"), Named("c")});
        swap->SetSwapInterval(0.5f);
    });
    app.RunFrames(61); // a little over one second: three swaps
    // The first swap comes at once and goes to index 1, the next after 0.5 seconds, and the third
    // at one second wraps round to index 0.
    EXPECT_EQ(image->shown, (std::vector<std::string>{"b", "c", "a"}));
    swap->SetEnabled(false);
    app.RunFrames(60);
    // Enabling swaps immediately, without waiting for the interval. The index stood at 0, so the
    // next sprite is "b" at index 1.
    swap->SetEnabled(true);
    EXPECT_EQ(image->shown.back(), "b");
    EXPECT_EQ(swap->CurrentIndex(), 1);
}

TEST_F(SpriteHelpersTest, ImageAnimationPlayWhileRunningRestartsInsteadOfRunningTwice) {
    FakeImage* image = nullptr;
    UIImageAnimation* anim = nullptr;
    Build([&] {
        auto* go = GameObject::Create("Spinner");
        image = go->AddComponent<FakeImage>();
        anim = go->AddComponent<UIImageAnimation>();
        anim->SetImage(image);
        anim->SetSprites({Named("1"), Named("2"), Named("3")});
        anim->SetAnimationSpeed(0.5f);
    });
    anim->Play();
    // At 0.5 seconds per sprite, 31 frames are just enough for one step.
    app.RunFrames(31);
    EXPECT_EQ(anim->CurrentSpriteIndex(), 1);
    anim->Play(); // restart
    // Play returns to the first sprite right away, before another frame runs. The old routine has
    // to end here as well, or two would advance the same index.
    EXPECT_EQ(anim->CurrentSpriteIndex(), 0);
    EXPECT_EQ(anim->RunningRoutineCount(), 1u);
    app.RunFrames(31);
    EXPECT_EQ(anim->CurrentSpriteIndex(), 1); // one step per interval, not two
    anim->Stop();
    // Two intervals pass with no step after Stop. The image keeps the sprite it had reached and
    // stays visible.
    app.RunFrames(60);
    EXPECT_EQ(anim->CurrentSpriteIndex(), 1);
    EXPECT_EQ(image->sprite->Name(), "2");
    EXPECT_TRUE(image->Enabled());
}

// Indexes outside the known range give an empty name instead of failing, as -1, a personality
// index of 5 and a horoscope index of 12 show. Horoscope 11 is still accepted.
TEST_F(SpriteHelpersTest, IconNames) {
    EXPECT_EQ(UIImageFilenamesHelper::GetPersonalityImage(2, 1), "IC_Personality_Introvert");
    EXPECT_EQ(UIImageFilenamesHelper::GetPersonalityImage(5, 0), "");
    EXPECT_EQ(UIImageFilenamesHelper::GetPersonalityImage(0, 2), "IC_Personality_Relaxed");
    EXPECT_EQ(UIImageFilenamesHelper::GetStereotypeImage(-1), "");
    EXPECT_EQ(UIImageFilenamesHelper::GetStereotypeImage(9), "IC_Shop_Academic");
    EXPECT_EQ(UIImageFilenamesHelper::GetHoroscopeImage(11), "IC_Zodiac_Pisces");
    EXPECT_EQ(UIImageFilenamesHelper::GetHoroscopeImage(12), "");
    EXPECT_EQ(UIImageFilenamesHelper::GetFoodPreferenceImage(true, true), "IC_Vegetarianism_Small");
    EXPECT_EQ(UIImageFilenamesHelper::GetFoodPreferenceImage(false, false), "IC_Meat");
}

TEST_F(SpriteHelpersTest, AspectTexturesAndRebuildOnResize) {
    using A = AspectRatioRenderTextureCamera;
    // The texture is half the screen height, and the width follows from the ratio: 1080 / 2 = 540
    // and 540 * 16 / 9 = 960. With the flag set, the height is an eighth: 135, and so 240 wide.
    EXPECT_EQ(A::TextureSize(A::AspectRatio::Aspect16_9, 1080, false), Platform::Vector2Int(960, 540));
    EXPECT_EQ(A::TextureSize(A::AspectRatio::Aspect16_9, 1080, true), Platform::Vector2Int(240, 135));
    EXPECT_EQ(A::TextureSize(A::AspectRatio::Aspect1_1, 240, false), Platform::Vector2Int(120, 120));

    FullScreenRenderTextureCamera* full = nullptr;
    A* aspect = nullptr;
    Build([&] {
        auto* go = GameObject::Create("Preview");
        go->AddComponent<Engine::Camera>();
        full = go->AddComponent<FullScreenRenderTextureCamera>();
        auto* other = GameObject::Create("Portrait");
        other->AddComponent<Engine::Camera>();
        aspect = other->AddComponent<A>();
    });
    ASSERT_NE(full->RenderTexture(), nullptr);
    EXPECT_EQ(full->RenderTexture()->Width(), Engine::Screen::Width());
    EXPECT_EQ(full->GetComponent<Engine::Camera>()->TargetTexture(), full->RenderTexture());
    int updates = 0;
    auto sub = full->OnRenderTextureUpdated.Subscribe([&](const Engine::RenderTexturePtr&) { ++updates; });
    int aspectUpdates = 0;
    auto sub2 = aspect->OnRenderTextureUpdated.Subscribe([&](const Engine::RenderTexturePtr&) { ++aspectUpdates; });
    app.RunFrame();
    // A frame without a change of resolution must not rebuild the texture.
    EXPECT_EQ(updates, 0);
    Engine::Screen::SetResolution(400, 300, false);
    // Several frames run, yet each camera may report the new size just once.
    app.RunFrames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(aspectUpdates, 1);
    EXPECT_EQ(full->RenderTexture()->Width(), 400);
    // Half of the new screen height of 300.
    EXPECT_EQ(aspect->RenderTexture()->Height(), 150);
    aspect->SetAspectRatio(A::AspectRatio::Aspect16_9); // the same: nothing
    EXPECT_EQ(aspectUpdates, 1);
    aspect->SetAspectRatio(A::AspectRatio::Aspect4_3);
    // A real change of ratio rebuilds at once, with no frame in between. The height stays 150, so
    // the width becomes 150 * 4 / 3 = 200.
    EXPECT_EQ(aspectUpdates, 2);
    EXPECT_EQ(aspect->RenderTexture()->Width(), 200);
}

TEST_F(SpriteHelpersTest, ConfirmationWindowClosesBeforeRaisingAndLinkedObjectsFollow) {
    auto* window = GameObject::Create("Window");
    auto* confirm = window->AddComponent<UIConfirmationWindow>();
    // Starts as true, so the check fails both when the window is still open during the event and
    // when the event is never raised.
    bool activeWhenRaised = true;
    auto sub = confirm->OnConfirmed().Subscribe([&] { activeWhenRaised = window->ActiveSelf(); });
    confirm->Confirm();
    EXPECT_FALSE(activeWhenRaised);
    // Confirm closed the window, so it must be opened again for the cancel check to mean anything.
    confirm->Open();
    confirm->SetCloseOnCancel(false);
    bool cancelled = false;
    auto sub2 = confirm->OnCancelled().Subscribe([&] { cancelled = true; });
    confirm->Cancel();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(window->ActiveSelf());

    auto* shadow = GameObject::Create("Shadow");
    SetOtherObjectsActiveWithObject* link = nullptr;
    GameObject* owner = nullptr;
    Build([&] {
        owner = GameObject::Create("Owner");
        link = owner->AddComponent<SetOtherObjectsActiveWithObject>();
        // The null entry must be skipped without keeping the other object from following.
        link->SetObjects({shadow, nullptr});
    });
    owner->SetActive(false);
    EXPECT_FALSE(shadow->ActiveSelf());
    owner->SetActive(true);
    EXPECT_TRUE(shadow->ActiveSelf());
}

TEST_F(SpriteHelpersTest, CollectionFindsInactiveRenderersAndHandPointerLoops) {
    auto* rig = GameObject::Create("Rig");
    rig->AddComponent<Engine::SpriteRenderer>();
    auto* arm = GameObject::Create("Arm", &rig->GetTransform());
    arm->AddComponent<Engine::SpriteRenderer>();
    // A search limited to active objects would miss this arm. The expected 2 counts the renderer
    // on the rig itself and this inactive one.
    arm->SetActive(false);
    auto* collection = rig->AddComponent<SpriteRendererCollection>();
    collection->Collect();
    EXPECT_EQ(collection->SpriteRenderers().size(), 2u);

    UIHandPointer* pointer = nullptr;
    GameObject* hand = nullptr;
    Build([&] {
        auto* go = GameObject::Create("Tutorial");
        hand = GameObject::Create("Hand", &go->GetTransform());
        // The hand is an ordinary object with a sprite renderer here, not an interface rectangle,
        // so the pointer has to move its local position.
        auto* image = hand->AddComponent<Engine::SpriteRenderer>();
        pointer = go->AddComponent<UIHandPointer>();
        pointer->SetHandImage(image);
        pointer->SetStartPosition({0, 0});
        pointer->SetEndPosition({10, 0});
        pointer->SetMoveTime(1);
    });
    app.RunFrames(31); // half a cycle: at the end
    EXPECT_NEAR(hand->GetTransform().LocalPosition().x, 10, 0.5f);
    app.RunFrames(30); // and back
    EXPECT_NEAR(hand->GetTransform().LocalPosition().x, 0, 0.5f);
    // The tween is still alive after a full cycle, so the movement loops rather than ending.
    EXPECT_TRUE(Engine::Tweens::IsTweening(hand));
    // Disabling must stop the tween and also drop the pointer's own handle to it.
    pointer->SetEnabled(false);
    EXPECT_FALSE(Engine::Tweens::IsTweening(hand));
    EXPECT_EQ(pointer->CurrentTween(), nullptr);
}

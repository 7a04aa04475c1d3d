#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ShippedRigFixture.h"
#include "characters/CharacterCustomizer.h"
#include "characters/CharacterRigBuilder.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationManager.h"
#include "characters/UICharacter.h"
#include "engine/Application.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteMasking.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"

using namespace QOVA;
using Engine::SpriteMaskInteraction;
using Platform::Color;

namespace {

// The frame as drawn, pixel by pixel (rows top first).
struct Frame {
    int width = 0, height = 0;
    std::vector<Engine::Screenshot::Rgba> pixels;
    const Engine::Screenshot::Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

bool Same(const Engine::Screenshot::Rgba& a, const Engine::Screenshot::Rgba& b, int tolerance = 0) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A change may take a frame to settle (new parts start, springs take their new sprites).
// Frames are compared pixel by pixel, so a frame's start is kept whatever the clock says: which
// frames the window starts from a kept copy must not hang on how fast the machine is.
struct KeepAnyDrawing {
    double before = Engine::FrameReplay::SetWorthSecondsPerMegapixel(0);
    ~KeepAnyDrawing() { Engine::FrameReplay::SetWorthSecondsPerMegapixel(before); }
};

Frame Drawn(Engine::Application& app) {
    app.RunFrames(2);
    SDL_Surface* s = Engine::Screenshot::Capture();
    Frame frame{s->w, s->h, {}};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) frame.pixels.push_back(Engine::Screenshot::PixelAt(s, x, y));
    SDL_FreeSurface(s);
    return frame;
}

// A picture of whole pixels at one pixel per unit, its pivot in the middle.
Engine::SpritePtr Picture(int w, int h, const std::function<SDL_Color(int x, int y)>& paint) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = paint(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return std::make_shared<Engine::Sprite>("picture", Engine::Texture::FromPixels(w, h, rgba.data()),
                                            Platform::Rect(0, 0, float(w), float(h)),
                                            Platform::Vector2(w / 2.0f, h / 2.0f), 1.0f);
}

class MaskFixture : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineTest::EngineFixture::SetUp();
        Engine::SpriteMasking::Forget();
        // One world unit per pixel of the 320 x 240 window; world (0, 0) at pixel (160, 120).
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 120;
        camera->backgroundColor = Color(0, 0, 0, 1);
        camera->SetMain(true);
        auto* ground = Engine::GameObject::Create("Ground")->AddComponent<Engine::SpriteRenderer>(
            Picture(60, 60, [](int x, int) { return SDL_Color{0, Uint8(100 + x), 0, 255}; }));
        ground->SetSortingOrder(0);
        mask = Engine::GameObject::Create("Mask")->AddComponent<Engine::SpriteMask>();
        red = Engine::GameObject::Create("Masked")->AddComponent<Engine::SpriteRenderer>(
            Picture(20, 20, [](int, int) { return SDL_Color{255, 0, 0, 255}; }));
        red->SetSortingOrder(5);
        red->mask = mask;
    }
    void TearDown() override {
        Engine::SpriteMasking::Forget();
        EngineTest::EngineFixture::TearDown();
    }

    KeepAnyDrawing keep;
    Engine::SpriteMask* mask = nullptr;
    Engine::SpriteRenderer* red = nullptr;
};

// The left half of a 20 x 20 square, solid; the right half empty.
Engine::SpritePtr LeftHalf(Uint8 alpha = 255) {
    return Picture(20, 20, [alpha](int x, int) { return SDL_Color{255, 255, 255, Uint8(x < 10 ? alpha : 0)}; });
}

} // namespace

// Every pixel the cut leaves out shows what was there without the masked sprite, byte for byte.
TEST_F(MaskFixture, AMaskedSpriteDrawsOnlyWhereItsMaskAllowsAndLeavesEveryOtherPixelAsItWas) {
    struct Case {
        const char* name;
        SpriteMaskInteraction interaction;
        bool maskHasSprite;
        float maskX;
        bool flipX;
        int redFrom, redTo; // window columns drawn red, rows 110..129
        float maskScale = 1;
    } cases[] = {
        {"inside", SpriteMaskInteraction::VisibleInsideMask, true, 0, false, 150, 160},
        {"outside", SpriteMaskInteraction::VisibleOutsideMask, true, 0, false, 160, 170},
        {"inside a mirrored sprite", SpriteMaskInteraction::VisibleInsideMask, true, 0, true, 150, 160},
        {"inside a moved mask", SpriteMaskInteraction::VisibleInsideMask, true, 5, false, 155, 165},
        {"inside an empty mask", SpriteMaskInteraction::VisibleInsideMask, false, 0, false, 0, 0},
        {"outside an empty mask", SpriteMaskInteraction::VisibleOutsideMask, false, 0, false, 150, 170},
        {"not masked", SpriteMaskInteraction::None, true, 0, false, 150, 170},
        {"inside a mask scaled to nothing", SpriteMaskInteraction::VisibleInsideMask, true, 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        red->SetEnabled(false);
        const Frame before = Drawn(app);
        red->SetEnabled(true);
        red->maskInteraction = c.interaction;
        red->flipX = c.flipX;
        mask->SetSprite(c.maskHasSprite ? LeftHalf() : nullptr);
        mask->GetTransform().SetPosition({c.maskX, 0, 0});
        mask->GetTransform().SetLocalScale({c.maskScale, c.maskScale, 1});
        const Frame after = Drawn(app);
        int wrong = 0;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                const bool shows = y >= 110 && y < 130 && x >= c.redFrom && x < c.redTo;
                if (shows ? !Same(after.At(x, y), {255, 0, 0, 255}) : !Same(after.At(x, y), before.At(x, y))) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(MaskFixture, ASeeThroughMaskLetsThroughAsMuchOfTheSpriteAsItCovers) {
    red->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    mask->SetSprite(LeftHalf(128));
    const Frame frame = Drawn(app);
    // Half the red over the ground's green at that column (100 + 22).
    const auto p = frame.At(152, 120);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.g, 122 / 2, 2);
    mask->GetGameObject()->SetActive(false);
    EXPECT_TRUE(Same(Drawn(app).At(152, 120), {0, 122, 0, 255})) << "a mask that is off is an empty shape";
}

TEST_F(MaskFixture, RenderersShowingTheSamePicturesInTheSameRelationShareOneCut) {
    red->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    mask->SetSprite(LeftHalf());
    auto* twin = Engine::GameObject::Create("Twin")->AddComponent<Engine::SpriteRenderer>(red->GetSprite());
    twin->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    twin->mask = mask;
    Drawn(app);
    EXPECT_EQ(Engine::SpriteMasking::CachedCount(), 1u);
    const auto cut = Engine::SpriteMasking::Drawn(*red);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut, Engine::SpriteMasking::Drawn(*twin));
    EXPECT_NE(cut, red->GetSprite());
    EXPECT_EQ(cut->Region().width, 20);
    EXPECT_EQ(cut->Pivot().x, red->GetSprite()->Pivot().x);

    // A new mask picture, or the sprite moved against the mask, makes another cut.
    mask->SetSprite(LeftHalf());
    EXPECT_NE(Engine::SpriteMasking::Drawn(*red), cut);
    twin->GetTransform().SetPosition({3, 0, 0});
    EXPECT_NE(Engine::SpriteMasking::Drawn(*twin), Engine::SpriteMasking::Drawn(*red));
}

namespace {

// The shipped rig, tables and painter, one person in a 400 x 400 headless window.
class RigMaskTest : public RigTest::ShippedRigFixture {
protected:
    RigMaskTest() : ShippedRigFixture(400, 400) {}
    void SetUp() override {
        ShippedRigFixture::SetUp();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color(0.93f, 0.88f, 0.82f);
        camera->GetTransform().SetPosition({0, 2.2f, -10});
        camera->SetMain(true);
        rig = CharacterRigBuilder::Build(nullptr, "Person");
        customizer = rig->GetComponent<CharacterCustomizer>();
        for (auto& data : CustomizationCatalogue::Instance().GetDefaults()) customizer->ApplyCustomization(data);
        customizer->SetSkinColor(ColorData::GetColor("skin_colour", 3));
        app.RunFrames(60); // the rig starts and settles
    }
    CustomizationDataPtr Apply(const std::string& table, const std::string& name, const std::string& suffix = "") {
        auto data = Data(table, Row(table, name), suffix);
        if (data) customizer->ApplyCustomization(data);
        return data;
    }
    Engine::SpriteRenderer* First(const std::string& kind, bool second = false) {
        CustomizationSlot* slot = customizer->GetCustomizationManager()->FindSlotByTypeName(kind);
        EXPECT_TRUE(slot) << kind;
        const auto& set = second ? slot->SecondSpriteRenderers() : slot->SpriteRenderers();
        return slot && !set.empty() ? set[0]->SpriteRenderer() : nullptr;
    }

    QOVATest::LogCapture log;
    KeepAnyDrawing keep;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* rig = nullptr;
    CharacterCustomizer* customizer = nullptr;
};

// Pixels that differ between two frames, and how many of them lie where `inside` holds. A tinted
// picture may be blended a shade apart from one frame to the next (from a kept scaled copy or not).
struct Difference {
    int changed = 0, inside = 0;
};
Difference Compare(const Frame& a, const Frame& b, const std::function<bool(int, int)>& inside) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!Same(a.At(x, y), b.At(x, y), 2)) {
                ++d.changed;
                d.inside += inside(x, y) ? 1 : 0;
            }
    return d;
}

} // namespace

// The painter draws blush, freckles and a scar for the widest face; on narrower heads the rig shows
// them only inside the head's shape, which follows the head asset shown.
TEST_F(RigMaskTest, BlushAndFaceDetailsShowOnlyInsideTheHeadShownNow) {
    auto* head = First("Head");
    auto* headMask = head->GetComponent<Engine::SpriteMask>();
    ASSERT_TRUE(headMask);
    for (const char* shape : {"heart", "long", "square"}) {
        SCOPED_TRACE(shape);
        Apply("heads", shape);
        EXPECT_EQ(headMask->GetSprite(), head->GetSprite()) << "the mask follows the head's sprite";
        for (const auto& [table, row] :
             std::vector<std::pair<std::string, std::string>>{{"blush", "contour"}, {"face_detail", "scar"}}) {
            SCOPED_TRACE(row);
            const char* kind = table == "blush" ? "Blush" : "FaceDetail";
            auto data = Apply(table, row);
            ASSERT_TRUE(data);
            auto* part = First(kind);
            customizer->SetCustomizationColor(data->GetCustomizationType(), Color(0.8f, 0.2f, 0.3f, 1));
            EXPECT_EQ(part->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);

            // The head alone says where its shape lies on screen.
            std::vector<Engine::SpriteRenderer*> others;
            for (auto* r : rig->GetComponentsInChildren<Engine::SpriteRenderer>())
                if (r != head && r->Enabled()) others.push_back(r);
            for (auto* r : others) r->SetEnabled(false);
            const Frame headOnly = Drawn(app);
            const Frame background = [&] {
                head->SetEnabled(false);
                Frame f = Drawn(app);
                head->SetEnabled(true);
                return f;
            }();
            auto onHead = [&](int x, int y) { return !Same(headOnly.At(x, y), background.At(x, y)); };
            for (auto* r : others) r->SetEnabled(true);

            part->SetEnabled(false);
            const Frame without = Drawn(app);
            part->SetEnabled(true);
            const Frame masked = Drawn(app);
            part->maskInteraction = SpriteMaskInteraction::None;
            const Frame unmasked = Drawn(app);
            part->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

            const Difference shown = Compare(masked, without, onHead);
            EXPECT_GT(shown.changed, 40) << "the part shows";
            EXPECT_EQ(shown.inside, shown.changed) << "every pixel it changes lies on the head";
            const Difference whole = Compare(unmasked, without, onHead);
            EXPECT_GT(whole.changed - whole.inside, 0) << "drawn whole it would spill past this face";
        }
    }
    Apply("heads", "heart");
    Apply("blush", "contour");
    Apply("face_detail", "freckles");
    Drawn(app);
    QOVATest::Screen::Shot("masks_face_details_on_a_heart_face");
}

// The inner clothes' prints and stripes are drawn across the chest and show only on the garment:
// not over the skin of a v-neck, nor below a cropped hem.
TEST_F(RigMaskTest, PrintsAndStripesStayOnTheGarmentTheyDecorate) {
    for (const char* row : {"striped tee", "v-neck tee", "crop top", "flannel shirt"}) {
        SCOPED_TRACE(row);
        auto data = Apply("inner_clothes", row, "F");
        ASSERT_TRUE(data);
        customizer->SetCustomizationColor(data->GetCustomizationType(), Color(0.3f, 0.5f, 0.8f, 1));
        customizer->SetSecondCustomizationColor(data->GetCustomizationType(), Color(0.9f, 0.9f, 0.2f, 1));
        auto* garment = First("InnerClothes");
        auto* detail = First("InnerClothes", true);
        ASSERT_TRUE(garment->GetComponent<Engine::SpriteMask>());
        EXPECT_EQ(detail->mask.Get(), garment->GetComponent<Engine::SpriteMask>());
        if (!detail->GetSprite()) continue; // a plain garment has no second colour
        const Engine::SpritePtr cut = Engine::SpriteMasking::Drawn(*detail);
        ASSERT_TRUE(cut);
        // Every pixel of the cut print lies on the garment's picture, at the same place.
        const Engine::Sprite& print = *detail->GetSprite();
        const Engine::Sprite& shape = *garment->GetSprite();
        SDL_Surface* printPixels = cut->GetTexture()->Surface();
        SDL_Surface* shapePixels = shape.GetTexture()->Surface();
        int shown = 0, astray = 0;
        for (int y = 0; y < printPixels->h; ++y)
            for (int x = 0; x < printPixels->w; ++x) {
                const Uint8 a = static_cast<const Uint8*>(printPixels->pixels)[y * printPixels->pitch + x * 4 + 3];
                if (a == 0) continue;
                ++shown;
                // Both pictures are drawn at the rig's origin: the same point in each is the pivot offset.
                const int sx = x + static_cast<int>(std::lround(shape.Pivot().x - print.Pivot().x));
                const int sy = y + static_cast<int>(std::lround((shape.Region().height - shape.Pivot().y) -
                                                                (print.Region().height - print.Pivot().y)));
                if (sx < 0 || sy < 0 || sx >= shapePixels->w || sy >= shapePixels->h ||
                    static_cast<const Uint8*>(shapePixels->pixels)[sy * shapePixels->pitch + sx * 4 + 3] == 0)
                    ++astray;
            }
        EXPECT_GT(shown, 100);
        EXPECT_EQ(astray, 0);
    }
    Apply("inner_clothes", "striped tee", "F");
    camera->orthographicSize = 1.6f;
    camera->GetTransform().SetPosition({0, 1.6f, -10});
    Drawn(app);
    QOVATest::Screen::Shot("masks_stripes_on_a_tee");
}

// The interface mirror clips the same parts: each masked image sits under its mask's image, shows the
// cut picture, and no screen needs to name the rig's masks.
TEST_F(RigMaskTest, TheInterfaceMirrorCutsMaskedPartsToTheirMasksOfItsOwnAccord) {
    Apply("heads", "heart");
    Apply("blush", "contour");
    Apply("inner_clothes", "striped tee", "F");
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    auto* mirrorObject = Engine::GameObject::Create("Mirror", &canvasObject->GetTransform());
    mirrorObject->AddComponent<Engine::UI::RectTransform>();
    auto* mirror = mirrorObject->AddComponent<UICharacter>();
    mirror->BuildImagePool(48);
    mirror->Setup(customizer);
    app.RunFrame();
    EXPECT_FALSE(log.Contains("could not be masked"));
    EXPECT_FALSE(log.Contains("could not be set up as a mask sprite"));
    for (const auto& [maskKind, maskedKind, second] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"Head", "Blush", false},
                                                                 {"Head", "FaceDetail", false},
                                                                 {"InnerClothes", "InnerClothes", true}}) {
        SCOPED_TRACE(maskedKind);
        auto* masked = First(maskedKind, second);
        auto* image = mirror->ImageFor(masked);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetTransform().Parent(), &mirror->ImageFor(First(maskKind))->GetTransform());
        if (masked->GetSprite()) {
            EXPECT_EQ(image->sprite, Engine::SpriteMasking::Drawn(*masked));
            EXPECT_NE(image->sprite, masked->GetSprite());
        }
    }
}

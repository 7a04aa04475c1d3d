/*
 * Checks how sprites are found by name, in atlas sheets and loose PNGs, and what stands in when
 * nothing is found. Many tests write a tiny content folder, point the engine at it and then ask
 * for sprites, watching the log to see what was reported and how often. The sprite store, the
 * content path and the content index are shared by the whole process, so the fixture empties the
 * first and puts the other two back. Drawing tests go through a RenderQueue flushed to a
 * SoftwareRenderer and read pixels back.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/CameraView.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprites.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override { Sprites::Clear(); }
    // Sprites are dropped before the content path changes back. A test that never called
    // MakeContent has no saved path, so it skips the restore and the rescan.
    void TearDown() override {
        Sprites::Clear();
        if (!_oldContent.empty()) {
            Platform::DataFolder::SetContentPath(_oldContent);
            Platform::ContentIndex::Rescan();
        }
    }
    // A content folder with a 4 x 2 sheet: left half red, right half blue.
    void MakeContent(const std::string& sheetJson) {
        _oldContent = Platform::DataFolder::ContentPath();
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(_dir.Path()) / "sprites");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, (fs::path(_dir.Path()) / "sprites" / "icons_sheet.png").c_str());
        IMG_SavePNG(s, (fs::path(_dir.Path()) / "sprites" / "Banner.png").c_str());
        SDL_FreeSurface(s);
        // The temporary stream closes at the end of this statement, so the JSON is complete on
        // disk before the rescan below looks at the folder.
        std::ofstream(fs::path(_dir.Path()) / "sprites" / "Icons.json") << sheetJson;
        Platform::DataFolder::SetContentPath(_dir.Path());
        Platform::ContentIndex::Rescan();
    }
    QOVATest::TempDir _dir;
    std::string _oldContent;
};

} // namespace

// Get answers a missing name with a placeholder instead of null, and the second request must give
// the same sprite without a second log line.
TEST_F(SpritesTest, MissingSpriteDrawsAStablePlaceholderAndLogsOnce) {
    QOVATest::SoftwareRenderer renderer(64, 64);
    QOVATest::LogCapture log;
    auto first = Sprites::Get("IC_Zodiac_Ophiuchus");
    auto again = Sprites::Get("IC_Zodiac_Ophiuchus");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaceholder());
    EXPECT_TRUE(IsSameSprite(first, again));
    EXPECT_EQ(log.Count("IC_Zodiac_Ophiuchus"), 1);
    EXPECT_EQ(first->Name(), "IC_Zodiac_Ophiuchus");
    EXPECT_EQ(Placeholder::Initials("IC_Zodiac_Ophiuchus"), "ZO");
    EXPECT_EQ(Placeholder::Initials("hat"), "HA");
    EXPECT_NE(Placeholder::ColorFor("IC_Meat"), Placeholder::ColorFor("IC_Vegetarianism"));

    CameraView view;
    // This is half the height of the view: 64 pixels at 100 a unit are 0.64 units, and half of
    // that is 0.32.
    view.orthographicSize = 0.32f; // the 64-pixel placeholder fills the 64-pixel target
    view.targetWidth = view.targetHeight = 64;
    RenderQueue queue;
    queue.Begin(view.WorldToTargetPixels());
    queue.AddSprite(*first, Affine2D{}, Platform::Color::White(), false, false, {});
    queue.Flush(renderer.Get());
    Platform::Color fill = Placeholder::ColorFor("IC_Zodiac_Ophiuchus");
    // Somewhere inside the shape, away from the initials, shows the name's colour.
    auto p = renderer.Pixel(32, 12);
    bool nearFill = std::abs(p.r - int(fill.r * 255)) < 4 && std::abs(p.g - int(fill.g * 255)) < 4;
    // A second spot, left of the middle. The shape may not cover both spots, or the initials may
    // touch one, so a match at either is enough.
    auto q = renderer.Pixel(20, 32);
    bool nearFill2 = std::abs(q.r - int(fill.r * 255)) < 4 && std::abs(q.g - int(fill.g * 255)) < 4;
    EXPECT_TRUE(nearFill || nearFill2);
}

TEST_F(SpritesTest, AtlasRegionsPivotsAndBordersAndLoosePngsLoadByName) {
    // At 2 pixels a unit, Red's 2 x 2 pixel region becomes 1 x 1 unit, and its pivot at (0, 0)
    // puts the corner of its bounds at the origin. Bad has a string where a number belongs.
    MakeContent(R"({"texture": "icons_sheet.png", "pixelsPerUnit": 2,
                    "sprites": [{"name": "Red", "rect": [0, 0, 2, 2], "pivot": [0, 0]},
                                {"name": "Blue", "rect": [2, 0, 2, 2], "border": [1, 1, 1, 1],
                                 "bones": [{"name": "Root"}, {"name": "Chin", "position": [0.5, -1], "rotation": 90}]},
                                {"name": "Bad", "rect": [0, "x", 2, 2]}]})");
    QOVATest::LogCapture log;
    auto red = Sprites::Get("Icons", "Red");
    ASSERT_FALSE(red->IsPlaceholder());
    EXPECT_EQ(red->Region(), Platform::Rect(0, 0, 2, 2));
    EXPECT_EQ(red->Bounds(), Platform::Rect(0, 0, 1, 1));
    auto blue = Sprites::Get("Blue"); // atlases loaded earlier answer plain names too
    EXPECT_FALSE(blue->IsPlaceholder());
    EXPECT_FLOAT_EQ(blue->Border().left, 1);
    ASSERT_EQ(blue->Bones().size(), 2u);
    EXPECT_EQ(blue->Bones()[1].name, "Chin");
    EXPECT_EQ(blue->Bones()[1].position, Platform::Vector2(0.5f, -1));
    EXPECT_FLOAT_EQ(blue->Bones()[1].rotation, 90);
    // The malformed entry is left out without spoiling its neighbours, and without a log line, as
    // the count at the end shows.
    EXPECT_EQ(Sprites::Find("Icons", "Bad"), nullptr);
    auto banner = Sprites::Get("Banner");
    EXPECT_FALSE(banner->IsPlaceholder());
    EXPECT_EQ(banner->GetTexture()->Width(), 4);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpritesTest, SheetThatPointsOutsideItsFolderIsRefused) {
    MakeContent(R"({"texture": "../../etc/passwd.png", "sprites": []})");
    QOVATest::LogCapture log;
    EXPECT_FALSE(Sprites::LoadAtlas("Icons"));
    EXPECT_TRUE(log.Contains("outside its folder"));
    // The refused sheet supplies no sprites, so even a name asked for through its atlas ends in a
    // placeholder.
    EXPECT_TRUE(Sprites::Get("Icons", "Red")->IsPlaceholder());
}

TEST_F(SpritesTest, APlainNameIsFoundInAPackAtlasNotYetLoaded) {
    MakeContent(R"({"texture": "icons_sheet.png", "sprites": [{"name": "Red", "rect": [0, 0, 2, 2]}]})");
    QOVATest::LogCapture log;
    // Nothing has loaded Icons at this point, so the plain name alone has to lead to the sheet.
    auto red = Sprites::Get("Red");
    ASSERT_FALSE(red->IsPlaceholder());
    EXPECT_EQ(red->Region(), Platform::Rect(0, 0, 2, 2));
    EXPECT_EQ(log.Lines().size(), 0u);
    // Find returns null for an unknown name, where Get would make a placeholder.
    EXPECT_EQ(Sprites::Find("NoSuchPicture"), nullptr);
}

// Only the sheet's sprites answer plain names: not their bones, nor names elsewhere in the sheet.
TEST_F(SpritesTest, APlainNameFindsASpriteOfAPackSheetButNotABoneOrAnotherName) {
    // The bones come before the sprite's own name, so taking the first "name" in the entry would
    // wrongly give Chin. The one under meta lies outside the sprites list altogether.
    MakeContent(R"({"texture": "icons_sheet.png", "meta": {"name": "Sheet"},
                    "sprites": [{"bones": [{"name": "Chin"}], "name": "Red", "rect": [0, 0, 2, 2]}]})");
    QOVATest::LogCapture log;
    EXPECT_EQ(Sprites::Find("Chin"), nullptr);
    EXPECT_EQ(Sprites::Find("Sheet"), nullptr);
    auto red = Sprites::Find("Red");
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(red->Bones().size(), 1u);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpritesTest, AnIconIsThePacksPictureOrACaptionedStandInLoggedOnce) {
    MakeContent(R"({"texture": "icons_sheet.png", "sprites": [{"name": "Red", "rect": [0, 0, 2, 2]}]})");
    QOVATest::SoftwareRenderer renderer(64, 64);
    QOVATest::LogCapture log;
    struct Case {
        const char* atlas;
        const char* name;
        bool inPack;
    };
    // Each missing name has a row of its own, because the log is not cleared between rows and a
    // repeated name would upset the count of one.
    for (const Case& c : {Case{"Icons", "Red", true}, Case{"", "Red", true}, Case{"Icons", "Green", false},
                          Case{"", "Purple", false}}) {
        SCOPED_TRACE(std::string(c.atlas) + "/" + c.name);
        auto icon = ShapeSprites::Icon(c.atlas, c.name, "Gr", {0, 1, 0, 1});
        auto again = ShapeSprites::Icon(c.atlas, c.name, "Gr", {0, 1, 0, 1});
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(IsSameSprite(icon, again));
        EXPECT_EQ(icon->IsPlaceholder(), !c.inPack);
        EXPECT_EQ(log.Count(std::string(c.name) + " is not in the content pack"), c.inPack ? 0 : 1);
        // The stand-in is found by name afterwards, so every screen shows the same disc.
        EXPECT_TRUE(IsSameSprite(*c.atlas ? Sprites::Find(c.atlas, c.name) : Sprites::Find(c.name), icon));
    }
}

// Between scene sets the sheets and pictures read from the pack that nothing shows any more are let
// go, and read again when next asked for; those in use, and sprites made by code, stay.
TEST_F(SpritesTest, ASceneChangeLetsGoOfSheetsAndPicturesNothingShowsAndTheyLoadAgain) {
    MakeContent(R"({"texture": "icons_sheet.png", "sprites": [{"name": "Red", "rect": [0, 0, 2, 2]}]})");
    QOVATest::LogCapture log;
    // The sprite returned by Get is a temporary that is gone after this line, and a weak pointer
    // keeps nothing alive. From here on only the engine's own stores can hold the texture.
    std::weak_ptr<Texture> sheet = Sprites::Get("Icons", "Red")->GetTexture();
    std::weak_ptr<Texture> banner = Sprites::Get("Banner")->GetTexture();
    auto made = std::make_shared<Sprite>("Made", Texture::Create(2, 2, "made"), Platform::Rect(0, 0, 2, 2),
                                         Platform::Vector2(1, 1), 100.0f, SpriteBorder{});
    std::weak_ptr<Texture> madeTexture = made->GetTexture();
    Sprites::Register(made);
    // Drops the test's own hold, so that Made survives the release through its registration alone.
    made.reset();
    ASSERT_FALSE(sheet.expired());
    Assets::ReleaseUnused();
    EXPECT_TRUE(sheet.expired());
    EXPECT_TRUE(banner.expired());
    EXPECT_FALSE(madeTexture.expired());
    ASSERT_NE(Sprites::Find("Made"), nullptr);

    // Read again on first use; one still shown keeps its sheet.
    auto red = Sprites::Get("Icons", "Red");
    ASSERT_FALSE(red->IsPlaceholder());
    EXPECT_EQ(red->Region(), Platform::Rect(0, 0, 2, 2));
    EXPECT_FALSE(Sprites::Get("Banner")->IsPlaceholder());
    Assets::ReleaseUnused();
    // The sprite held in red has to come back itself, not a freshly read copy, both by atlas and
    // by plain name.
    EXPECT_TRUE(IsSameSprite(Sprites::Get("Icons", "Red"), red));
    EXPECT_TRUE(IsSameSprite(Sprites::Get("Red"), red));
    EXPECT_EQ(log.Lines().size(), 0u);
}

// A sheet's picture is read for its size when the sheet loads and decoded only when one of its
// sprites is first drawn; a file that is no picture is refused at once, and a body that fails to
// decode is logged then, leaving a clear picture of the size its sprites were cut for.
TEST_F(SpritesTest, ASheetIsDecodedWhenFirstDrawnAndABrokenBodyLeavesAClearPicture) {
    MakeContent(R"({"texture": "icons_sheet.png", "sprites": [{"name": "Red", "rect": [0, 0, 2, 2]}]})");
    QOVATest::SoftwareRenderer renderer(4, 4);
    QOVATest::LogCapture log;
    auto red = Sprites::Get("Icons", "Red");
    ASSERT_FALSE(red->IsPlaceholder());
    const auto& sheet = red->GetTexture();
    // The size is already known although no pixels have been decoded; the flush below is what
    // makes the texture.
    EXPECT_FALSE(sheet->IsMade());
    EXPECT_EQ(sheet->Width(), 4);
    EXPECT_EQ(sheet->Height(), 2);
    CameraView view;
    view.orthographicSize = 0.02f; // 100 pixels a unit: the 2 x 2 sprite on a 4 x 4 target
    view.targetWidth = view.targetHeight = 4;
    RenderQueue queue;
    queue.Begin(view.WorldToTargetPixels());
    queue.AddSprite(*red, Affine2D{}, Platform::Color::White(), false, false, {});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(sheet->IsMade());
    auto middle = renderer.Pixel(2, 2);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.b, 0);
    EXPECT_EQ(log.Lines().size(), 0u);

    namespace fs = std::filesystem;
    const fs::path sheetFile = fs::path(_dir.Path()) / "sprites" / "icons_sheet.png";
    std::string bytes;
    {
        // The inner block closes the file before the cases below overwrite it.
        std::ifstream in(sheetFile, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* what;
        std::string contents;
        bool refused;
    };
    // A PNG starts with an 8-byte signature and a 25-byte header chunk that holds the size. Forty
    // bytes therefore keep the size readable but cut off the pixel data, while plain words fail at
    // the signature.
    for (const Case& c : {Case{"cut short", bytes.substr(0, 40), false}, Case{"no picture", "plain words, no PNG", true}}) {
        SCOPED_TRACE(c.what);
        // Without this the sprite from the earlier load would be returned and the rewritten file
        // never read. The log is cleared too, so that each case counts only its own lines.
        Sprites::Clear();
        log.Clear();
        std::ofstream(sheetFile, std::ios::binary | std::ios::trunc) << c.contents;
        auto sprite = Sprites::Find("Icons", "Red");
        if (c.refused) {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_TRUE(log.Contains("image could not be read"));
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(log.Lines().size(), 0u);
        // Asking for the surface forces the decoding without drawing. The log was still empty just
        // before, so the failure reported below comes from this call.
        SDL_Surface* pixels = sprite->GetTexture()->Surface();
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->w, 4);
        EXPECT_EQ(pixels->h, 2);
        // Byte 3 is the alpha of the first pixel in a four-byte RGBA layout, and zero means fully
        // transparent.
        EXPECT_EQ(static_cast<const Uint8*>(pixels->pixels)[3], 0);
        EXPECT_TRUE(log.Contains("could not be decoded"));
    }
}

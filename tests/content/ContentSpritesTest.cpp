/*
 * Checks that the sprites the game asks for by name are really drawn in the shipped pack. Names
 * are gathered from the helpers that build them and from columns of the design tables, then looked
 * up in the sprite registry, where a placeholder counts as missing. Other tests run the screens'
 * own icon registration, compare interest pictures pixel by pixel, and load each sheet to check
 * its regions. The tables are loaded once into a shared database, while the sprite registry is
 * emptied around each test so that atlases loaded by one do not help another.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <set>

#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UISexualityDisplay.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "date/topics/DateStoryHandler.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/dates/ConversationTypeHelper.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Food.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"
#include "ui/UIChoiceBubble.h"

namespace {

using QOVA::SpreadsheetDatabase;

// A sprite a screen asks for: in `atlas`, or by its name alone when the atlas is empty.
struct Ask {
    // The reason takes no part in the lookup; it only tells the reader of a failure which rule or
    // table asked for the sprite.
    std::string atlas, name, why;
};

class ContentSprites : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The database is a singleton that may already be filled by another suite in the same
        // process, so the presence of one table decides whether to load the pack.
        if (!SpreadsheetDatabase::Instance().DoesTableExist("interests")) {
            ASSERT_TRUE(QOVATest::LoadShippedPack(SpreadsheetDatabase::Instance()));
        }
    }
    void SetUp() override { Engine::Sprites::Clear(); }
    void TearDown() override { Engine::Sprites::Clear(); }

    // Each cell of `column` in `table` (data rows), skipping empty ones.
    static std::vector<std::string> Column(const std::string& table, const std::string& column) {
        std::vector<std::string> cells;
        auto t = SpreadsheetDatabase::Instance().GetTable(table);
        // A missing table and a missing column both end as -1, so they give the same failure. The
        // caller then gets an empty list, and its loop does nothing.
        const int c = t ? t->GetColumnIndexByName(column) : -1;
        EXPECT_GE(c, 0) << table << " has no column \"" << column << "\"";
        if (c < 0) return cells;
        // Row 0 holds the headers, so data starts at 1.
        for (int row = 1; row < t->Length(); ++row) {
            const auto& cells_ = t->Item(row);
            // A row may be shorter than the header row. Since blank cells are dropped, a position
            // in the result is not a row number.
            if (c < static_cast<int>(cells_.size()) && !cells_[static_cast<std::size_t>(c)].empty())
                cells.push_back(cells_[static_cast<std::size_t>(c)]);
        }
        return cells;
    }
};

// Every sprite name the game's rules, the design tables and the venues make is drawn in the pack,
// in the atlas the screen asks of it.
TEST_F(ContentSprites, EveryNameTheRulesAndTablesAskIsInItsAtlas) {
    using QOVA::UIImageFilenamesHelper;
    std::vector<Ask> asks;
    std::set<std::string> seen;
    // Queues one lookup per atlas, so a name given with {bio, ""} is checked twice: once in that
    // atlas and once by name alone. A repeated pair of atlas and name is dropped, and the first
    // reason given for it is the one kept.
    auto ask = [&](std::initializer_list<std::string> atlases, const std::string& name, const std::string& why) {
        EXPECT_FALSE(name.empty()) << why << " names no sprite";
        for (const std::string& atlas : atlases)
            if (seen.insert(atlas + "/" + name).second) asks.push_back({atlas, name, why});
    };
    const std::string bio = QOVA::BioCardBuilder::IconAtlas;
    const std::string choice = QOVA::UIChoiceBubble::IconAtlas;
    for (int sign = 0; sign < 12; ++sign)
        ask({bio, choice, "DevTestIcons"}, UIImageFilenamesHelper::GetHoroscopeImage(sign), "star sign");
    // Five categories with two sides make ten names, each wanted in four atlases: up to 40
    // lookups.
    for (int category = 0; category < 5; ++category)
        for (int side = 0; side < 2; ++side)
            ask({bio, choice, "PersonalityTraits", "DevTestIcons"},
                UIImageFilenamesHelper::GetPersonalityImage(category, side), "personality trait");
    for (int stereotype = 0; stereotype < 10; ++stereotype)
        ask({bio, ""}, UIImageFilenamesHelper::GetStereotypeImage(stereotype), "stereotype");
    for (bool vegetarian : {true, false})
        for (bool small : {true, false})
            ask({bio, ""}, UIImageFilenamesHelper::GetFoodPreferenceImage(vegetarian, small), "diet");
    for (int gender = 0; gender < 3; ++gender) ask({bio, "LobbyIcons"}, QOVA::UIBio::GenderSprite(gender), "gender");
    for (auto attraction : Platform::EnumInfo<QOVA::Model::AttractedTo>::Values())
        ask({bio, "LobbyIcons"}, QOVA::UISexualityDisplay::SpriteFor(attraction), "attraction");
    for (const char* stars : {"1", "2", "3", "4"})
        ask({bio, "LobbyIcons"}, QOVA::UIBioBasics::StarsSprite(stars), std::string("affluence ") + stars);
    // A topic may stand in many rows; the duplicate check in ask keeps one lookup for it.
    for (const std::string& topic : Column("juicy_secrets", "topic1"))
        ask({bio}, QOVA::UIJuicySecretBioButton::TopicSprite(topic), "secret topic " + topic);
    ask({bio}, QOVA::UIJuicySecretBioButton::QuestionSprite, "unknown secret");
    for (int score = -2; score <= 2; ++score)
        ask({choice}, QOVA::DateStoryHandler::GetIconForOpinionScore(score), "opinion " + std::to_string(score));
    for (auto type : Platform::EnumInfo<QOVA::Model::ConversationType>::Values())
        ask({"ConversationTopicIcons", ""}, QOVA::Model::ConversationTypeHelper::GetIcon(type),
            "topic " + Platform::EnumInfo<QOVA::Model::ConversationType>::ToString(type));
    ask({QOVA::AppearanceGameKit::IconAtlas}, "IC_Accept", "mini-game result");
    ask({QOVA::AppearanceGameKit::IconAtlas}, "IC_Cancel", "mini-game result");
    for (const char* mark : {"IC_Lock", "IC_Accept"}) ask({"DailyChallengeIcons"}, mark, "challenge progress");

    for (const std::string& icon : Column("interests", "icon")) ask({bio}, icon, "interest");
    for (const std::string& gift : Column("gifts", "asset name")) ask({"GiftIcons"}, gift, "gift");
    // A pin is wanted under two names: the bare one in the bio atlas, and one with the "Pin/"
    // prefix that is found without naming an atlas.
    for (const std::string& pin : Column("belvy_pins", "Sprite Name")) {
        ask({bio}, pin, "pin");
        ask({""}, "Pin/" + pin, "pin in the shop");
    }
    for (const std::string& nationality : Column("restaurants", "nationality")) {
        QOVA::Model::DateVenue venue{};
        // Parsing must succeed before going on, because the venue it fills in selects the dishes
        // and the atlas name below. A nationality that is no venue therefore ends the test.
        ASSERT_TRUE(Platform::EnumInfo<QOVA::Model::DateVenue>::TryParse(nationality, venue)) << nationality;
        ask({"Flags"}, "UI_Flag_" + nationality, "venue's flag");
        for (const auto& food : QOVA::Model::FoodSheet::Foods(venue))
            ask({"food_" + QOVA::Model::VenueName(venue)}, "Food/" + food.SpriteName, "dish " + food.Key);
    }
    for (const char* table : {"restaurant_unlocks", "salon_upgrades", "agencyservices_unlocks"})
        for (const std::string& key : Column(table, "key")) ask({""}, "ShopIcon" + key, std::string(table) + " item");

    // The capture starts after the names are gathered, so the count at the end covers only
    // messages logged by the lookups.
    QOVATest::LogCapture log;
    // Guards against a pass with little to check: if tables came back empty, the loop below would
    // have few names to fail on.
    ASSERT_GT(asks.size(), 250u);
    for (const Ask& a : asks) {
        auto sprite = a.atlas.empty() ? Engine::Sprites::Find(a.name) : Engine::Sprites::Find(a.atlas, a.name);
        // A non-null sprite is not enough, since the registry can hand back a placeholder.
        EXPECT_TRUE(sprite && !sprite->IsPlaceholder())
            << (a.atlas.empty() ? "(any atlas)" : a.atlas) << " lacks " << a.name << " (" << a.why << ")";
    }
    EXPECT_EQ(log.Count("Sprite atlas"), 0);
}

// The screens' own lists of icons find every picture in the pack: none is stood in for by a disc.
TEST_F(ContentSprites, TheScreensIconListsAreDrawnInThePack) {
    // The capture has to exist before the registration calls, because their log lines are the only
    // evidence this test uses. Each captured line becomes a failure of its own, whatever it says.
    QOVATest::LogCapture log;
    QOVA::BioCardBuilder::RegisterIcons();
    QOVA::AppearanceGameKit::RegisterResultIcons();
    for (const std::string& pin : Column("belvy_pins", "Sprite Name")) QOVA::BioCardBuilder::EnsurePinSprite(pin);
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

// The pixels of a sprite's region, row by row, so that two sprites can be told apart by what they show.
std::string PixelsOf(const Engine::Sprite& sprite) {
    // Without a surface the result is an empty string, which the caller must reject; otherwise two
    // unreadable sprites would compare as equal.
    SDL_Surface* surface = sprite.GetTexture()->Surface();
    const auto& r = sprite.Region();
    std::string bytes;
    if (!surface) return bytes;
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    // Reads four bytes per pixel and steps by the surface's pitch, as rows may be padded. The end
    // row is excluded: a region with yMin 10 and height 32 copies rows 10 to 41, and at width 32
    // gives 32 * 32 * 4 = 4096 bytes.
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels + y * surface->pitch + static_cast<int>(r.xMin()) * 4),
                     static_cast<std::size_t>(r.width) * 4);
    return bytes;
}

// Each interest names a picture of its own, and no two interests show the same drawing: the card,
// the black book and the date tell a player which interest it is by the picture.
TEST_F(ContentSprites, EachInterestShowsAPictureOfItsOwn) {
    const std::vector<std::string> icons = Column("interests", "icon");
    const std::vector<std::string> names = Column("interests", "name");
    // The two lists are paired by index, which needs both columns filled in the same rows, as
    // Column leaves out blanks.
    ASSERT_EQ(icons.size(), names.size());
    ASSERT_GT(icons.size(), 1u);
    // Both maps lead to the name of the first interest that used the icon or the pixels. A failed
    // emplace leaves that entry alone, so the message can name both interests.
    std::map<std::string, std::string> byIcon, byPixels;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_TRUE(byIcon.emplace(icons[i], names[i]).second)
            << names[i] << " and " << byIcon[icons[i]] << " both name " << icons[i];
        auto sprite = Engine::Sprites::Find(QOVA::BioCardBuilder::IconAtlas, icons[i]);
        // Fatal, because the sprite is dereferenced just below and a placeholder's pixels would
        // say nothing about the interest.
        ASSERT_TRUE(sprite && !sprite->IsPlaceholder()) << icons[i];
        const std::string pixels = PixelsOf(*sprite);
        ASSERT_FALSE(pixels.empty()) << icons[i];
        EXPECT_TRUE(byPixels.emplace(pixels, names[i]).second)
            << names[i] << " shows the same picture as " << byPixels[pixels];
    }
}

// Every sheet of the pack loads, its picture is beside it, and each sprite lies inside the picture.
TEST_F(ContentSprites, EverySheetLoadsWithItsSpritesInsideItsPicture) {
    int sheets = 0;
    for (const std::string& address : Platform::ContentIndex::Addresses()) {
        auto path = Platform::ContentIndex::Resolve(address);
        const std::filesystem::path p(*path);
        // Only .json files directly inside a folder named "sprites" count as sheets; other content
        // is passed over.
        if (p.extension() != ".json" || p.parent_path().filename() != "sprites") continue;
        SCOPED_TRACE(address);
        ++sheets;
        // A new capture for each sheet ties a logged line to the address in the trace.
        QOVATest::LogCapture log;
        ASSERT_TRUE(Engine::Sprites::LoadAtlas(address));
        EXPECT_EQ(log.Lines().size(), 0u);
        const auto names = Engine::Sprites::AtlasSprites(address);
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) {
            auto sprite = Engine::Sprites::Find(address, name);
            ASSERT_TRUE(sprite);
            const auto& r = sprite->Region();
            const auto& texture = sprite->GetTexture();
            // The far edges may equal the picture's size, since they lie one past the last pixel:
            // in a picture 64 wide, a region from 48 with width 16 has xMax 64 and fits.
            EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= texture->Width() && r.yMax() <= texture->Height())
                << name;
        }
    }
    // Fails if the scan finds too few sheets, which would otherwise pass with nothing checked.
    EXPECT_GE(sheets, 8);
}

} // namespace

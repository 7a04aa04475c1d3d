/*
 * Follows a friend's name from the text as it was sent to the badge that draws it. PeerText::Plain
 * first removes control characters and shortens the name, then the badge shows what is left
 * without reading tags as markup. The fixture supplies the reputation table, the English strings
 * and a current game state, so that the badge can be set up as in the game. The drawn characters
 * are counted, and a picture is saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "online/PeerText.h"
#include "platform/TextAssets.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"
#include "ui/WidgetFixture.h"

namespace PeerNameLabelTests {

// The one place this file writes its pictures.
std::string ShotPath(const std::string& name) {
    const auto dir = std::filesystem::path(QOVA_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Counts the characters of a UTF-8 text by skipping continuation bytes, whose top two bits are 10.
// The bytes C3 A9 of one accented letter give C0 and 80 under the mask, so only the first is
// counted.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

class PeerNameLabel : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        WidgetFixture::SetUp();
        auto table = std::make_shared<QOVA::SpreadsheetTable>(
            QOVA::SpreadsheetTable::FromCSV("Threshold,Reputation\n20,Poor\n40,Average\n60,Good\n80,Great\n"));
        table->name = "reputation_thresholds";
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        strings = std::make_shared<QOVA::Model::GameTextStrings>();
        // The files are read at once and not through the data start-up, so the strings are
        // complete before the game state is made. A file that cannot be read is passed over.
        for (auto& file :
             QOVA::Model::StringsLanguageLoader::GetFileNamesForLanguage(QOVA::Model::GameLanguage::English))
            if (auto text = Platform::TextAssets::ReadNow(file))
                QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, *text);
        QOVA::Model::GameText::SetStrings(strings);
        game = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(game);
    }
    // The state and the strings are global, so both are let go before the base fixture is taken
    // down.
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GameText::SetStrings(nullptr);
        WidgetFixture::TearDown();
    }
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    std::shared_ptr<QOVA::Model::GameState> game;
};

// A friend's name sent with a size tag, a right-to-left override, a next-line and a line separator,
// long enough that the 32-character cut falls inside a colour tag: the badge draws it as typed.
TEST_F(PeerNameLabel, AHostileFriendNameIsDrawnLiterallyInTheBadge) {
    const std::string sent = "<size=400>Ann</size>\u202E\u0085\u2028Ro<color=#ff0000>se</color>";
    const std::string name = QOVA::PeerText::Plain(sent);
    // Without the three control characters the size tag, Ann, its end tag and Ro make 10 + 3 + 7 +
    // 2 = 22 characters. The colour tag is 15 long and would reach 37, so the cut at 32 splits it
    // and the broken piece is dropped whole. The size tag is complete and stays as plain text.
    EXPECT_EQ(name, "<size=400>Ann</size>Ro");

    auto* backdrop = NewObject("Backdrop")->AddComponent<Engine::UI::Image>();
    backdrop->GetComponent<Engine::UI::RectTransform>()->Stretch();
    backdrop->SetColor({0.42f, 0.56f, 0.66f, 1});
    auto* badge = QOVA::UINameBadgeTemplates::BuildNameBadge(*NewObject("Badge"));
    auto friendPlayer = std::make_shared<QOVA::Model::Player>();
    friendPlayer->FirstName = name;
    friendPlayer->Level = 6;
    badge->Setup(friendPlayer);
    // The label gets frames to lay itself out before its characters are counted.
    app.RunFrames(2);
    Engine::UI::Label* label = badge->nameLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), name);
    EXPECT_FALSE(label->richText);
    // Every character is drawn: no tag was taken as markup.
    EXPECT_EQ(label->CharacterCount(), static_cast<int>(CodePoints(name)));
    EXPECT_TRUE(Engine::Screenshot::CaptureToPng(ShotPath("peer_name_in_badge.png")));
}

} // namespace PeerNameLabelTests

/*
 * Exercises the story handlers for clothes, hairstyle, salon makeover and physical preferences. A
 * test sets up the client, the candidate, the salon's list of changes or a small lookup table,
 * then puts a named question to a handler and checks which of the offered outputs it follows, or
 * what value it returns. Some tests go on to check what a handler leaves behind: conversations in
 * the history, and text symbols that last only as long as its story. The outfit comparison is a
 * plain function and is tested without the fixture.
 */
#include "date/topics/AppearanceStoryHandlers.h"

#include "date/topics/TopicTables.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/dates/Date.h"
#include "support/LogCapture.h"

namespace TopicTest {
namespace AppearanceStoryHandlersTests {

using QOVA::ClothesStoryHandler;
using QOVA::HairstyleStoryHandler;
using QOVA::MakeoverStoryHandler;
using QOVA::PhysicalPreferencesStoryHandler;
using QOVA::Model::CharacterAppearance;
using QOVA::Model::CharacterClothingStrings;
using QOVA::Model::CharacterFeatureStrings;
using QOVA::Model::GameText;

// Gives both characters personality data on top of the base fixture, because the preference tests
// write straight into Personality.
class AppearanceTopicTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        client->AddPersonalityData();
        candidate->AddPersonalityData();
    }
    // Replaces the whole list of salon changes, so nothing carries over from an earlier case.
    void SalonChanged(std::vector<std::string> keys) { state->Date->PreDateInfo->AppearanceChanges = std::move(keys); }

    TopicTables tables;
};

TEST(OutfitsMatch, EveryOneOfTheNineSlotsMustBeEmptyOnBothOrHoldTheSameItem) {
    CharacterAppearance a, b;
    EXPECT_TRUE(ClothesStoryHandler::OutfitsMatch(a, b)) << "nothing worn anywhere";
    // The first outer slot holds the same item on both sides and the second holds 1 against 7.
    // They still match, so the second entry is a colour and the comparison must pass over it.
    a.Clothing[CharacterClothingStrings::outerClothes[0]] = 3;
    b.Clothing[CharacterClothingStrings::outerClothes[0]] = 3;
    a.Clothing[CharacterClothingStrings::outerClothes[1]] = 1;
    b.Clothing[CharacterClothingStrings::outerClothes[1]] = 7;
    EXPECT_TRUE(ClothesStoryHandler::OutfitsMatch(a, b)) << "colours do not count";
    for (const std::string& slot : CharacterClothingStrings::allClothing) {
        SCOPED_TRACE(slot);
        // Each slot is tried on fresh copies of the matching pair, so a difference made in one
        // slot cannot hide or cause a result in the next. Items 2 and 5 must differ, and giving
        // both sides item 2 must restore the match.
        CharacterAppearance worn = a;
        worn.Clothing[slot] = 2;
        EXPECT_FALSE(ClothesStoryHandler::OutfitsMatch(worn, b)) << "worn by one only";
        CharacterAppearance other = b;
        other.Clothing[slot] = 5;
        EXPECT_FALSE(ClothesStoryHandler::OutfitsMatch(worn, other)) << "different items";
        other.Clothing[slot] = 2;
        EXPECT_TRUE(ClothesStoryHandler::OutfitsMatch(worn, other));
    }
}

TEST_F(AppearanceTopicTest, OnlyTheSalonsChangesOfTheTopicsOwnSideCountAsAMakeover) {
    struct Case { std::vector<std::string> changes; bool clothes, hair, hairColour; };
    // Garment colours such as hatColor2 are not a change of clothes, whereas the hat itself is.
    // Hair style and hair colour are kept apart as well: each one answers its own topic's question
    // and leaves the other's False.
    const Case cases[] = {
        {{}, false, false, false},
        {{"clothesOuterColor", "hatColor2"}, false, false, false},
        {{"hat"}, true, false, false},
        {{"earrings", "lipstickColor"}, true, false, false},
        {{CharacterFeatureStrings::hairColor}, false, false, true},
        {{CharacterFeatureStrings::hairstyle}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        SalonChanged(c.changes);
        ClothesStoryHandler clothes;
        HairstyleStoryHandler hair;
        PhysicalPreferencesStoryHandler colours;
        EXPECT_EQ(AskPrototype(clothes, "Client had Makeover?", {"True", "False"}), c.clothes ? "True" : "False");
        EXPECT_EQ(AskPrototype(hair, "Client had Makeover?", {"True", "False"}), c.hair ? "True" : "False");
        EXPECT_EQ(AskPrototype(colours, "Client Changed Hair Colour?", {"True", "False"}), c.hairColour ? "True" : "False");
        // Without a change of clothes there is nothing to like, and the answer must be NA. With
        // one, liking may go either way, so the test only rules NA out.
        const std::string likes = AskPrototype(clothes, "Client Likes Makeover?", {"NA", "True", "False"});
        if (c.clothes)
            EXPECT_NE(likes, "NA");
        else
            EXPECT_EQ(likes, "NA");
    }
}

TEST_F(AppearanceTopicTest, TheCandidateJudgesAHostessClientByTheirTasteInGlam) {
    // The candidate's stereotype picks the row and the hostess is scored in the glam column. The
    // sporty row holds 2 everywhere except -2 under glam, so reading any other column would give
    // the wrong sign. Geeky has no row at all and must score 0.
    tables.Add("stereotype_preferences", "preferences,edgy,vintage,hipster,chic,arty,practical,sporty,glam,geeky,academic\n"
                                         "edgy,0,0,0,0,0,0,0,1,0,0\n"
                                         "vintage,0,0,0,0,0,0,0,2,0,0\n"
                                         "hipster,0,0,0,0,0,0,0,-1,0,0\n"
                                         "chic,0,0,0,0,0,0,0,0,0,0\n"
                                         "arty,0,0,0,0,0,0,0,0,0,0\n"
                                         "practical,0,0,0,0,0,0,0,0,0,0\n"
                                         "sporty,2,2,2,2,2,2,2,-2,2,2\n");
    auto hostess = QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID);
    hostess->AddPersonalityData();
    // The hostess has to become the client before the handlers are asked, since they score whoever
    // the state holds as client.
    state->SetClient(hostess);
    struct Case { QOVA::Model::Stereotype stereotype; int score; };
    for (const Case& c : {Case{QOVA::Model::Stereotype::Sporty, -2}, Case{QOVA::Model::Stereotype::Vintage, 2},
                          Case{QOVA::Model::Stereotype::Hipster, -1}, Case{QOVA::Model::Stereotype::Geeky, 0}}) {
        candidate->Stereotype = c.stereotype;
        ClothesStoryHandler clothes;
        HairstyleStoryHandler hair;
        EXPECT_EQ(AskValue(clothes, "Score Client"), c.score);
        EXPECT_EQ(AskValue(hair, "Score Client"), c.score);
    }
}

TEST_F(AppearanceTopicTest, TheOpinionTopicsRecordTheirOwnConversationAtTheEnd) {
    ClothesStoryHandler clothes;
    HairstyleStoryHandler hair;
    EXPECT_EQ(AskPrototype(clothes, "Had Conversation?", {"Yes", "No"}), "No");
    // The shortest possible story, a start node leading to an end node, is enough: the
    // conversation is recorded by reaching the end, not by anything said. The hair topic still
    // answers No afterwards, so the two records are separate.
    Play(clothes, {{"start", StartNode("end")}, {"end", StoryTest::EndNode()}});
    EXPECT_EQ(AskPrototype(clothes, "Had Conversation?", {"Yes", "No"}), "Yes");
    EXPECT_EQ(AskPrototype(hair, "Had Conversation?", {"Yes", "No"}), "No");
    EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::Clothing));
    Play(hair, {{"start", StartNode("end")}, {"end", StoryTest::EndNode()}});
    EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::Hairstyle));
    EXPECT_EQ(AskPrototype(clothes, "Outfits Match?", {"Yes", "No"}), "Yes") << "both wear nothing";
}

TEST_F(AppearanceTopicTest, TheSalonsWorkIsRatedInStarsWithAllMakeUpCountingOnce) {
    struct Case { std::vector<std::string> changes; int count; int stars; int score; };
    // All make-up keys together count as one change. The last case has hair, hairColor, hat,
    // glasses and earrings for five, plus one for blush, eyeshadow and makeupHeaviness, which
    // makes 6; the stars stop at 5. Two or three stars score 1, and four or five score 2.
    const Case cases[] = {
        {{}, 0, 0, -99},
        {{"hat"}, 1, 1, -99},
        {{"hair", "hairColor"}, 2, 2, 1},
        {{"hair", "hairColor", "lipstickColor", "blush"}, 3, 3, 1},
        {{"hair", "hairColor", "hat", "glasses"}, 4, 4, 2},
        {{"hair", "hairColor", "hat", "glasses", "earrings", "blush", "eyeshadow", CharacterFeatureStrings::makeupHeaviness}, 6, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.changes));
        EXPECT_EQ(MakeoverStoryHandler::CountMakeoverChanges(c.changes), c.count);
        SalonChanged(c.changes);
        MakeoverStoryHandler makeover;
        std::vector<std::string> outputs;
        // Offers "0 Star" to "5 Star", so a rating outside that range would have no output to
        // match.
        for (int star = 0; star <= 5; ++star) outputs.push_back(std::to_string(star) + " Star");
        EXPECT_EQ(AskPrototype(makeover, "Get Makeover Rating", outputs), std::to_string(c.stars) + " Star");
        const Json score = LastOutput("score", "integer");
        // -99 is the test's own mark for no score having been sent; a handler that sent 0 for a
        // poor makeover would fail here.
        EXPECT_EQ(score.is_number() ? score.get<int>() : -99, c.score) << "no score below two stars";
    }
}

TEST_F(AppearanceTopicTest, TheSalonTopicNamesTheStylistUntilItEndsAndKnowsTheFirstDate) {
    state->PersistentCharacters->SalonStylist = QOVA::Model::Character::Create(state->GenerateID());
    state->PersistentCharacters->SalonStylist->SetFirstName("Pia");
    MakeoverStoryHandler makeover;
    EXPECT_EQ(AskPrototype(makeover, "Is First Date?", {"True", "False"}), "True");
    EXPECT_EQ(GameText::ReplaceSymbols("@StylistFirstName did it"), "Pia did it");
    // Ending the story must take the stylist's symbol away again, or later texts would go on
    // naming this stylist.
    stories.back()->EndStory();
    EXPECT_FALSE(GameText::HasSymbolProcessor(MakeoverStoryHandler::StylistSymbol));
    // A single date in the history is enough to turn the answer, whatever became of that date.
    History().Dates.emplace_back(QOVA::Model::DateVenue::British, false);
    EXPECT_EQ(AskPrototype(makeover, "Is First Date?", {"True", "False"}), "False");
}

TEST_F(AppearanceTopicTest, AColourIsLikedWhenTheSubjectsColourRowIsTheJudgesFavourite) {
    tables.Add("eye_colour", "key,name\neyeColor001,brown\neyeColor002,blue\neyeColor003,green");
    tables.Add("hair_colour", "key,name\nhairColor001,black\nhairColor002,brown\nhairColor003,blonde");
    client->Personality->EyeColourPreference = "eyeColor002";
    client->Personality->HairColourPreference = "hairColor003";
    candidate->Personality->EyeColourPreference = "eyeColor001";
    candidate->Personality->HairColourPreference = "hairColor009";
    // A feature value is the row number after the header, counted from 1. The candidate's eyes, 2,
    // are row eyeColor002, which is the client's favourite, so the answer is Yes. The hair, 1, is
    // hairColor001 while the client prefers hairColor003, so that answer is Indifferent.
    candidate->Appearance.Features[CharacterFeatureStrings::eyeColor] = 2;
    candidate->Appearance.Features[CharacterFeatureStrings::hairColor] = 1;
    client->Appearance.Features[CharacterFeatureStrings::hairColor] = 7; // outside the table
    PhysicalPreferencesStoryHandler colours;
    EXPECT_EQ(AskPrototype(colours, "Client Likes Eyes", {"Yes", "Indifferent"}), "Yes");
    EXPECT_EQ(GameText::ReplaceSymbols("Such @CandidateEyeColour"), "Such " + GameText::GetString("eyeColor002"));
    EXPECT_EQ(GameText::ReplaceSymbols("Such @CandidateHairColour"), "Such " + GameText::GetString("hairColor001"));
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientHairColour")) << "a row outside the table names nothing";
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientEyeColour")) << "no eye colour feature";
    EXPECT_EQ(AskPrototype(colours, "Client Likes Hair", {"Yes", "Indifferent"}), "Indifferent");
    EXPECT_EQ(AskPrototype(colours, "Candidate Likes Eyes", {"Yes", "Indifferent"}), "Indifferent")
        << "the client has no eye colour";
    QOVATest::LogCapture log;
    // The judge's favourite, hairColor009, has no row. Unlike a subject without a colour, which is
    // met with Indifferent, this is logged and neither output is followed, so the answer comes
    // back empty.
    EXPECT_EQ(AskPrototype(colours, "Candidate Likes Hair", {"Yes", "Indifferent"}), "");
    EXPECT_TRUE(log.Contains("Failed to get hair colour for key hairColor009"));
    // Both sides needed mending: the favourite now names a real row, and the client's hair moves
    // from 7, past the table's three rows, to that same row.
    candidate->Personality->HairColourPreference = "hairColor001";
    client->Appearance.Features[CharacterFeatureStrings::hairColor] = 1;
    EXPECT_EQ(AskPrototype(colours, "Candidate Likes Hair", {"Yes", "Indifferent"}), "Yes");
}

} // namespace AppearanceStoryHandlersTests
} // namespace TopicTest

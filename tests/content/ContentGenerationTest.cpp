/*
 * Generates characters from the shipped pack and fails when one holds a row or key that its table
 * lacks. ExpectRowsInside is the shared check: one test runs it on a thousand random characters,
 * the other on venue staff, waiters, the stylist, the salesperson and Belvy. Both tests create a
 * ModelLog and fix the random seed before making a character, and turn logged lines into failures
 * at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/letters/ReceivedCharacterCheck.h"

using namespace QOVA::Model;
using namespace GenerationTest;

namespace {

class ContentGeneration : public ShippedPackTest {
protected:
    // Every value the character holds names a row inside its table (row 0 is the header).
    void ExpectRowsInside(const Character& c) {
        const auto& tables = ReceivedCharacterCheck::AppearanceTables();
        // The ASSERT leaves only the lambda, so an unknown key is reported and the remaining
        // values are still checked. Length counts the header: a table of length 12 allows rows 1
        // to 11.
        auto check = [&](const std::string& key, std::int32_t row) {
            auto it = tables.find(key);
            ASSERT_NE(it, tables.end()) << "unknown appearance key " << key;
            auto length = pack->GetTable(it->second)->Length();
            EXPECT_GE(row, 1) << key << " of " << c.DisplayName();
            EXPECT_LT(row, length) << key << " of " << c.DisplayName() << " outside " << it->second;
        };
        for (auto& [key, row] : c.Appearance.Features) check(key, row);
        for (auto& [key, row] : c.Appearance.Clothing) check(key, row);
        // Characters without a personality are held to the appearance checks alone.
        if (!c.Personality) return;
        auto& p = *c.Personality;
        // The index must be above 0, so a key that matches only the header row fails too.
        auto hasKey = [&](const std::string& table, const std::string& key) {
            EXPECT_GT(pack->GetTable(table)->GetRowIndexByKey(key), 0) << key << " is not a row of " << table;
        };
        hasKey("eye_colour", p.EyeColourPreference);
        hasKey("hair_colour", p.HairColourPreference);
        hasKey("occupations", p.Occupation());
        for (auto& hobby : p.Hobbies) hasKey("interests", hobby);
        for (auto& secret : p.JuicySecrets) {
            if (!secret) continue;
            hasKey("juicy_secrets", secret->Key);
            for (auto& topic : secret->Topics) hasKey("juicy_secrets_topics", topic);
        }
    }
};

} // namespace

TEST_F(ContentGeneration, AThousandRandomCharactersStayInsideTheirTables) {
    ModelLog log;
    // A fixed seed repeats the same draws, so a failing character can be met again on the next
    // run.
    VXToolbox::RandomToolbox::ResetSeed(20261226, 0);
    std::set<int> stereotypes, genders, attractions;
    CharacterCreationParameters parameters;
    for (int i = 0; i < 1000; ++i) {
        auto c = Character::Create(i + 1);
        parameters.RandomiseAll();
        // Set after RandomiseAll so that this choice stands: even rounds ask for secrets and odd
        // ones do not, 500 of each.
        parameters.setupJuicySecrets = i % 2 == 0;
        CharacterCreator::SetupSpecificCharacter(*c, parameters, false);
        ExpectRowsInside(*c);
        // ExpectRowsInside looks only at values that are present, so a missing hairstyle or
        // garment has to be caught here.
        EXPECT_TRUE(c->Appearance.Features.count(CharacterFeatureStrings::hairstyle)) << c->DisplayName();
        EXPECT_TRUE(c->Appearance.Clothing.count(CharacterClothingStrings::innerClothes[0])) << c->DisplayName();
        stereotypes.insert(int(c->Stereotype));
        genders.insert(int(c->Gender));
        attractions.insert(int(c->AttractedTo));
        // Stops at the first bad character to keep the output short. The sets are then incomplete,
        // so the counts below may fail as a consequence.
        if (HasFailure()) break;
    }
    // Exact counts work both ways: fewer means a value was not drawn in the thousand, more means
    // one outside the expected set.
    EXPECT_EQ(stereotypes.size(), 10u);
    EXPECT_EQ(genders.size(), 3u);
    EXPECT_EQ(attractions.size(), 7u);
    // The pack gives every stereotype and gender something to wear and to do.
    for (auto& line : log.errors) ADD_FAILURE() << line;
}

TEST_F(ContentGeneration, StaffAndTheHostessStayInsideTheirTables) {
    ModelLog log;
    VXToolbox::RandomToolbox::ResetSeed(99, 0);
    // One counter serves the whole test, so ids do not repeat between rounds or venues.
    struct Ids : CharacterIdSource {
        std::int32_t next = 1;
        std::int32_t GenerateID() override { return next++; }
    } ids;
    PersistentCharacters persistent;
    for (int v = 0; v <= 15; ++v) {
        auto venue = static_cast<DateVenue>(v);
        for (int round = 0; round < 10; ++round) {
            // A new holder each round, so that staff kept from an earlier round cannot be handed
            // back in place of newly made ones.
            PersistentCharacters fresh;
            auto staff = fresh.GetOrCreateVenueStaff(venue, ids);
            ExpectRowsInside(*staff->Manager);
            ExpectRowsInside(*staff->Chef);
            auto waiter = Character::Create(ids.GenerateID());
            WaiterCharacterCreator::SetupWaiter(*waiter, venue);
            ExpectRowsInside(*waiter);
        }
    }
    for (int round = 0; round < 50; ++round) {
        PersistentCharacters fresh;
        ExpectRowsInside(*fresh.GetOrCreateSalonStylist(ids));
        ExpectRowsInside(*fresh.GetOrCreateRoseOrKnickersSalesperson(ids));
    }
    ExpectRowsInside(*BelvyCharacterCreator::CreateBelvy());
    for (auto& line : log.errors) ADD_FAILURE() << line;
    // Warnings fail this test as well; the random-character test above fails on errors only.
    for (auto& line : log.warnings) ADD_FAILURE() << line;
}

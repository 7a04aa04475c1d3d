/*
 * Checks the characters who work around the dates: chefs, managers, waiters, the salon stylist,
 * the salesperson and the hostess. Each creator dresses a character, and PersistentCharacters
 * makes staff on first request, taking IDs from a CharacterIdSource, and hands back the same
 * objects later, also after a save. The expected outfits are row numbers, so a reordered table
 * changes them. Results that depend on chance are checked by resetting the seed and then either
 * comparing two runs or collecting many draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/characters/generation/ChefCharacterCreator.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/characters/generation/ManagerCharacterCreator.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/characters/generation/RoseOrKnickersSalespersonCharacterCreator.h"
#include "model/characters/generation/StylistCharacterCreator.h"
#include "model/characters/generation/VenueStaffFeatures.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace StaffCreatorTests {

using namespace QOVA::Model;
using namespace GenerationTest;
using VXToolbox::RandomToolbox;
using C = CharacterClothingStrings;
using F = CharacterFeatureStrings;

namespace {

// Hands out IDs from 100 upwards and counts the requests. The count shows whether a character was
// really created or only returned again, and the predictable numbers can be checked in the log
// text.
struct CountingIds : CharacterIdSource {
    std::int32_t next = 100;
    int calls = 0;
    std::int32_t GenerateID() override {
        ++calls;
        return next++;
    }
};

// A missing feature reads as 0, the same as a stored 0. Checks that something is absent therefore
// ask the map with count instead of using this helper.
std::int32_t Feature(const Character& c, const std::string& key) {
    std::int32_t v = 0;
    return c.Appearance.TryGetFeature(key, v) ? v : 0;
}

// Returns 0 for clothing that is not worn, so comparing with a positive row also proves that the
// entry exists.
std::int32_t WornClothing(const Character& c, const std::string& key) {
    std::int32_t v = 0;
    return c.Appearance.TryGetClothing(key, v) ? v : 0;
}

} // namespace

// Adds nothing to ShippedPackTest except a short name for the tests; their set-up is inherited.
class Staff : public ShippedPackTest {};

TEST_F(Staff, VenueStaffIsCreatedOnceAndLoggedOnce) {
    ModelLog log;
    RandomToolbox::ResetSeed(51, 0);
    CountingIds ids;
    PersistentCharacters persistent;
    auto first = persistent.GetOrCreateVenueStaff(DateVenue::Italian, ids);
    auto second = persistent.GetOrCreateVenueStaff(DateVenue::Italian, ids);
    EXPECT_EQ(first, second);
    // The manager asks for an ID first and the chef second, which gives 100 and 101. The second
    // request for the same venue must not touch the ID source.
    EXPECT_EQ(ids.calls, 2);
    EXPECT_EQ(first->Manager->ID(), 100);
    EXPECT_EQ(first->Chef->ID(), 101);
    ASSERT_EQ(ModelLog::Count(log.messages, "Created new staff for"), 1);
    EXPECT_EQ(ModelLog::Count(log.messages, "Created new staff for Italian. Manager ID: 100, Chef ID: 101"), 1);
    // Venue staff are made without personality data, so code that handles them has to expect a
    // null Personality.
    EXPECT_EQ(first->Manager->Personality, nullptr);

    auto greek = persistent.GetOrCreateVenueStaff(DateVenue::Greek, ids);
    EXPECT_NE(greek, first);
    EXPECT_EQ(persistent.VenueStaff.size(), 2u);
    // Both sides call the getter: whichever runs first creates the stylist and the other must
    // return the same pointer, so the order in which the compiler evaluates them does not matter.
    EXPECT_EQ(persistent.GetOrCreateSalonStylist(ids), persistent.GetOrCreateSalonStylist(ids));
    EXPECT_EQ(persistent.GetOrCreateRoseOrKnickersSalesperson(ids),
              persistent.GetOrCreateRoseOrKnickersSalesperson(ids));
    // Two IDs for the Italian staff, two for the Greek, one for the stylist and one for the
    // salesperson. A repeated request that created somebody would raise this above 6.
    EXPECT_EQ(ids.calls, 6);
}

// CreateBelvy takes no ID source and always gives the fixed ID -3. No seed is set here, so the
// values checked must not depend on a draw.
TEST_F(Staff, TheHostess) {
    auto belvy = BelvyCharacterCreator::CreateBelvy();
    EXPECT_EQ(belvy->ID(), -3);
    EXPECT_TRUE(belvy->IsBelvyTressil());
    EXPECT_EQ(belvy->DisplayName(), "Belvy Tressil");
    EXPECT_EQ(belvy->Gender, Gender::Female);
    EXPECT_EQ(belvy->AttractedTo, AttractedTo::All);
    EXPECT_EQ(belvy->Stereotype, Stereotype::Glam);
    EXPECT_EQ(belvy->BirthdayDay, 0);
    EXPECT_EQ(belvy->BirthdayMonth, 0);
    EXPECT_EQ(belvy->SpeechPitch, 1.0f);
    EXPECT_EQ(Feature(*belvy, F::hairstyle), 80);
    EXPECT_EQ(Feature(*belvy, F::eyes), 13);
    EXPECT_EQ(Feature(*belvy, F::eyeshadowColor), 9);
    EXPECT_EQ(WornClothing(*belvy, C::outerClothes[0]), 46);
    EXPECT_EQ(WornClothing(*belvy, C::outerBodyAccessory[0]), 48);
    EXPECT_EQ(WornClothing(*belvy, C::glasses[0]), 26);
    EXPECT_EQ(WornClothing(*belvy, C::earrings[0]), 32);
    // The glasses have an item but no entry in the next slot. WornClothing would return 0 both for
    // a missing entry and for a stored 0, so the map itself is asked.
    EXPECT_FALSE(belvy->Appearance.Clothing.count(C::glasses[1]));
    ASSERT_TRUE(belvy->Personality);
    auto& p = *belvy->Personality;
    EXPECT_EQ(p.Occupation(), "#jobName458");
    EXPECT_EQ(p.Hobbies[0], "#interestName439");
    EXPECT_TRUE(p.ControllingTrait());
    EXPECT_FALSE(p.ActiveTrait() || p.IntrovertTrait() || p.OldTrait() || p.RomanticTrait());
    EXPECT_TRUE(p.IsVegetarian && p.HoroscopeBelief && !p.IsFussyEater);
    EXPECT_TRUE(p.HasJuicySecrets());
}

TEST_F(Staff, OutfitsOfTheChefManagerWaiterAndSalesperson) {
    RandomToolbox::ResetSeed(53, 0);
    auto chef = Character::Create(1);
    ChefCharacterCreator::SetupChef(*chef, DateVenue::French);
    EXPECT_EQ(WornClothing(*chef, C::innerClothes[0]), 49);
    EXPECT_EQ(WornClothing(*chef, C::hat[0]), 28);
    EXPECT_EQ(WornClothing(*chef, C::hat[3]), 1);
    // The chef's outfit is made of inner clothes and a hat; the outer clothes entry has to be gone
    // altogether, not just set to another row.
    EXPECT_FALSE(chef->Appearance.Clothing.count(C::outerClothes[0]));

    auto manager = Character::Create(2);
    ManagerCharacterCreator::SetupManager(*manager, DateVenue::French);
    EXPECT_EQ(WornClothing(*manager, C::outerClothes[0]), 45);
    EXPECT_EQ(WornClothing(*manager, C::innerClothes[0]), 19);
    // The shirt's first combination with a white primary.
    EXPECT_EQ(WornClothing(*manager, C::innerClothes[1]), 1);
    EXPECT_EQ(WornClothing(*manager, C::innerClothes[2]), 8);
    EXPECT_EQ(WornClothing(*manager, C::innerClothes[3]), 2);
    EXPECT_EQ(WornClothing(*manager, C::innerBodyAccessory[0]), 37);
    // Only the presence of this entry is checked, not its value, as is done for the salesperson's
    // hat further down.
    EXPECT_TRUE(manager->Appearance.Clothing.count(C::innerBodyAccessory[1]));
    EXPECT_EQ(WornClothing(*manager, C::outerBodyAccessory[0]), 47);

    auto waiter = Character::Create(3);
    WaiterCharacterCreator::SetupWaiter(*waiter, DateVenue::Indian);
    EXPECT_EQ(WornClothing(*waiter, C::innerClothes[0]), 1);
    EXPECT_EQ(WornClothing(*waiter, C::innerClothes[1]), 39);
    EXPECT_EQ(WornClothing(*waiter, C::innerClothes[2]), 8);
    EXPECT_EQ(WornClothing(*waiter, C::innerClothes[3]), 50);
    EXPECT_EQ(WornClothing(*waiter, C::outerClothes[0]), 5);
    EXPECT_EQ(WornClothing(*waiter, C::outerClothes[1]), 50);
    const std::pair<const char*, int> poses[] = {
        {"bill", 2}, {"cloche", 3}, {"order", 4}, {"regular", 1}, {"dance", 1}};
    for (auto& [pose, row] : poses) {
        // The pose is changed on the same waiter again and again, and it is the inner clothes item
        // that switches. The waiter starts on row 1, so beginning with "bill" makes the first
        // change visible.
        WaiterCharacterCreator::ChangeWaiterAppearanceType(*waiter, pose);
        EXPECT_EQ(WornClothing(*waiter, C::innerClothes[0]), row) << pose;
    }
    // A venue outside the list dresses as the British waiter.
    WaiterCharacterCreator::ConvertCharacterToWaiter(*waiter, static_cast<DateVenue>(40));
    // The Indian outfit had 50 here. Reading 2 shows that converting an already dressed waiter
    // replaces the old colours rather than keeping them.
    EXPECT_EQ(WornClothing(*waiter, C::innerClothes[3]), 2);

    auto seller = Character::Create(4);
    RoseOrKnickersSalespersonCharacterCreator::SetupSalesperson(*seller);
    EXPECT_EQ(WornClothing(*seller, C::innerClothes[0]), 5);
    EXPECT_EQ(WornClothing(*seller, C::innerClothes[1]), 2);
    EXPECT_EQ(WornClothing(*seller, C::hat[0]), 6);
    EXPECT_TRUE(seller->Appearance.Clothing.count(C::hat[1]));
    EXPECT_EQ(WornClothing(*seller, C::outerBodyAccessory[0]), 31);
    // These three entries must be missing completely, so that nothing is worn over the
    // salesperson's outfit or next to the hat.
    EXPECT_FALSE(seller->Appearance.Clothing.count(C::outerClothes[0]));
    EXPECT_FALSE(seller->Appearance.Clothing.count(C::hairAccessory[0]));
    EXPECT_FALSE(seller->Appearance.Clothing.count(C::innerBodyAccessory[0]));
}

// Gathers the eye rows per gender over 150 chefs. Comparing whole sets demands that both allowed
// rows turn up and that no other row does; a gender that never came up would give an empty set and
// fail too.
TEST_F(Staff, EastAsianVenuesGiveTheirStaffEyesBySex) {
    RandomToolbox::ResetSeed(55, 0);
    std::map<Gender, std::set<std::int32_t>> eyes;
    for (int i = 0; i < 150; ++i) {
        auto chef = Character::Create(i + 1);
        ChefCharacterCreator::SetupChef(*chef, DateVenue::Japanese);
        eyes[chef->Gender].insert(Feature(*chef, F::eyes));
        // Make-up and facial hair must be absent for every chef of this venue, whatever the
        // gender, because the random character underneath may have been given either.
        EXPECT_FALSE(chef->Appearance.HasMakeup());
        EXPECT_FALSE(chef->Appearance.Features.count(F::facialHair));
        EXPECT_EQ(Feature(*chef, F::eyeColor), 1);
        EXPECT_TRUE((std::set<std::int32_t>{1, 3, 4}).count(Feature(*chef, F::skinColor)));
    }
    EXPECT_EQ(eyes[Gender::Female], (std::set<std::int32_t>{9, 10}));
    EXPECT_EQ(eyes[Gender::Male], (std::set<std::int32_t>{3, 4}));
    // Non-binary chefs share the eye rows of the men; only women have a set of their own.
    EXPECT_EQ(eyes[Gender::NonBinary], (std::set<std::int32_t>{3, 4}));
}

// Skin rows from 5 upwards and the rows below are tied to different eye colours, and the tie is
// reversed between the two jobs. A chef with skin 5 or more has eye colour 1 and otherwise 3 or
// more; a manager with skin 5 or more has 3 to 5 and otherwise 1.
TEST_F(Staff, SouthAfricanChefsAndManagersReadTheDrawOppositeWays) {
    RandomToolbox::ResetSeed(57, 0);
    int darkChefs = 0, darkManagers = 0;
    for (int i = 0; i < 100; ++i) {
        auto chef = Character::Create(1);
        ChefCharacterCreator::SetupChef(*chef, DateVenue::SouthAfrican);
        if (Feature(*chef, F::skinColor) >= 5) {
            ++darkChefs;
            EXPECT_EQ(Feature(*chef, F::eyeColor), 1);
            EXPECT_FALSE(chef->Appearance.HasMakeup());
        } else {
            EXPECT_GE(Feature(*chef, F::eyeColor), 3);
        }
        auto manager = Character::Create(2);
        ManagerCharacterCreator::SetupManager(*manager, DateVenue::SouthAfrican);
        if (Feature(*manager, F::skinColor) >= 5) {
            ++darkManagers;
            EXPECT_GE(Feature(*manager, F::eyeColor), 3);
            EXPECT_LE(Feature(*manager, F::eyeColor), 5);
            EXPECT_FALSE(manager->Appearance.HasMakeup());
        } else {
            EXPECT_EQ(Feature(*manager, F::eyeColor), 1);
        }
    }
    // Without a minimum count, the checks in the first branch could pass by never running. More
    // than 20 in 100 for each job makes sure that branch was reached often.
    EXPECT_GT(darkChefs, 20);
    EXPECT_GT(darkManagers, 20);
}

TEST_F(Staff, ABritishChefKeepsTheRandomFeatures) {
    RandomToolbox::ResetSeed(59, 0);
    auto plain = Character::Create(1);
    CharacterCreator::SetupRandomCharacter(*plain, true);
    // The same seed is set again so that the chef goes through the same draws as the plain
    // character. This works only while SetupChef begins with the same random set-up; an extra draw
    // before it would shift all the features.
    RandomToolbox::ResetSeed(59, 0);
    auto chef = Character::Create(1);
    ChefCharacterCreator::SetupChef(*chef, DateVenue::British);
    // Takes the map by value, so the erase works on a copy and the characters keep their
    // hairstyle.
    auto without = [](CharacterAppearance::ValueMap features) {
        features.erase(F::hairstyle); // redrawn under the chef's hat
        return features;
    };
    EXPECT_EQ(without(plain->Appearance.Features), without(chef->Appearance.Features));
    EXPECT_NE(plain->Appearance.Clothing, chef->Appearance.Clothing);
}

TEST_F(Staff, TheHairstyleIsRedrawnOnlyWhenTheSkinChanges) {
    RandomToolbox::ResetSeed(61, 0);
    bool kept = false, redrawn = false;
    for (int i = 0; i < 40; ++i) {
        auto c = Character::Create(1);
        CharacterCreator::SetupRandomCharacter(*c, true);
        // Skin and hairstyle are overwritten with known values after the random set-up, so any
        // change seen afterwards comes from Apply.
        c->Appearance.Features[F::skinColor] = 5;
        c->Appearance.Features[F::hairstyle] = 999; // a marker no table row has
        VenueStaffFeatures::Apply(*c, DateVenue::Jamaican, false);
        // The Jamaican draw can land on the skin the character already has. In that case the
        // marker 999 has to survive; with a different skin it must give way to a real hairstyle
        // row below 81.
        if (Feature(*c, F::skinColor) == 5) {
            EXPECT_EQ(Feature(*c, F::hairstyle), 999);
            kept = true;
        } else {
            EXPECT_LT(Feature(*c, F::hairstyle), 81);
            redrawn = true;
        }
    }
    // Both outcomes have to occur within the 40 tries, otherwise one half of the rule would have
    // gone unchecked.
    EXPECT_TRUE(kept);
    EXPECT_TRUE(redrawn);
    // The Unknown venue changes nothing.
    auto c = Character::Create(1);
    c->Appearance.Features[F::skinColor] = 5;
    auto before = RandomToolbox::DeterministicEventCount();
    VenueStaffFeatures::Apply(*c, DateVenue::Unknown, false);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), before);
    // The one feature is the skin colour set above, so Apply neither added a feature nor, as the
    // event count shows, used a draw.
    EXPECT_EQ(c->Appearance.Features.size(), 1u);
}

TEST_F(Staff, TheStylistIsGlamHalfTheTimeAndAlwaysWearsEarrings) {
    RandomToolbox::ResetSeed(63, 0);
    std::map<Stereotype, int> counts;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) ++counts[StylistCharacterCreator::GetStereotype()];
    // The size is checked before the lookups below, because operator[] on a map inserts missing
    // keys and would hide a stereotype that was never drawn.
    EXPECT_EQ(counts.size(), 5u);
    // Glam takes half of the 8000 draws, about 4000. The other four share the rest evenly: 0.5 / 4
    // = 0.125, or about 1000 each.
    EXPECT_NEAR(counts[Stereotype::Glam] / double(draws), 0.5, 0.03);
    for (auto s : {Stereotype::Edgy, Stereotype::Arty, Stereotype::Chic, Stereotype::Hipster})
        EXPECT_NEAR(counts[s] / double(draws), 0.125, 0.02);

    for (int i = 0; i < 30; ++i) {
        auto stylist = Character::Create(1);
        StylistCharacterCreator::SetupStylist(*stylist);
        // A missing entry reads as 0 and fails here too, so this asks for earrings that are
        // present and on a row above 1.
        EXPECT_GT(WornClothing(*stylist, C::earrings[0]), 1);
        EXPECT_EQ(WornClothing(*stylist, C::innerClothes[1]), 4);
        EXPECT_EQ(WornClothing(*stylist, C::innerClothes[2]), 53);
        EXPECT_FALSE(stylist->Appearance.Clothing.count(C::innerClothes[3]));
        // Make-up is required only of women; for other stylists either result is accepted.
        if (stylist->Gender == Gender::Female) {
            EXPECT_TRUE(stylist->Appearance.HasMakeup());
        }
    }
}

// Each make-up table offers only a "none" row, so drawing again can never produce make-up. The
// redraw has to give up after 100 tries and log one warning instead of looping for ever.
TEST(StylistMakeup, RedrawsAreCappedWhenTheTablesOfferNone) {
    FixtureDatabase db;
    for (auto* name : {"blush", "eyeshadow", "lipstick_colour"})
        db.Add(MakeTable(name, {"key," + TypeHeader, "none," + AllTypes(1)}, TypeColumns));
    db.Add(MakeTable("female_first_names", {"name", "Ada"}));
    db.Add(MakeTable("character_sexuality_generation_probabilities", {"key,value"}));
    ModelLog log;
    RandomToolbox::ResetSeed(65, 0);
    // A stylist who comes out as a woman: retry seeds until the random gender is Female.
    for (int seed = 1; seed < 100; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        // The probe uses up the seed's first draws just to learn the gender. The seed is then
        // reset so that SetupStylist repeats those draws and arrives at the same woman; the
        // assertion on Gender guards that assumption.
        CharacterCreationParameters probe;
        probe.RandomiseAll();
        if (probe.gender != Gender::Female) continue;
        RandomToolbox::ResetSeed(seed, 0);
        auto stylist = Character::Create(1);
        StylistCharacterCreator::SetupStylist(*stylist);
        ASSERT_EQ(stylist->Gender, Gender::Female);
        EXPECT_FALSE(stylist->Appearance.HasMakeup());
        EXPECT_EQ(ModelLog::Count(log.warnings, "still has no make-up after 100 tries."), 1);
        // One suitable seed is enough. Going on would create more stylists and add warnings to the
        // same log, which is expected to hold exactly one.
        return;
    }
    FAIL() << "no seed gave a woman";
}

TEST_F(Staff, PersistentCharactersComeBackFromASave) {
    RandomToolbox::ResetSeed(67, 0);
    CountingIds ids;
    PersistentCharacters persistent;
    auto staff = persistent.GetOrCreateVenueStaff(DateVenue::Thai, ids);
    auto stylist = persistent.GetOrCreateSalonStylist(ids);

    Platform::DataTree tree;
    ASSERT_TRUE(Platform::DataTreeSerializer::Serialize(persistent, tree).Succeeded());
    // The salesperson was never requested, yet the key is written all the same; it must come back
    // as a null pointer and not as a new character.
    for (const char* key : {"VenueStaff", "SalonStylist", "RoseOrKnickersSalesperson"})
        EXPECT_TRUE(tree.contains(key)) << key;
    // The tree is turned into JSON text and parsed again, so the test also covers what the text
    // form does to the values, such as the venue used as a map key.
    std::string text = Platform::DataTreeJson::ToText(tree);
    Platform::DataTree parsed;
    ASSERT_TRUE(Platform::DataTreeJson::Parse(text, parsed).Succeeded());
    PersistentCharacters back;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(parsed, back).Succeeded());

    ASSERT_EQ(back.VenueStaff.size(), 1u);
    // operator[] would insert an empty entry if Thai had been lost, so the next line checks the
    // pointer before anything is read through it.
    auto& thai = back.VenueStaff[DateVenue::Thai];
    ASSERT_TRUE(thai && thai->Manager && thai->Chef);
    EXPECT_EQ(Fingerprint(*thai->Manager), Fingerprint(*staff->Manager));
    EXPECT_EQ(thai->Chef->ID(), staff->Chef->ID());
    ASSERT_TRUE(back.SalonStylist);
    EXPECT_EQ(Fingerprint(*back.SalonStylist), Fingerprint(*stylist));
    EXPECT_EQ(back.RoseOrKnickersSalesperson, nullptr);
    // The saved staff are the ones asked for afterwards; nobody new is made.
    auto calls = ids.calls;
    EXPECT_EQ(back.GetOrCreateVenueStaff(DateVenue::Thai, ids), thai);
    EXPECT_EQ(ids.calls, calls);
}

} // namespace StaffCreatorTests

/*
 * Overwrites the features of a drawn character with values from ranges or lists that belong to the
 * venue. Apply notes the skin colour, lets the venue's case change the character through a Looks,
 * then compares the skin colour and draws the hairstyle again if it differs. Features that a case
 * does not touch stay as they were drawn.
 */
#include "model/characters/generation/VenueStaffFeatures.h"

#include <array>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"

namespace QOVA::Model {
namespace {

using VXToolbox::ArrayToolbox;
using VXToolbox::RandomToolbox;
using F = CharacterFeatureStrings;
using VXToolbox::Deterministic;

// An integer draw with both ends included.
std::int32_t Between(std::int32_t min, std::int32_t max) { return RandomToolbox::Range(min, max + 1, Deterministic); }

// Holds references only, so each change lands in the caller's character at once and a Looks must
// not outlive it.
struct Looks {
    Character& c;
    CharacterAppearance& a;

    // Both ends can come up: Skin(4, 5) asks Range for 4 up to but not including 6 and so gives 4
    // or 5.
    void Skin(std::int32_t min, std::int32_t max) { a.Features[F::skinColor] = Between(min, max); }
    void HairColour(std::int32_t min, std::int32_t max) { a.Features[F::hairColor] = Between(min, max); }
    void EyeColour(std::int32_t min, std::int32_t max) { a.Features[F::eyeColor] = Between(min, max); }
    void EyeColour(std::int32_t value) { a.Features[F::eyeColor] = value; }
    void MakeupWhenNone() {
        // Existing make-up is kept. Otherwise there is a single draw, which may still leave the
        // character without any.
        if (!a.HasMakeup()) CharacterAppearanceCreator::SetupMakeup(c, a, false);
    }
    bool IsMan() const { return c.Gender == Gender::Male; }
};

void EastAsian(Looks& l) {
    static constexpr std::array<std::int32_t, 3> skins{1, 3, 4};
    static constexpr std::array<std::int32_t, 2> womanEyes{9, 10};
    static constexpr std::array<std::int32_t, 2> otherEyes{3, 4};
    // The skins come from a list because 2 is left out, which a range from 1 to 4 would include.
    l.a.Features[F::skinColor] = ArrayToolbox::GetRandom(skins, Deterministic);
    l.HairColour(1, 2);
    // Having no facial hair means that the key is absent, which is also how the Greek case tests
    // for it.
    l.a.Features.erase(F::facialHair);
    l.a.ClearMakeup();
    l.EyeColour(1);
    // Only women draw from 9 and 10; any other gender gets 3 or 4.
    l.a.Features[F::eyes] = l.c.Gender == Gender::Female ? ArrayToolbox::GetRandom(womanEyes, Deterministic)
                                                         : ArrayToolbox::GetRandom(otherEyes, Deterministic);
}

void Indian(Looks& l, bool isManager) {
    static constexpr std::array<std::int32_t, 7> beards{1, 10, 11, 12, 13, 14, 15};
    l.Skin(4, 5);
    l.HairColour(1, 2);
    // A male manager's facial hair is left to SetupFacialHair, while a male chef or waiter is
    // given one of the seven listed beards. Outside the manager's branch, anyone who is not a man
    // loses the facial hair key.
    if (isManager) {
        l.EyeColour(1, 2);
        if (l.IsMan()) CharacterAppearanceCreator::SetupFacialHair(l.c, l.a);
    } else {
        l.EyeColour(1, 3);
        if (l.IsMan())
            l.a.Features[F::facialHair] = ArrayToolbox::GetRandom(beards, Deterministic);
        else
            l.a.Features.erase(F::facialHair);
    }
    l.a.ClearMakeup();
}

void SouthAfrican(Looks& l, bool isManager) {
    bool first = RandomToolbox::RandomBool(Deterministic);
    // The manager's draw reads the other way round from the chef's and waiter's.
    bool darkSkin = isManager ? !first : first;
    // One toss decides for both kinds of staff. If it comes up true, a chef gets skin 5 or 6 and
    // hair 1 or 2, while a manager gets skin 1 or 2 and hair 1 to 4.
    if (darkSkin) {
        l.Skin(5, 6);
        l.HairColour(1, 2);
        if (isManager) {
            l.EyeColour(3, 5);
        } else {
            l.EyeColour(1);
        }
        l.a.ClearMakeup();
    } else {
        l.Skin(1, 2);
        l.HairColour(1, 4);
        if (isManager)
            l.EyeColour(1);
        else
            l.EyeColour(3, 5);
    }
}

} // namespace

void VenueStaffFeatures::Apply(Character& character, DateVenue venue, bool isManager) {
    // An unknown venue leaves the character exactly as drawn, hairstyle included.
    if (venue == DateVenue::Unknown) return;
    auto& a = character.Appearance;
    std::int32_t skinBefore = -1;
    // A missing skin colour counts as -1, whatever the failed lookup did to the variable.
    if (!a.TryGetFeature(F::skinColor, skinBefore)) skinBefore = -1;
    Looks l{character, a};

    switch (venue) {
    case DateVenue::Italian:
        l.Skin(4, 5);
        l.HairColour(1, 3);
        l.EyeColour(1, 3);
        l.MakeupWhenNone();
        break;
    case DateVenue::Spanish:
        l.Skin(4, 5);
        l.HairColour(1, 3);
        l.EyeColour(1, 2);
        break;
    case DateVenue::Jamaican:
        l.Skin(5, 6);
        l.HairColour(1, 2);
        l.EyeColour(1);
        break;
    case DateVenue::Indian:
        Indian(l, isManager);
        break;
    case DateVenue::German:
        l.Skin(1, 2);
        l.HairColour(2, 4);
        // Eye colour, facial hair and make-up stay as drawn here.
        break;
    case DateVenue::Greek: {
        l.Skin(4, 5);
        l.HairColour(1, 3);
        std::int32_t beard = 0;
        // The lookup only tests whether the key is there, so a man who already has facial hair
        // keeps it; the value read is not used.
        if (l.IsMan() && !a.TryGetFeature(F::facialHair, beard))
            CharacterAppearanceCreator::SetupFacialHair(character, a);
        else
            l.MakeupWhenNone();
        break;
    }
    case DateVenue::Swedish:
        l.Skin(1, 2);
        l.HairColour(3, 4);
        a.ClearMakeup();
        l.EyeColour(3, 5);
        break;
    case DateVenue::SouthAfrican:
        SouthAfrican(l, isManager);
        break;
    case DateVenue::Chinese:
    case DateVenue::Japanese:
    case DateVenue::Thai:
        EastAsian(l);
        break;
    default:
        break; // British, French, American, Australian: as drawn
    }

    std::int32_t skinAfter = -1;
    if (!a.TryGetFeature(F::skinColor, skinAfter)) skinAfter = -1;
    // The values are compared, not whether a case set the skin. A draw that turns 4 into 4 keeps
    // the hairstyle, while 4 into 5, or a skin colour where there was none, draws a new one.
    if (skinAfter != skinBefore) {
        // The old style is removed first, so that it cannot remain if the new draw sets none.
        a.Features.erase(F::hairstyle);
        CharacterAppearanceCreator::SetupHairstyle(character, a);
    }
}

} // namespace QOVA::Model

/*
 * Builds the hostess from fixed values: identity first, then looks, then personality. The numbers
 * in the appearance maps are table rows and the personality strings are row keys, so reordering or
 * renaming rows in those tables changes her.
 */
#include "model/characters/generation/BelvyCharacterCreator.h"

#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"

namespace QOVA::Model {

std::shared_ptr<Character> BelvyCharacterCreator::CreateBelvy() {
    using F = CharacterFeatureStrings;
    using C = CharacterClothingStrings;
    auto belvy = Character::Create(Character::BELVY__GAME_CHARACTER_ID);
    auto& c = *belvy;
    c.SetFirstName("Belvy");
    c.SetLastName("Tressil");
    c.SpeechVoice = VoiceType::Normal;
    c.Gender = Gender::Female;
    c.AttractedTo = AttractedTo::All;
    c.Stereotype = Stereotype::Glam;
    c.SpeechGender = Gender::Female;
    // No birthday, and the body type is settled when a save is read.

    auto& a = c.Appearance;
    a.BodyScale = 0.2f;
    a.NoseScale = 0.2f;
    a.EarsScale = 0.2f;
    a.EyesScale = 0.8f;
    a.Features[F::skinColor] = 2;
    a.Features[F::head] = 1;
    a.Features[F::mouth] = 3;
    a.Features[F::lipstickColor] = 4;
    a.Features[F::lipgloss] = 2;
    a.Features[F::nose] = 1;
    a.Features[F::eyes] = 13;
    a.Features[F::eyeColor] = 2;
    a.Features[F::eyebrows] = 1;
    a.Features[F::eyeshadow] = 4;
    a.Features[F::eyeshadowColor] = 9;
    a.Features[F::makeupHeaviness] = 3;
    a.Features[F::hairstyle] = 80;
    a.Features[F::hairColor] = 1;
    // Each worn item gets its item key alone; no colour keys are written here.
    a.Clothing[C::outerClothes[0]] = 46;
    a.Clothing[C::outerBodyAccessory[0]] = 48;
    a.Clothing[C::glasses[0]] = 26;
    a.Clothing[C::earrings[0]] = 32;

    // Has to run before Personality is dereferenced on the next line.
    c.AddPersonalityData();
    auto& p = *c.Personality;
    p.Hobbies = {"#interestName439", "#interestName475", "#interestName436"};
    p.SetOccupation("#jobName458");
    p.HairColourPreference = "hairColor002";
    p.EyeColourPreference = "eyeColor002";
    // The order is active, controlling, introvert, old, romantic, so she has the controlling trait
    // alone.
    p.Traits = {false, true, false, false, false};
    p.HoroscopeBelief = true;
    p.IsVegetarian = true;
    p.IsFussyEater = false;
    // Called last, with her hobbies, occupation, preferences and traits already in place.
    CharacterPersonalityCreator::SetupJuicySecrets(p);
    return belvy;
}

} // namespace QOVA::Model

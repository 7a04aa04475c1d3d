/*
 * Holds five preferences in memory and copies them to a character only when ApplyScreenToCharacter
 * runs. Setup loads the two colour tables, then sends the starting values through the same setters
 * the buttons use, so stored value, icon and label change together. The step and invert methods
 * work out a new value, pass it to a setter and play a sound. Colours are kept as table row
 * numbers here and turned into row keys when saved, and back again when loaded.
 */
#include "player_creation/PlayerCreationScreenPreferences.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {



std::string PlayerCreationScreenPreferences::AttractionTextKey(Model::AttractedTo value) {
    switch (value) {
    case Model::AttractedTo::Men: return "#likesMen";
    case Model::AttractedTo::Women: return "#likesWomen";
    case Model::AttractedTo::MenWomen: return "#likesBoth";
    case Model::AttractedTo::NonBinary: return "#likesNonBinary";
    case Model::AttractedTo::NonBinaryAndMen: return "#likesNonBinaryAndMen";
    case Model::AttractedTo::NonBinaryAndWomen: return "#likesNonBinaryAndWomen";
    default: return "#likesAll";
    }
}

// Row 0 is the header, so colours run from 1 to Length() - 1, and the first cell of a row is its
// key. A null table, an index outside that range or a row without cells gives an empty string.
std::string PlayerCreationScreenPreferences::KeyOf(const SpreadsheetTable* table, int index) {
    if (!table || index < 1 || index >= table->Length() || table->Item(index).empty()) return "";
    return table->Item(index)[0];
}

void PlayerCreationScreenPreferences::SetAttractedTo(Model::AttractedTo value) {
    _attractedTo = value;
    if (_parts.attraction.image) _parts.attraction.image->sprite = PlayerCreationArt::AttractionIcon(value);
    if (_parts.attraction.label)
        _parts.attraction.label->SetText(Model::GameText::GetString(AttractionTextKey(value)));
}

void PlayerCreationScreenPreferences::IncreaseAttractedTo() {
    // The seven values are numbered 0 to 6, so the last one wraps: (6 + 1) % 7 = 0. A value added
    // to the enumeration needs this 7 and the 6 in DecreaseAttractedTo changed as well.
    SetAttractedTo(static_cast<Model::AttractedTo>((static_cast<int>(_attractedTo) + 1) % 7));
    OneShotAudio::Event("ValueUpRightSFX")();
}

void PlayerCreationScreenPreferences::DecreaseAttractedTo() {
    int value = static_cast<int>(_attractedTo) - 1;
    // In C++ -1 % 7 is -1, not 6, so stepping down from 0 is handled by a test instead of the
    // remainder.
    SetAttractedTo(static_cast<Model::AttractedTo>(value < 0 ? 6 : value));
    OneShotAudio::Event("ValueDownLeftSFX")();
}

// Serves both colour rows. The caller must store the returned index, because it may have been
// wrapped, while the display name comes back through the last parameter.
int PlayerCreationScreenPreferences::SetColourIndex(const std::shared_ptr<SpreadsheetTable>& table, int index,
                                                    const Item& item, const char* textKey, const char* symbol,
                                                    std::string& name) {
    int length = table ? table->Length() : 0;
    // A table of length 1 holds just the header. With no colour to show, the name is cleared, the
    // index goes back as it came and the widgets keep what they had.
    if (length < 2) {
        name.clear();
        return index;
    }
    // Wraps past the header at both ends: with a length of 6, index 6 becomes 1 and index 0
    // becomes 5. Larger overshoots land on the same ends, so 9 also becomes 1.
    if (index >= length) index = 1;
    if (index <= 0) index = length - 1;
    std::string key = KeyOf(table.get(), index);
    name = Model::GameText::GetString(key);
    if (item.image) {
        int hex = table->GetColumnIndexByName("hex");
        // A row can have fewer cells than the header, so the column is checked against this row
        // too. If it doesn't fit, the image keeps its colour.
        const auto& row = table->Item(index);
        if (hex >= 0 && hex < static_cast<int>(row.size()))
            item.image->SetColor(VXToolbox::ColorToolbox::HexToColor(row[static_cast<std::size_t>(hex)]));
    }
    if (item.label) {
        std::string text = Model::GameText::GetString(textKey);
        VXToolbox::StringToolbox::ReplaceAll(text, symbol, name);
        item.label->SetText(text);
    }
    return index;
}

void PlayerCreationScreenPreferences::SetEyeColorIndex(int index) {
    _eyeIndex = SetColourIndex(_eyeTable, index, _parts.eyeColour, "#eyeTypeText", "@eyeColor", _eyeName);
}

void PlayerCreationScreenPreferences::SetHairColorIndex(int index) {
    _hairIndex = SetColourIndex(_hairTable, index, _parts.hairColour, "#hairTypeText", "@hairColor", _hairName);
}

void PlayerCreationScreenPreferences::IncreaseEyeColor() {
    SetEyeColorIndex(_eyeIndex + 1);
    OneShotAudio::Event("ValueUpRightSFX")();
}
void PlayerCreationScreenPreferences::DecreaseEyeColor() {
    SetEyeColorIndex(_eyeIndex - 1);
    OneShotAudio::Event("ValueDownLeftSFX")();
}
void PlayerCreationScreenPreferences::IncreaseHairColor() {
    SetHairColorIndex(_hairIndex + 1);
    OneShotAudio::Event("ValueUpRightSFX")();
}
void PlayerCreationScreenPreferences::DecreaseHairColor() {
    SetHairColorIndex(_hairIndex - 1);
    OneShotAudio::Event("ValueDownLeftSFX")();
}

void PlayerCreationScreenPreferences::SetBelievesInHoroscopes(bool value) {
    _believes = value;
    // The image marks disbelief.
    if (_parts.horoscope.image) _parts.horoscope.image->GetGameObject()->SetActive(!value);
    if (_parts.horoscope.label)
        _parts.horoscope.label->SetText(Model::GameText::GetString(value ? "#playerCreationBelieveHoroscopes"
                                                                         : "#playerCreationNonBelieveHoroscopes"));
}

void PlayerCreationScreenPreferences::SetVegetarian(bool value) {
    _vegetarian = value;
    if (_parts.vegetarian.image) _parts.vegetarian.image->sprite = PlayerCreationArt::FoodIcon(value, false);
    if (_parts.vegetarian.label)
        _parts.vegetarian.label->SetText(Model::GameText::GetString(value ? "#playerCreationVege" : "#playerCreationNonVege"));
}

void PlayerCreationScreenPreferences::InvertBelievesInHoroscopes() {
    SetBelievesInHoroscopes(!_believes);
    OneShotAudio::Event("ValueUpRightSFX")();
}

void PlayerCreationScreenPreferences::InvertVegetarian() {
    SetVegetarian(!_vegetarian);
    OneShotAudio::Event("ValueUpRightSFX")();
}

// Inverse of KeyOf: the first matching row wins, and the search starts after the header. An
// unknown key or a null table gives row 1, so a character with an unlisted preference shows the
// first colour and gets that colour's key when the page is applied.
int PlayerCreationScreenPreferences::RowOfKey(const std::shared_ptr<SpreadsheetTable>& table, const std::string& key) {
    if (!table) return 1;
    for (int i = 1; i < table->Length(); ++i)
        if (!table->Item(i).empty() && table->Item(i)[0] == key) return i;
    return 1;
}

void PlayerCreationScreenPreferences::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    auto& db = SpreadsheetDatabase::Instance();
    // Both tables must be in place before the colour setters and RowOfKey below read them.
    _eyeTable = db.GetTable("eye_colour");
    _hairTable = db.GetTable("hair_colour");
    // These values match the member initialisers in the class, and the setters are still called so
    // that the widgets show them.
    if (!character) {
        SetAttractedTo(Model::AttractedTo::Men);
        SetEyeColorIndex(1);
        SetHairColorIndex(1);
        SetBelievesInHoroscopes(true);
        SetVegetarian(false);
        return;
    }
    SetAttractedTo(character->AttractedTo);
    const auto& personality = character->Personality;
    SetEyeColorIndex(personality ? RowOfKey(_eyeTable, personality->EyeColourPreference) : 1);
    SetHairColorIndex(personality ? RowOfKey(_hairTable, personality->HairColourPreference) : 1);
    // A character without personality data gets false for both flags, unlike the case above with
    // no character, where belief starts as true.
    SetBelievesInHoroscopes(personality && personality->HoroscopeBelief);
    SetVegetarian(personality && personality->IsVegetarian);
}

void PlayerCreationScreenPreferences::Show() {
    // Each preference has a value from the start, so the player may continue without touching
    // anything.
    SetContinueInteractable(true);
    MakeVisible();
}

void PlayerCreationScreenPreferences::ApplyScreenToCharacter(Model::Character& character) {
    character.AttractedTo = _attractedTo;
    // Personality can be null, as the checks in Setup show, and the lines below dereference it, so
    // this call has to come first.
    character.AddPersonalityData();
    // The row key is stored, not the row number or the translated name, so the saved preference
    // survives a change of language or of row order.
    character.Personality->EyeColourPreference = EyeColorKey();
    character.Personality->HairColourPreference = HairColorKey();
    character.Personality->HoroscopeBelief = _believes;
    character.Personality->IsVegetarian = _vegetarian;
}

} // namespace QOVA

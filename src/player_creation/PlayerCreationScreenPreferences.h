/*
 * Declares a page whose whole state is an attraction value, two colour row numbers and two flags.
 * The public setters change that state and redraw the matching widgets, and the getters read it
 * back without touching the interface. Widgets are handed over through SetScreenParts, which
 * belongs before Setup because nothing is drawn again when the parts change.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/AttractedTo.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

class SpreadsheetTable;

// The second page: whom the player is attracted to, the eye and hair colours they like in a partner,
// belief in horoscopes and whether they are vegetarian.
class PlayerCreationScreenPreferences : public PlayerCreationScreen {
public:
    // Either pointer may stay null, and the setters then skip that half. The page doesn't delete
    // the widgets.
    struct Item {
        Engine::UI::Image* image = nullptr;
        Engine::UI::Label* label = nullptr;
    };
    struct Parts {
        Item attraction, eyeColour, hairColour, horoscope, vegetarian;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    void ApplyScreenToCharacter(Model::Character& character) override;

    void IncreaseAttractedTo();
    void DecreaseAttractedTo();
    void IncreaseEyeColor();
    void DecreaseEyeColor();
    void IncreaseHairColor();
    void DecreaseHairColor();
    void InvertBelievesInHoroscopes();
    void InvertVegetarian();

    void SetAttractedTo(Model::AttractedTo value);
    void SetEyeColorIndex(int index);
    void SetHairColorIndex(int index);
    void SetBelievesInHoroscopes(bool value);
    void SetVegetarian(bool value);

    Model::AttractedTo AttractedTo() const { return _attractedTo; }
    int EyeColorIndex() const { return _eyeIndex; }
    int HairColorIndex() const { return _hairIndex; }
    // The key is looked up on each call from the current row, whereas the name is a copy made by
    // the last colour setter, in the language of that moment.
    std::string EyeColorKey() const { return KeyOf(_eyeTable.get(), _eyeIndex); }
    std::string HairColorKey() const { return KeyOf(_hairTable.get(), _hairIndex); }
    std::string EyeColorName() const { return _eyeName; }
    std::string HairColorName() const { return _hairName; }
    bool BelievesInHoroscopes() const { return _believes; }
    bool Vegetarian() const { return _vegetarian; }

    static std::string AttractionTextKey(Model::AttractedTo value);

private:
    static std::string KeyOf(const SpreadsheetTable* table, int index);
    int SetColourIndex(const std::shared_ptr<SpreadsheetTable>& table, int index, const Item& item,
                       const char* textKey, const char* symbol, std::string& name);
    static int RowOfKey(const std::shared_ptr<SpreadsheetTable>& table, const std::string& key);

    Parts _parts;
    // Null until Setup has run, and the colour keys are empty until then.
    std::shared_ptr<SpreadsheetTable> _eyeTable, _hairTable;
    Model::AttractedTo _attractedTo = Model::AttractedTo::Men;
    // Row 0 is the table header, so the first colour is 1.
    int _eyeIndex = 1, _hairIndex = 1;
    std::string _eyeName, _hairName;
    bool _believes = true;
    bool _vegetarian = false;
};

} // namespace QOVA

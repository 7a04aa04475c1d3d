#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Character.h"

namespace QOVA::Tools {

// Previews every colour of one make-up type on a fixed face, for a chosen skin colour, make-up
// item and heaviness, so a designer can judge a whole colour table at a glance.
class MakeupViewerScene {
public:
    // One of the four lists: entry k stands for row k + 1 of its table.
    struct List {
        std::vector<std::string> entries;
        int value = 0;
        bool shown = true;
    };
    struct Preview {
        std::shared_ptr<Model::CharacterAppearance> appearance;
        std::string label;
        std::int32_t colorRow = 0;
    };
    struct MakeupType {
        std::string name;
        std::string itemTable;      // empty: the type has no item list
        std::string itemFeatureKey; // empty with it
        std::string colorTable;
        std::string colorFeatureKey;
        bool heavinessShown;
    };

    static const std::vector<std::string> makeupTypesArray;
    static const std::vector<MakeupType>& MakeupTypes();

    MakeupViewerScene();

    // Fills the lists from the tables and shows the first type's previews.
    void OnLoaded();

    void OnSkinColorIndexChanged(int index);
    void OnMakeupTypeIndexChanged(int index);
    void OnMakeupItemIndexChanged(int index);
    void OnHeavynessIndexChanged(int index);
    void MoveSkinColourIndex(int step);
    void MoveMakeupTypeIndex(int step);
    void MoveMakeupItemIndex(int step);
    void MoveHeavynessColorIndex(int step);

    void UpdatePreviews();

    const List& SkinColorList() const { return _skinColorDropdown; }
    const List& MakeupTypeList() const { return _makeupTypeDropdown; }
    const List& ItemList() const { return _itemDropdown; }
    const List& HeavinessList() const { return _heavynessDropdown; }
    const std::vector<Preview>& Previews() const { return _instantiatedPreviewsList; }
    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    // "blush / pink skin / soft / light" for the picture's title.
    std::string Title() const;

    static void ResetCharacterAppearance(Model::CharacterAppearance& appearance);

private:
    static void Fill(List& list, const std::string& table);
    static int Wrap(int value, int step, int count);

    List _skinColorDropdown, _makeupTypeDropdown, _itemDropdown, _heavynessDropdown;
    std::shared_ptr<Model::Character> _character;
    std::vector<Preview> _instantiatedPreviewsList;
};

} // namespace QOVA::Tools

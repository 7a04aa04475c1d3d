/*
 * Builds one preview appearance for each colour row of the chosen make-up type. Changes to the
 * lists, direct or by stepping, end in UpdatePreviews, which dresses the one shared character for
 * each colour in turn and stores a copy of its appearance. The type's table entry decides which
 * sheets and feature keys are used and which lists are shown. OnLoaded must run first, since it
 * fills the lists.
 */
#include "tools/content/MakeupViewerScene.h"

#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"
#include "tools/content/ToolPicture.h"

namespace QOVA::Tools {

using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;

// The position in this list is also used as the index into MakeupTypes, so both must keep the same
// names in the same order.
const std::vector<std::string> MakeupViewerScene::makeupTypesArray{"blush", "eyeshadow", "lipstick"};

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid.
const std::vector<MakeupViewerScene::MakeupType>& MakeupViewerScene::MakeupTypes() {
    static const std::vector<MakeupType> types{
        {"blush", S::blushSheet, F::blush, S::blushColorSheet, F::blushColor, true},
        {"eyeshadow", S::eyeshadowSheet, F::eyeshadow, S::eyeshadowColorSheet, F::eyeshadowColor, true},
        {"lipstick", "", "", S::lipstickColorSheet, F::lipstickColor, false},
    };
    return types;
}

MakeupViewerScene::MakeupViewerScene() : _character(Model::Character::Create(-100)) {}

void MakeupViewerScene::Fill(List& list, const std::string& table) {
    list.entries.clear();
    auto t = Model::GenerationTable::Get(table);
    // Starts at 1 to pass over row 0: a table of length 6 gives five entries, and entry 0 is row
    // 1.
    for (int row = 1; row < t.Length(); ++row) list.entries.push_back(ToolPicture::RowName(table, row));
    list.value = 0;
}

int MakeupViewerScene::Wrap(int value, int step, int count) {
    if (count <= 0) return 0;
    // The remainder takes the sign of the dividend, so stepping back from the first of 5 entries
    // gives -1 % 5 = -1, which is lifted to 4. Stepping on from 4 gives 5 % 5 = 0.
    int v = (value + step) % count;
    return v < 0 ? v + count : v;
}

void MakeupViewerScene::OnLoaded() {
    Model::CharacterCreator::SetupRandomCharacter(*_character, false);
    Fill(_skinColorDropdown, S::skinColorsSheet);
    Fill(_heavynessDropdown, S::makeupHeavinessSheet);
    _makeupTypeDropdown.entries = makeupTypesArray;
    _makeupTypeDropdown.value = 0;
    // Comes last because it fills the item list and builds the previews from the selections set
    // above.
    OnMakeupTypeIndexChanged(0);
}

void MakeupViewerScene::OnMakeupTypeIndexChanged(int index) {
    _makeupTypeDropdown.value = index;
    auto& types = MakeupTypes();
    // An index outside the types is still stored, but the lists keep their state and
    // UpdatePreviews leaves the previews empty.
    if (index >= 0 && index < static_cast<int>(types.size())) {
        auto& type = types[static_cast<std::size_t>(index)];
        _itemDropdown.shown = !type.itemTable.empty();
        // Filling also returns the selection to the first item, as an index into the old type's
        // table means nothing in the new one. A hidden list keeps its old entries, which no
        // preview reads.
        if (_itemDropdown.shown) Fill(_itemDropdown, type.itemTable);
        _heavynessDropdown.shown = type.heavinessShown;
    }
    UpdatePreviews();
}

void MakeupViewerScene::OnSkinColorIndexChanged(int index) {
    _skinColorDropdown.value = index;
    UpdatePreviews();
}
void MakeupViewerScene::OnMakeupItemIndexChanged(int index) {
    _itemDropdown.value = index;
    UpdatePreviews();
}
void MakeupViewerScene::OnHeavynessIndexChanged(int index) {
    _heavynessDropdown.value = index;
    UpdatePreviews();
}

void MakeupViewerScene::MoveSkinColourIndex(int step) {
    OnSkinColorIndexChanged(Wrap(_skinColorDropdown.value, step, static_cast<int>(_skinColorDropdown.entries.size())));
}
void MakeupViewerScene::MoveMakeupTypeIndex(int step) {
    OnMakeupTypeIndexChanged(Wrap(_makeupTypeDropdown.value, step, static_cast<int>(_makeupTypeDropdown.entries.size())));
}
void MakeupViewerScene::MoveMakeupItemIndex(int step) {
    OnMakeupItemIndexChanged(Wrap(_itemDropdown.value, step, static_cast<int>(_itemDropdown.entries.size())));
}
void MakeupViewerScene::MoveHeavynessColorIndex(int step) {
    OnHeavynessIndexChanged(Wrap(_heavynessDropdown.value, step, static_cast<int>(_heavynessDropdown.entries.size())));
}

void MakeupViewerScene::ResetCharacterAppearance(Model::CharacterAppearance& a) {
    // Clearing everything removes the make-up of the type viewed before, so only the compared
    // colour differs from face to face.
    a.Clothing.clear();
    a.Features.clear();
    a.Features[F::hairstyle] = 1;
    a.Features[F::eyebrows] = 1;
    a.Features[F::eyeColor] = 1;
    a.Features[F::eyes] = 7;
    a.Features[F::head] = 1;
    a.Features[F::nose] = 1;
    a.Features[F::mouth] = 3;
    a.BodyScale = 0;
    a.NoseScale = 0;
    a.EarsScale = 0;
    a.EyesScale = 0.5f;
    a.Clothing[Model::CharacterClothingStrings::innerClothes[0]] = 1;
}

void MakeupViewerScene::UpdatePreviews() {
    _instantiatedPreviewsList.clear();
    auto& types = MakeupTypes();
    int t = _makeupTypeDropdown.value;
    if (t < 0 || t >= static_cast<int>(types.size())) return;
    auto& type = types[static_cast<std::size_t>(t)];
    int s = _skinColorDropdown.value, k = _itemDropdown.value, h = _heavynessDropdown.value;
    auto colors = Model::GenerationTable::Get(type.colorTable);
    for (int i = 1; i < colors.Length(); ++i) {
        // This is a reference to the shared character's own appearance, which therefore ends up
        // with the last colour of the loop.
        auto& a = _character->Appearance;
        ResetCharacterAppearance(a);
        // Lipstick has no item key, so the leftover item selection is not applied to it.
        if (!type.itemFeatureKey.empty()) {
            Platform::Log::Message(type.itemFeatureKey);
            a.Features[type.itemFeatureKey] = k + 1;
        }
        a.Features[type.colorFeatureKey] = i;
        a.Features[F::makeupHeaviness] = h + 1;
        a.Features[F::skinColor] = s + 1;
        // The first lipstick row is "none": that preview shows the bare face.
        if (type.name == "lipstick" && i == 1) a.Features.erase(type.colorFeatureKey);
        // Each preview keeps the look of its moment; later resets do not reach it.
        _instantiatedPreviewsList.push_back(
            {std::make_shared<Model::CharacterAppearance>(a), ToolPicture::RowName(type.colorTable, i), i});
    }
}

std::string MakeupViewerScene::Title() const {
    // Gives "-" for a list that is empty or whose selection is out of range, so the title can be
    // made before the tables are loaded.
    auto entry = [](const List& list) {
        return list.value >= 0 && list.value < static_cast<int>(list.entries.size())
                   ? list.entries[static_cast<std::size_t>(list.value)]
                   : std::string("-");
    };
    std::string title = entry(_makeupTypeDropdown) + " colours - skin: " + entry(_skinColorDropdown);
    // Hidden lists are left out: lipstick gives only "lipstick colours - skin: " and the skin
    // colour's name.
    if (_itemDropdown.shown) title += " - item: " + entry(_itemDropdown);
    if (_heavynessDropdown.shown) title += " - heaviness: " + entry(_heavynessDropdown);
    return title;
}

} // namespace QOVA::Tools

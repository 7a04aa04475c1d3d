/*
 * Puts the make-up viewer on screen: four stepped dropdowns above a grid of faces. The scene
 * object _viewer holds the selections and previews, and this component only mirrors them. A
 * dropdown change or a step is passed to _viewer, after which SyncLists copies its lists back to
 * the widgets and RebuildPreviews replaces all the faces. The widgets are built before the first
 * load, because both of those steps write into them.
 */
#include "tools/content/MakeupViewerSceneRoot.h"

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tools/content/ToolPicture.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {

namespace W = DevWidgets;

namespace {
constexpr int kColumns = 8;
// Eight columns fit the 1840 wide preview area: the last starts at 7 * (210 + 18) = 1596 and ends
// at 1806.
constexpr float kCellWidth = 210, kCellGap = 18, kPreviewsTop = 260;
const ToolScreen::PreviewFigure::Cell kFace{0, 0, kCellWidth, 230, 56, 128, 2.45f};
} // namespace

void MakeupViewerSceneRoot::Register() {
    // The lambda runs for each scene made under this name. BuildScreen must precede OnLoaded,
    // which fills the dropdowns and labels it creates.
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto stage = ToolScreen::Build(scene, SceneName);
        auto* root = stage.root->AddComponent<MakeupViewerSceneRoot>();
        root->BuildScreen(stage);
        root->OnLoaded();
    });
}

void MakeupViewerSceneRoot::BuildScreen(const ToolScreen::Stage& stage) {
    _rigs = stage.rigs->GetGameObject();
    auto* canvas = stage.canvas;
    W::Box("Backdrop", canvas, 0, 0, 1920, 1080, Platform::Color(0.16f, 0.17f, 0.22f, 1))->raycastTarget = false;
    auto* title = W::Text(canvas, 40, 20, 1840, 56, 40, W::Ink);
    title->SetText("Make-up viewer");
    title->bold = true;
    _titleLabel = W::Text(canvas, 40, 200, 1840, 44, 28, Platform::Color(0.8f, 0.84f, 0.9f, 1));
    const char* captions[] = {"Skin colour", "Make-up type", "Item", "Heaviness"};
    const char* names[] = {"SkinColour", "MakeupType", "MakeupItem", "Heaviness"};
    // The callbacks hold an object reference instead of a bare this and look it up at each event,
    // so an event that arrives when the component is gone is ignored.
    Engine::ObjectRef<MakeupViewerSceneRoot> self(this);
    for (int i = 0; i < 4; ++i) {
        // The loop index is the ListKind, so captions, names and _lists share that enum's order.
        auto kind = static_cast<ListKind>(i);
        // The lists stand 470 apart and are 430 wide: the fourth starts at 1450 and ends at 1880,
        // which leaves the same margin of 40 as on the left.
        _lists[i] = ToolScreen::Stepped(canvas, names[i], captions[i], 40 + 470.f * i, 84, 430, [self, kind](int step) {
            if (auto* s = self.Get()) s->Move(kind, step);
        });
        _lists[i].dropdown->onValueChanged.AddListener([self, kind](int index) {
            if (auto* s = self.Get()) s->OnListChanged(kind, index);
        });
    }
    _previewsParent = W::Rect("Previews", canvas, 40, kPreviewsTop, 1840, 700)->GetGameObject();
    _statusLabel = W::Text(canvas, 40, 1010, 1840, 44, 26, Platform::Color(0.8f, 0.84f, 0.9f, 1));
}

void MakeupViewerSceneRoot::OnLoaded() {
    _viewer.OnLoaded();
    SyncLists();
    RebuildPreviews();
}

void MakeupViewerSceneRoot::Start() {
    // Once the scene's event system runs: the screen opens on its first list.
    if (auto* events = Engine::UI::EventSystem::Current()) {
        // Both are set: the first names the default selection, the second selects the dropdown at
        // once.
        events->firstSelectedGameObject = _lists[Skin].dropdown->GetGameObject();
        events->SetSelectedGameObject(_lists[Skin].dropdown->GetGameObject());
    }
}

void MakeupViewerSceneRoot::OnListChanged(ListKind list, int index) {
    using Handler = void (MakeupViewerScene::*)(int);
    // Indexed by ListKind, so the handlers must follow the enum's order; swapping two would send
    // one list's index to another without a compile error.
    static constexpr Handler handlers[] = {&MakeupViewerScene::OnSkinColorIndexChanged,
                                           &MakeupViewerScene::OnMakeupTypeIndexChanged,
                                           &MakeupViewerScene::OnMakeupItemIndexChanged,
                                           &MakeupViewerScene::OnHeavynessIndexChanged};
    (_viewer.*handlers[list])(index);
    // All four lists are synced, not just the changed one, because a new make-up type also changes
    // the item list and which lists are shown.
    SyncLists();
    RebuildPreviews();
}

void MakeupViewerSceneRoot::Move(ListKind list, int step) {
    using Stepper = void (MakeupViewerScene::*)(int);
    // Stepping goes through the viewer, not the dropdown, so wrapping at the ends is decided in
    // one place. The order is again that of ListKind.
    static constexpr Stepper steppers[] = {&MakeupViewerScene::MoveSkinColourIndex, &MakeupViewerScene::MoveMakeupTypeIndex,
                                           &MakeupViewerScene::MoveMakeupItemIndex,
                                           &MakeupViewerScene::MoveHeavynessColorIndex};
    (_viewer.*steppers[list])(step);
    SyncLists();
    RebuildPreviews();
}

void MakeupViewerSceneRoot::SyncLists() {
    // The same order as _lists, since the loop pairs the two by index.
    const MakeupViewerScene::List* lists[] = {&_viewer.SkinColorList(), &_viewer.MakeupTypeList(),
                                              &_viewer.ItemList(), &_viewer.HeavinessList()};
    for (int i = 0; i < 4; ++i) {
        auto* dropdown = _lists[i].dropdown;
        if (!dropdown) continue;
        std::vector<std::string> shown;
        for (auto& option : dropdown->options) shown.push_back(option.text);
        // The options are rebuilt only when their texts differ, as for the items when blush gives
        // way to eyeshadow; otherwise just the selection moves.
        if (shown != lists[i]->entries) ToolScreen::Fill(dropdown, lists[i]->entries, lists[i]->value);
        else ToolScreen::Show(dropdown, lists[i]->value);
        _lists[i].group->SetActive(lists[i]->shown);
    }
    if (auto* title = _titleLabel.Get()) title->SetText(_viewer.Title());
}

void MakeupViewerSceneRoot::RebuildPreviews() {
    // The old faces go first, even if the parents turn out to be missing below. A reference that
    // no longer resolves is skipped, as its object is already gone.
    for (auto& item : _instantiatedPreviewsList)
        if (auto* p = item.Get()) Engine::Destroy(p->GetGameObject());
    _instantiatedPreviewsList.clear();
    auto* parent = _previewsParent.Get();
    auto* rigs = _rigs.Get();
    if (!parent || !rigs) return;
    const auto& types = MakeupViewerScene::MakeupTypes();
    const int type = _viewer.MakeupTypeList().value;
    const auto& previews = _viewer.Previews();
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto cell = kFace;
        // Fills row by row: preview index 9 lands in column 9 % 8 = 1 of row 9 / 8 = 1, at x =
        // 228.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        cell.x = col * (kCellWidth + kCellGap);
        cell.y = row * (cell.pictureHeight + cell.captionHeight + kCellGap);
        auto* item = ToolScreen::PreviewFigure::Create<MakeupViewerPreviewItem>(
            &parent->GetTransform(), &rigs->GetTransform(), fmt::format("Preview{0}", i + 1), cell);
        item->colorRow = previews[i].colorRow;
        // The type is a valid index here, because the viewer makes no previews for one outside the
        // table and the loop then does not run.
        const auto& table = types[static_cast<std::size_t>(type)].colorTable;
        item->Setup(_viewer.Character(), *previews[i].appearance, ToolPicture::SwatchLabel(table, previews[i].colorRow));
        // Offset so that no two rigs overlap in the world.
        item->Rig()->GetTransform().SetLocalPosition({50.f * static_cast<float>(i), 0, 0});
        _instantiatedPreviewsList.emplace_back(item);
    }
    if (auto* status = _statusLabel.Get()) {
        // The range is tested first, since the other two messages index the types with it.
        if (type < 0 || type >= static_cast<int>(types.size()))
            status->SetText("No make-up type chosen.");
        else if (previews.empty())
            status->SetText("The colour table " + types[static_cast<std::size_t>(type)].colorTable +
                            " has no colours: is the content pack loaded?");
        else
            status->SetText(fmt::format("{0} colours of {1}", previews.size(),
                                        types[static_cast<std::size_t>(type)].colorTable));
    }
}

// Returns plain pointers to the items that still exist. They are valid only until the next
// rebuild, so callers should not keep them.
std::vector<MakeupViewerPreviewItem*> MakeupViewerSceneRoot::PreviewItems() const {
    std::vector<MakeupViewerPreviewItem*> items;
    for (auto& item : _instantiatedPreviewsList)
        if (auto* p = item.Get()) items.push_back(p);
    return items;
}

} // namespace QOVA::Tools

/*
 * Builds the achievements page's widgets in code: BuildList makes the background, the viewport and
 * the growing content, then gives the AchievementList the two other builders as templates. No rows
 * exist until the list's Setup runs and calls those templates. The mask and the ScrollRect are
 * added by AchievementsSubSceneRoot, which also resizes the viewport.
 */
#include "shell/achievements/AchievementWidgets.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "model/text/GameText.h"
#include "shell/ShellSprites.h"
#include "shell/ShellUIParts.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

using namespace ShellUIParts;

namespace {

// The content's layout group controls its children's heights, so the size given to Child is not
// enough. Setting the minimum too keeps a row from being squeezed below its height.
void Height(GameObject* object, float height) {
    auto* element = object->AddComponent<Engine::UI::LayoutElement>();
    element->preferredHeight = element->minHeight = height;
}

} // namespace

AchievementListItem* AchievementWidgets::BuildListItem(GameObject* parent) {
    RectTransform* row = Child(*parent, "AchievementListItem", {0.5f, 0.5f}, {0, 0}, {1400, ItemHeight});
    GameObject* object = row->GetGameObject();
    Height(object, ItemHeight);
    auto* panel = AddImage(row, ShellSprites::Get("UI_PopupPanel"));
    panel->type = Engine::UI::ImageType::Sliced;
    // A row can hold the gamepad focus, so the list can be walked and paged.
    auto* selectable = object->AddComponent<Engine::UI::Selectable>();
    selectable->targetGraphic = panel;

    AchievementListItem::Parts parts;
    // Made before the icon, which shares its place and so is drawn on top. Both start without a
    // sprite; AchievementListItem::Setup fills them in.
    parts.trophyBackground = AddImage(Child(*object, "TrophyBackground", {0, 0.5f}, {85, 0}, {120, 120}), nullptr);
    parts.lockedBackground = ShellSprites::Get("secret");
    parts.unlockedBackground = ShellSprites::Get("UI_Glow");
    parts.icon = AddImage(Child(*object, "Icon", {0, 0.5f}, {85, 0}, {110, 110}), nullptr);
    parts.icon->preserveAspect = true;
    parts.nameLabel = AddLabel(Child(*object, "Name", {0, 1}, {720, -40}, {1000, 52}), 40, {1, 0.86f, 0.4f, 1},
                               Engine::TextAlignment::Left);
    parts.nameLabel->bold = true;
    parts.descriptionLabel = AddLabel(Child(*object, "Description", {0, 1}, {720, -100}, {1000, 64}), 30,
                                      Color::White(), Engine::TextAlignment::Left);
    parts.trophyIcon = AddImage(Child(*object, "Trophy", {1, 0.5f}, {-90, 0}, {110, 110}), nullptr);
    // Shares the right edge with the trophy, as Setup shows only one of them at a time. The lock
    // is 80 high around 16 and so ends at -24, where the progress text, 40 high around -44,
    // begins.
    RectTransform* locked = Child(*object, "Locked", {1, 0.5f}, {-90, 16}, {80, 80});
    AddImage(locked, ShellSprites::Get("IC_Lock"));
    parts.lockedIcon = locked->GetGameObject();
    RectTransform* progress = Child(*object, "Progress", {1, 0.5f}, {-90, -44}, {160, 40});
    parts.progressContainer = progress->GetGameObject();
    parts.progressLabel = AddLabel(Child(*progress->GetGameObject(), "ProgressLabel", {0.5f, 0.5f}, {0, 0}, {160, 40}),
                                   30, {1, 0.88f, 0.35f, 1}, Engine::TextAlignment::Center);
    auto* item = object->AddComponent<AchievementListItem>();
    // SetParts copies the struct, so every part must be filled in before this call.
    item->SetParts(parts);
    return item;
}

GameObject* AchievementWidgets::BuildSubHeader(GameObject* parent) {
    RectTransform* rect = Child(*parent, "SubHeader", {0.5f, 0.5f}, {0, 0}, {1400, 80});
    Height(rect->GetGameObject(), 80);
    // The text is looked up once, when the heading is built; Populate builds it afresh with the
    // rows.
    AddLabel(rect, 44, Color::White(), Engine::TextAlignment::Center)
        ->SetText(Model::GameText::GetString("#moreAchievements"));
    return rect->GetGameObject();
}

AchievementList* AchievementWidgets::BuildList(GameObject& object) {
    RectTransform::Of(&object)->Stretch();
    // Opaque: the screen it opens over does not show through.
    AddImage(RectTransform::Of(&object), nullptr, {0.2f, 0.05f, 0.15f, 1});
    // AchievementsSubSceneRoot::BuildScene finds "Viewport" and "Content" by these names; renaming
    // either would leave the page without scrolling.
    RectTransform* viewport = Child(object, "Viewport", {0.5f, 0.5f}, {0, 0}, {1500, 960});
    RectTransform* content = Child(*viewport->GetGameObject(), "Content", {0.5f, 1}, {0, 0}, {1420, 0});
    // Anchored and pivoted at the top, so the content grows downwards from height 0 and a y of 0
    // shows the first row. Setup and LateUpdate of the sub-scene count on this.
    content->SetPivot({0.5f, 1});
    auto* layout = content->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    // Rows keep their own height when there are few of them, instead of spreading out.
    layout->childForceExpandHeight = false;
    auto* fitter = content->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    // Gives the content the height of its rows, which sets how far the list can scroll: ten rows
    // take 10 x 150 + 9 x 14 = 1626 units.
    fitter->verticalFit = Engine::UI::FitMode::PreferredSize;
    auto* list = object.AddComponent<AchievementList>();
    list->SetContent(content->GetGameObject());
    list->SetTemplates([](GameObject* parent) { return BuildListItem(parent); },
                       [](GameObject* parent) { return BuildSubHeader(parent); });
    return list;
}

} // namespace QOVA

/*
 * Builds the parts that tool screens are made of: the stage with camera and canvas, dropdowns with
 * step buttons, scroll areas, and cells showing a character. A figure is made of a rig standing
 * far from the camera and a UI mirror that draws it inside a cell, so BuildParts has to run before
 * Setup can dress them. Lists are filled and moved without notifying their listeners, which leaves
 * the caller in charge of state. ListFitter watches a dropdown and makes an opened list scroll
 * when it is too tall.
 */
#include "tools/content/ToolScreenWidgets.h"

#include "characters/CharacterEmote.h"
#include "characters/CharacterIdling.h"
#include "characters/EyesController.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "model/characters/Character.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools::ToolScreen {

namespace W = DevWidgets;

Stage Build(Engine::Scene& scene, const char* name) {
    Stage stage;
    stage.root = Engine::GameObject::Create(name, scene);
    stage.root->AddComponent<DevSceneRoot>();
    auto* camera = Engine::GameObject::Create("Camera", &stage.root->GetTransform())->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Platform::Color(0.2f, 0.22f, 0.28f);
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetMain(true);
    // An event system that already exists is reused, so the stage does not add a second one.
    if (!Engine::UI::EventSystem::Current())
        Engine::GameObject::Create("EventSystem", &stage.root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    auto* canvasObject = Engine::GameObject::Create("Canvas", &stage.root->GetTransform());
    canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    stage.canvas = &canvasObject->GetTransform();
    auto* rigs = Engine::GameObject::Create("PreviewRigs", &stage.root->GetTransform());
    // The camera sees 5 units up and down from the origin, so the rigs here stay out of its view
    // and appear just through their mirrors.
    rigs->GetTransform().SetPosition({5000, 5000, 0});
    stage.rigs = &rigs->GetTransform();
    return stage;
}

// Builds a group 110 high: caption on top, then a row with the previous button, the list field and
// the next button. The buttons report -1 or 1 and do not move the list themselves; the caller
// works out the new value and shows it.
SteppedList Stepped(Engine::Transform* parent, const std::string& name, const std::string& caption, float x, float y,
                    float width, std::function<void(int step)> step) {
    SteppedList list;
    auto* group = W::Rect(name, parent, x, y, width, 110);
    list.group = group->GetGameObject();
    auto* title = W::Text(&group->GetTransform(), 0, 0, width, 40, 28, W::Ink);
    title->SetText(caption);
    const float button = 64, gap = 8;
    list.previous = W::Command(&group->GetTransform(), 0, 44, button, 64, "<", [step] { step(-1); });
    list.previous->GetGameObject()->SetName(name + "Previous");
    // With a width of 400 the field is 400 - 2 * 72 = 256 wide, from 72 to 328, which leaves the 8
    // pixel gap before the next button at 336.
    const float fieldWidth = width - 2 * (button + gap);
    auto* field = W::Box(name + "List", &group->GetTransform(), button + gap, 44, fieldWidth, 64, W::Field);
    list.dropdown = field->GetGameObject()->AddComponent<Engine::UI::Dropdown>();
    list.dropdown->targetGraphic = field;
    list.dropdown->itemHeight = 48;
    list.dropdown->itemFontSize = 28;
    list.dropdown->captionText = W::Text(&field->GetTransform(), 14, 0, fieldWidth - 28, 64, 30, W::FieldInk);
    // Must sit on the same object as the dropdown, because ListFitter looks for it there.
    field->GetGameObject()->AddComponent<ListFitter>();
    list.next = W::Command(&group->GetTransform(), width - button, 44, button, 64, ">", [step] { step(1); });
    list.next->GetGameObject()->SetName(name + "Next");
    return list;
}

// The value is set last, since it is an index into the new entries.
void Fill(Engine::UI::Dropdown* dropdown, const std::vector<std::string>& entries, int value) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(entries);
    Show(dropdown, value);
}

// Setting the value silently keeps a refresh from running the change handler again. The shown text
// is then refreshed by hand.
void Show(Engine::UI::Dropdown* dropdown, int value) {
    if (!dropdown) return;
    dropdown->SetValueWithoutNotify(value);
    dropdown->RefreshShownValue();
}

// Returns the content object, not the viewport, since that is where callers add items. The content
// must stay a direct child of the viewport: KeepInView finds the visible height through its
// parent.
Engine::GameObject* ScrollArea(Engine::Transform* parent, const std::string& name, float x, float y, float width,
                               float height) {
    auto* viewport = W::Box(name, parent, x, y, width, height, Platform::Color(0.12f, 0.13f, 0.17f, 1));
    viewport->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    auto* content = W::Rect(name + "Content", &viewport->GetTransform(), 0, 0, width, height);
    auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport->Rectangle();
    scroll->horizontal = false;
    scroll->scrollSensitivity = 60;
    return content->GetGameObject();
}

// Also scrolls back to the top, so a shorter content is not left scrolled past its end.
void SetContentHeight(Engine::GameObject* content, float height) {
    auto* rect = content ? Engine::UI::RectTransform::Of(content) : nullptr;
    if (!rect) return;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

// Scrolls by the least amount that shows the item. In a viewport 300 high at scroll 0, an item at
// 320 with height 48 ends at 368, so the scroll becomes 68. An item already in view moves nothing,
// and a missing object is ignored. The item must be placed from the content's top edge.
void KeepInView(Engine::GameObject* item, Engine::GameObject* content) {
    auto* rect = item ? Engine::UI::RectTransform::Of(item) : nullptr;
    auto* area = content ? Engine::UI::RectTransform::Of(content) : nullptr;
    auto* viewport = area && area->GetTransform().Parent()
                         ? Engine::UI::RectTransform::Of(area->GetTransform().Parent()->GetGameObject())
                         : nullptr;
    if (!rect || !viewport) return;
    const float top = -rect->AnchoredPosition().y, bottom = top + rect->SizeDelta().y;
    const float height = viewport->SizeDelta().y;
    float scroll = area->AnchoredPosition().y;
    if (top < scroll) scroll = top;
    else if (bottom > scroll + height) scroll = bottom - height;
    area->SetAnchoredPosition({area->AnchoredPosition().x, scroll});
}

// Polls for an opened list and handles it once: _fitted is set before the height is checked, so a
// list that fits is not measured again on later frames.
void ListFitter::LateUpdate() {
    auto* dropdown = GetGameObject()->GetComponent<Engine::UI::Dropdown>();
    auto* list = dropdown ? dropdown->List() : nullptr;
    if (!list || list == _fitted.Get()) return;
    _fitted = list;
    auto* rect = Engine::UI::RectTransform::Of(list);
    // The list is placed from the canvas's bottom edge: its top's height is the room below the field.
    const float room = rect->AnchoredPosition().y - 16;
    // A list 960 high whose top lies at 600 has 600 - 16 = 584 of room, so it is cut to 584 and
    // scrolls. The full height is read here because the list's own size is changed below.
    const float height = rect->SizeDelta().y;
    if (height <= room || room <= 0) return;
    auto* contentObject = Engine::GameObject::Create("Entries", &list->GetTransform());
    auto* content = contentObject->AddComponent<Engine::UI::RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, 0});
    // Children are gathered before any is moved, as reparenting would shift the indices of the
    // loop. The new content object is a child too and must not be put into itself.
    std::vector<Engine::Transform*> entries;
    for (int i = 0; i < list->GetTransform().ChildCount(); ++i)
        if (auto* child = list->GetTransform().GetChild(i); child != &contentObject->GetTransform()) entries.push_back(child);
    Engine::ObjectRef<Engine::GameObject> area(contentObject);
    for (auto* entry : entries) {
        entry->SetParent(&contentObject->GetTransform(), false);
        // The listener holds references rather than raw pointers, so once the list is gone it
        // passes null, which KeepInView ignores.
        Engine::ObjectRef<Engine::GameObject> item(entry->GetGameObject());
        if (auto* button = entry->GetGameObject()->GetComponent<Engine::UI::Button>())
            button->onSelect.AddListener([item, area] { KeepInView(item.Get(), area.Get()); });
    }
    rect->SetSizeDelta({rect->SizeDelta().x, room});
    list->AddComponent<Engine::UI::RectMask>();
    auto* scroll = list->AddComponent<Engine::UI::ScrollRect>();
    scroll->content = content;
    scroll->viewport = rect;
    scroll->horizontal = false;
    scroll->scrollSensitivity = 60;
    // An entry selected before the listeners were added has not triggered them, so it is brought
    // into view here.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* selected = events->CurrentSelectedGameObject()) KeepInView(selected, contentObject);
}

Engine::GameObject* PreviewFigure::CellObject(Engine::Transform* parent, const std::string& name, const Cell& cell) {
    auto* box = W::Box(name, parent, cell.x, cell.y, cell.width, cell.pictureHeight + cell.captionHeight,
                       Platform::Color(0.86f, 0.89f, 0.92f, 1));
    box->raycastTarget = false;
    return box->GetGameObject();
}

// Needs the cell object from CellObject already in place, as the parts are added under this
// figure's own transform.
void PreviewFigure::BuildParts(Engine::Transform* rigs, const std::string& name, const Cell& cell) {
    // The picture area clips the person to the part worth judging.
    auto* picture = W::Rect("Picture", &GetTransform(), 0, 0, cell.width, cell.pictureHeight);
    picture->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    // The mirror's origin is pushed down so that the focus height lands in the middle of the
    // picture: with 200 pixels, a focus of 2.45 and 125 pixels per unit it sits at 100 + 306.25 =
    // 406.25 from the top.
    auto* mirrorRect = W::Rect("Mirror", &picture->GetTransform(), cell.width / 2,
                               cell.pictureHeight / 2 + cell.focusHeight * cell.pixelsPerUnit, 0, 0);
    auto* mirror = mirrorRect->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->DrawAtScale(cell.pixelsPerUnit);
    _uiCharacter = mirror;
    _colorLabel = W::Text(&GetTransform(), 6, cell.pictureHeight, cell.width - 12, cell.captionHeight, 22,
                          Platform::Color(0.1f, 0.1f, 0.14f, 1), Engine::TextAlignment::Center);
    auto* rig = SceneCharacterBuilder::Create(rigs, name + "Rig");
    if (auto* idling = rig->GetComponent<CharacterIdling>()) idling->StopIdling();
    if (rig->Emote() && rig->Emote()->GetEyesController()) rig->Emote()->GetEyesController()->StopBlinking();
    _sceneCharacter = rig;
}

// The caption is set even when the rig or mirror is missing; the rest is then skipped. The rig is
// dressed first, because the mirror is set up from the rig's customizer.
void PreviewFigure::Setup(const std::shared_ptr<Model::Character>& character, const Model::CharacterAppearance& look,
                          const std::string& caption, bool freeze) {
    if (auto* label = _colorLabel.Get()) label->SetText(caption);
    auto* rig = _sceneCharacter.Get();
    auto* mirror = _uiCharacter.Get();
    if (!rig || !mirror) return;
    // The rig copies the look now; later changes to the character's appearance do not reach it.
    rig->Setup(character, &look);
    mirror->Setup(rig->GetCharacterCustomizer());
    if (!freeze) return;
    // The figure may be destroyed before the delay ends, so the callback holds a reference and
    // checks it instead of capturing this.
    Engine::ObjectRef<PreviewFigure> self(this);
    DelayedCall::AfterSeconds(FreezeSeconds, [self] {
        if (auto* figure = self.Get()) figure->Freeze();
    });
}

// Stops the mirror before switching the rig off, so the mirror does not go on following an
// inactive rig.
void PreviewFigure::Freeze() {
    if (auto* mirror = _uiCharacter.Get()) mirror->SetEnabled(false);
    if (auto* rig = _sceneCharacter.Get()) rig->GetGameObject()->SetActive(false);
    _frozen = true;
}

// A rig that is already gone reads as null, so it is not destroyed twice.
void PreviewFigure::OnDestroy() {
    // The rig stands apart from the cell, so it goes with it by hand.
    if (auto* rig = _sceneCharacter.Get()) Engine::Destroy(rig->GetGameObject());
}

} // namespace QOVA::Tools::ToolScreen

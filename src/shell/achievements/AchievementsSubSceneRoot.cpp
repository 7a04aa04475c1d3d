#include "shell/achievements/AchievementsSubSceneRoot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "input/InputReader.h"
#include "model/text/GameText.h"
#include "shell/ShellUIParts.h"
#include "shell/Top.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementWidgets.h"
#include "shell/pause/UICancelButton.h"
#include "ui/UIButton.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

namespace {
InputReader* Reader() { return Top::Instance() ? Top::Instance()->GetInputReader() : nullptr; }

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using namespace ShellUIParts;

// Over player creation's card, which opens it.
constexpr int CanvasOrder = 60;

Engine::UI::Label* KeyLabel(RectTransform* rect, float size, Color colour, const char* key) {
    Engine::UI::Label* label = AddLabel(rect, size, colour, Engine::TextAlignment::Center);
    label->SetText(Model::GameText::GetString(key));
    label->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return label;
}
} // namespace

void AchievementsSubSceneRoot::SetParts(UIButton* closeButton, RectTransform* viewport, RectTransform* content) {
    _closeButton = closeButton;
    _viewport = viewport;
    _content = content;
}

void AchievementsSubSceneRoot::Setup() {
    if (_list) _list->Setup();
    // Keys and the pad start on the first achievement, at the top of the list.
    if (RectTransform* content = _content.Get()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }
    if (_list && !_list->Items().empty()) {
        Engine::GameObject* first = _list->Items().front()->GetGameObject();
        _followed = first;
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(first);
    }
    InputReader* reader = Reader();
    if (!reader) return;
    reader->EnableAchievementsControls();
    _socials = reader->OnAchievementsSocials.Subscribe([this] {
        if (_list) _list->SocialButtonClicked();
    });
}

void AchievementsSubSceneRoot::OnCloseClicked() {
    _socials.Reset();
    // The page owns the interface only while it is open.
    if (_list) _list->GetGameObject()->SetActive(false);
    if (InputReader* reader = Reader()) reader->DisableAchievementsControls();
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

// The row with the focus is scrolled into view, so a pad or keys player can read the whole list.
void AchievementsSubSceneRoot::LateUpdate() {
    RectTransform* viewport = _viewport.Get();
    RectTransform* content = _content.Get();
    auto* events = Engine::UI::EventSystem::Current();
    GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Only a move of the focus scrolls; the wheel and a drag are left where they put the list.
    if (selected == _followed.Get()) return;
    _followed = selected;
    if (!viewport || !content || !selected || !selected->GetTransform().IsChildOf(&content->GetTransform())) return;
    RectTransform* row = RectTransform::Of(selected);
    const Platform::Rect view = viewport->ScreenRect(), item = row->ScreenRect();
    if (view.height <= 0 || viewport->Height() <= 0) return;
    const float pixelsPerUnit = view.height / viewport->Height();
    float shift = 0;
    if (item.yMin() < view.yMin()) shift = view.yMin() - item.yMin();
    else if (item.yMax() > view.yMax()) shift = view.yMax() - item.yMax();
    if (shift == 0) return;
    const float most = std::max(0.0f, content->Height() - viewport->Height());
    const float y = std::clamp(content->AnchoredPosition().y + shift / pixelsPerUnit, 0.0f, most);
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}

void AchievementsSubSceneRoot::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create("AchievementsSubSceneRoot", scene);
    root->SetActive(false);
    auto* sceneRoot = root->AddComponent<AchievementsSubSceneRoot>();
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = CanvasOrder;
    RectTransform::Of(canvasObject);

    // An open page: nothing behind it is pointed at or pressed, and Cancel closes only this one.
    RectTransform* page = Stretched(*canvasObject, "Page");
    page->GetGameObject()->AddComponent<Engine::UI::ModalPanel>();
    AchievementList* list = AchievementWidgets::BuildList(*page->GetGameObject());
    // The list keeps under the title and above the way back.
    RectTransform* viewport = nullptr;
    for (auto* rect : page->GetGameObject()->GetComponentsInChildren<RectTransform>(true))
        if (rect->GetGameObject()->Name() == "Viewport") viewport = rect;
    RectTransform* content = nullptr;
    if (viewport) {
        viewport->SetAnchoredPosition({0, -40});
        viewport->SetSizeDelta({1500, 860});
        viewport->GetGameObject()->AddComponent<Engine::UI::RectMask>();
        // The rows are pictures only; the wheel and drags over them reach the list through this.
        auto* catcher = viewport->GetGameObject()->AddComponent<Engine::UI::Image>();
        catcher->SetColor({0, 0, 0, 0});
        catcher->raycastTarget = true;
        for (auto* rect : viewport->GetGameObject()->GetComponentsInChildren<RectTransform>(true))
            if (rect->GetGameObject()->Name() == "Content") content = rect;
        if (content) {
            auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
            scroll->content = content;
            scroll->viewport = viewport;
            scroll->horizontal = false;
            scroll->scrollSensitivity = 60;
        }
    }
    KeyLabel(Child(*page->GetGameObject(), "Title", {0.5f, 1}, {0, -60}, {1100, 90}), 64, {1, 0.86f, 0.4f, 1},
             "#playerCreationAchievements")
        ->bold = true;

    // The way back, top right; Escape and the pad's B press it too.
    RectTransform* frame = Child(*page->GetGameObject(), "CloseButton", {1, 1}, {-190, -60}, {300, 96});
    auto* frameImage = frame->GetGameObject()->AddComponent<Engine::UI::Image>();
    frameImage->SetColor({0.55f, 0.15f, 0.35f, 1});
    AddImage(Child(*frame->GetGameObject(), "Face", {0.5f, 0.5f}, {0, 0}, {284, 80}), nullptr, {0.98f, 0.72f, 0.85f, 1});
    frame->GetGameObject()->AddComponent<Engine::UI::Button>()->targetGraphic = frameImage;
    auto* close = frame->GetGameObject()->AddComponent<UIButton>();
    Engine::UI::Label* caption =
        KeyLabel(Child(*frame->GetGameObject(), "CloseLabel", {0.5f, 0.5f}, {0, 0}, {280, 80}), 44,
                 {0.3f, 0.1f, 0.25f, 1}, "#playerCreationBack");
    caption->bold = true;
    close->SetLabel(caption);
    frame->GetGameObject()->AddComponent<UICancelButton>()->SetButton(close);
    Engine::ObjectRef<AchievementsSubSceneRoot> self(sceneRoot);
    close->AssignOnClick([self] {
        auto* live = self.Get();
        if (!live) return;
        if (AchievementList* shown = live->List()) shown->BackButtonClicked();
        live->OnCloseClicked();
    });

    sceneRoot->SetList(list);
    sceneRoot->SetParts(close, viewport, content);
    // Shut until Setup opens it, so a set that loads it without the card never finds the menu blocked.
    page->GetGameObject()->SetActive(false);
    root->SetActive(true);
}

void AchievementsSubSceneRoot::RegisterScene() { Engine::SceneRegistry::Register(SceneName, BuildScene); }

} // namespace QOVA

#include "ui/UIWidgetTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyGlitzyBubble.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIBubbleSprites.h"
#include "ui/UIFader.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

namespace {

RectTransform* Child(GameObject& parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, &parent.GetTransform());
    return go->AddComponent<RectTransform>();
}

RectTransform* Stretched(GameObject& parent, const std::string& name, float margin = 0) {
    RectTransform* rect = Child(parent, name);
    rect->Stretch();
    rect->SetSizeDelta({margin * 2, margin * 2});
    return rect;
}

Engine::UI::Label* AddLabel(RectTransform* rect, float size, Color color) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

void IgnoreLayout(RectTransform* rect) { rect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->ignoreLayout = true; }

template <class Group>
Group* LightRow(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
    RectTransform* rect = Child(parent, name);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(sizeDelta);
    auto* group = rect->GetGameObject()->AddComponent<Group>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    return group;
}

BelvyGlitzyBubble* BuildLights(GameObject& banner) {
    const float light = UIWidgetTemplates::TitleLightSize;
    RectTransform* frame = Stretched(banner, "GlitzyBubble", light * 0.1f);
    IgnoreLayout(frame);
    auto* bubble = frame->GetGameObject()->AddComponent<BelvyGlitzyBubble>();
    // The side columns stop short of the corners, which the rows already light.
    auto* top = LightRow<Engine::UI::HorizontalLayoutGroup>(*frame->GetGameObject(), "TopLights", {0, 1}, {1, 1}, {0, light});
    auto* right = LightRow<Engine::UI::VerticalLayoutGroup>(*frame->GetGameObject(), "RightLights", {1, 0}, {1, 1},
                                                            {light, -light * 2.6f});
    auto* bottom =
        LightRow<Engine::UI::HorizontalLayoutGroup>(*frame->GetGameObject(), "BottomLights", {0, 0}, {1, 0}, {0, light});
    auto* left = LightRow<Engine::UI::VerticalLayoutGroup>(*frame->GetGameObject(), "LeftLights", {0, 0}, {0, 1},
                                                           {light, -light * 2.6f});
    bubble->SetSideGroups(top, right, bottom, left);
    RectTransform* pool = Child(*frame->GetGameObject(), "LightsPool");
    pool->GetGameObject()->SetActive(false);
    for (int i = 0; i < UIWidgetTemplates::TitleLightPoolSize; ++i) {
        RectTransform* unit = Child(*pool->GetGameObject(), "LightUnit");
        unit->SetSizeDelta({light, light});
        RectTransform* image = Stretched(*unit->GetGameObject(), "Light");
        auto* lightImage = image->GetGameObject()->AddComponent<Engine::UI::Image>();
        lightImage->sprite = UIBubbleSprites::GlitzyLight();
        lightImage->raycastTarget = false;
        lightImage->SetEnabled(false);
    }
    bubble->SetLightsPoolParent(pool->GetGameObject());
    bubble->GatherLights();
    frame->GetGameObject()->SetActive(false);
    return bubble;
}

ColorGradientFontMaterialPair Look(Color top, Color bottom, Color outline) {
    ColorGradientFontMaterialPair pair;
    pair.gradient = {top, top, bottom, bottom};
    pair.fontMaterial = {Color::White(), 3, outline};
    return pair;
}

template <class Title> Title* BuildTitle(GameObject& root, bool withSmallLine) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -40});
    root.AddComponent<Engine::UI::CanvasGroup>();
    auto* row = root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->padding = {44, 52, 30, 30};
    row->spacing = 18;
    row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* fitter = root.AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = Engine::UI::FitMode::PreferredSize;

    RectTransform* backing = Stretched(root, "Backing");
    IgnoreLayout(backing);
    auto* backingImage = backing->GetGameObject()->AddComponent<Engine::UI::Image>();
    backingImage->sprite = UIBubbleSprites::TitleBanner();
    backingImage->type = Engine::UI::ImageType::Sliced;
    backingImage->raycastTarget = false;

    RectTransform* faceRect = Child(root, "BelvyFace");
    auto* faceSize = faceRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    faceSize->preferredWidth = faceSize->preferredHeight = 120;
    auto* faceImage = faceRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    faceImage->raycastTarget = false;
    auto* face = faceRect->GetGameObject()->AddComponent<BelvyFace>();
    face->SetFaceImage(faceImage);
    face->UseDefaultSprites();

    GameObject* textParent = &root;
    Engine::UI::Label* small = nullptr;
    if (withSmallLine) {
        RectTransform* column = Child(root, "Lines");
        auto* lines = column->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
        lines->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
        lines->childControlWidth = lines->childControlHeight = true;
        lines->childForceExpandWidth = lines->childForceExpandHeight = false;
        RectTransform* smallRect = Child(*column->GetGameObject(), "SmallLabel");
        small = AddLabel(smallRect, 34, {1, 0.93f, 0.75f, 1});
        small->wordWrapping = false;
        textParent = column->GetGameObject();
    }
    RectTransform* titleRect = Child(*textParent, "TitleLabel");
    auto* title = AddLabel(titleRect, 64, Color::White());
    title->bold = true;
    auto* titleSize = titleRect->GetGameObject()->AddComponent<Engine::UI::LayoutElement>();
    titleSize->preferredHeight = 84;

    BelvyGlitzyBubble* lights = BuildLights(root);
    auto* component = root.AddComponent<Title>();
    component->SetParts(title, titleSize, face, lights);
    if constexpr (std::is_same_v<Title, BelvyMessageMultilineTitle>) component->SetSmallLabel(small);
    component->regularColorData = Look({1, 1, 1, 1}, {1, 0.86f, 0.93f, 1}, {0.42f, 0.07f, 0.27f, 1});
    component->positiveColorData = Look({1, 0.98f, 0.7f, 1}, {0.62f, 1, 0.6f, 1}, {0.1f, 0.36f, 0.14f, 1});
    component->negativeColorData = Look({1, 0.85f, 0.8f, 1}, {1, 0.45f, 0.4f, 1}, {0.36f, 0.05f, 0.05f, 1});
    return component;
}

} // namespace

UIFader* UIWidgetTemplates::BuildFader(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    auto* panel = root.AddComponent<Engine::UI::Image>();
    panel->SetColor({0.05f, 0.03f, 0.07f, 1});
    RectTransform* labelRect = Stretched(root, "FaderLabel", -80);
    auto* label = AddLabel(labelRect, 56, Color::White());
    labelRect->GetGameObject()->SetActive(false);
    auto* fader = root.AddComponent<UIFader>();
    fader->SetLabel(label);
    root.SetActive(false);
    return fader;
}

BelvyMessageTitle* UIWidgetTemplates::BuildBelvyMessageTitle(GameObject& root) {
    return BuildTitle<BelvyMessageTitle>(root, false);
}

BelvyMessageMultilineTitle* UIWidgetTemplates::BuildBelvyMessageMultilineTitle(GameObject& root) {
    return BuildTitle<BelvyMessageMultilineTitle>(root, true);
}

void UIWidgetTemplates::Register() {
    Engine::TemplateRegistry::Register("UI/UIFader", [](GameObject& root) { BuildFader(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageTitle", [](GameObject& root) { BuildBelvyMessageTitle(root); });
    Engine::TemplateRegistry::Register("UI/BelvyMessageMultilineTitle",
                                       [](GameObject& root) { BuildBelvyMessageMultilineTitle(root); });
}

} // namespace QOVA

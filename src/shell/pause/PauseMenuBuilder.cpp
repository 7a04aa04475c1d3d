#include "shell/pause/PauseMenuBuilder.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/pause/UIPauseMenu.h"
#include "ui/UIButton.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

namespace {

RectTransform* Child(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.GetTransform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Label* Text(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                        const std::string& key = {}) {
    RectTransform* rect = Child(parent, name, position, size);
    auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor({0.23f, 0.16f, 0.25f, 1});
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    if (!key.empty()) rect->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return label;
}

UIButton* Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, const char* style,
                 const std::string& key, std::function<void()> onClick) {
    RectTransform* rect = Child(parent, name, position, size);
    UIButton* button = UIButtonTemplates::BuildButton(*rect->GetGameObject(), style, key);
    if (!button) return nullptr;
    if (!key.empty() && button->Label()) button->Label()->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    button->AssignOnClick(std::move(onClick));
    return button;
}

GameObject* Panel(GameObject& parent, const std::string& name, const std::string& titleKey) {
    RectTransform* rect = Child(parent, name, {0, 0}, {1100, 860});
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor({1, 0.94f, 0.97f, 1});
    Text(*rect->GetGameObject(), "Title", {0, 360}, {1000, 90}, 64, titleKey)->bold = true;
    return rect->GetGameObject();
}

} // namespace

UIPauseMenu* PauseMenuBuilder::Build(GameObject& root) {
    GameObject* object = GameObject::Create("PauseMenu", &root.GetTransform());
    object->AddComponent<RectTransform>()->Stretch();
    object->AddComponent<Engine::UI::Canvas>()->sortingOrder = SortingOrder;
    // Dims and blocks the screen behind.
    GameObject* shade = GameObject::Create("Shade", &object->GetTransform());
    shade->AddComponent<RectTransform>()->Stretch();
    shade->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.02f, 0.07f, 0.7f});

    auto* menu = object->AddComponent<UIPauseMenu>();
    Engine::ObjectRef<UIPauseMenu> self(menu);
    auto call = [self](void (UIPauseMenu::*method)()) {
        return [self, method] {
            if (auto* m = self.Get()) (m->*method)();
        };
    };
    auto step = [self](void (UIPauseMenu::*method)(int), int value) {
        return [self, method, value] {
            if (auto* m = self.Get()) (m->*method)(value);
        };
    };
    UIPauseMenu::Parts parts;

    GameObject* main = Panel(*object, "MainPanel", "#pauseTitle");
    Button(*main, "Resume", {0, 200}, {560, 120}, "Primary", "#pauseResume", call(&UIPauseMenu::ResumeGameClicked));
    Button(*main, "Options", {0, 60}, {560, 120}, "Secondary", "#pauseOptions", call(&UIPauseMenu::OpenOptionsPanel));
    Button(*main, "Streaming", {0, -80}, {560, 120}, "Secondary", "#pauseStreaming",
           call(&UIPauseMenu::OpenStreamingOptionsPanel));
    Button(*main, "Privacy", {0, -220}, {560, 120}, "Secondary", "#pausePrivacy",
           call(&UIPauseMenu::OpenPrivacyPolicy));
    parts.versionLabel = Text(*main, "Version", {0, -370}, {800, 50}, 30);
    parts.mainPanel = main;

    GameObject* options = Panel(*object, "OptionsPanel", "#pauseOptions");
    struct Row {
        const char* name;
        const char* key;
        void (UIPauseMenu::*change)(int);
        Engine::UI::Label** label;
    } rows[] = {{"Music", "#pauseMusic", &UIPauseMenu::ChangeMusicVolume, &parts.musicVolumeLabel},
                {"Sounds", "#pauseSounds", &UIPauseMenu::ChangeSFXVolume, &parts.sfxVolumeLabel},
                {"Voices", "#pauseVoices", &UIPauseMenu::ChangeVoiceVolume, &parts.voiceVolumeLabel},
                {"Resolution", "#pauseResolution", &UIPauseMenu::ChangeResolution, &parts.resolutionLabel}};
    float y = 230;
    for (const Row& row : rows) {
        Text(*options, std::string(row.name) + "Caption", {-280, y}, {420, 80}, 44, row.key);
        for (UIButton* arrow : {Button(*options, std::string(row.name) + "Less", {20, y}, {110, 100}, "Secondary", "-",
                                       step(row.change, -1)),
                                Button(*options, std::string(row.name) + "More", {400, y}, {110, 100}, "Secondary", "+",
                                       step(row.change, 1))})
            if (arrow && arrow->Label()) arrow->Label()->fontSizeMin = arrow->Label()->fontSizeMax = 56;
        *row.label = Text(*options, std::string(row.name) + "Value", {210, y}, {260, 80}, 44);
        y -= 120;
    }
    Button(*options, "Apply", {-150, -260}, {300, 110}, "Secondary", "#pauseApply",
           call(&UIPauseMenu::ApplyGraphicsSettings));
    Button(*options, "Language", {190, -260}, {340, 110}, "Secondary", "#pauseLanguage",
           call(&UIPauseMenu::OpenLanguagePanel));
    Button(*options, "Back", {0, -380}, {400, 100}, "Back", "#pauseBack", call(&UIPauseMenu::BackToMainClicked));
    parts.optionsPanel = options;

    GameObject* language = Panel(*object, "LanguagePanel", "#pauseLanguage");
    const char* languageKeys[] = {"#languageEnglish", "#languageFrench", "#languageGerman", "#languageItalian",
                                  "#languageSpanish"};
    for (int i = 0; i < 5; ++i)
        Button(*language, languageKeys[i], {0, 230.0f - 110.0f * i}, {500, 95}, "Option", languageKeys[i],
               step(&UIPauseMenu::ChangeLanguageButtonClicked, i));
    Button(*language, "Back", {0, -380}, {400, 100}, "Back", "#pauseBack", call(&UIPauseMenu::BackToOptionsClicked));
    parts.languagePanel = language;

    GameObject* streaming = Panel(*object, "StreamingOptionsPanel", "#pauseStreaming");
    Button(*streaming, "MuteLicensed", {0, 150}, {760, 110}, "Option", "#pauseMuteLicensedMusic", [self] {
        if (auto* m = self.Get()) m->OnToggleLicensedMusic(!Model::GameSettings::Current().MuteLicensedMusic);
    });
    Button(*streaming, "HideName", {0, 0}, {760, 110}, "Option", "#pauseHideUsername", [self] {
        if (auto* m = self.Get()) m->OnToggleHideOnlineUsername(!Model::GameSettings::Current().HideOnlineUsername);
    });
    Button(*streaming, "Back", {0, -380}, {400, 100}, "Back", "#pauseBack", call(&UIPauseMenu::BackToMainClicked));
    parts.streamingOptionsPanel = streaming;

    GameObject* quit = Panel(*object, "QuitConfirmPanel", "#pauseQuitTitle");
    parts.hostLine = Text(*quit, "HostLine", {0, 120}, {950, 200}, 44);
    Button(*quit, "Yes", {-200, -150}, {340, 110}, "Primary", "#pauseQuitYes",
           call(&UIPauseMenu::QuitGameConfirmClicked));
    Button(*quit, "No", {200, -150}, {340, 110}, "Secondary", "#pauseQuitNo", call(&UIPauseMenu::BackToMainClicked));
    parts.quitConfirmPanel = quit;

    menu->SetParts(parts);
    object->SetActive(false);
    return menu;
}

} // namespace QOVA

/*
 * Assembles the whole title screen in code: one root object holding a canvas, a backdrop, the
 * menu, the version line and the logo, with two components that drive it. Build first creates the
 * objects, then gathers pointers to them in two Parts structs and hands these to the animation
 * controller and the scene root, so neither has to search the hierarchy. Button clicks reach the
 * scene root through a checked reference. Animator states and sound times are read from content by
 * address, and a failed read is logged while the build carries on. Register ties Build to the
 * scene's name, so it runs when the registry calls it with a scene.
 */
#include "shell/title/TitleScreenBuilder.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/ShellUIParts.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "shell/title/TitleScreenSoundEffectTimeline.h"
#include "ui/UIButton.h"
#include "ui/UIButtonBackSoundEffect.h"
#include "ui/UIButtonGenericSelectSoundEffect.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

namespace {

// The reveal's sounds, "ui/title/title_sounds.json": one timeline for a first run, one for a return.
void LoadSoundTimelines(TitleScreenSoundEffectTimeline& firstTime, TitleScreenSoundEffectTimeline& regular) {
    // Parsing with exceptions turned off yields a discarded value for bad text, and a missing
    // asset yields a null one; neither is an object, so one test covers both cases.
    const std::string address = "ui/title/title_sounds.json";
    auto text = Platform::TextAssets::ReadNow(address);
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        Platform::Log::Error("[Title] " + address + " is missing or unreadable; the title plays silently.");
        return;
    }
    // Each key is handled separately, so a bad "firstTime" block still lets "regular" load. The
    // block is turned back into text because LoadJson takes text. When the key is absent LoadJson
    // never runs and error stays empty, which is why an empty error is reported as "missing".
    std::pair<const char*, TitleScreenSoundEffectTimeline*> timelines[] = {{"firstTime", &firstTime},
                                                                           {"regular", &regular}};
    for (auto& [key, timeline] : timelines) {
        std::string error;
        if (!json.contains(key) || !timeline->LoadJson(json[key].dump(), &error))
            Platform::Log::Error("[Title] The \"" + std::string(key) + "\" sounds of " + address +
                                 " are skipped: " + (error.empty() ? "missing" : error));
    }
}

using ShellUIParts::Child;
using ShellUIParts::Stretched;

// An empty key means no UILabelLocalise is added, leaving the text to whoever keeps the returned
// label. Labels are taken out of raycasts so they can't catch a pointer meant for a button.
Engine::UI::Label* AddLabel(RectTransform* rect, float size, Color color, const std::string& key = {}) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    if (!key.empty()) rect->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return label;
}

// Like the labels, the image opts out of raycasts; the backdrop made with it is stretched over the
// screen and must not take clicks.
void AddColour(RectTransform* rect, Color color) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
}

// The animator's states and clips come from the title's content; a missing file leaves an animator
// without states, which the timeline treats as finished at once.
Engine::Animator* AddAnimator(GameObject& object, const std::string& address) {
    // The component is added before the content is read, so callers get a usable pointer whether
    // or not the load succeeds. After a failure a single "End" state is set as the default, giving
    // the animator a state to be in.
    auto* animator = object.AddComponent<Engine::Animator>();
    std::string error;
    if (auto text = Platform::TextAssets::ReadNow(address); !text || !animator->LoadJson(*text, &error)) {
        Platform::Log::Error("Title animator " + address + " could not be loaded " + error);
        animator->AddState("End");
        animator->SetDefaultState("End");
    }
    return animator;
}

// The result is whatever BuildButton returns and may be null, so callers test it before use. The
// localise component goes on the label's own object, not on the button's.
UIButton* AddButton(GameObject& parent, const char* name, float y, const char* style, const std::string& key) {
    RectTransform* rect = Child(parent, name, {0.5f, 0.5f}, {0, y}, {560, 130});
    UIButton* button = UIButtonTemplates::BuildButton(*rect->GetGameObject(), style, key);
    if (button && button->Label()) button->Label()->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return button;
}

} // namespace

// The returned component belongs to the root object created in the given scene, so the caller
// doesn't own it. The scene root is added early but receives its parts last, once everything they
// point to exists.
TitleSceneRoot* TitleScreenBuilder::Build(Engine::Scene& scene) {
    // Nothing else in the game takes pointer and key input for the interface yet.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", scene)->AddComponent<Engine::UI::EventSystem>();
    // An existing event system is reused; a second one is not created when the title is built
    // again.
    GameObject* root = GameObject::Create(ShellScenes::TitleScene, scene);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    // The canvas starts disabled and Build never enables it. The animation controller gets a
    // pointer to it through its parts.
    canvas->SetEnabled(false);

    AddColour(Stretched(*root, "Backdrop"), {0.36f, 0.08f, 0.24f, 1});

    // The menu: banner, subtitle, then the buttons; the scene animator reveals it.
    RectTransform* menu = Stretched(*root, "Menu");
    RectTransform* banner = Child(*menu->GetGameObject(), "Banner", {0.5f, 0.5f}, {0, 300}, {1800, 200});
    auto* bannerLabel = AddLabel(banner, 120, {1, 0.86f, 0.93f, 1}, "#titleGameName");
    bannerLabel->bold = true;
    bannerLabel->outlineWidth = 4;
    bannerLabel->outlineColor = {0.2f, 0.03f, 0.12f, 1};
    // Zero width and height keep the banner from being seen until its scale is raised; the
    // subtitle starts the same way.
    banner->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
    RectTransform* subtitle = Child(*menu->GetGameObject(), "Subtitle", {0.5f, 0.5f}, {0, 160}, {1600, 70});
    AddLabel(subtitle, 46, {1, 0.75f, 0.86f, 1}, "#titleTagline");
    subtitle->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});

    // Added before the buttons because their click actions need a reference to it. Its SetParts
    // call has to wait until the buttons, labels, controller and timelines have been made.
    auto* titleRoot = root->AddComponent<TitleSceneRoot>();
    TitleSceneRoot::Parts parts;
    // The click actions copy this reference and test Get() on each click, so a click that comes
    // after the scene root is gone does nothing instead of using a dead pointer.
    Engine::ObjectRef<TitleSceneRoot> self(titleRoot);

    GameObject* pcButtons = Stretched(*menu->GetGameObject(), "PCButtons")->GetGameObject();
    GameObject* mobileButtons = Stretched(*menu->GetGameObject(), "MobileButtons")->GetGameObject();
    // Both sets get the same buttons with the same actions, and the set pointer decides which pair
    // of fields in parts is filled. Rows are 160 apart and buttons 130 high, which leaves a gap of
    // 30: -20, -180, -340.
    for (GameObject* set : {pcButtons, mobileButtons}) {
        UIButton* play = AddButton(*set, "PlayButton", -20, "Primary", "#titleNewGame");
        UIButton* options = AddButton(*set, "OptionsButton", -180, "Secondary", "#titleOptions");
        UIButton* exit = AddButton(*set, "ExitButton", -340, "Secondary", "#titleExit");
        if (play)
            play->AssignOnClick([self] {
                if (auto* r = self.Get()) r->ContinueClicked();
            });
        if (options)
            options->AssignOnClick([self] {
                if (auto* r = self.Get()) r->OptionsButtonClicked();
            });
        if (exit)
            exit->AssignOnClick([self] {
                if (auto* r = self.Get()) r->ExitButtonClicked();
            });
        // Leaving the game sounds like going back, the other choices like a choice (after the
        // click actions, which replace every listener).
        for (UIButton* button : {play, options})
            if (button) button->GetGameObject()->AddComponent<UIButtonGenericSelectSoundEffect>();
        if (exit) exit->GetGameObject()->AddComponent<UIButtonBackSoundEffect>();
        (set == pcButtons ? parts.pcPlayButton : parts.mobilePlayButton) = play;
        // Shown beside Play only when the backup of an unreadable save is offered.
        if (UIButton* fresh = AddButton(*set, "NewGameButton", -20, "Secondary", "#titleNewGame")) {
            fresh->AssignOnClick([self] {
                if (auto* r = self.Get()) r->NewGameClicked();
            });
            fresh->GetGameObject()->AddComponent<UIButtonGenericSelectSoundEffect>();
            // Starts inactive in both sets; the pointers stored in parts let the scene root bring
            // it up.
            fresh->GetGameObject()->SetActive(false);
            (set == pcButtons ? parts.pcNewGameButton : parts.mobileNewGameButton) = fresh;
        }
    }

    RectTransform* version = Child(*root, "Version", {1, 0}, {-260, 50}, {480, 60});
    // No key is passed, so no localise component is there to manage the text; the scene root gets
    // the label through parts. The notice label below works the same way.
    parts.versionLabel = AddLabel(version, 30, {1, 0.8f, 0.9f, 0.8f});
    // Below the buttons: what went wrong at start, shown with the menu.
    RectTransform* notice = Child(*menu->GetGameObject(), "StartNotice", {0.5f, 0}, {0, 68}, {900, 96});
    parts.noticeLabel = AddLabel(notice, 30, {1, 0.86f, 0.45f, 1});
    parts.noticeLabel->lineSpacing = 0.95f;
    notice->GetGameObject()->SetActive(false);

    // The maker's logo, over everything until it fades.
    RectTransform* logo = Stretched(*root, "LogoGroup");
    // The canvas group sits on the stretched parent, not on the mark, so that the whole logo layer
    // can be faded as one through controllerParts.logoGroup.
    auto* logoGroup = logo->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    RectTransform* logoMark = Child(*logo->GetGameObject(), "Logo", {0.5f, 0.5f}, {0, 0}, {1200, 200});
    AddLabel(logoMark, 120, {1, 1, 1, 1}, "#titleMakerLogo")->bold = true;

    auto* controller = root->AddComponent<TitleScreenAnimationController>();
    TitleScreenAnimationController::Parts controllerParts;
    controllerParts.canvas = canvas;
    controllerParts.pcButtonsCanvas = pcButtons;
    controllerParts.mobileButtonsCanvas = mobileButtons;
    controllerParts.logoGroup = logoGroup;
    // Each animator sits on the parent of what it reveals: the logo's on LogoGroup next to the
    // canvas group, the menu's on Menu above the banner, subtitle, buttons and notice.
    controllerParts.logoAnimator = AddAnimator(*logo->GetGameObject(), "title_logo_animator");
    controllerParts.sceneAnimator = AddAnimator(*menu->GetGameObject(), "title_menu_animator");
    controller->SetParts(controllerParts);

    // The two timelines live on separate child objects, and both exist even if the sound file
    // fails to load. Their entry lists are then empty, so playing them starts nothing.
    auto* firstTime =
        GameObject::Create("FirstTimeSounds", &root->GetTransform())->AddComponent<TitleScreenSoundEffectTimeline>();
    auto* regular =
        GameObject::Create("RegularSounds", &root->GetTransform())->AddComponent<TitleScreenSoundEffectTimeline>();
    LoadSoundTimelines(*firstTime, *regular);

    parts.mainMenuSceneSet = PlayableSceneData::Find(ShellScenes::MainMenuSet);
    parts.animationController = controller;
    parts.firstTimeTimeline = firstTime;
    parts.regularTimeline = regular;
    titleRoot->SetParts(parts);
    return titleRoot;
}

void TitleScreenBuilder::Register() {
    // The first registration wins, so calling this twice is harmless and a builder registered
    // earlier under the same name stays in place.
    if (Engine::SceneRegistry::Contains(ShellScenes::TitleScene)) return;
    Engine::SceneRegistry::Register(ShellScenes::TitleScene, [](Engine::Scene& scene) { Build(scene); });
}

} // namespace QOVA

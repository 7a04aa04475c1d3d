/*
 * Builds the whole pause menu in code as one object tree under the given root: the main, options,
 * language, streaming and quit pages, the hostess's speech and the credits. Small helpers make the
 * labels, buttons, ticks and panels, and clicks reach the UIPauseMenu component through weak
 * references. The widgets the menu needs later are gathered in a Parts struct and handed over at
 * the end, after the pad navigation between them has been linked. No setting is changed here; the
 * controls are only wired to the menu's methods.
 */
#include "shell/pause/PauseMenuBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "input/UISelectableCandidate.h"
#include "model/state/GameSettings.h"
#include "shell/pause/SimpleCredits.h"
#include "shell/pause/UICancelButton.h"
#include "shell/pause/UIPauseMenu.h"
#include "ui/FlagSprites.h"
#include "ui/UIButton.h"
#include "ui/UIButtonBackSoundEffect.h"
#include "ui/UIButtonGenericSelectSoundEffect.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UILabelLocalise.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;
using Engine::ShapePainter;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

namespace {

const Color Ink{0.23f, 0.16f, 0.25f, 1};

Engine::SpritePtr CheckBoxSprite() {
    return ShapePainter::Registered("UI_CheckBox", 96, 96, {}, [](ShapePainter& p) {
        // The dark square is painted first and the white one, inset by 6 on each side (6 + 84 + 6
        // = 96), covers its middle, which leaves a frame 6 wide. Swapping the two would hide the
        // white.
        p.RoundedRect(0, 0, 96, 96, 18, Ink);
        p.RoundedRect(6, 6, 84, 84, 13, Color::White());
    });
}

Engine::SpritePtr CheckMarkSprite() {
    return ShapePainter::Registered("UI_CheckMark", 64, 64, {}, [](ShapePainter& p) {
        p.Line(10, 34, 26, 50, 10, {0.2f, 0.62f, 0.32f});
        p.Line(26, 50, 54, 14, 10, {0.2f, 0.62f, 0.32f});
    });
}

Engine::SpritePtr LockSprite() {
    return ShapePainter::Registered("UI_LanguageLock", 64, 64, {}, [](ShapePainter& p) {
        // The arc has its centre at x 32 and a radius of 14, so it ends at x 18 and 46, where the
        // two straight pieces take over. They run to y 34, past the body's edge at 32, and the
        // body painted afterwards covers the joint.
        p.Arc(32, 28, 14, 0, 180, 7, Ink);
        p.Line(18, 28, 18, 34, 7, Ink);
        p.Line(46, 28, 46, 34, 7, Ink);
        p.RoundedRect(10, 32, 44, 28, 6, {0.95f, 0.74f, 0.25f});
        p.Circle(32, 44, 5, Ink);
    });
}

// The flags in the order of the game languages: English, French, German, Italian, Spanish.
Engine::SpritePtr FlagSprite(int index) {
    // The index is not checked, so it must lie in 0 to 4. The order has to match languageKeys and
    // the number passed to ChangeLanguageButtonClicked, or a choice would show another language's
    // flag.
    static const char* countries[5] = {"British", "French", "German", "Italian", "Spanish"};
    return FlagSprites::Get(countries[index]);
}

// Both anchors sit at the parent's centre, so a position is an offset from the middle, with y
// growing upwards. On a panel 980 high, a title at y 420 with a height of 90 spans 375 to 465,
// inside the edge at 490.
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
    label->SetColor(Ink);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    // Labels made without a key, such as the category and the volume values, get no localiser;
    // they are handed to the menu in its parts instead.
    if (!key.empty()) rect->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return label;
}

UIButton* Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, const char* style,
                 const std::string& key, std::function<void()> onClick) {
    RectTransform* rect = Child(parent, name, position, size);
    UIButton* button = UIButtonTemplates::BuildButton(*rect->GetGameObject(), style, key);
    // Null means the template built no button, and the child object stays behind without one.
    // Callers that use the result test it or pass it through Sel.
    if (!button) return nullptr;
    // An arrow's sign is its own caption, not a text key.
    if (!key.empty() && key[0] == '#' && button->Label())
        button->Label()->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    button->AssignOnClick(std::move(onClick));
    // style is a plain character pointer, so it is turned into a string to compare the text and
    // not the address. One of the two sounds is added, never both.
    if (std::string(style) == "Back")
        rect->GetGameObject()->AddComponent<UIButtonBackSoundEffect>();
    else
        rect->GetGameObject()->AddComponent<UIButtonGenericSelectSoundEffect>();
    return button;
}

// The page's way back: the interface cancel (a pad's B) presses it, and it sounds like going back.
UIButton* BackOnCancel(UIButton* button) {
    if (!button) return nullptr;
    GameObject* object = button->GetGameObject();
    if (!object->GetComponent<UIButtonBackSoundEffect>()) {
        // A button of another style already has the generic sound. It is removed at once, before
        // the back sound is added, so the two never sit on one object. Resume and the quit page's
        // No take this path.
        if (auto* generic = object->GetComponent<UIButtonGenericSelectSoundEffect>()) Engine::DestroyImmediate(generic);
        object->AddComponent<UIButtonBackSoundEffect>();
    }
    object->AddComponent<UICancelButton>()->SetButton(button);
    return button;
}

// Every page is a modal panel: it takes the selection when shown and keeps input to itself.
void Modal(GameObject* page, UIButton* first) {
    auto* modal = page->AddComponent<Engine::UI::ModalPanel>();
    // Without a first button the default selection is left as the panel has it; the language and
    // streaming pages rely on this.
    if (first) modal->defaultSelection = first->Button();
}

// A small square arrow button whose caption is a sign, not a text key.
UIButton* Arrow(GameObject& parent, const std::string& name, Vector2 position, const char* sign,
                std::function<void()> onClick) {
    UIButton* button = Button(parent, name, position, {110, 96}, "Secondary", sign, std::move(onClick));
    // Equal limits pin the caption at 56, so fitting it to the button cannot change its size.
    if (button && button->Label()) button->Label()->fontSizeMin = button->Label()->fontSizeMax = 56;
    return button;
}

Engine::UI::Toggle* Tick(GameObject& parent, const std::string& name, Vector2 position,
                         std::function<void(bool)> changed) {
    RectTransform* rect = Child(parent, name, position, {96, 96});
    auto* box = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    box->sprite = CheckBoxSprite();
    auto* toggle = rect->GetGameObject()->AddComponent<Engine::UI::Toggle>();
    // The box is the toggle's target graphic, while the check mark, set as its graphic below, is
    // the part that appears and disappears with the value.
    toggle->targetGraphic = box;
    RectTransform* check = Child(*rect->GetGameObject(), "Check", {0, 0}, {64, 64});
    auto* checkImage = check->GetGameObject()->AddComponent<Engine::UI::Image>();
    checkImage->sprite = CheckMarkSprite();
    checkImage->raycastTarget = false;
    toggle->graphic = checkImage;
    toggle->onValueChanged.AddListener(std::move(changed));
    return toggle;
}

GameObject* Panel(GameObject& parent, const std::string& name, const std::string& titleKey) {
    RectTransform* rect = Child(parent, name, {0, 0}, {1300, 980});
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor({1, 0.94f, 0.97f, 1});
    Text(*rect->GetGameObject(), "Title", {0, 420}, {1000, 90}, 64, titleKey)->bold = true;
    return rect->GetGameObject();
}

void Link(Engine::UI::Selectable* from, Engine::UI::Selectable* up, Engine::UI::Selectable* down,
          Engine::UI::Selectable* left, Engine::UI::Selectable* right) {
    // A button can be null when its template gave none, so a missing source is skipped. A null
    // target means no neighbour in that direction, and a second call for the same control replaces
    // all four links.
    if (!from) return;
    from->navigation.mode = Engine::UI::NavigationMode::Explicit;
    from->navigation.selectOnUp = up;
    from->navigation.selectOnDown = down;
    from->navigation.selectOnLeft = left;
    from->navigation.selectOnRight = right;
}

// Lets the links be written without null tests: a missing button becomes a missing neighbour.
Engine::UI::Selectable* Sel(UIButton* button) { return button ? button->Button() : nullptr; }

} // namespace

// The order matters: the menu component is created before any button, because the click handlers
// refer to it, and the parts are filled page by page before they are handed over. The new object
// becomes a child of root, and the menu is returned switched off.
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
    // Wraps a method without arguments as a click handler. The handler looks the menu up at click
    // time and does nothing if it is gone, so a button may outlive the menu.
    auto call = [self](void (UIPauseMenu::*method)()) {
        return [self, method] {
            if (auto* m = self.Get()) (m->*method)();
        };
    };
    // The same with a number fixed at build time: -1 or 1 for the stepping arrows, the index for
    // the language choices.
    auto step = [self](void (UIPauseMenu::*method)(int), int value) {
        return [self, method, value] {
            if (auto* m = self.Get()) (m->*method)(value);
        };
    };
    UIPauseMenu::Parts parts;
    for (int i = 0; i < 5; ++i) parts.flags[i] = FlagSprite(i);

    // Main panel: the hostess's tips above, the ways out below.
    GameObject* main = Panel(*object, "MainPanel", "#pauseTitle");
    parts.mainPanelGroup = main->AddComponent<Engine::UI::CanvasGroup>();
    UIButton* previousCategory = Arrow(*main, "PreviousCategory", {-560, 80}, "<",
                                       call(&UIPauseMenu::PreviousCategoryClicked));
    parts.categoryLabel = Text(*main, "Category", {-250, 80}, {480, 80}, 38);
    UIButton* nextCategory = Arrow(*main, "NextCategory", {60, 80}, ">", call(&UIPauseMenu::NextCategoryClicked));
    UIButton* nextTip = Button(*main, "NextTip", {400, 80}, {380, 100}, "Secondary", "#pauseNextTip",
                               call(&UIPauseMenu::NextTipClicked));
    if (nextTip) parts.nextTipCandidate = nextTip->GetGameObject()->AddComponent<UISelectableCandidate>();
    UIButton* resume = Button(*main, "Resume", {0, -50}, {560, 110}, "Primary", "#pauseResume",
                              call(&UIPauseMenu::ResumeGameClicked));
    UIButton* optionsButton = Button(*main, "Options", {-290, -175}, {540, 105}, "Secondary", "#pauseOptions",
                                     call(&UIPauseMenu::OpenOptionsPanel));
    UIButton* streamingButton = Button(*main, "Streaming", {290, -175}, {540, 105}, "Secondary", "#pauseStreaming",
                                       call(&UIPauseMenu::OpenStreamingOptionsPanel));
    UIButton* creditsButton = Button(*main, "Credits", {-290, -295}, {540, 105}, "Secondary", "#pauseCredits",
                                     call(&UIPauseMenu::ShowAndPlayCredits));
    UIButton* privacy = Button(*main, "Privacy", {290, -295}, {540, 105}, "Secondary", "#pausePrivacy",
                               call(&UIPauseMenu::OpenPrivacyPolicy));
    UIButton* quitButton = Button(*main, "Quit", {-290, -405}, {540, 100}, "Back", "#pauseQuit",
                                  call(&UIPauseMenu::OpenQuitConfirmPanel));
    UIButton* debugButton = Button(*main, "DeveloperMenu", {290, -405}, {540, 100}, "Secondary", "#pauseDeveloper",
                                   call(&UIPauseMenu::ToggleDebugMenuClicked));
    if (quitButton) parts.quitButton = quitButton->GetGameObject();
    if (debugButton) parts.debugMenuButton = debugButton->GetGameObject();
    parts.versionLabel = Text(*main, "Version", {470, 440}, {320, 40}, 26);
    // The top row forms a ring: left from PreviousCategory lands on NextTip, and right from
    // NextTip comes back. Up from any of the three goes to Privacy, and down goes to Resume.
    Link(Sel(previousCategory), Sel(privacy), Sel(resume), Sel(nextTip), Sel(nextCategory));
    Link(Sel(nextCategory), Sel(privacy), Sel(resume), Sel(previousCategory), Sel(nextTip));
    Link(Sel(nextTip), Sel(privacy), Sel(resume), Sel(nextCategory), Sel(previousCategory));
    Link(Sel(resume), Sel(nextTip), Sel(optionsButton), nullptr, nullptr);
    // These rows have two columns, so left and right both lead to the one neighbour. Down from
    // Credits or Privacy wraps to the top row.
    Link(Sel(optionsButton), Sel(resume), Sel(creditsButton), Sel(streamingButton), Sel(streamingButton));
    Link(Sel(streamingButton), Sel(resume), Sel(privacy), Sel(optionsButton), Sel(optionsButton));
    Link(Sel(creditsButton), Sel(optionsButton), Sel(previousCategory), Sel(privacy), Sel(privacy));
    Link(Sel(privacy), Sel(streamingButton), Sel(nextTip), Sel(creditsButton), Sel(creditsButton));
    parts.mainPanel = main;
    // Cancel on the main page presses Resume, whose sound changes from the generic one to the back
    // sound.
    BackOnCancel(resume);
    Modal(main, resume);

    // Options: the language at the top, the screen in the middle, the volumes below.
    GameObject* options = Panel(*object, "OptionsPanel", "#pauseOptions");
    UIButton* languageButton = Button(*options, "Language", {0, 300}, {500, 105}, "Secondary", "#pauseLanguage",
                                      call(&UIPauseMenu::OpenLanguagePanel));
    if (languageButton) {
        RectTransform* flag = Child(*languageButton->GetGameObject(), "Flag", {-190, 0}, {72, 48});
        parts.languageImage = flag->GetGameObject()->AddComponent<Engine::UI::Image>();
        parts.languageImage->sprite = parts.flags[0];
        parts.languageImage->raycastTarget = false;
        RectTransform* lock = Child(*languageButton->GetGameObject(), "Lock", {205, 0}, {56, 56});
        auto* lockImage = lock->GetGameObject()->AddComponent<Engine::UI::Image>();
        lockImage->sprite = LockSprite();
        lockImage->raycastTarget = false;
        parts.languageLock = lock->GetGameObject();
        parts.languageButton = languageButton->Button();
    }

    // This block and the mobile one take the same place and size, so only one should be active at
    // a time; the mobile one is switched off once it is built.
    GameObject* pc = Child(*options, "PCVideoSettings", {0, 115}, {1200, 240})->GetGameObject();
    Text(*pc, "ResolutionCaption", {-380, 60}, {380, 80}, 44, "#pauseResolution");
    UIButton* resolutionLess = Arrow(*pc, "ResolutionLess", {-80, 60}, "<", step(&UIPauseMenu::ChangeResolution, -1));
    parts.resolutionLabel = Text(*pc, "ResolutionValue", {150, 60}, {320, 80}, 40);
    UIButton* resolutionMore = Arrow(*pc, "ResolutionMore", {380, 60}, ">", step(&UIPauseMenu::ChangeResolution, 1));
    Text(*pc, "FullScreenCaption", {-380, -60}, {380, 80}, 44, "#pauseFullScreen");
    // The listener is empty: flipping the tick applies nothing from here, and the menu gets the
    // toggle through its parts.
    parts.fullScreenToggle = Tick(*pc, "FullScreen", {-80, -60}, [](bool) {});
    UIButton* apply = Button(*pc, "Apply", {260, -60}, {340, 100}, "Secondary", "#pauseApply",
                             call(&UIPauseMenu::ApplyGraphicsSettings));
    parts.pcVideoSettings = pc;
    parts.pcPreviousResolution = Sel(resolutionLess);
    parts.pcNextResolution = Sel(resolutionMore);

    GameObject* mobile = Child(*options, "MobileVideoSettings", {0, 115}, {1200, 240})->GetGameObject();
    Text(*mobile, "FrameRateCaption", {-380, 60}, {380, 80}, 44, "#pauseFrameRate");
    UIButton* fpsLess = Arrow(*mobile, "FrameRateLess", {-80, 60}, "<", step(&UIPauseMenu::ChangeMobileFps, -1));
    parts.frameRateLabel = Text(*mobile, "FrameRateValue", {150, 60}, {320, 80}, 36);
    UIButton* fpsMore = Arrow(*mobile, "FrameRateMore", {380, 60}, ">", step(&UIPauseMenu::ChangeMobileFps, 1));
    UIButton* mobileApply = Button(*mobile, "Apply", {0, -60}, {340, 100}, "Secondary", "#pauseApply",
                                   call(&UIPauseMenu::ApplyGraphicsSettings));
    parts.mobileVideoSettings = mobile;
    parts.mobilePreviousSetting = Sel(fpsLess);
    parts.mobileNextSetting = Sel(fpsMore);
    parts.mobileApply = Sel(mobileApply);
    mobile->SetActive(false);

    // One volume row. label points at the field of parts that must receive the value label, and
    // less and more are filled by the loop so that the links further down can reach the arrows of
    // neighbouring rows.
    struct Row {
        const char* name;
        const char* key;
        void (UIPauseMenu::*change)(int);
        Engine::UI::Label** label;
        UIButton* less = nullptr;
        UIButton* more = nullptr;
    } rows[] = {{"Music", "#pauseMusic", &UIPauseMenu::ChangeMusicVolume, &parts.musicVolumeLabel},
                {"Sounds", "#pauseSounds", &UIPauseMenu::ChangeSFXVolume, &parts.sfxVolumeLabel},
                {"Voices", "#pauseVoices", &UIPauseMenu::ChangeVoiceVolume, &parts.voiceVolumeLabel}};
    float y = -60;
    // The rows land at y -60, -170 and -280. The arrows are 96 high, so the last row ends at -328
    // and stays clear of Back, whose top edge is at -360.
    for (Row& row : rows) {
        Text(*options, std::string(row.name) + "Caption", {-380, y}, {380, 80}, 44, row.key);
        row.less = Arrow(*options, std::string(row.name) + "Less", {-80, y}, "-", step(row.change, -1));
        *row.label = Text(*options, std::string(row.name) + "Value", {150, y}, {320, 80}, 44);
        row.more = Arrow(*options, std::string(row.name) + "More", {380, y}, "+", step(row.change, 1));
        y -= 110;
    }
    UIButton* back = BackOnCancel(Button(*options, "Back", {0, -410}, {400, 100}, "Back", "#pauseBack",
                                         call(&UIPauseMenu::BackToMainClicked)));
    parts.optionsPanel = options;
    Modal(options, languageButton);
    parts.musicVolumeNext = Sel(rows[0].more);
    // Pad navigation, top to bottom; the menu re-links the screen rows for the platform and the lock.
    Link(Sel(languageButton), Sel(back), Sel(resolutionMore), nullptr, nullptr);
    // The screen and volume controls form two columns: ResolutionLess, the full-screen tick and
    // the less arrows on the left; ResolutionMore, Apply and the more arrows on the right. Up and
    // down between these rows stay in the column.
    Link(Sel(resolutionLess), Sel(languageButton), parts.fullScreenToggle, Sel(resolutionMore), Sel(resolutionMore));
    Link(Sel(resolutionMore), Sel(languageButton), Sel(apply), Sel(resolutionLess), Sel(resolutionLess));
    Link(parts.fullScreenToggle, Sel(resolutionLess), Sel(rows[0].less), Sel(apply), Sel(apply));
    Link(Sel(apply), Sel(resolutionMore), Sel(rows[0].more), parts.fullScreenToggle, parts.fullScreenToggle);
    // Both frame-rate arrows lead down to the single Apply; from there the way goes up to
    // FrameRateMore and down to the Music row.
    Link(Sel(fpsLess), Sel(languageButton), Sel(mobileApply), Sel(fpsMore), Sel(fpsMore));
    Link(Sel(fpsMore), Sel(languageButton), Sel(mobileApply), Sel(fpsLess), Sel(fpsLess));
    Link(Sel(mobileApply), Sel(fpsMore), Sel(rows[0].more), nullptr, nullptr);
    // The ends differ from the middle. For i = 1 the less arrow links up to Music's and down to
    // Voices'; for i = 0 up leads to the full-screen tick or Apply, and for i = 2 down leads to
    // Back.
    for (int i = 0; i < 3; ++i) {
        Engine::UI::Selectable* upLess = i == 0 ? parts.fullScreenToggle : Sel(rows[i - 1].less);
        Engine::UI::Selectable* upMore = i == 0 ? Sel(apply) : Sel(rows[i - 1].more);
        Engine::UI::Selectable* downLess = i == 2 ? Sel(back) : Sel(rows[i + 1].less);
        Engine::UI::Selectable* downMore = i == 2 ? Sel(back) : Sel(rows[i + 1].more);
        Link(Sel(rows[i].less), upLess, downLess, Sel(rows[i].more), Sel(rows[i].more));
        Link(Sel(rows[i].more), upMore, downMore, Sel(rows[i].less), Sel(rows[i].less));
    }
    // Back closes the loop: up returns to the more arrow of Voices, and down goes to the language
    // button.
    Link(Sel(back), Sel(rows[2].more), Sel(languageButton), nullptr, nullptr);

    GameObject* language = Panel(*object, "LanguagePanel", "#pauseLanguage");
    const char* languageKeys[] = {"#languageEnglish", "#languageFrench", "#languageGerman", "#languageItalian",
                                  "#languageSpanish"};
    for (int i = 0; i < 5; ++i) {
        // i stands for the language in three places: the text key, the flag and the number sent to
        // the menu. The choices land at y 250, 135, 20, -95 and -210.
        UIButton* choice = Button(*language, languageKeys[i], {0, 250.0f - 115.0f * i}, {560, 100}, "Option",
                                  languageKeys[i], step(&UIPauseMenu::ChangeLanguageButtonClicked, i));
        if (!choice) continue;
        RectTransform* flag = Child(*choice->GetGameObject(), "Flag", {-215, 0}, {72, 48});
        auto* image = flag->GetGameObject()->AddComponent<Engine::UI::Image>();
        image->sprite = parts.flags[i];
        image->raycastTarget = false;
        // The language in use carries a tick.
        RectTransform* tick = Child(*choice->GetGameObject(), "Current", {230, 0}, {56, 56});
        auto* tickImage = tick->GetGameObject()->AddComponent<Engine::UI::Image>();
        tickImage->sprite = CheckMarkSprite();
        tickImage->raycastTarget = false;
        parts.languageChoices[i] = choice->Button();
        // Each choice built gets a tick of its own; which one shows is not decided here.
        parts.languageMarks[i] = tick->GetGameObject();
    }
    // This page is opened from the options, so its way back leads there and not to the main panel.
    BackOnCancel(Button(*language, "Back", {0, -410}, {400, 100}, "Back", "#pauseBack",
                        call(&UIPauseMenu::BackToOptionsClicked)));
    parts.languagePanel = language;
    Modal(language, nullptr);

    GameObject* streaming = Panel(*object, "StreamingOptionsPanel", "#pauseStreaming");
    Text(*streaming, "MuteLicensedCaption", {-90, 150}, {800, 90}, 44, "#pauseMuteLicensedMusic");
    // The tick handlers need the new value, which neither call nor step can pass on, so they are
    // written out with the same weak reference.
    parts.licensedMusicToggle = Tick(*streaming, "MuteLicensed", {420, 150}, [self](bool on) {
        if (auto* m = self.Get()) m->OnToggleLicensedMusic(on);
    });
    Text(*streaming, "HideNameCaption", {-90, 20}, {800, 90}, 44, "#pauseHideUsername");
    parts.hideUsernameToggle = Tick(*streaming, "HideName", {420, 20}, [self](bool on) {
        if (auto* m = self.Get()) m->OnToggleHideOnlineUsername(on);
    });
    BackOnCancel(Button(*streaming, "Back", {0, -410}, {400, 100}, "Back", "#pauseBack",
                        call(&UIPauseMenu::BackToMainClicked)));
    parts.streamingOptionsPanel = streaming;
    Modal(streaming, nullptr);

    GameObject* quit = Panel(*object, "QuitConfirmPanel", "#pauseQuitTitle");
    Button(*quit, "Yes", {-200, -150}, {340, 110}, "Primary", "#pauseQuitYes",
           call(&UIPauseMenu::QuitGameConfirmClicked));
    // Staying is the safe choice, so it is the one selected.
    UIButton* stay = BackOnCancel(
        Button(*quit, "No", {200, -150}, {340, 110}, "Secondary", "#pauseQuitNo", call(&UIPauseMenu::BackToMainClicked)));
    parts.quitConfirmPanel = quit;
    Modal(quit, stay);

    // The hostess speaks over the main panel and the quit confirmation.
    GameObject* speechObject = Child(*object, "HostSpeech", {-40, 250}, {1100, 240})->GetGameObject();
    // The speech hangs on the menu object and not on a panel, so switching a panel off does not
    // take it along.
    parts.speech = UIWidgetTemplates::BuildBelvyMessageSpeech(*speechObject);

    // The credits are a page of their own over the whole menu; their columns cross its middle.
    RectTransform* page = Child(*object, "Credits", {0, 0}, {1300, 980});
    auto* pageImage = page->GetGameObject()->AddComponent<Engine::UI::Image>();
    pageImage->SetColor({0.23f, 0.16f, 0.25f, 1});
    auto* pageGroup = page->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Cuts off whatever part of the credits reaches past the page's edges.
    page->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    Text(*page->GetGameObject(), "CreditsTitle", {0, 400}, {1000, 90}, 64, "#pauseCredits")
        ->SetColor({1, 0.85f, 0.4f, 1});
    // The strip the credits are copied into when shown; it holds them in its first child.
    RectTransform* strip = Child(*page->GetGameObject(), "CreditsStrip", {0, 0}, {0, 0});
    auto* credits = page->GetGameObject()->AddComponent<SimpleCredits>();
    credits->SetParts(page, strip, pageGroup);
    Engine::ObjectRef<SimpleCredits> creditsRef(credits);
    // Closes through SimpleCredits itself, not through a method of the menu, and holds it weakly
    // like the other handlers.
    UIButton* close = BackOnCancel(Button(*page->GetGameObject(), "Back", {0, -410}, {400, 100}, "Back", "#pauseBack",
                                          [creditsRef] {
                                              if (auto* c = creditsRef.Get()) c->StopAndHide();
                                          }));
    Modal(page->GetGameObject(), close);
    // The page covers the menu, so it starts switched off; the menu gets it both as a component
    // and as an object.
    page->GetGameObject()->SetActive(false);
    parts.credits = credits;
    parts.creditsObject = page->GetGameObject();

    // Has to come after the last field is filled, since the local parts end with this method.
    menu->SetParts(parts);
    object->SetActive(false);
    return menu;
}

} // namespace QOVA

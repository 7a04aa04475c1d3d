/*
 * Registers a developer scene with a column of buttons, each of which fills one choice bubble with
 * a different set of sample options. The scene factory builds the camera, canvas, bubble and
 * buttons, then hands the bubble and buttons to a UITestingScene component. A press goes through a
 * weak reference to a Show method, which builds a fresh Config and passes it to Show, where the
 * bubble is activated and filled. Icons are drawn at scene build into a test atlas, and the names
 * used there must match those the configs ask for.
 */
#include "tools/dev/UITestingScene.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "ui/UIImage.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA::Tools {
namespace {

using Item = UIChoiceBubble::ConfigItem;
using Style = UIChoiceBubble::ButtonStyle;
using Truth = UIChoiceBubble::TruthOrLie;

// Leaving out the icon gives the item an empty icon name.
Item MakeItem(std::string text, Style style, Truth truth, std::string icon = {}) {
    Item item;
    item.displayText = std::move(text);
    item.iconName = std::move(icon);
    item.style = style;
    item.truthOrLie = truth;
    return item;
}

// The text of a random row's key of "interests" (the header row is never drawn).
std::string RandomInterest() {
    auto table = SpreadsheetDatabase::Instance().GetTable("interests");
    // A table with fewer than two rows has nothing besides its header, so the text is empty, as it
    // is when the table is missing.
    if (!table || table->Length() < 2) return {};
    const int row = VXToolbox::RandomToolbox::Range(1, table->Length(), true);
    const auto& cells = table->Item(row);
    // The first cell holds a text key, which is looked up before it is shown.
    return cells.empty() ? std::string() : Model::GameText::GetString(cells[0]);
}

constexpr const char* kIconAtlas = "DevTestIcons";

// Discs with a short caption for every icon the bubble shows here, so two options tell apart.
void EnsureIcons() {
    struct Icon {
        std::string name, caption;
        Platform::Color fill;
    };
    // GetIconForOpinionScore returns these same names; a name changed in one place only would ask
    // for an icon that was not drawn here.
    std::vector<Icon> icons = {{"IC_Emoji_Happy", "Joy", {0.98f, 0.78f, 0.2f, 1}},
                               {"IC_Emoji_Good", "Good", {0.45f, 0.8f, 0.35f, 1}},
                               {"IC_Emoji_Neutral", "Meh", {0.6f, 0.6f, 0.65f, 1}},
                               {"IC_Emoji_Sad", "Sad", {0.35f, 0.5f, 0.9f, 1}},
                               {"IC_Emoji_Mad", "Mad", {0.9f, 0.25f, 0.25f, 1}}};
    for (int h = 0; h < 12; ++h) {
        std::string name = UIImageFilenamesHelper::GetHoroscopeImage(h);
        // The caption is the three characters after the 10-character prefix. A name shorter than
        // the prefix would make substr throw, so the helper's names must keep it.
        icons.push_back({name, name.substr(std::string("IC_Zodiac_").size(), 3), {0.55f, 0.35f, 0.8f, 1}});
    }
    // Five categories with two traits make ten icons. The fill follows the trait, so the two sides
    // of one category differ in colour as well as caption.
    for (int category = 0; category < 5; ++category)
        for (int trait = 0; trait < 2; ++trait) {
            std::string name = UIImageFilenamesHelper::GetPersonalityImage(category, trait);
            icons.push_back({name, name.substr(std::string("IC_Personality_").size(), 3),
                             trait ? Platform::Color{0.2f, 0.55f, 0.6f, 1} : Platform::Color{0.75f, 0.4f, 0.2f, 1}});
        }
    for (const auto& icon : icons) Engine::ShapeSprites::Icon(kIconAtlas, icon.name, icon.caption, icon.fill);
}

} // namespace

void UITestingScene::Register() {
    // The factory runs when the scene is built, not at registration, so everything inside is
    // created anew for each scene.
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->backgroundColor = Platform::Color(0.86f, 0.82f, 0.9f);
        camera->SetMain(true);
        // An event system that is already running is reused, since focus and input go through the
        // single current one.
        if (!Engine::UI::EventSystem::Current())
            Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* screen = &canvasObject->GetTransform();

        auto* host = Engine::GameObject::Create("ChoiceBubble", screen);
        auto* hostRect = host->AddComponent<Engine::UI::RectTransform>();
        // The bubble is anchored at 62% of the width, which leaves the left side to the buttons,
        // from x 60 to 480.
        hostRect->SetAnchors({0.62f, 0.5f}, {0.62f, 0.5f});
        hostRect->SetAnchoredPosition({0, 0});
        auto* bubble = UIWidgetTemplates::BuildChoiceBubble(*host, 5);
        EnsureIcons();
        // Points the bubble's images at the atlas EnsureIcons has just filled, so the plain icon
        // names in the configs resolve there.
        for (auto* image : host->GetComponentsInChildren<UIImage>(true)) image->SetAtlas(kIconAtlas);

        auto* component = root->AddComponent<UITestingScene>();
        // The table holds methods without parameters. The two interest lists share one method that
        // takes a flag, so their entry is null and they are bound separately below.
        const std::pair<const char*, void (UITestingScene::*)()> actions[] = {
            {"Client interests", nullptr},
            {"Candidate interests", nullptr},
            {"Disabled options", &UITestingScene::ShowDisabledOptions},
            {"Horoscopes", &UITestingScene::ShowHoroscopeChoiceBubble},
            {"Personality mismatch", &UITestingScene::ShowPersonalityMismatchChoiceBubble},
            {"Taxi home", &UITestingScene::ShowPostDateChoiceBubble},
        };
        std::vector<Engine::UI::Button*> buttons;
        Engine::ObjectRef<UITestingScene> ref(component);
        // Buttons are 64 high and start every 76, leaving gaps of 12. The six actions run from 60
        // to 440, and the score buttons follow from 516 to 744.
        float y = 60;
        for (const auto& [caption, action] : actions) {
            std::function<void()> run;
            // For the null entries the flag comes from comparing the caption with "Client
            // interests". Rewording that caption, here or in the table alone, would turn the
            // client list into a candidate list.
            if (action)
                run = [ref, action = action] {
                    if (auto* s = ref.Get()) (s->*action)();
                };
            else
                run = [ref, client = std::string(caption) == "Client interests"] {
                    if (auto* s = ref.Get()) s->ShowListOfInterests(client);
                };
            buttons.push_back(DevWidgets::Command(screen, 60, y, 420, 64, caption, std::move(run)));
            y += 76;
        }
        // Score 3 lies outside the range -2 to 2, so its button shows the "Unknown" text and an
        // option without an icon.
        for (int score : {2, 0, -2, 3}) {
            buttons.push_back(DevWidgets::Command(screen, 60, y, 420, 64, fmt::format("Lie after opinion {0}", score),
                                                  [ref, score] {
                                                      if (auto* s = ref.Get()) s->ShowOpinionChoiceBubble(score);
                                                  }));
            y += 76;
        }
        DevWidgets::LinkVertically(buttons);
        // Setup must come before OnLoaded, which hides the bubble through the reference stored
        // here.
        component->Setup(bubble, buttons);
        component->OnLoaded();
    });
}

void UITestingScene::Setup(UIChoiceBubble* choiceBubble, std::vector<Engine::UI::Button*> buttons) {
    _choiceBubble = choiceBubble;
    _buttons = std::move(buttons);
}

void UITestingScene::OnLoaded() {
    if (auto* bubble = _choiceBubble.Get()) bubble->GetGameObject()->SetActive(false);
}

void UITestingScene::Start() {
    // The first button takes the focus once the scene's event system runs.
    if (auto* events = Engine::UI::EventSystem::Current(); events && !_buttons.empty())
        events->SetSelectedGameObject(_buttons.front()->GetGameObject());
}

// The bubble is inactive after OnLoaded, so it is activated before it gets its options. Later
// presses reuse the same bubble with a new config.
void UITestingScene::Show(const UIChoiceBubble::Config& config) {
    if (auto* bubble = _choiceBubble.Get()) {
        bubble->GetGameObject()->SetActive(true);
        bubble->ShowChoice(config);
    }
}

// The client list has three blue truths followed by two red lies; the candidate list has five pink
// options that are neither. Each text is drawn on its own, so the same interest can appear twice.
UIChoiceBubble::Config UITestingScene::ListOfInterests(bool client) {
    UIChoiceBubble::Config config;
    config.SetHeader(client ? "List of client interest choices" : "List of candidate interest choices");
    for (int i = 0; i < 5; ++i) {
        if (!client)
            config.Items().push_back(MakeItem(RandomInterest(), Style::Pink, Truth::Neither));
        else if (i < 3)
            config.Items().push_back(MakeItem(RandomInterest(), Style::Blue, Truth::Truth));
        else
            config.Items().push_back(MakeItem(RandomInterest(), Style::Red, Truth::Lie));
    }
    return config;
}

UIChoiceBubble::Config UITestingScene::DisabledOptions() {
    UIChoiceBubble::Config config;
    config.SetHeader("Testing a disabled list of options");
    for (int i = 1; i <= 3; ++i)
        config.Items().push_back(MakeItem(fmt::format("Option {0}", i), Style::Disabled, Truth::Neither));
    return config;
}

UIChoiceBubble::Config UITestingScene::HoroscopeChoices() {
    // Shuffling the numbers 0 to 11 and taking the first three gives three different signs, which
    // three separate random draws would not ensure.
    std::vector<int> horoscopes(12);
    std::iota(horoscopes.begin(), horoscopes.end(), 0);
    VXToolbox::ArrayToolbox::Shuffle(horoscopes, true);
    UIChoiceBubble::Config config;
    config.SetHeader("Testing horoscope options");
    for (int i = 0; i < 3; ++i) {
        const int h = horoscopes[static_cast<std::size_t>(i)];
        // The number selects both text and icon: 7 gives the key "#horoscope7" and the image for
        // 7. The first option drawn is the truth, the other two are lies.
        config.Items().push_back(MakeItem(Model::GameText::GetString("#horoscope" + std::to_string(h)),
                                          i == 0 ? Style::Blue : Style::Red, i == 0 ? Truth::Truth : Truth::Lie,
                                          UIImageFilenamesHelper::GetHoroscopeImage(h)));
    }
    return config;
}

UIChoiceBubble::Config UITestingScene::PersonalityMismatchChoices() {
    // One category serves both options, so they differ by trait alone: trait 1 is the truth, trait
    // 0 the lie. The category has to stay within the 0 to 4 drawn by EnsureIcons.
    const int category = VXToolbox::RandomToolbox::Range(0, 5, true);
    UIChoiceBubble::Config config;
    config.SetHeader("Testing personality mismatch options");
    config.Items().push_back(
        MakeItem("Option A", Style::Blue, Truth::Truth, UIImageFilenamesHelper::GetPersonalityImage(category, 1)));
    config.Items().push_back(
        MakeItem("Option B", Style::Red, Truth::Lie, UIImageFilenamesHelper::GetPersonalityImage(category, 0)));
    return config;
}

UIChoiceBubble::Config UITestingScene::PostDateChoices() {
    UIChoiceBubble::Config config;
    config.SetHeader("Post Date choice (Taxi Home) options");
    config.Items().push_back(MakeItem(Model::GameText::GetString("#taxihome02"), Style::Green, Truth::Neither));
    config.Items().push_back(MakeItem(Model::GameText::GetString("#taxihome03"), Style::Yellow, Truth::Neither));
    config.Items().push_back(MakeItem(Model::GameText::GetString("#taxihome04"), Style::Red, Truth::Neither));
    return config;
}

std::string UITestingScene::GetButtonTextForOpinionScore(int score) {
    // The keys count down as the score goes up. Index score + 2 maps -2 to "#restaurant18", 0 to
    // "#restaurant16" and 2 to "#restaurant14".
    static const std::array<const char*, 5> keys = {"#restaurant18", "#restaurant17", "#restaurant16", "#restaurant15",
                                                    "#restaurant14"};
    // Has to come before the cast: a score of -3 would give -1, which becomes a huge unsigned
    // index.
    if (score < -2 || score > 2) return "Unknown";
    return Model::GameText::GetString(keys[static_cast<std::size_t>(score + 2)]);
}

std::string UITestingScene::GetIconForOpinionScore(int score) {
    // Ordered from worst to best like the keys above, so one score picks a matching text and icon.
    static const std::array<const char*, 5> icons = {"IC_Emoji_Mad", "IC_Emoji_Sad", "IC_Emoji_Neutral",
                                                     "IC_Emoji_Good", "IC_Emoji_Happy"};
    if (score < -2 || score > 2) return {};
    return icons[static_cast<std::size_t>(score + 2)];
}

// The truth shows the given score and the lie claims the best one, 2. For score 2 both options
// carry the same text and icon and differ only in style and truth flag.
UIChoiceBubble::Config UITestingScene::OpinionChoices(int score) {
    UIChoiceBubble::Config config;
    config.SetHeader(fmt::format("Testing lie after opinion score of {0}", score));
    config.Items().push_back(
        MakeItem(GetButtonTextForOpinionScore(score), Style::Blue, Truth::Truth, GetIconForOpinionScore(score)));
    config.Items().push_back(
        MakeItem(GetButtonTextForOpinionScore(2), Style::Red, Truth::Lie, GetIconForOpinionScore(2)));
    return config;
}

// Each press builds its config again, so the random lists change from one press to the next.
void UITestingScene::ShowListOfInterests(bool client) { Show(ListOfInterests(client)); }
void UITestingScene::ShowDisabledOptions() { Show(DisabledOptions()); }
void UITestingScene::ShowHoroscopeChoiceBubble() { Show(HoroscopeChoices()); }
void UITestingScene::ShowPersonalityMismatchChoiceBubble() { Show(PersonalityMismatchChoices()); }
void UITestingScene::ShowPostDateChoiceBubble() { Show(PostDateChoices()); }
void UITestingScene::ShowOpinionChoiceBubble(int score) { Show(OpinionChoices(score)); }

} // namespace QOVA::Tools

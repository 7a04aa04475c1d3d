/*
 * Builds the higher-or-lower card game out of plain panels and texts and starts it by itself on
 * the easy difficulty. BuildGame makes the table, calls BuildCard for each of the three cards,
 * hands the collected parts to the game, and then connects the buttons and loads the tuning. Each
 * card carries all its possible pip layouts from the start, switched off, so that showing another
 * card needs no new objects. The order in which objects are created matters, because later ones
 * lie over earlier ones.
 */
#include "minigames/memory/StifleTheFartMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/StifleTheFartCard.h"
#include "minigames/memory/StifleTheFartMiniGame.h"
#include "ui/UIButton.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
constexpr Platform::Vector2 CardSize{300, 420};

// Where the pips of one to ten sit on a card, in two columns and a middle one.
std::vector<Platform::Vector2> PipPlaces(int n) {
    const float l = -60, m = 0, r = 60;
    switch (n) {
    case 1:
        return {{m, 0}};
    case 2:
        return {{m, 110}, {m, -110}};
    case 3:
        return {{m, 110}, {m, 0}, {m, -110}};
    case 4:
        return {{l, 110}, {r, 110}, {l, -110}, {r, -110}};
    case 5:
        return {{l, 110}, {r, 110}, {m, 0}, {l, -110}, {r, -110}};
    case 6:
        return {{l, 110}, {r, 110}, {l, 0}, {r, 0}, {l, -110}, {r, -110}};
    case 7:
        return {{l, 110}, {r, 110}, {m, 55}, {l, 0}, {r, 0}, {l, -110}, {r, -110}};
    case 8:
        return {{l, 110}, {r, 110}, {m, 55}, {l, 0}, {r, 0}, {m, -55}, {l, -110}, {r, -110}};
    case 9:
        // Nine and ten need four rows instead of three, so the columns use heights of 120, 40, -40
        // and -120 in place of 110, 0 and -110.
        return {{l, 120}, {r, 120}, {l, 40}, {r, 40}, {m, 0}, {l, -40}, {r, -40}, {l, -120}, {r, -120}};
    // Ten, and also a number outside 1 to 9. BuildCard asks for 1 to 10 only.
    default:
        return {{l, 120}, {r, 120}, {m, 80}, {l, 40}, {r, 40}, {l, -40}, {r, -40}, {m, -80}, {l, -120}, {r, -120}};
    }
}
} // namespace

StifleTheFartCard* StifleTheFartMiniGameSubScene::BuildCard(GameObject* parent, const std::string& name,
                                                            Platform::Vector2 position) {
    // The panel is 10 larger than the face in both directions, which leaves an edge 5 wide on each
    // side: 310 by 430 around 300 by 420.
    Engine::UI::Image* edge = Kit::Panel(parent, name, position, {CardSize.x + 10, CardSize.y + 10},
                                         {0.2f, 0.2f, 0.25f, 1});
    // The card's panels take no pointer hits, so they do not stand in the way of what lies beneath
    // them.
    edge->raycastTarget = false;
    GameObject* object = edge->GetGameObject();
    auto* card = object->AddComponent<StifleTheFartCard>();
    Engine::UI::Image* face = Kit::Panel(object, "Face", {0, 0}, CardSize, {1, 1, 1, 1});
    face->raycastTarget = false;
    card->background = face;
    const Platform::Color ink{0.1f, 0.1f, 0.1f, 1};
    // Two corners, top left and bottom right. The suit mark sits 50 nearer the middle than the
    // index: 175 gives 125 at the top, and -175 gives -125 at the bottom.
    for (auto [x, y] : {std::pair{-115.0f, 175.0f}, std::pair{115.0f, -175.0f}}) {
        card->letters.emplace_back(Kit::Text(object, "Index", {x, y}, {70, 60}, 46, ink, true));
        card->suits.emplace_back(Kit::Text(object, "SuitMark", {x, y - (y > 0 ? 50.0f : -50.0f)}, {70, 50}, 40, ink));
    }
    // The layouts are added in order, so the one for n pips is pipLayouts[n - 1]. A changed start
    // or order here would show the wrong number of pips.
    for (int n = 1; n <= 10; ++n) {
        GameObject* layout = Kit::Rect(object, "Pips" + std::to_string(n), {0, 0}, CardSize)->GetGameObject();
        // An ace's one big pip gets a box its size.
        const Platform::Vector2 pipBox = n == 1 ? Platform::Vector2{170, 170} : Platform::Vector2{70, 70};
        for (Platform::Vector2 place : PipPlaces(n)) Kit::Text(layout, "Pip", place, pipBox, n == 1 ? 150 : 56, ink);
        layout->SetActive(false);
        card->pipLayouts.emplace_back(layout);
    }
    card->courtFigure = Kit::Text(object, "Court", {0, 0}, {260, 260}, 50, ink, true);
    // Suit marks from the fonts' symbols; the faces tell the suits apart by colour as well.
    card->suitArt = {{{"\xE2\x98\xBE", {0.88f, 0.9f, 1, 1}},    // Moon
                      {"\xE2\x99\x81", {1, 0.88f, 0.86f, 1}},   // Planet
                      {"\xE2\x98\x85", {0.92f, 0.95f, 1, 1}},   // Star
                      {"\xE2\x98\x80", {1, 0.95f, 0.78f, 1}}}}; // Sun
    // Made after the face, the indices, the pips and the court figure, so that the back covers
    // them while the card lies face down.
    Engine::UI::Image* back = Kit::Panel(object, "Back", {0, 0}, CardSize, {0.45f, 0.2f, 0.55f, 1});
    back->raycastTarget = false;
    Engine::UI::Image* inlay = Kit::Panel(back->GetGameObject(), "Inlay", {0, 0}, {CardSize.x - 50, CardSize.y - 50},
                                          {0.6f, 0.35f, 0.7f, 1});
    inlay->raycastTarget = false;
    Kit::Text(back->GetGameObject(), "BackMark", {0, 0}, {200, 200}, 120, {0.95f, 0.85f, 0.4f, 1})
        ->SetText("\xE2\x98\x85");
    card->back = back;
    return card;
}

StifleTheFartMiniGame* StifleTheFartMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Kit::Rect(canvasObject, "StifleTheFartMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component is added, so the table is not seen while it is still
    // being put together.
    root->SetActive(false);
    auto* game = root->AddComponent<StifleTheFartMiniGame>();
    StifleTheFartMiniGame::Parts parts;
    parts.darkBackground = MiniGameUi::SeeThroughPanel(root, "DarkBackground", {0, 0}, {1920, 1080}, {0, 0, 0, 0});
    GameObject* panel = Kit::Rect(root, "Panel", {250, -40}, {1000, 860})->GetGameObject();
    parts.gameCanvasGroup = Kit::Group(panel);
    MiniGameUi::SeeThroughPanel(panel, "Table", {0, 0}, {1000, 860}, {0.12f, 0.4f, 0.25f, 0.95f})->raycastTarget =
        false;
    // The helper card peeks out from under the right one like the rest of the deck.
    Engine::UI::RectTransform* holder = Kit::Rect(panel, "Cards", {0, 60}, {1000, 480});
    parts.cardsTransform = holder;
    // The helper card is created first so that the right card lies over it. It sits at 236 against
    // 200, and 6 lower, so a strip 36 wide shows at the right.
    parts.card3 = BuildCard(holder->GetGameObject(), "HelperCard", {236, -6});
    parts.card1 = BuildCard(holder->GetGameObject(), "LeftCard", {-200, 0});
    parts.card2 = BuildCard(holder->GetGameObject(), "RightCard", {200, 0});
    parts.higherButton = Kit::Button(panel, "HigherButton", {-200, -300}, {320, 130}, {0.55f, 0.9f, 0.55f, 1},
                                     {0.1f, 0.4f, 0.1f, 1}, 48);
    parts.higherButton->Label()->SetText(Model::GameText::GetString("#stifleHigher"));
    parts.lowerButton = Kit::Button(panel, "LowerButton", {200, -300}, {320, 130}, {0.95f, 0.7f, 0.45f, 1},
                                    {0.55f, 0.25f, 0.05f, 1}, 48);
    parts.lowerButton->Label()->SetText(Model::GameText::GetString("#stifleLower"));
    parts.belvyMessageTitle = Kit::Title(root, {0, -60});
    parts.belvyMessageMultilineTitle = Kit::MultilineTitle(root, {0, -60});
    game->SetParts(parts);
    // The click handlers hold a reference they can test instead of a plain pointer, so a click
    // after the game is gone does nothing.
    Engine::ObjectRef<StifleTheFartMiniGame> ref(game);
    parts.higherButton->AssignOnClick([ref] {
        if (ref) ref->OnHigherButtonClicked();
    });
    parts.lowerButton->AssignOnClick([ref] {
        if (ref) ref->OnLowerButtonClicked();
    });
    game->SetCheatButton(Kit::CheatButton(root, {-720, -300}));
    // Reads the file at the default address of Load. The same path is written out again in the
    // registration at the end, so the two have to change together.
    game->SetTuning(StifleTheFartTuning::Load());
    return game;
}

void StifleTheFartMiniGameSubScene::SceneLoaded(int flow) {
    // The base class goes first, so that its own scene set-up is done before a game is started on
    // it.
    SubSceneRoot::SceneLoaded(flow);
    PlayWithClient(Model::Difficulty::Easy, true);
}

} // namespace QOVA

QOVA_MINI_GAME(StifleTheFartMiniGameSubScene, StifleTheFartTuning, "tuning/StifleTheFartMiniGame.json")

#include "date/analysis/PostDateAnalysisScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "engine/render/SpriteRenderer.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"

namespace QOVA::DateAnalysis {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;

const Color Cream{0.98f, 0.95f, 0.9f, 0.95f};
const Color Gold{1.0f, 0.85f, 0.3f, 1};
} // namespace

void BuildPostDateAnalysisScene(Engine::Scene& scene, const char* name) {
    MiniGameTuningReader reader("[PostDateAnalysis] ", "tuning/PostDateAnalysis.json");
    PostDateAnalysisSubSceneRoot::Parts parts;
    reader.Number("titleSeconds", parts.timings.title, 0, 10);
    reader.Number("heartsSeconds", parts.timings.hearts, 0, 10);
    reader.Number("charactersSeconds", parts.timings.characters, 0, 10);
    reader.Number("coinsSeconds", parts.timings.coins, 0, 10);
    reader.Number("reputationSeconds", parts.timings.reputation, 0, 10);

    GameObject* root = GameObject::Create(name, scene);
    root->SetActive(false);
    // A plum room behind everything, lit from above.
    PhysicsGameArt::AddArt(root, "Wall", PhysicsGameArt::Square(), {40, 14}, {0.28f, 0.07f, 0.2f, 1}, -100)
        ->SetSortingLayerName("Background");
    PhysicsGameArt::AddArt(root, "Floor", PhysicsGameArt::Square(), {40, 4}, {0.2f, 0.05f, 0.14f, 1}, -95, {0, -5.5f})
        ->SetSortingLayerName("Background");
    // The couple stand either side of the panels.
    for (auto [spotName, x, out] : {std::tuple{"ClientSpot", -6.2f, &parts.client}, {"CandidateSpot", 6.2f, &parts.candidate}}) {
        GameObject* spot = GameObject::Create(spotName, &root->GetTransform());
        spot->GetTransform().SetLocalPosition({x, -3.6f, 0});
        spot->GetTransform().SetLocalScale({1.25f, 1.25f, 1});
        *out = SceneCharacterBuilder::Create(&spot->GetTransform(), spotName == std::string("ClientSpot") ? "Client" : "Candidate");
    }

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    // The middle column holds the panels; the couple stay clear of it.
    MiniGameUi::Panel(canvas, "Column", {0, 0}, {760, 1080}, {0.45f, 0.1f, 0.3f, 0.9f})->raycastTarget = false;

    // A tap anywhere skips to the end; it lies under every other control.
    parts.skipButton = MiniGameUi::Button(canvas, "Skip", {0, -470}, {520, 90}, {0.5f, 0.2f, 0.35f, 1},
                                          {0.3f, 0.1f, 0.2f, 1}, Model::GameText::GetString("#postDateSkip"), 38);

    parts.label = MiniGameUi::Text(canvas, "OutcomeLabel", {0, 450}, {740, 110}, 84, Gold);
    parts.label->bold = true;
    parts.label->outlineWidth = 3;
    parts.label->outlineColor = {0.2f, 0.05f, 0.12f, 1};
    parts.summary = MiniGameUi::Text(canvas, "Summary", {0, 370}, {740, 60}, 40, Color::White());
    auto starSprite = MiniGameUi::RoundSprite("PostDateStar", "", Gold, Gold);
    // A star either side of a good outcome's label.
    for (int i = 0; i < 2; ++i) {
        auto* star = MiniGameUi::Panel(canvas, "Star" + std::to_string(i), {i == 0 ? -330.0f : 330.0f, 450}, {50, 50}, Gold);
        star->sprite = starSprite;
        star->raycastTarget = false;
        parts.stars.push_back(star);
    }
    auto heartSprite = MiniGameUi::RoundSprite("PostDateHeart", "", Color::White(), Color::White());
    for (int i = 0; i < 3; ++i) {
        auto* heart = MiniGameUi::Panel(canvas, "Heart" + std::to_string(i), {-110.0f + 110.0f * i, 280}, {86, 86},
                                        Color::White());
        heart->sprite = heartSprite;
        heart->raycastTarget = false;
        parts.hearts.push_back(heart);
    }

    // Names over the couple's heads, comments beside them, tips at their feet.
    GameObject* cards = MiniGameUi::Rect(canvas, "CommentCards", {0, 0}, {1920, 1080})->GetGameObject();
    cards->SetActive(false);
    parts.commentCards = cards;
    for (auto [side, x, nameOut, commentOut, tipOut] :
         {std::tuple{"Client", -620.0f, &parts.clientName, &parts.clientComment, &parts.clientTip},
          {"Candidate", 620.0f, &parts.candidateName, &parts.candidateComment, &parts.candidateTip}}) {
        std::string s = side;
        *nameOut = MiniGameUi::Text(canvas, s + "Name", {x, 460}, {500, 70}, 52, Color::White());
        (*nameOut)->bold = true;
        MiniGameUi::Panel(cards, s + "Bubble", {x, 300}, {520, 200}, Cream)->raycastTarget = false;
        *commentOut = MiniGameUi::Text(cards, s + "Comment", {x, 300}, {480, 180}, 34, MiniGameUi::Ink);
        (*commentOut)->autoSize = true;
        (*commentOut)->fontSizeMin = 30;
        (*commentOut)->fontSizeMax = 36;
        MiniGameUi::Panel(cards, s + "TipCard", {x, -440}, {360, 120}, Gold)->raycastTarget = false;
        *tipOut = MiniGameUi::Text(cards, s + "Tip", {x, -440}, {340, 110}, 34, MiniGameUi::Ink);
    }

    GameObject* coins = MiniGameUi::Rect(canvas, "CoinPanel", {0, 0}, {1920, 1080})->GetGameObject();
    coins->SetActive(false);
    parts.coinPanel = coins;
    MiniGameUi::Panel(coins, "CoinCard", {0, 20}, {700, 420}, Cream)->raycastTarget = false;
    parts.coinRows = MiniGameUi::Text(coins, "CoinRows", {0, 70}, {660, 280}, 36, MiniGameUi::Ink);
    parts.coinRows->autoSize = true;
    parts.coinRows->fontSizeMin = 20;
    parts.coinRows->fontSizeMax = 38;
    parts.coinRows->wordWrapping = false; // a row stays on one line and shrinks instead
    parts.coinTotal = MiniGameUi::Text(coins, "CoinTotal", {0, -140}, {660, 80}, 50, {0.55f, 0.15f, 0.3f, 1});
    parts.coinTotal->bold = true;

    // The card: the player's badge, whose bar and gauge take the date's experience and reputation,
    // over the rows of what was earned.
    GameObject* reputation = MiniGameUi::Rect(canvas, "ReputationCard", {0, 0}, {1920, 1080})->GetGameObject();
    reputation->SetActive(false);
    parts.reputationPanel = reputation;
    MiniGameUi::Panel(reputation, "Card", {0, -50}, {700, 560}, Cream)->raycastTarget = false;
    GameObject* badgeObject = MiniGameUi::Rect(reputation, "NameBadge", {0, 80},
                                               {UINameBadgeTemplates::Width, UINameBadgeTemplates::Height})
                                  ->GetGameObject();
    parts.nameBadge = UINameBadgeTemplates::BuildNameBadge(*badgeObject);
    parts.nameBadge->setupOnLoad = false;
    // The portrait mirrors a rig kept out of sight.
    GameObject* rigs = GameObject::Create("Rigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});
    parts.nameBadge->sceneCharacter = SceneCharacterBuilder::Create(&rigs->GetTransform(), "AnalysisBadgeRig");
    if (UICharacter* mirror = parts.nameBadge->uiCharacter.Get()) {
        mirror->GetGameObject()->GetTransform().SetLocalScale({0.34f, 0.34f, 1});
        mirror->DrawAtScale(107);
        if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, -80});
    }
    parts.reputationRows = MiniGameUi::Text(reputation, "Rows", {0, -210}, {660, 170}, 40, MiniGameUi::Ink);
    parts.reputationRows->autoSize = true;
    parts.reputationRows->fontSizeMin = 26;
    parts.reputationRows->fontSizeMax = 40;
    parts.canvas = canvas;

    parts.continueButton = MiniGameUi::Button(canvas, "Continue", {0, -440}, {460, 120}, {0.98f, 0.55f, 0.7f, 1},
                                              {0.55f, 0.15f, 0.3f, 1}, Model::GameText::GetString("#postDateContinue"));
    root->AddComponent<PostDateAnalysisSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA::DateAnalysis

/*
 * Builds the dessert game's object tree in code and can run it as a scene of its own. BuildScene
 * sets up a camera and a table, calls BuildGame for the game itself, then adds the sub-scene
 * component and activates the root. BuildGame loads the tuning, creates the world pieces and the
 * canvas, collects pointers to them in one Parts struct and hands that to the game, which it
 * returns still inactive. Awake then finds that game below the root, and SceneLoaded activates it,
 * sets it up and shows it. The small helpers above BuildGame each create one kind of child object.
 */
#include "minigames/slicing/DivideTheDessertMiniGameSubScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Polygon2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/slicing/SliceableShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/StripMesh.h"
#include "minigames/slicing/DivideTheDessertCircleSelector.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"
#include "minigames/slicing/LineCutController.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

using Platform::Pi;

// World pieces.
using DessertShapes::Circle;

// Creates a child with a filled mesh of one colour. The outline is in the child's own units and
// `at` moves the child, so the points stay relative to its pivot.
Engine::MeshRenderer* Shape(GameObject* parent, const std::string& name, const std::vector<Vector2>& outline,
                            Color colour, int order, Vector2 at = {}) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* mesh = object->AddComponent<Engine::MeshRenderer>();
    Engine::SliceableShape::FillMesh(*mesh, outline, Engine::Polygon2D::Bounds(outline), colour);
    // Works on the mesh that FillMesh has just filled, so it must come second.
    StripMesh::Restrip(*mesh);
    // Higher orders cover lower ones. The scene uses -30 for the table, -20 for the dimming, -6
    // for plates, 20 to 24 for the circle selector, 30 and 31 for the cut line and its ends, and
    // 40 and 41 for the knife. Fit a new piece into that ladder.
    mesh->SetSortingOrder(order);
    return mesh;
}

// The game's camera shows 5.4 units above and below the middle: a plate's picture drawn at this size
// shows one pixel per pixel on a 720-pixel-high screen.
constexpr float kPlatePixelsPerUnit = 720.0f / (2 * 5.4f);

// A plate: a rim, the dish and a softer well, as one picture made the first time it is asked for, so the
// renderer copies it instead of filling three meshes of triangles every frame.
GameObject* Plate(GameObject* parent, const std::string& name, float radius, Vector2 at, Color dish) {
    // The name alone is the cache key. A second plate with the same name but another radius or
    // colour would get the first one's picture, so give each look its own name.
    const std::string spriteName = "DivideTheDessert" + name;
    Engine::SpritePtr sprite = Engine::Sprites::Find(spriteName);
    if (!sprite) {
        const float rim = radius + 0.2f;
        // Rounds up and adds two pixels, so the rim does not touch the picture's border. For
        // radius 3.2 the rim is 3.4, which gives 453.3 pixels across, rounded to 454, and a
        // picture of 456.
        const int size = static_cast<int>(std::ceil(2 * rim * kPlatePixelsPerUnit)) + 2;
        Engine::ShapePainter painter(size, size);
        const float middle = static_cast<float>(size) / 2;
        auto disc = [&](float r, Color colour) {
            std::vector<Vector2> points = Circle(r);
            // Turns units into pixels around the picture's centre and flips y, since picture rows
            // run downward. In the 456-pixel picture the point {0, 3.4} lands at {228, 1.33}.
            for (Vector2& p : points) p = {middle + p.x * kPlatePixelsPerUnit, middle - p.y * kPlatePixelsPerUnit};
            painter.Polygon(points, colour);
        };
        // Largest disc first, because each later one paints over the middle of the one before.
        // Reversed, only the rim colour would be left.
        disc(rim, {0.55f, 0.6f, 0.7f, 1});
        disc(radius, dish);
        disc(radius * 0.72f, {dish.r * 0.94f, dish.g * 0.94f, dish.b * 0.97f, 1});
        // The same scale that enlarged the points is given to the sprite, so the plate returns to
        // its size in world units.
        sprite = painter.ToSprite(spriteName, kPlatePixelsPerUnit);
        Engine::Sprites::Register(sprite);
    }
    GameObject* plate = GameObject::Create(name, &parent->GetTransform());
    plate->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* look = plate->AddComponent<Engine::SpriteRenderer>();
    look->SetSprite(sprite);
    look->SetSortingOrder(-6);
    return plate;
}

Engine::LineRenderer* Line(GameObject* parent, const std::string& name, float width, Color colour, int order,
                           bool worldSpace) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* line = object->AddComponent<Engine::LineRenderer>();
    // With false the points move with the line's object, as for the circle; with true they stay at
    // world positions, as for the connector.
    line->useWorldSpace = worldSpace;
    line->SetWidth(width);
    line->SetColor(colour);
    line->SetSortingOrder(order);
    return line;
}

using MiniGameUi::Panel;
using MiniGameUi::Rect;
using MiniGameUi::Text;

// One side's share: a soft glow, a dark drop-shadow copy and the percentage, with whose it is below.
void Share(GameObject* canvas, const std::string& who, const std::string& caption, float x, Color tint,
           GameObject*& glow, Engine::UI::Label*& dropShadow, Engine::UI::Label*& text) {
    glow = Panel(canvas, who + "PercentageSoftShadow", {x, 330}, {330, 180}, {tint.r, tint.g, tint.b, 0.35f})
               ->GetGameObject();
    // The glow is only for show. Without this it could take pointer hits meant for what lies
    // behind it.
    glow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // Made before the main text so that it lies underneath, and shifted 6 right and 6 down: for
    // the client, {-634, 324} against {-640, 330}. Both labels need the same string, or the shadow
    // no longer matches.
    dropShadow = Text(canvas, who + "PercentageHardDropShadow", {x + 6, 324}, {300, 150}, 110,
                      {0.1f, 0.05f, 0.1f, 0.8f});
    dropShadow->bold = true;
    text = Text(canvas, who + "PercentageText", {x, 330}, {300, 150}, 110, Color::White());
    text->bold = true;
    Engine::UI::Image* tag = Panel(canvas, who + "Tag", {x, -290}, {260, 70}, tint);
    tag->raycastTarget = false;
    Text(tag->GetGameObject(), who + "Caption", {0, 0}, {260, 70}, 40, {0.1f, 0.08f, 0.12f, 1})->SetText(caption);
}
} // namespace

// Returns the game wired but inactive. The caller has to activate its object, then call Setup and
// Show. The tree under `parent` owns the game, so the pointer is not to be deleted.
DivideTheDessertMiniGame* DivideTheDessertMiniGameSubScene::BuildGame(Engine::Transform* parent) {
    // Read before anything is created, because the plates' heights and the cut line's width and
    // colour come from it.
    DivideTheDessertTuning tuning = DivideTheDessertTuning::Load();
    GameObject* root = GameObject::Create("DivideTheDessertMiniGame", parent);
    // Keeps the half-built tree from running while its parts are still being created and
    // connected.
    root->SetActive(false);
    auto* game = root->AddComponent<DivideTheDessertMiniGame>();
    DivideTheDessertMiniGame::Parts parts;

    // The world: dimming, plates, the dessert's place, the knife, the line and the gamepad circle.
    parts.darkBackground =
        Shape(root, "DarkBackground", {{-20, -12}, {20, -12}, {20, 12}, {-20, 12}}, {0, 0, 0, 0}, -20)->GetGameObject();
    // Alpha 0 to begin with, so nothing is dimmed yet. The rectangle is 40 by 24 units, far more
    // than the 10.8 units the camera shows in height.
    parts.darkBackground->GetComponent<Engine::MeshRenderer>()->color = {0, 0, 0, 0};
    parts.servingPlate = Plate(root, "ServingPlate", 3.2f, {0, tuning.servingPlateStartY}, {0.97f, 0.97f, 0.99f, 1});
    parts.leftPlate = Plate(root, "LeftPlate", 2.3f, {-5.5f, tuning.platesStartY}, {0.85f, 0.93f, 1, 1});
    parts.rightPlate = Plate(root, "RightPlate", 2.3f, {5.5f, tuning.platesStartY}, {1, 0.88f, 0.92f, 1});
    parts.dessertsHolder = GameObject::Create("DessertsHolder", &root->GetTransform());

    GameObject* knife = GameObject::Create("Knife", &root->GetTransform());
    // The pivot is where blade and handle meet: the blade reaches up to 2.6 and the handle down to
    // -1.3. Moving or turning the knife object therefore acts around that joint.
    Shape(knife, "Blade", {{-0.16f, 0}, {0.16f, 0}, {0.12f, 2.2f}, {0, 2.6f}, {-0.16f, 2.2f}}, {0.85f, 0.87f, 0.92f, 1},
          40);
    Shape(knife, "Handle", {{-0.2f, -1.3f}, {0.2f, -1.3f}, {0.2f, 0}, {-0.2f, 0}}, {0.35f, 0.2f, 0.1f, 1}, 41);
    knife->SetActive(false);
    parts.knife = knife;

    GameObject* cutter = GameObject::Create("LineCutController", &root->GetTransform());
    auto* controller = cutter->AddComponent<LineCutController>();
    controller->visuals.width = 0.07f;
    controller->visuals.color = {1, 1, 1, 0.95f};
    // Serves as the template line and stays inactive itself. It starts in the easy colour whatever
    // the difficulty, since none is known while building.
    Engine::LineRenderer* cutLine = Line(cutter, "CutLineTemplate", tuning.cutLineWidth, tuning.easyCutLineColor, 30,
                                         false);
    cutLine->GetGameObject()->SetActive(false);
    controller->SetCutLineTemplate(cutLine);
    parts.cutLineTemplate = cutLine;
    GameObject* start = Shape(cutter, "StartSliceVisual", Circle(0.14f, 16), {1, 1, 1, 1}, 31)->GetGameObject();
    GameObject* end = Shape(cutter, "EndSliceVisual", {{-0.18f, -0.12f}, {0.18f, -0.12f}, {0, 0.24f}}, {1, 1, 1, 1}, 31)
                          ->GetGameObject();
    controller->SetEndpointVisuals(start, end);
    parts.slicerController = controller;

    GameObject* circleObject = GameObject::Create("CircleSelector", &root->GetTransform());
    auto* selector = circleObject->AddComponent<DivideTheDessertCircleSelector>();
    DivideTheDessertCircleSelector::Parts ring;
    ring.circleRenderer = Line(circleObject, "Circle", 0.05f, {1, 1, 1, 0.7f}, 20, false);
    ring.connectorLine = Line(circleObject, "Connector", 0.06f, {1, 0.85f, 0.3f, 0.95f}, 21, true);
    // Points along +x, with its tip at {0.1, 0}. The rotation further down relies on that
    // direction.
    const std::vector<Vector2> arrow{{-0.1f, -0.1f}, {0.1f, 0}, {-0.1f, 0.1f}};
    // Makes a marker and, beside it, a separate carrier for its two arrows. As siblings they can
    // be turned or hidden independently. The carrier and the arrows go out through the reference
    // parameters, the marker's transform through the return value.
    auto marker = [&](const std::string& name, const std::vector<Vector2>& outline, Color colour,
                      Engine::Transform*& holder, std::vector<GameObject*>& arrows) {
        GameObject* object = Shape(circleObject, name, outline, colour, 23)->GetGameObject();
        GameObject* carrier = GameObject::Create(name + "Arrows", &circleObject->GetTransform());
        holder = &carrier->GetTransform();
        for (int i = 0; i < 2; ++i) {
            // Arrow 0 points counter-clockwise (up the tangent), arrow 1 clockwise.
            GameObject* a = Shape(carrier, name + "Arrow" + std::to_string(i), arrow, {1, 1, 1, 0.95f}, 24,
                                  {0, i == 0 ? 0.45f : -0.45f})
                                ->GetGameObject();
            // A quarter turn takes the tip from {0.1, 0} to {0, 0.1}, so arrow 0 points up, and
            // the opposite turn makes arrow 1 point down. The push order below fixes these
            // indices.
            a->GetTransform().SetLocalRotation(i == 0 ? 90.0f : -90.0f);
            arrows.push_back(a);
        }
        return &object->GetTransform();
    };
    ring.circleSelector = marker("CircleMarker", Circle(0.26f, 24), {0.3f, 0.85f, 1, 1}, ring.circleArrowHolder,
                                 ring.circleSelectorArrows);
    ring.triangleSelector = marker("TriangleMarker", {{-0.26f, -0.22f}, {0.26f, -0.22f}, {0, 0.3f}},
                                   {1, 0.45f, 0.7f, 1}, ring.triangleArrowHolder, ring.triangleSelectorArrows);
    selector->SetParts(ring);
    circleObject->SetActive(false);
    parts.circleSelector = selector;

    // The interface on its own canvas, over the world.
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // Positions below are in these units, counted from the middle. A button at y -440 that is 110
    // high ends at -495, 45 above the lower edge at -540.
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 5;
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    Share(canvasObject, "Client", Model::GameText::GetString("#divideClient"), -640, {0.55f, 0.8f, 1, 1}, parts.clientPercentageSoftShadow,
          parts.clientPercentageHardDropShadow, parts.clientPercentageText);
    Share(canvasObject, "Candidate", Model::GameText::GetString("#divideCandidate"), 640, {1, 0.65f, 0.8f, 1}, parts.candidatePercentageSoftShadow,
          parts.candidatePercentageHardDropShadow, parts.candidatePercentageText);

    parts.confirmSliceButton = MiniGameUi::Button(canvasObject, "ConfirmSliceButton", {220, -440}, {320, 110},
                                                  {0.55f, 0.9f, 0.5f, 1}, {0.1f, 0.4f, 0.1f, 1}, Model::GameText::GetString("#divideCut"), 48);
    parts.cancelButton = MiniGameUi::Button(canvasObject, "CancelButton", {-220, -440}, {320, 110},
                                            {1, 0.72f, 0.45f, 1}, {0.6f, 0.3f, 0.05f, 1}, Model::GameText::GetString("#divideRedo"), 48);
    // Spans -180 to 180, while the cancel button spans -380 to -60 and the confirm button 60 to
    // 380. It overlaps both, so it must not be visible together with either.
    parts.cancelFirstSelectionCircleButton = MiniGameUi::Button(canvasObject, "CancelFirstSelectionButton", {0, -440},
                                                                {360, 110}, {0.8f, 0.8f, 0.95f, 1},
                                                                {0.3f, 0.3f, 0.5f, 1}, Model::GameText::GetString("#divideUndoPoint"), 44);
    // The lambdas keep a bare pointer to the game. That holds because the buttons are descendants
    // of the game's own object and do not outlive it.
    parts.confirmSliceButton->AssignOnClick([game] { game->ConfirmSlice(); });
    parts.cancelButton->AssignOnClick([game] { game->CancelSlice(); });
    parts.cancelFirstSelectionCircleButton->AssignOnClick([game] { game->CancelFirstPointSelection(); });

    UICheatButton* cheat = MiniGameUi::HintButton(canvasObject, "CheatButton", {760, -440}, {260, 100});
    game->SetCheatButton(cheat);

    GameObject* titleObject = Rect(canvasObject, "BelvyMessageTitle", {0, 0}, {900, 140})->GetGameObject();
    parts.belvyMessageTitle = UIWidgetTemplates::BuildBelvyMessageTitle(*titleObject);

    Engine::UI::RectTransform* result = Rect(canvasObject, "ResultLabel", {0, -120}, {900, 200});
    // Wrong and Correct fill the same rectangle, so only one may be visible at a time. Both start
    // hidden in the loop below.
    Engine::UI::RectTransform* wrong = Rect(result->GetGameObject(), "Wrong", {0, 0}, {900, 200});
    Engine::UI::RectTransform* correct = Rect(result->GetGameObject(), "Correct", {0, 0}, {900, 200});
    for (auto [rect, colour] :
         {std::pair{wrong, Color{1, 0.4f, 0.4f, 1}}, std::pair{correct, Color{0.5f, 1, 0.5f, 1}}}) {
        auto* label = Text(rect->GetGameObject(), rect->GetGameObject()->Name() + "Label", {0, 0}, {900, 200}, 96,
                           colour);
        label->bold = true;
        label->outlineWidth = 4;
        label->outlineColor = {0.1f, 0.05f, 0.1f, 1};
        rect->GetGameObject()->SetActive(false);
    }
    auto* resultLabel = result->GetGameObject()->AddComponent<UIResultLabel>();
    // Both arguments have the same type, so swapping them would compile and show the red banner
    // for a success.
    resultLabel->SetRectangles(wrong, correct);
    result->GetGameObject()->SetActive(false);
    parts.resultLabel = resultLabel;

    // Comes after everything is built, because the struct is copied: a part assigned later would
    // stay null in the game.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

// The argument includes inactive objects in the search. BuildGame leaves the game inactive, so
// without it nothing would be found.
void DivideTheDessertMiniGameSubScene::Awake() { _game = GetComponentInChildren<DivideTheDessertMiniGame>(true); }

// Starts the game when this scene is loaded by itself, at Easy. If Awake found no game, only the
// base class's work is done.
void DivideTheDessertMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    if (DivideTheDessertMiniGame* game = _game.Get()) {
        MiniGameParams params;
        params.Difficulty = Model::Difficulty::Easy;
        game->GetGameObject()->SetActive(true);
        game->Setup(params);
        game->Show(true);
    }
}

void DivideTheDessertMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    auto* camera = GameObject::Create("Main Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    // Half the visible height. The plates' pixel scale is computed from the same 5.4, so change
    // both together or the plate pictures get resampled.
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = {0.42f, 0.26f, 0.22f, 1};
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetMain(true);
    // A table cloth under the plates.
    Shape(root, "Table", {{-12, -7}, {12, -7}, {12, 2.5f}, {-12, 2.5f}}, {0.72f, 0.2f, 0.25f, 1}, -30, {0, -1});
    BuildGame(&root->GetTransform());
    root->AddComponent<DivideTheDessertMiniGameSubScene>();
    // Activated last, so that the component's Awake finds a finished game below it.
    root->SetActive(true);
}

} // namespace QOVA

// Ties the scene to its tuning type and path. The path repeats the default argument of
// DivideTheDessertTuning::Load, which BuildGame relies on, so keep the two the same.
QOVA_MINI_GAME(DivideTheDessertMiniGameSubScene, DivideTheDessertTuning, "tuning/DivideTheDessertMiniGame.json")

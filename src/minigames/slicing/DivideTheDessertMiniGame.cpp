/*
 * Runs a round in which one line divides a dessert, scores how evenly its area was shared and
 * reports the result. Load fills the tuning from defaults and a content file; Setup spawns a
 * dessert and a fruit from it, and Show brings them in and ends in TutorialStep, which opens
 * drawing. A finished line arrives through FinishedDrawing and waits there until the player
 * cancels or confirms it; confirming moves the knife and then has the cut controller slice.
 * CalculateAndShowResult deals the pieces to two plates and counts up to the stored percentage,
 * and EndSequence announces the outcome and closes the game. Tween and message callbacks hold
 * ObjectRefs, because a new round or a closed game can destroy their objects first.
 */
#include "minigames/slicing/DivideTheDessertMiniGame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/MathToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/SliceableShape.h"
#include "engine/slicing/Slicer2D.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/KeyboardStick.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/StripMesh.h"
#include "minigames/slicing/Dessert.h"
#include "minigames/slicing/DivideTheDessertCircleSelector.h"
#include "minigames/slicing/LineCutController.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr const char* DivideTheDessertPrefix = "[DivideTheDessert] ";
using Platform::Pi;

using MiniGameHelpers::SetActive;

void ReadColorNamed(const MiniGameTuningReader& read, const char* name, Engine::Color& colour) {
    read.Colour(name, colour);
}

// A file without this record leaves the look as it came in, so the caller sets the defaults before
// calling.
void ReadLook(const MiniGameTuningReader& read, const char* name, PercentageLook& look) {
    auto entry = read.File().Record(name);
    if (!entry) return;
    entry->Colour("top", look.top);
    entry->Colour("bottom", look.bottom);
    entry->Colour("outline", look.outline);
    entry->Integer("outlineWidth", look.outlineWidth, 0, 12);
}

// An outline is either "points" ([[x, y], ...]) or a "circle" with a radius and a point count;
// "scale" stretches either ([sx, sy]).
bool ReadShape(const Platform::ContentJson& json, DessertShapeTuning& shape) {
    if (!json.IsRecord()) return false;
    shape.name = "Shape";
    json.Text("name", shape.name);
    // The sources are tried in a chain: a list of points wins over a circle, and a "points" entry
    // of the wrong kind is refused without falling back to the circle. The outline then stays
    // empty and the shape fails the last check.
    if (json.Has("points") && !json["points"].IsList()) {
        json["points"].Refuse("a list of points");
    } else if (json["points"].IsList()) {
        for (const auto& p : json["points"].Items()) {
            // An unreadable point is dropped and the others stay, so four entries with one bad one
            // still make a triangle.
            Vector2 point{0, 0};
            if (p.Get(point, -100, 100)) shape.outline.push_back(point);
        }
    } else if (auto circle = json.Record("circle")) {
        float radius = 1.0f;
        std::int32_t count = 32;
        circle->Number("radius", radius, 0.05f, 5.0f);
        circle->Integer("points", count, 8, 128);
        for (int i = 0; i < count; ++i) {
            const float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
            shape.outline.push_back({radius * std::cos(t), radius * std::sin(t)});
        }
    }
    // Applied to the finished outline, whichever way it was made: a circle of radius 1 with scale
    // [2, 0.5] becomes an ellipse 4 wide and 1 tall.
    Vector2 scale{1, 1};
    if (json.Point("scale", scale, -100, 100))
        for (auto& p : shape.outline) p = {p.x * scale.x, p.y * scale.y};
    json.Colour("color", shape.color);
    json.Number("mass", shape.mass, 1.0f, 1000.0f);
    // Fewer than three points, or points that enclose next to nothing (all on one line, or a scale
    // of 0), cannot be filled or shared out, so the caller skips such a shape.
    return shape.outline.size() >= 3 && Engine::Polygon2D::Area(shape.outline) > 1e-4f;
}

// Replaces the list as a whole or not at all; the caller's default survives a file that is not
// loaded, a missing or wrong field and a list without a usable entry.
void ReadShapes(const MiniGameTuningReader& read, const char* name, std::vector<DessertShapeTuning>& list) {
    if (!read.IsLoaded()) return;
    const Platform::ContentJson field = read[name];
    if (!field.IsList()) {
        if (field.Exists())
            field.Refuse("a list of shapes");
        else
            field.Warn("missing; keeping the default");
        return;
    }
    // Gathered apart from the caller's list, so that a bad entry costs only itself: three entries
    // with one unusable replace the default with two shapes.
    std::vector<DessertShapeTuning> shapes;
    for (const auto& entry : field.Items()) {
        DessertShapeTuning shape;
        if (ReadShape(entry, shape))
            shapes.push_back(std::move(shape));
        else
            entry.Warn("not a usable shape (" + entry.Describe() + "); skipped");
    }
    // An empty list would leave nothing to serve; keep the default then.
    if (shapes.empty())
        field.Warn("the list has no usable shape; keeping the default");
    else
        list = std::move(shapes);
}

using DessertShapes::Circle;

// Goes round the checks in ReadShape, so an outline given here has to have at least three points
// and a real area of its own.
DessertShapeTuning DefaultShape(const char* name, std::vector<Vector2> outline, Engine::Color colour, float mass) {
    DessertShapeTuning shape;
    shape.name = name;
    shape.outline = std::move(outline);
    shape.color = colour;
    shape.mass = mass;
    return shape;
}

// The shape's object: a mesh over its outline, a trigger collider, a weightless body and the
// sliceable mark, tagged as what it is.
GameObject* BuildShape(GameObject& root, const DessertShapeTuning& shape, float drag, const char* tag, int order) {
    root.SetName(shape.name);
    root.SetTag(tag);
    auto* mesh = root.AddComponent<Engine::MeshRenderer>();
    Engine::SliceableShape::FillMesh(*mesh, shape.outline, Engine::Polygon2D::Bounds(shape.outline), shape.color);
    // Works on the mesh that FillMesh has just filled, so the two calls keep this order.
    StripMesh::Restrip(*mesh);
    mesh->SetSortingOrder(order);
    auto* collider = root.AddComponent<Engine::PolygonCollider2D>();
    collider->SetTrigger(true);
    collider->SetPoints(shape.outline);
    auto* body = root.AddComponent<Engine::Rigidbody2D>();
    // Without gravity the shape stays where it is put, and the drag, used for moving and turning
    // alike, brakes the pieces once they are pushed apart.
    body->SetGravityScale(0);
    body->SetMass(shape.mass);
    body->SetDrag(drag);
    body->SetAngularDrag(drag);
    root.AddComponent<Engine::SliceableShape>();
    return &root;
}

// Measured counter-clockwise from the x axis, between -180 and 180: (0, 2) gives 90 and (0, -2)
// gives -90.
float AngleDegrees(Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / Pi; }

// Takes null and objects without a body, since the callers pass references whose object may have
// been destroyed in the meantime.
void StopBody(GameObject* piece) {
    if (auto* body = piece ? piece->GetComponent<Engine::Rigidbody2D>() : nullptr) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}
} // namespace

// Every value gets its default first and the file then overrides what it names, so the returned
// tuning is complete even when nothing could be read.
DivideTheDessertTuning DivideTheDessertTuning::Load(const std::string& address) {
    DivideTheDessertTuning tuning;
    const Engine::Color sponge{0.93f, 0.78f, 0.52f, 1}, chocolate{0.45f, 0.27f, 0.16f, 1};
    tuning.easyDesserts = {DefaultShape("Round Sponge", Circle(2.2f, 40), sponge, 100)};
    // A copy made before the file is read: an "easyDesserts" list in the file changes the easy
    // level alone, and the medium level keeps the round sponge until it gets a list of its own.
    tuning.mediumDesserts = tuning.easyDesserts;
    tuning.hardDesserts = {
        DefaultShape("Brownie", {{-2.3f, -1.6f}, {2.3f, -1.6f}, {2.3f, 1.6f}, {-2.3f, 1.6f}}, chocolate, 100)};
    tuning.easyFruits = {DefaultShape("Strawberry", Circle(0.45f, 20), {0.9f, 0.12f, 0.2f, 1}, 30)};
    tuning.mediumFruits = tuning.easyFruits;
    tuning.hardFruits = tuning.easyFruits;
    tuning.failedLook = {{1, 0.45f, 0.4f, 1}, {0.75f, 0.1f, 0.1f, 1}, {0.2f, 0, 0, 1}, 3};
    tuning.mediumLook = {{1, 0.9f, 0.45f, 1}, {0.95f, 0.6f, 0.1f, 1}, {0.3f, 0.15f, 0, 1}, 3};
    tuning.successLook = {{0.7f, 1, 0.6f, 1}, {0.2f, 0.7f, 0.25f, 1}, {0, 0.2f, 0.05f, 1}, 3};

    MiniGameTuningReader read(DivideTheDessertPrefix, address);
    using T = DivideTheDessertTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyMaximumAllowedDifference", &T::easyMaximumAllowedDifference, 0, 50},
        {"mediumMaximumAllowedDifference", &T::mediumMaximumAllowedDifference, 0, 50},
        {"hardMaximumAllowedDifference", &T::hardMaximumAllowedDifference, 0, 50},
        {"cutLineWidth", &T::cutLineWidth, 0.01f, 0.5f},
        {"selectorMoveSpeed", &T::selectorMoveSpeed, 10.0f, 720.0f},
        {"selectorRadius", &T::selectorRadius, 0.5f, 5.0f},
        {"pieceDrag", &T::pieceDrag, 0.0f, 50.0f},
        {"servingPlateStartY", &T::servingPlateStartY, -30.0f, 30.0f},
        {"platesStartY", &T::platesStartY, -30.0f, 30.0f},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    // Each list falls back on its own, so a file may replace the hard desserts and leave the other
    // five as they are.
    ReadShapes(read, "easyDesserts", tuning.easyDesserts);
    ReadShapes(read, "mediumDesserts", tuning.mediumDesserts);
    ReadShapes(read, "hardDesserts", tuning.hardDesserts);
    ReadShapes(read, "easyFruits", tuning.easyFruits);
    ReadShapes(read, "mediumFruits", tuning.mediumFruits);
    ReadShapes(read, "hardFruits", tuning.hardFruits);
    ReadColorNamed(read, "easyCutLineColor", tuning.easyCutLineColor);
    ReadColorNamed(read, "mediumCutLineColor", tuning.mediumCutLineColor);
    ReadColorNamed(read, "hardCutLineColor", tuning.hardCutLineColor);
    ReadLook(read, "failedLook", tuning.failedLook);
    ReadLook(read, "mediumLook", tuning.mediumLook);
    ReadLook(read, "successLook", tuning.successLook);
    return tuning;
}

// The shape and the drag are captured by value, so a template goes on working after SetTuning has
// replaced the tuning it was made from.
Engine::ObjectTemplate DivideTheDessertMiniGame::DessertTemplate(const DessertShapeTuning& shape, float drag) {
    return {shape.name, [shape, drag](GameObject& root) {
                BuildShape(root, shape, drag, LineCutController::DessertTag, 10);
                // The whole dessert's shadow: a 40 % black copy down and to the right.
                auto* shadow = GameObject::Create("Shadow", &root.GetTransform());
                shadow->GetTransform().SetLocalPosition({Dessert::ShadowOffsetX, Dessert::ShadowOffsetY, 0});
                auto* look = shadow->AddComponent<Engine::MeshRenderer>();
                // The mesh repeats the dessert's outline but is filled with white, which leaves
                // the shade to the renderer's colour set below.
                Engine::SliceableShape::FillMesh(*look, shape.outline, Engine::Polygon2D::Bounds(shape.outline),
                                                 Engine::Color::White());
                StripMesh::Restrip(*look);
                look->color = {0, 0, 0, 0.4f};
                // One below the dessert's 10, so the shadow lies behind it; the fruit at 12 lies
                // over both.
                look->SetSortingOrder(9);
                auto* dessert = root.AddComponent<Dessert>();
                // The collider looked up here was added by BuildShape, which therefore has to run
                // first.
                dessert->SetParts(&shadow->GetTransform(), root.GetComponent<Engine::PolygonCollider2D>());
            }};
}

// A fruit is the bare shape, without the shadow and the Dessert component; order 12 puts it over
// the dessert at 10.
Engine::ObjectTemplate DivideTheDessertMiniGame::FruitTemplate(const DessertShapeTuning& shape, float drag) {
    return {shape.name,
            [shape, drag](GameObject& root) { BuildShape(root, shape, drag, LineCutController::FruitTag, 12); }};
}

// The selector takes its reach at once and the percentage looks are read whenever a text is set.
// Shapes, drag, line colour and width and the allowed difference are taken up by the next Setup,
// so call this before it.
void DivideTheDessertMiniGame::SetTuning(const DivideTheDessertTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
    if (DivideTheDessertCircleSelector* selector = _parts.circleSelector) {
        selector->SetReach(tuning.selectorRadius, tuning.selectorMoveSpeed);
    }
}

// The allowance is in percentage points away from an even half: 5 accepts a client share from 45
// to 55. A difficulty other than Hard or Medium counts as easy.
std::int32_t DivideTheDessertMiniGame::CalculateMaximumAllowedDifference(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardMaximumAllowedDifference;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumMaximumAllowedDifference;
    return _tuning.easyMaximumAllowedDifference;
}

// Destroys what the last round left, be it an uncut dessert or its slices, and empties the
// references so that the null checks later in Setup speak for the new round alone.
void DivideTheDessertMiniGame::ClearPieces() {
    auto destroy = [](std::vector<Engine::ObjectRef<GameObject>>& list) {
        for (auto& ref : list) Engine::Destroy(ref.Get());
        list.clear();
    };
    destroy(_leftSlices);
    destroy(_rightSlices);
    destroy(_fruitSlices);
    Engine::Destroy(_clientDessert.Get());
    Engine::Destroy(_fruit.Get());
    _clientDessert.Reset();
    _fruit.Reset();
}

// Builds the round from the start and can run again on the same object. The order counts: the
// dessert is spawned before the fruit, which asks it for a place, and its area is taken while it
// is still whole.
void DivideTheDessertMiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject::Setup(params);
    // A second round on the same copy starts from a clean table.
    ClearPieces();
    // A delayed step or an end sequence still waiting from the last round would otherwise wake up
    // in this one. Clearing _confirmed below lets ConfirmSlice work again.
    StopAllRoutines();
    _confirmed = false;
    _difficulty = params.Difficulty;
    const float drag = _tuning.pieceDrag;
    auto templates = [drag](const std::vector<DessertShapeTuning>& shapes, bool dessert) {
        std::vector<Engine::ObjectTemplate> list;
        for (const auto& shape : shapes)
            list.push_back(dessert ? DessertTemplate(shape, drag) : FruitTemplate(shape, drag));
        return list;
    };
    if (_difficulty == Model::Difficulty::Hard) {
        _dessertChoices = templates(_tuning.hardDesserts, true);
        _fruitChoices = templates(_tuning.hardFruits, false);
        _currentSlicedLineColor = _tuning.hardCutLineColor;
    } else if (_difficulty == Model::Difficulty::Medium) {
        _dessertChoices = templates(_tuning.mediumDesserts, true);
        _fruitChoices = templates(_tuning.mediumFruits, false);
        _currentSlicedLineColor = _tuning.mediumCutLineColor;
    } else {
        _dessertChoices = templates(_tuning.easyDesserts, true);
        _fruitChoices = templates(_tuning.easyFruits, false);
        _currentSlicedLineColor = _tuning.easyCutLineColor;
    }
    if (Engine::LineRenderer* line = _parts.cutLineTemplate) {
        line->SetColor(_currentSlicedLineColor);
        line->SetWidth(_tuning.cutLineWidth);
    }

    // Dessert and fruit start as children of the plate, so they ride along when Show slides it in;
    // Show moves them to the holder afterwards.
    Engine::Transform* plate = _parts.servingPlate ? &_parts.servingPlate->GetTransform() : &GetTransform();
    if (!_dessertChoices.empty()) {
        GameObject* dessert = GameObject::Instantiate(VXToolbox::ArrayToolbox::GetRandom(_dessertChoices, true, false),
                                                      plate);
        _clientDessert = dessert;
        // Turned before the fruit's place is asked for and before the outline is measured, so both
        // go by the dessert as it will lie on the table.
        if (auto* component = dessert->GetComponent<Dessert>()) component->Rotate();
    }
    if (!_fruitChoices.empty()) {
        GameObject* fruit = GameObject::Instantiate(VXToolbox::ArrayToolbox::GetRandom(_fruitChoices, true, false),
                                                    plate);
        _fruit = fruit;
        // The place is in world coordinates, hence SetPosition and not a local one; without a
        // dessert the fruit goes to the origin.
        auto* component = _clientDessert ? _clientDessert->GetComponent<Dessert>() : nullptr;
        const Vector2 at = component ? component->GetRandomFruitWorldPosition() : Vector2{};
        fruit->GetTransform().SetPosition({at.x, at.y, 0});
    }
    // The whole against which CalculateSlicesPercentages later divides, in world units like the
    // pieces there. It is 0 without a dessert, and that method then answers 0 and 100 instead of
    // dividing.
    _clientDessertSize = _clientDessert ? Engine::Slicer2D::PolygonArea(Engine::Slicer2D::ToWorld(
                                              Engine::Slicer2D::FirstPolygon(_clientDessert.Get()),
                                              _clientDessert->GetTransform()))
                                        : 0;

    SetActive(_parts.confirmSliceButton, false);
    SetActive(_parts.cancelButton, false);
    ShowPercentages(false);
    if (LineCutController* controller = _parts.slicerController) {
        // ConfirmSlice switches the controller off, so a second round has to switch it on again.
        // The last round's line is cancelled before the new dessert and fruit are handed over.
        controller->SetMiniGame(this);
        controller->GetGameObject()->SetActive(true);
        controller->CancelCurrentSlice();
        controller->Dessert = _clientDessert.Get();
        controller->Fruit = _fruit.Get();
    }

    // The cheat reveals the percentages, and there are none until a line has been drawn;
    // FinishedDrawing turns it on.
    SetCanCheatInner(false);
    _isCheating = false;
    _currentClientPercentage = 0;
    _currentCandidatePercentage = 100;
    SetPercentageTexts(_currentClientPercentage, _currentCandidatePercentage);
    _maximumAllowedDifference = CalculateMaximumAllowedDifference(_difficulty);
    SetActive(_parts.knife, false);
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle) title->Hide(false);
    _startKnifePosition = _endKnifePosition = {};

    if (DivideTheDessertCircleSelector* selector = _parts.circleSelector) {
        selector->GetGameObject()->SetActive(true);
        selector->Setup(_parts.slicerController);
    }
    // Drawing stays shut until TutorialStep opens it. This has to come before UpdateInputMethodUI,
    // which reads CanDraw to decide whether the circle is shown.
    if (_parts.slicerController) _parts.slicerController->SetCanDraw(false);
    UpdateInputMethodUI();

    // Kept as subscriptions: however often Setup runs, each listener is there once.
    _selectorListeners.clear();
    if (DivideTheDessertCircleSelector* selector = _parts.circleSelector) {
        LineCutController* controller = _parts.slicerController;
        _selectorListeners.push_back(selector->onSelectionComplete.Subscribe([controller](Vector2 a, Vector2 b) {
            if (controller) controller->SetPairFromCircle(a, b);
        }));
        _selectorListeners.push_back(
            selector->onSelectionComplete.Subscribe([this](Vector2, Vector2) { UpdateCancelButtonVisibility(); }));
        _selectorListeners.push_back(
            selector->onFirstPointSelected.Subscribe([this] { UpdateCancelButtonVisibility(); }));
        _selectorListeners.push_back(
            selector->onSelectionCleared.Subscribe([this] { UpdateCancelButtonVisibility(); }));
        // At the keyboard the arrows turn the marker and Return or Space fixes an end, as the pad does.
        KeyboardStick* keys = Keys();
        // Only the sideways part of the held keys is passed on, as the movement; up and down do
        // not turn the marker.
        _selectorListeners.push_back(keys->OnStick.Subscribe([selector](Vector2 held) {
            selector->HandlePointerPosition({}, {held.x, 0}, false);
        }));
        // The tap goes first: HideBelvyMessageTitle leaves the banner up until the first end is
        // chosen, so in the other order the press that chooses it would not take the banner away.
        _selectorListeners.push_back(keys->OnPress.Subscribe([this, selector] {
            selector->HandlePrimaryTap({});
            HideBelvyMessageTitle();
        }));
    }
    UpdateCancelButtonVisibility();
}

// Puts the table in view and ends in TutorialStep. Animated, the plate slides in, the dessert hops
// off it and the step follows the landing; otherwise all is placed at once and the step runs
// straight away.
void DivideTheDessertMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    GameObject* plate = _parts.servingPlate;
    GameObject* holder = _parts.dessertsHolder;
    GameObject* dessert = _clientDessert.Get();
    GameObject* fruit = _fruit.Get();
    auto toHolder = [holder](GameObject* object) {
        if (object && holder) object->GetTransform().SetParent(&holder->GetTransform(), true);
    };
    if (animate && plate) {
        if (GameObject* dark = _parts.darkBackground) {
            Engine::Tweens::Kill(dark);
            dark->SetActive(true);
            Engine::ObjectTweens::Alpha(dark, 0.5f, 0.5f);
        }
        plate->SetActive(true);
        // Kept before the slide begins, because CalculateAndShowResult sends the plate back out to
        // this height.
        _initialServingPlateY = plate->GetTransform().Position().y;
        OneShotAudio::Event("DivideDessertPlateInSFX")();
        // The tweens below outlast this call, and a new Setup may destroy the dessert or fruit
        // meanwhile; the references then read as empty where plain pointers would dangle.
        Engine::ObjectRef<GameObject> dessertRef(dessert), fruitRef(fruit);
        Engine::ObjectRef<DivideTheDessertMiniGame> self(this);
        Engine::ObjectTweens::MoveLocal(plate, {0, 0, 0}, 0.6f)->OnComplete([=] {
            if (!self) return;
            toHolder(dessertRef.Get());
            // For the hop the fruit hangs on the dessert so that both rise and land together;
            // after the landing it moves to the holder beside it.
            if (fruitRef && dessertRef) fruitRef->GetTransform().SetParent(&dessertRef->GetTransform(), true);
            GameObject* live = dessertRef.Get();
            // Without a dessert there is no hop to wait for, but the tutorial step still has to
            // run or drawing would never open.
            if (!live) {
                toHolder(fruitRef.Get());
                self->TutorialStep();
                return;
            }
            // Read after the change of parent, since it is a local height. A dessert resting at
            // -0.4 rises to 1.2 in 0.2 seconds and bounces back to -0.4 in another 0.4.
            const float restY = live->GetTransform().LocalPosition().y;
            Engine::ObjectTweens::MoveLocalY(live, restY + 1.6f, 0.2f)->SetEase(Engine::Ease::OutQuad).OnComplete([=] {
                OneShotAudio::Event("DivideDessertPlateInPuddingSplodgeSFX")();
                if (!dessertRef) return;
                Engine::ObjectTweens::MoveLocalY(dessertRef.Get(), restY, 0.4f)
                    ->SetEase(Engine::Ease::OutBounce)
                    .OnComplete([=] {
                        toHolder(fruitRef.Get());
                        if (self) self->TutorialStep();
                    });
            });
        });
    } else {
        if (GameObject* dark = _parts.darkBackground) {
            Engine::Tweens::Kill(dark);
            dark->SetActive(true);
            if (auto* look = dark->GetComponent<Engine::MeshRenderer>()) look->color = {0, 0, 0, 0.3f};
        }
        if (plate) plate->GetTransform().SetPosition({0, 0, 0});
        toHolder(dessert);
        toHolder(fruit);
        // Hidden only after both pieces have been moved to the holder; as children of the plate
        // they would disappear with it.
        SetActive(plate, false);
        TutorialStep();
    }
    UpdateCancelButtonVisibility();
}

// Opens drawing, either now or when the tutorial message is closed. Until the step inside has run,
// the controller accepts no line and the circle stays hidden.
void DivideTheDessertMiniGame::TutorialStep() {
    // Drawing opens one frame after the message closes, so a press handled in that same frame does
    // not already begin a line. A game that is gone or inactive by then is left alone.
    auto next = [self = Engine::ObjectRef<DivideTheDessertMiniGame>(this)] {
        if (DivideTheDessertMiniGame* game = self.Get(); game && game->GetGameObject()->ActiveInHierarchy())
            game->StartRoutine(game->NextFrame([game] {
                if (game->_parts.slicerController) game->_parts.slicerController->SetCanDraw(true);
                if (BelvyMessageTitle* title = game->_parts.belvyMessageTitle)
                    title->Show(Model::GameText::GetString(DrawLineKey));
                game->UpdateInputMethodUI();
            }));
    };
    const auto& state = Model::GameState::Current();
    IMiniGameServices* services = MiniGameServices::Current();
    // Without services to show the message, without a game state to ask, or once the message has
    // been seen, the round goes straight on.
    if (services && state && !state->Tutorial.HasSeenMessage(TutorialKey))
        services->ShowTutorial(TutorialKey, next);
    else
        next();
}

// Finds the stick or makes it on the first call, so later calls return the same one. It sits on
// the selector's object where there is one, which is also where FinishedDrawing and the pointer
// listener look for it.
KeyboardStick* DivideTheDessertMiniGame::Keys() {
    GameObject* object = _parts.circleSelector ? _parts.circleSelector->GetGameObject() : GetGameObject();
    KeyboardStick* keys = object->GetComponent<KeyboardStick>();
    return keys ? keys : object->AddComponent<KeyboardStick>();
}

// The action is taken by value so that it lives in the coroutine until after the wait; a reference
// to the caller's temporary would dangle by then.
Engine::Routine DivideTheDessertMiniGame::NextFrame(std::function<void()> action) {
    co_await Engine::Wait::NextFrame();
    if (action) action();
}

void DivideTheDessertMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // Dropping the old subscriptions first keeps a second call from handling each input twice. A
    // missing root, reader or manager just leaves out its part of the listeners.
    _inputSubscriptions.clear();
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    InputManager* manager = root ? root->GetInputManager() : nullptr;
    LineCutController* controller = _parts.slicerController;
    DivideTheDessertCircleSelector* selector = _parts.circleSelector;
    if (reader) {
        auto& s = _inputSubscriptions;
        if (controller)
            s.push_back(reader->OnPrimaryHoldStarted.Subscribe([controller] { controller->HandleTouchStart(); }));
        s.push_back(reader->OnPrimaryHoldStarted.Subscribe([this] { HideBelvyMessageTitle(); }));
        if (controller)
            s.push_back(reader->OnPrimaryHoldEnded.Subscribe([controller] { controller->HandleTouchEnd(); }));
        if (controller)
            s.push_back(reader->OnPointerPosition.Subscribe([controller](Vector2 p, Vector2 d, bool dragging) {
                controller->HandlePointerPosition(p, d, dragging);
            }));
        if (selector)
            s.push_back(reader->OnPrimaryTap.Subscribe([selector](Vector2 p) { selector->HandlePrimaryTap(p); }));
        s.push_back(reader->OnPrimaryTap.Subscribe([this](Vector2) { HideBelvyMessageTitle(); }));
        if (selector)
            s.push_back(reader->OnPointerPosition.Subscribe([selector](Vector2 p, Vector2 d, bool dragging) {
                // The keys turn the marker while they hold the focus; the still mouse would stop it.
                if (KeyboardStick* keys = selector->GetComponent<KeyboardStick>(); keys && keys->HasFocus()) return;
                selector->HandlePointerPosition(p, d, dragging);
            }));
    }
    if (manager) {
        _inputSubscriptions.push_back(
            manager->OnInputTypeChanged.Subscribe([this](InputType t) { HandleInputTypeChanged(t); }));
        // The mouse and the keyboard share one input type: the circle comes and goes with the device.
        _inputSubscriptions.push_back(
            manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice*) { UpdateInputMethodUI(); }));
    }
}

// Ends the listeners on the reader and the manager; those in _selectorListeners stay until the
// next Setup replaces them.
void DivideTheDessertMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _inputSubscriptions.clear();
}

void DivideTheDessertMiniGame::HandleInputTypeChanged(InputType) { UpdateInputMethodUI(); }

// With a pointer, the first press takes the banner away. While the circle is shown it stays until
// the first end is chosen, so an earlier tap does not remove the instruction.
void DivideTheDessertMiniGame::HideBelvyMessageTitle() {
    BelvyMessageTitle* title = _parts.belvyMessageTitle;
    if (!title || !title->GetGameObject()->ActiveInHierarchy()) return;
    DivideTheDessertCircleSelector* selector = _parts.circleSelector;
    const bool selectorShown = selector && selector->Enabled() && selector->GetGameObject()->ActiveInHierarchy();
    if (!selectorShown || selector->FirstPointSelected()) title->Hide(true);
}

// Brings the circle in line with the input device and the state of drawing. It can be called at
// any time and is called after each SetCanDraw here, because it reads CanDraw afresh.
void DivideTheDessertMiniGame::UpdateInputMethodUI() {
    InputManager* manager = InputRoot::CurrentInputManager();
    const bool gamepad = manager && manager->CurrentInputType() == InputType::Gamepad;
    const bool drawing = _parts.slicerController && _parts.slicerController->CanDraw();
    // Without a pointer to draw with, the keyboard picks the ends on the pad's circle.
    const bool keyboard = KeyboardStick::KeyboardInUse();
    if (DivideTheDessertCircleSelector* selector = _parts.circleSelector) {
        // The second half keeps the circle in view after FinishedDrawing has shut drawing: the
        // first end is still chosen, so the markers stay while the player confirms or cancels.
        const bool show = (gamepad || keyboard) && (drawing || selector->FirstPointSelected());
        GameObject* object = selector->GetGameObject();
        // Asked before the object is switched, so the sound plays only on the change from hidden
        // to shown and not on every refresh.
        if (show && !object->ActiveSelf()) OneShotAudio::Event("DivideDessertControllerUIAppearSFX")();
        object->SetActive(show);
        // The keys are taken only while a line may be drawn; during the confirmation they belong
        // to the button that FinishedDrawing gave them to.
        if (show && keyboard && drawing && GetGameObject()->ActiveInHierarchy()) Keys()->Take();
    }
    UpdateCancelButtonVisibility();
}

// The button takes back the first end, so it exists only between the two choices: hidden with no
// end chosen, shown with one, hidden again with two. It appears for the gamepad alone, not for the
// keyboard.
void DivideTheDessertMiniGame::UpdateCancelButtonVisibility() {
    UIButton* button = _parts.cancelFirstSelectionCircleButton;
    if (!button) return;
    InputManager* manager = InputRoot::CurrentInputManager();
    const bool gamepad = manager && manager->CurrentInputType() == InputType::Gamepad;
    const bool drawing = _parts.slicerController && _parts.slicerController->CanDraw();
    DivideTheDessertCircleSelector* selector = _parts.circleSelector;
    const bool between = selector && selector->FirstPointSelected() && !selector->SecondPointSelected();
    button->GetGameObject()->SetActive(gamepad && drawing && between);
}

// Shuts drawing, lets the hostess say what was wrong with the line and opens drawing again once
// the message is closed.
void DivideTheDessertMiniGame::ShowRefusal(const char* key) {
    if (_parts.slicerController) _parts.slicerController->SetCanDraw(false);
    UpdateInputMethodUI();
    auto closed = [self = Engine::ObjectRef<DivideTheDessertMiniGame>(this)] {
        DivideTheDessertMiniGame* game = self.Get();
        if (!game) return;
        // The chosen ends are cleared even when the game is inactive, so no half-made choice is
        // left over; only the reopening of drawing needs an active game, as it runs in a routine.
        if (game->_parts.circleSelector) game->_parts.circleSelector->ClearSelection();
        if (!game->GetGameObject()->ActiveInHierarchy()) return;
        game->StartRoutine(game->NextFrame([game] {
            if (game->_parts.slicerController) game->_parts.slicerController->SetCanDraw(true);
            game->UpdateInputMethodUI();
        }));
    };
    IMiniGameServices* services = MiniGameServices::Current();
    // A display set on the game itself goes before the one the services offer.
    TutorialMessageDisplay* display = _messageDisplay ? _messageDisplay
                                                      : (services ? services->GetTutorialDisplay() : nullptr);
    if (services && services->GetVocalTools()) services->GetVocalTools()->PlayBelvyVoice(BelvyFaceType::Negative, "");
    if (display) {
        display->ShowMessage(BelvyFaceType::Negative, Model::GameText::GetString(key), BelvyMessagePosition::Top,
                             closed, false);
    } else {
        // Without a message to click away the player would be stuck; let them draw again.
        Platform::Log::Error(std::string(DivideTheDessertPrefix) + "no hostess message display for \"" + key + "\".");
        closed();
    }
}

void DivideTheDessertMiniGame::InvalidLineDessert() { ShowRefusal(MissedDessertKey); }

void DivideTheDessertMiniGame::InvalidLineFruit() { ShowRefusal(MissedFruitKey); }

// Takes over an accepted line from the cut controller: the shares it would give, its two ends and
// the objects that now stand for dessert and fruit. Nothing is final yet; CancelSlice takes the
// line back and ConfirmSlice cuts along it.
void DivideTheDessertMiniGame::FinishedDrawing(std::int32_t clientPercentage, std::int32_t candidatePercentage,
                                               Vector2 startPoint, Vector2 endPoint, GameObject* newDessert,
                                               GameObject* newFruit) {
    // From here on these replace the objects spawned in Setup, so that ClearPieces and later steps
    // reach the ones now on the table.
    _clientDessert = newDessert;
    _fruit = newFruit;
    _currentClientPercentage = clientPercentage;
    _currentCandidatePercentage = candidatePercentage;
    // The buttons appear a frame late, so a press that finished the line does not also land on one
    // of them.
    if (GetGameObject()->ActiveInHierarchy())
        StartRoutine(NextFrame([this] {
            SetActive(_parts.confirmSliceButton, true);
            SetActive(_parts.cancelButton, true);
            // The keys go on from the circle to the confirmation.
            if (KeyboardStick* keys = _parts.circleSelector ? _parts.circleSelector->GetComponent<KeyboardStick>() : nullptr;
                keys && keys->HasFocus() && _parts.confirmSliceButton)
                keys->GiveUp(_parts.confirmSliceButton->GetGameObject());
        }));
    // Shut at once and not in the delayed step. With drawing off, UpdateInputMethodUI does not
    // take the keys back to the circle, so handing them to the confirm button holds.
    if (_parts.slicerController) _parts.slicerController->SetCanDraw(false);
    UpdateInputMethodUI();
    SetCanCheatInner(true);
    _startKnifePosition = startPoint;
    _endKnifePosition = endPoint;
    // The knife points along the line from its start to its end: a line from (0, 2) down to (0,
    // -2) gives -90 degrees, to which KnifeTurn is added.
    if (GameObject* knife = _parts.knife)
        knife->GetTransform().SetRotation(AngleDegrees(endPoint - startPoint) + KnifeTurn);
}

void DivideTheDessertMiniGame::ShowPercentages(bool show) {
    SetActive(_parts.clientPercentageSoftShadow, show);
    SetActive(_parts.candidatePercentageSoftShadow, show);
    SetActive(_parts.clientPercentageHardDropShadow, show);
    SetActive(_parts.candidatePercentageHardDropShadow, show);
    SetActive(_parts.clientPercentageText, show);
    SetActive(_parts.candidatePercentageText, show);
}

void DivideTheDessertMiniGame::ShowCheatResult() {
    ShowPercentages(true);
    SetPercentageTexts(_currentClientPercentage, _currentCandidatePercentage);
}

// One cheat per line: it is switched off here and comes back with the next finished line.
// _isCheating tells CalculateAndShowResult that the number is already known, so it does not count
// up from 0.
void DivideTheDessertMiniGame::OnCheatApplied() {
    SetCanCheatInner(false);
    _isCheating = true;
    ShowCheatResult();
}

// Returns to the state before the line was drawn. It does nothing after a confirmation, when the
// knife is already on its way.
void DivideTheDessertMiniGame::CancelSlice() {
    if (_confirmed) return;
    OneShotAudio::Event("BackSFX")();
    // The button that was pressed is about to be hidden, so the selection must not stay on it.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    if (LineCutController* controller = _parts.slicerController) {
        controller->CancelCurrentSlice();
        controller->SetCanDraw(true);
    }
    SetActive(_parts.confirmSliceButton, false);
    SetActive(_parts.cancelButton, false);
    SetCanCheatInner(false);
    ShowPercentages(false);
    if (_parts.circleSelector) _parts.circleSelector->ClearSelection();
    _isCheating = false;
    SetPercentageTexts(0, 100);
    // Comes last because it reads CanDraw and the chosen ends, both of which were changed above.
    UpdateInputMethodUI();
}

void DivideTheDessertMiniGame::CancelFirstPointSelection() {
    DivideTheDessertCircleSelector* selector = _parts.circleSelector;
    if (selector && selector->FirstPointSelected()) selector->CancelFirstPointSelection();
}

void DivideTheDessertMiniGame::ConfirmSlice() {
    // The buttons can be pressed once per previewed line.
    if (_confirmed || !_parts.slicerController || !_parts.slicerController->FinishedPair()) return;
    // Set before anything is started, so a second press, or a cancel, during the half second
    // before the knife moves is ignored.
    _confirmed = true;
    OneShotAudio::Event("GenericGUISelectSFX")();
    SetActive(_parts.confirmSliceButton, false);
    SetActive(_parts.cancelButton, false);
    // Controller and circle are switched off so that no other line can be started under the knife;
    // the controller is still called once more, for LinearSlice, when the knife arrives.
    SetActive(_parts.slicerController, false);
    SetActive(_parts.circleSelector, false);
    // The line is drawn; the banner asking for one has had its say.
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle; title && title->GetGameObject()->ActiveInHierarchy())
        title->Hide(true);
    StartRoutine(ConfirmRoutine());
}

Engine::Routine DivideTheDessertMiniGame::ConfirmRoutine() {
    co_await Engine::Wait::Seconds(0.5);
    // The cut itself waits until the knife has reached the far end of the line. The game may be
    // gone by then, hence the reference.
    AnimateKnife([self = Engine::ObjectRef<DivideTheDessertMiniGame>(this)] {
        if (self && self->_parts.slicerController) self->_parts.slicerController->LinearSlice();
    });
}

// Moves the knife along the line in one second and then calls back. Without a knife the callback
// runs at once, because the slicing hangs on it and the round would stop there.
void DivideTheDessertMiniGame::AnimateKnife(std::function<void()> onComplete) {
    GameObject* knife = _parts.knife;
    if (!knife) {
        if (onComplete) onComplete();
        return;
    }
    knife->GetTransform().SetPosition({_startKnifePosition.x, _startKnifePosition.y, 0});
    knife->SetActive(true);
    OneShotAudio::Event("DivideDessertSliceCakeSFX")();
    Engine::ObjectRef<GameObject> knifeRef(knife);
    Engine::ObjectTweens::Move(knife, {_endKnifePosition.x, _endKnifePosition.y, 0}, 1.0f)
        ->SetEase(Engine::Ease::OutCubic)
        .OnComplete([knifeRef, onComplete] {
            // The callback runs even if the knife was destroyed on the way, or the dessert would
            // never be cut.
            if (knifeRef) knifeRef->SetActive(false);
            if (onComplete) onComplete();
        });
}

// Judged by the force gathered on the body and not by its speed, so it tells the side only while
// the push from the cut is still there. A force of (-3, 1) is left and (0, 4) is not; a piece
// without a body or a force counts as not left.
bool DivideTheDessertMiniGame::IsMovingLeft(GameObject* piece) {
    auto* body = piece ? piece->GetComponent<Engine::Rigidbody2D>() : nullptr;
    if (!body) return false;
    const Vector2 f = body->TotalForce();
    if (f.Length() <= 0) return false;
    // Nearer to the left than to the right.
    return f.x < 0;
}

bool DivideTheDessertMiniGame::IsMovingUp(GameObject* piece) {
    auto* body = piece ? piece->GetComponent<Engine::Rigidbody2D>() : nullptr;
    if (!body) return false;
    const Vector2 f = body->TotalForce();
    if (f.Length() <= 0) return false;
    return f.y > 0;
}

// Finds the world x under the inner edge of a percentage label so that a plate can stand in line
// with it. The corner goes from the canvas to the screen and from there through the camera.
float DivideTheDessertMiniGame::UIToWorldX(Engine::UI::Label* label, bool rightEdge) const {
    auto* rect = label ? Engine::UI::RectTransform::Of(label->GetGameObject()) : nullptr;
    auto* canvas = label ? label->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a label, canvas or camera the plates go to fixed places: -5 for the client, who asks
    // for the right edge, and 5 for the candidate.
    if (!rect || !canvas || !camera) return rightEdge ? -5.0f : 5.0f;
    // Lays the canvas out now, so the corners belong to the present text and screen size and not
    // to an earlier layout.
    Engine::UI::Canvas::ForceUpdateCanvases();
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const Vector3 corner = rect->GetWorldCorners()[rightEdge ? 3 : 0];
    const Vector2 screen = canvas->WorldToScreen(corner);
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).x;
}

// Leaves out pieces that have been destroyed, so the list can be shorter than the one dealt out.
std::vector<GameObject*> DivideTheDessertMiniGame::LeftSlices() const {
    std::vector<GameObject*> list;
    for (const auto& ref : _leftSlices)
        if (ref) list.push_back(ref.Get());
    return list;
}

std::vector<GameObject*> DivideTheDessertMiniGame::RightSlices() const {
    std::vector<GameObject*> list;
    for (const auto& ref : _rightSlices)
        if (ref) list.push_back(ref.Get());
    return list;
}

void DivideTheDessertMiniGame::CalculateAndShowResult(const std::vector<GameObject*>& dessertSlices,
                                                      const std::vector<GameObject*>& fruitSlices) {
    SetCanCheatInner(false);
    // Let go without being destroyed: the pieces passed in take their place and are kept in the
    // slice lists from here on.
    _clientDessert.Reset();
    _fruit.Reset();
    GameObject* left = _parts.leftPlate;
    GameObject* right = _parts.rightPlate;
    const float leftX = UIToWorldX(_parts.clientPercentageText, true);
    const float rightX = UIToWorldX(_parts.candidatePercentageText, false);
    for (auto [plate, x] : {std::pair{left, leftX}, std::pair{right, rightX}}) {
        if (!plate) continue;
        plate->SetActive(true);
        Vector3 at = plate->GetTransform().Position();
        // Only x jumps, to stand in line with the label; the slide that follows is purely vertical
        // and ends at height 0.
        plate->GetTransform().SetPosition({x, at.y, at.z});
        Engine::ObjectTweens::Move(plate, {x, 0, at.z}, 1.0f)->SetEase(Engine::Ease::OutCubic);
    }
    // Show without animation hides this plate and never stores its starting height, so a hidden
    // plate is left where it is.
    if (GameObject* serving = _parts.servingPlate; serving && serving->ActiveInHierarchy()) {
        Vector3 at = serving->GetTransform().Position();
        Engine::ObjectRef<GameObject> servingRef(serving);
        Engine::ObjectTweens::Move(serving, {at.x, _initialServingPlateY, at.z}, 0.5f)
            ->SetEase(Engine::Ease::InCubic)
            .OnComplete([servingRef] {
                if (servingRef) servingRef->SetActive(false);
            });
    }
    OneShotAudio::Event("DivideDessertPlatesAwaySFX")();

    // One answer for the whole cut. Pushes of (-2, 1) and (2, -1) give the client the left piece;
    // with (0, 3) and (0, -3) nothing goes left, so the client gets the upper one.
    const bool anyLeft = std::any_of(dessertSlices.begin(), dessertSlices.end(), IsMovingLeft);
    auto clientWay = [anyLeft](GameObject* piece) { return anyLeft ? IsMovingLeft(piece) : IsMovingUp(piece); };
    _leftSlices.clear();
    _rightSlices.clear();
    _fruitSlices.clear();
    for (GameObject* piece : dessertSlices) (clientWay(piece) ? _leftSlices : _rightSlices).emplace_back(piece);
    for (GameObject* piece : fruitSlices) _fruitSlices.emplace_back(piece);

    // Each piece of fruit hangs on the first slice of its side and travels with it. If the
    // client's side has no slice, the fruit goes with the candidate's.
    for (GameObject* fruit : fruitSlices) {
        GameObject* host = nullptr;
        if (clientWay(fruit) && !_leftSlices.empty()) host = _leftSlices.front().Get();
        if (!host && !_rightSlices.empty()) host = _rightSlices.front().Get();
        if (host) fruit->GetTransform().SetParent(&host->GetTransform(), true);
    }

    // Copies for the delayed step, since the member lists may be cleared by a new round before it
    // runs; destroyed pieces then read as empty.
    const std::vector<Engine::ObjectRef<GameObject>> leftSlices = _leftSlices, rightSlices = _rightSlices,
                                                     fruits = _fruitSlices;
    // Both tweens below run on the game object, so an earlier count has to end before either is
    // started.
    Engine::Tweens::Kill(GetGameObject());
    // A plain one-second timer: the value goes nowhere and only the completion matters. It gives
    // the pieces time to drift apart before they are collected.
    Engine::ObjectTweens::Value(GetGameObject(), 0.0f, 1.0f, 1.0f, [](float) {})->OnComplete([=] {
        for (const auto& fruit : fruits) StopBody(fruit.Get());
        for (auto [list, x] : {std::pair{&leftSlices, leftX}, std::pair{&rightSlices, rightX}})
            for (const auto& ref : *list)
                if (GameObject* piece = ref.Get()) {
                    // Left moving, the body would pull against the tween that carries the piece to
                    // its plate.
                    StopBody(piece);
                    // The piece's middle lands on the plate, wherever its pivot lies.
                    const Vector3 at = piece->GetTransform().Position();
                    const float middle = Engine::Polygon2D::Centroid(
                                             Engine::Slicer2D::ToWorld(Engine::Slicer2D::FirstPolygon(piece),
                                                                       piece->GetTransform()))
                                             .x;
                    // With the pivot at x 0, the middle at -1.1 and the plate at -5, the piece
                    // moves to -3.9, which puts its middle at -5.
                    Engine::ObjectTweens::Move(piece, {x + at.x - middle, at.y, 0}, 0.5f);
                }
        OneShotAudio::Event("DivideDessertPuddingSlicesSFX")();
    });

    // After a cheat the number is already on show, so the count starts and ends on it. Otherwise a
    // share of 47 counts from 0 to 47 while the other label falls from 100 to 53.
    const float from = _isCheating ? static_cast<float>(_currentClientPercentage) : 0.0f;
    const float to = static_cast<float>(_currentClientPercentage);
    Engine::ObjectRef<DivideTheDessertMiniGame> self(this);
    Engine::ObjectTweens::Value(GetGameObject(), from, to, 1.5f,
                                [self](float value) {
                                    if (!self) return;
                                    // Only one side is rounded and the other is what is left of
                                    // 100, so the two labels add up at each moment of the count.
                                    const auto v = static_cast<std::int32_t>(
                                        VXToolbox::MathToolbox::Round(value, VXToolbox::MidpointRounding::ToEven));
                                    self->SetPercentageTexts(v, 100 - v);
                                })
        ->SetEase(Engine::Ease::OutCubic)
        .SetDelay(2.0f)
        .OnStart([self, from] {
            if (!self) return;
            self->ShowPercentages(true);
            const auto v = static_cast<std::int32_t>(from);
            self->SetPercentageTexts(v, 100 - v);
            OneShotAudio::Event("DivideDessertTallyPointsSFX")();
        })
        .OnComplete([self] {
            if (!self) return;
            for (GameObject* glow :
                 {self->_parts.clientPercentageSoftShadow, self->_parts.candidatePercentageSoftShadow})
                if (glow) {
                    const Vector3 rest = glow->GetTransform().LocalScale();
                    Engine::ObjectTweens::Scale(glow, rest * 1.2f, 0.25f)->SetPingPong(1);
                }
            self->StartRoutine(self->EndSequence());
        });
}

// The two shares differ by twice their distance from 50, hence the doubled allowance. With a
// maximum of 3, 53 against 47 differs by 6 and succeeds, while 54 against 46 differs by 8 and is
// too much for the client. Exactly 50 is perfect even with a maximum of 0.
DivideTheDessertMiniGameResult DivideTheDessertMiniGame::ResultFor(std::int32_t client, std::int32_t maximum) {
    const std::int32_t candidate = 100 - client;
    if (client == candidate) return DivideTheDessertMiniGameResult::Perfect;
    if (std::abs(client - candidate) <= 2 * maximum) return DivideTheDessertMiniGameResult::Success;
    return client > candidate ? DivideTheDessertMiniGameResult::TooMuchClient
                              : DivideTheDessertMiniGameResult::TooMuchCandidate;
}

DivideTheDessertMiniGameResult DivideTheDessertMiniGame::CalculateResult() const {
    return ResultFor(_currentClientPercentage, _maximumAllowedDifference);
}

// Uses the doubled distance from 50, as ResultFor does, so both labels of a pair get the same
// quality. Good ends at three quarters of the allowance: with a maximum of 4, 53 gives 6 and is
// good, 54 gives 8 and is medium, 55 gives 10 and has failed.
DivideTheDessertMiniGame::PercentageQuality DivideTheDessertMiniGame::QualityFor(std::int32_t p, std::int32_t maximum) {
    const float gap = static_cast<float>(std::abs(2 * p - 100));
    if (gap > 2.0f * static_cast<float>(maximum)) return PercentageQuality::Failed;
    if (1.5f * static_cast<float>(maximum) >= gap) return PercentageQuality::Good;
    return PercentageQuality::Medium;
}

// Sets the colours and also notes the quality per label, updating the entry if there is one, for
// LastQuality to read. The label must not be null; SetPercentageText checks that.
void DivideTheDessertMiniGame::ApplyLook(Engine::UI::Label* label, PercentageQuality quality) {
    const PercentageLook& look = quality == PercentageQuality::Failed   ? _tuning.failedLook
                                 : quality == PercentageQuality::Medium ? _tuning.mediumLook
                                                                        : _tuning.successLook;
    label->gradient = std::pair{look.top, look.bottom};
    label->outlineColor = look.outline;
    label->outlineWidth = look.outlineWidth;
    auto it = std::find_if(_looks.begin(), _looks.end(), [label](const auto& e) { return e.first == label; });
    if (it == _looks.end())
        _looks.emplace_back(label, quality);
    else
        it->second = quality;
}

// A label that has not been given a look yet reports Failed.
DivideTheDessertMiniGame::PercentageQuality
DivideTheDessertMiniGame::LastQuality(const Engine::UI::Label* label) const {
    auto it = std::find_if(_looks.begin(), _looks.end(), [label](const auto& e) { return e.first == label; });
    return it == _looks.end() ? PercentageQuality::Failed : it->second;
}

void DivideTheDessertMiniGame::SetPercentageText(Engine::UI::Label* label, std::int32_t percentage) {
    if (!label) return;
    ApplyLook(label, QualityFor(percentage, _maximumAllowedDifference));
    label->SetText(fmt::format("{0}%", percentage));
}

// Only the main labels take on a look; their hard shadows get the same digits and keep their own
// colour, or shadow and number would not match.
void DivideTheDessertMiniGame::SetPercentageTexts(std::int32_t client, std::int32_t candidate) {
    SetPercentageText(_parts.clientPercentageText, client);
    SetPercentageText(_parts.candidatePercentageText, candidate);
    if (auto* label = _parts.clientPercentageHardDropShadow) label->SetText(fmt::format("{0}%", client));
    if (auto* label = _parts.candidatePercentageHardDropShadow) label->SetText(fmt::format("{0}%", candidate));
}

// The client's share is the area of the pieces pushed to the left over the area of the whole
// dessert: 6.9 of 15 gives 46, and the candidate gets the remaining 54. Only the first is rounded,
// so the pair adds up to 100.
std::pair<std::int32_t, std::int32_t>
DivideTheDessertMiniGame::CalculateSlicesPercentages(const std::vector<GameObject*>& pieces) const {
    float area = 0;
    for (GameObject* piece : pieces)
        if (piece && IsMovingLeft(piece))
            area += Engine::Slicer2D::PolygonArea(
                Engine::Slicer2D::ToWorld(Engine::Slicer2D::FirstPolygon(piece), piece->GetTransform()));
    // Written as a negation so that a size that is not a number ends here too, along with 0.
    if (!(_clientDessertSize > 0)) return {0, 100};
    const auto client = static_cast<std::int32_t>(
        VXToolbox::MathToolbox::Round(100.0f * area / _clientDessertSize, VXToolbox::MidpointRounding::ToEven));
    return {client, 100 - client};
}

// Clears the table, books the result, shows the banner and closes the game. It runs once the count
// has finished and relies on the percentage and allowance stored for this round.
Engine::Routine DivideTheDessertMiniGame::EndSequence() {
    UnsubscribeInput();
    GameObject* left = _parts.leftPlate;
    GameObject* right = _parts.rightPlate;
    // Hung on their plates, the slices leave with them; otherwise they would stay behind in the
    // air.
    for (const auto& ref : _leftSlices)
        if (ref && left) ref->GetTransform().SetParent(&left->GetTransform(), true);
    for (const auto& ref : _rightSlices)
        if (ref && right) ref->GetTransform().SetParent(&right->GetTransform(), true);
    for (GameObject* plate : {left, right})
        if (plate) {
            const Vector3 at = plate->GetTransform().Position();
            Engine::ObjectTweens::Move(plate, {at.x, at.y - 30, at.z}, 1.0f)->SetEase(Engine::Ease::InCubic);
        }
    OneShotAudio::Event("DivideDessertPlatesAwaySFX")();

    const DivideTheDessertMiniGameResult result = CalculateResult();
    const bool won = result == DivideTheDessertMiniGameResult::Success ||
                     result == DivideTheDessertMiniGameResult::Perfect;
    const auto& state = Model::GameState::Current();
    // Success and achievement are booked ahead of the first wait, so a routine stopped during the
    // banner does not lose them.
    if (won && state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    // Takes an even 50 to 50 on the hard level; a result merely within the allowance is not
    // enough.
    if (result == DivideTheDessertMiniGameResult::Perfect && _difficulty == Model::Difficulty::Hard && state)
        state->Player.Achievements.UnlockAchievement(PerfectAchievement);
    const std::string banner = Model::GameText::GetString(result == DivideTheDessertMiniGameResult::Perfect
                                                              ? "#perfumeGame01"
                                                          : won ? "#minigameResultGood"
                                                                : "#minigameResultTerrible");
    co_await Engine::Wait::Seconds(0.5);

    // Shared: the banner may call back after this routine has stopped.
    auto bannerDone = std::make_shared<bool>(true);
    // The flag starts as true, so without a label the wait below ends at once; with one, it is
    // lowered before the banner starts and raised by the banner's callback.
    if (UIResultLabel* label = _parts.resultLabel) {
        *bannerDone = false;
        label->ShowResultMoveToPositionFadeOut(
            won ? ResultLabelType::Correct : ResultLabelType::Wrong, {0, 0}, false,
            [bannerDone] { *bannerDone = true; }, banner);
    }
    OnPlatesHideTable.Invoke();
    // A named wait: a capturing temporary inside co_await is not safe with this compiler.
    Engine::WaitFor untilBannerDone = Engine::Wait::Until([bannerDone] { return *bannerDone; });
    co_await untilBannerDone;

    if (GameObject* dark = _parts.darkBackground) Engine::ObjectTweens::Alpha(dark, 0, 0.5f);
    co_await Engine::Wait::Seconds(0.5);
    // The listener gets the result while the game is still active; switching the object off is the
    // last thing the routine does.
    if (OnComplete) OnComplete(result);
    GetGameObject()->SetActive(false);
}

// Goes counter-clockwise from (radius, 0) and does not repeat the first point at the end. Radius 2
// with 4 points gives (2, 0), (0, 2), (-2, 0) and (0, -2), up to rounding; a count of 0 or less
// gives an empty outline.
std::vector<Vector2> DessertShapes::Circle(float radius, int count) {
    std::vector<Vector2> outline;
    for (int i = 0; i < count; ++i) {
        const float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
        outline.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return outline;
}

} // namespace QOVA

/*
 * Turns a line drawn over the dessert into a measured preview and, once confirmed, into a real
 * cut. Pointer events or two points from the circle fill _currentPair, and FinishedLine stores
 * that as _currentPair2D, checks what it crosses, cuts, measures the shares, then puts whole
 * copies back and reports to the mini-game. LinearSlice later cuts those copies along the stored
 * line, dresses the pieces and pushes them apart. It therefore needs a finished line that
 * CancelCurrentSlice has not cleared. UpdateVisuals redraws from the two pairs, so changing them
 * is enough to change what is shown.
 */
#include "minigames/slicing/LineCutController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/toolbox/MathToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/SliceableShape.h"
#include "engine/slicing/Slicer2D.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/kit/StripMesh.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr float SameSpot = 1e-10f;

float SquaredDistance(Vector2 p, Vector2 q) {
    Vector2 d = p - q;
    return d.x * d.x + d.y * d.y;
}

// The source object's own tag decides while that object lives; the tag stored in the result stands
// in once it is gone.
bool Carries(const Engine::SliceResult& result, const char* tag) {
    if (GameObject* origin = result.origin.Get()) return origin->CompareTag(tag);
    return result.tag == tag;
}

// Only the dessert and its fruit are ours to cut, whatever else may be sliceable in the scene.
std::vector<Engine::SliceResult> OursOnly(std::vector<Engine::SliceResult> results) {
    // A result stays if it carries either tag, so dessert and fruit pass through together and
    // callers must still tell them apart.
    std::erase_if(results, [](const Engine::SliceResult& r) {
        return !Carries(r, LineCutController::DessertTag) && !Carries(r, LineCutController::FruitTag);
    });
    return results;
}

// Pieces destroyed since the cut are skipped, so the list may be shorter than the results suggest,
// but it holds no null.
std::vector<GameObject*> PiecesTagged(const std::vector<Engine::SliceResult>& results, const char* tag) {
    std::vector<GameObject*> pieces;
    for (const auto& result : results) {
        if (!Carries(result, tag)) continue;
        for (const auto& piece : result.pieces)
            if (GameObject* live = piece.Get()) pieces.push_back(live);
    }
    return pieces;
}
} // namespace

// Both ends must sit at the origin: a line from (0, 0) to (1, 0) is a real line.
bool LineSegment::IsZero() const { return SquaredDistance(a, {}) < SameSpot && SquaredDistance(b, {}) < SameSpot; }

// False for a press without a drag, where both ends are the same point.
bool LineSegment::HasLength() const { return SquaredDistance(a, b) >= SameSpot; }

void LineCutController::SetCutLineTemplate(Engine::LineRenderer* line) { _cutLineTemplate = line; }

Engine::LineRenderer* LineCutController::CutLineTemplate() const { return _cutLineTemplate.Get(); }

void LineCutController::SetEndpointVisuals(GameObject* start, GameObject* end) {
    _startSliceVisual = start;
    _endSliceVisual = end;
}

// Switching drawing off blocks new input but hides the line only when no finished one is pending.
void LineCutController::SetCanDraw(bool value) {
    _canDraw = value;
    // A previewed line stays in sight while it waits to be confirmed or redrawn.
    visuals.SetDrawing(value || _currentPair2D.has_value());
}

// The setup runs once. Enabling the component again returns early, so a line in progress survives
// being disabled, and UpdateVisuals does nothing until _initialized is set here.
void LineCutController::OnEnable() {
    if (_initialized) return;
    visuals.Init(GetGameObject());
    visuals.SetDrawing(_canDraw);
    _currentPair = {};
    _initialized = true;
    ToggleEndpointVisuals(false);
}

void LineCutController::Update() { UpdateVisuals(); }

// With no input manager the pointer is accepted; only an active gamepad turns it away, since its
// lines arrive through SetPairFromCircle.
bool LineCutController::TakesPointerInput() const {
    if (!_canDraw) return false;
    InputManager* manager = InputRoot::CurrentInputManager();
    return !manager || manager->CurrentInputType() != InputType::Gamepad;
}

// The controller's own position is added as an offset to the converted point. Without a main
// camera the screen coordinates are used unconverted.
Vector2 LineCutController::WorldPoint(Vector2 screenPosition) const {
    Engine::Camera* camera = Engine::Camera::Main();
    Vector3 world = camera ? camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0})
                           : Vector3{screenPosition.x, screenPosition.y, 0};
    Vector3 own = GetTransform().Position();
    return {world.x + own.x, world.y + own.y};
}

// InputReader::Instance is asked only when there is no input root; a root without a reader gives
// the screen point (0, 0).
Vector2 LineCutController::CurrentPointerWorldPoint() const {
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : InputReader::Instance();
    return WorldPoint(reader ? reader->CurrentPointerPosition() : Vector2{});
}

void LineCutController::HandleTouchStart() {
    if (!TakesPointerInput()) return;
    Vector2 p = CurrentPointerWorldPoint();
    // Both ends start at the press, so the line has no length until the pointer moves.
    _currentPair = {p, p};
    // The markers must be switched on first, because UpdateEndpointVisuals skips inactive ones.
    ToggleEndpointVisuals(true);
    UpdateEndpointVisuals();
    OneShotAudio::Event("DivideDessertDrawLineSFX")();
}

void LineCutController::HandlePointerPosition(Vector2 screenPosition, Vector2, bool isDragging) {
    if (!TakesPointerInput()) return;
    Vector2 p = WorldPoint(screenPosition);
    _currentPair.b = p;
    // Before the press the start follows the pointer, so the line begins where the press lands.
    if (!isDragging) _currentPair.a = p;
    UpdateVisuals();
}

// The end is read afresh from the reader rather than taken from the last move. FinishedLine may
// cancel the line and clear both pairs, so the redraw comes last and shows whatever is left.
void LineCutController::HandleTouchEnd() {
    if (!TakesPointerInput()) return;
    _currentPair.b = CurrentPointerWorldPoint();
    UpdateEndpointVisuals();
    FinishedLine(_currentPair);
    UpdateVisuals();
}

// Takes world points and skips the pointer check, as this is the gamepad's way in. The line is
// drawn by the next Update.
void LineCutController::SetPairFromCircle(Vector2 a, Vector2 b) {
    if (!_canDraw) return;
    _currentPair = {a, b};
    FinishedLine(_currentPair);
}

// Areas 1 and 2 give 33.33, so 33. Areas 1 and 7 give exactly 12.5, which rounds to the even 12.
std::int32_t LineCutController::ClientPercentage(float clientArea, float candidateArea) {
    const float total = clientArea + candidateArea;
    // Written as a negation so that a NaN total also ends here, with an even split, and never
    // reaches the division.
    if (!(total > 0)) return 50;
    const float share = 100.0f * clientArea / total;
    return static_cast<std::int32_t>(VXToolbox::MathToolbox::Round(share, VXToolbox::MidpointRounding::ToEven));
}

// A sideways push decides by its sign: (-0.7, 0.7) is the client's. When x is within 0.01 of zero
// the cut is level and the vertical part decides, so (0, 1) is the client's and (0, -1) the
// candidate's.
bool LineCutController::IsClientSide(Vector2 push) {
    if (std::fabs(push.x) <= 0.01f) return push.y >= 0;
    return push.x < 0;
}

// Works in a fixed order: check the crossing, cut, measure, restore whole shapes, report. The pair
// is stored first so that LinearSlice can repeat the same cut; a rejected line is cleared again by
// CancelCurrentSlice.
void LineCutController::FinishedLine(LineSegment segment) {
    _currentPair2D = segment;
    std::vector<Engine::SliceResult> crossed = OursOnly(Engine::Slicer2D::TestCut(segment.a, segment.b));
    const bool dessert = std::any_of(crossed.begin(), crossed.end(), [](auto& r) { return Carries(r, DessertTag); });
    const bool fruit = std::any_of(crossed.begin(), crossed.end(), [](auto& r) { return Carries(r, FruitTag); });
    // Told apart by tag: a line must cross both the dessert and its fruit.
    if (!dessert || !fruit) {
        // One complaint per line: when both shapes are missed, only the dessert is reported.
        if (_miniGame) {
            if (!dessert)
                _miniGame->InvalidLineDessert();
            else
                _miniGame->InvalidLineFruit();
        }
        CancelCurrentSlice();
        return;
    }

    // The sources are kept because the whole copies below are made from them.
    std::vector<Engine::SliceResult> results = OursOnly(
        Engine::Slicer2D::Cut(segment.a, segment.b, /*keepSources=*/true));
    float clientArea = 0, candidateArea = 0;
    // Only dessert pieces count towards the shares; the fruit has to be crossed but is not
    // measured. Areas and push directions are matched by index, hence the double bound.
    for (const auto& result : results) {
        if (!Carries(result, DessertTag)) continue;
        for (std::size_t i = 0; i < result.PieceCount() && i < result.pushDirections.size(); ++i)
            (IsClientSide(result.pushDirections[i]) ? clientArea : candidateArea) += result.Area(i);
    }
    const std::int32_t clientPercentage = ClientPercentage(clientArea, candidateArea);
    // Taken as the remainder, not rounded separately, so the two always add up to 100.
    const std::int32_t candidatePercentage = 100 - clientPercentage;

    // Undo the preview: the pieces go and fresh whole copies take the originals' places.
    Engine::Transform* parent = nullptr;
    for (const auto& result : results)
        for (const auto& piece : result.pieces)
            if (GameObject* live = piece.Get()) {
                // Remembered before the piece goes, so that the copies land under the same parent.
                parent = live->GetTransform().Parent();
                // Off at once: a second line in this frame must not meet the preview's pieces.
                live->SetActive(false);
                Engine::Destroy(live);
            }
    GameObject* newDessert = nullptr;
    GameObject* newFruit = nullptr;
    // Each source is copied before it is destroyed. A source that cannot be copied is left as it
    // is.
    for (GameObject* origin : Engine::Slicer2D::Origins(results)) {
        GameObject* copy = Engine::Slicer2D::Copy(origin, parent);
        if (!copy) continue;
        // The object, its shape and its collider are all switched on, so the copy can be cut again
        // whatever state its source was in.
        copy->SetActive(true);
        if (auto* shape = copy->GetComponent<Engine::SliceableShape>()) shape->SetEnabled(true);
        if (auto* collider = copy->GetComponent<Engine::PolygonCollider2D>()) collider->SetEnabled(true);
        if (copy->CompareTag(DessertTag))
            newDessert = copy;
        else
            newFruit = copy;
        origin->SetActive(false);
        Engine::Destroy(origin);
    }
    // Raised before Dessert and Fruit are replaced, so a listener that reads them here still finds
    // the previous references.
    onSlice.Invoke();
    Dessert = newDessert;
    Fruit = newFruit;
    if (_miniGame)
        _miniGame->FinishedDrawing(clientPercentage, candidatePercentage, segment.a, segment.b, newDessert, newFruit);
}

// The pairs are cleared and redrawn before drawing may be switched off, because UpdateVisuals
// returns early when it is off and the old line would not be cleared.
void LineCutController::CancelCurrentSlice() {
    _currentPair2D.reset();
    _currentPair = {};
    UpdateVisuals();
    visuals.SetDrawing(_canDraw);
}

// Does nothing without a finished line. The pair is reset on the way through, so a second call
// cannot cut again.
void LineCutController::LinearSlice() {
    if (!_currentPair2D) return;
    const LineSegment segment = *_currentPair2D;
    // Cuts the whole copies left by the preview, along the same line; this time the pieces stay.
    std::vector<Engine::SliceResult> results = OursOnly(Engine::Slicer2D::Cut(segment.a, segment.b));
    onSlice.Invoke();

    Engine::LineRenderer* lineTemplate = _cutLineTemplate.Get();
    for (const auto& result : results) {
        if (!Carries(result, DessertTag) || !lineTemplate) continue;
        for (const auto& ref : result.pieces) {
            GameObject* piece = ref.Get();
            if (!piece) continue;
            for (const auto& cut : result.cutSegments) {
                if (cut.size() < 2) continue;
                // Kept in the piece's own space, so the line rides along when the piece turns and slides.
                auto* holder = GameObject::Create("Cut Line", &piece->GetTransform());
                // Cancels the piece's scale so the template's widths keep their size: a scale of
                // 0.5 gives 2. The x scale stands for all axes, and one near zero falls back to 1
                // instead of being divided by.
                const float sx = piece->GetTransform().LocalScale().x;
                const float inverse = std::fabs(sx) > 1e-6f ? 1.0f / sx : 1.0f;
                holder->GetTransform().SetLocalScale({inverse, inverse, inverse});
                auto* line = holder->AddComponent<Engine::LineRenderer>();
                line->useWorldSpace = false;
                line->startWidth = lineTemplate->startWidth;
                line->endWidth = lineTemplate->endWidth;
                line->startColor = lineTemplate->startColor;
                line->endColor = lineTemplate->endColor;
                line->SetMaterial(lineTemplate->GetMaterial());
                line->SetSortingLayerName(lineTemplate->SortingLayerName());
                line->SetSortingOrder(lineTemplate->SortingOrder());
                // The points are converted after the holder's scale is set, since the conversion
                // depends on it.
                Engine::Transform& space = holder->GetTransform();
                for (std::size_t i = 0; i < 2; ++i)
                    line->points.push_back(space.InverseTransformPoint({cut[i].x, cut[i].y, 0}));
            }
        }
    }

    std::vector<GameObject*> dessertPieces = PiecesTagged(results, DessertTag);
    std::vector<GameObject*> fruitPieces = PiecesTagged(results, FruitTag);
    // The cut leaves each piece filled as a fan from one corner; a strip draws the same for less.
    for (const std::vector<GameObject*>* side : {&dessertPieces, &fruitPieces})
        for (GameObject* piece : *side)
            if (auto* look = piece->GetComponent<Engine::MeshRenderer>()) StripMesh::Restrip(*look);
    // The game receives its pieces from left to right. Pieces without a collider get the largest
    // float and sort last; ties keep their order.
    auto byLeftmost = [](GameObject* p, GameObject* q) { return GetLeftmostX(p) < GetLeftmostX(q); };
    std::stable_sort(dessertPieces.begin(), dessertPieces.end(), byLeftmost);
    std::stable_sort(fruitPieces.begin(), fruitPieces.end(), byLeftmost);
    // Must follow the restrip, because the shadow copies the piece's mesh as it stands now.
    for (GameObject* piece : dessertPieces) AddShadowToSlice(piece);
    _currentPair2D.reset();
    visuals.SetDrawing(_canDraw);

    for (const auto& result : results) {
        // Whole shapes may rest kinematic on the plate; their pieces are free to fly apart.
        for (const auto& ref : result.pieces)
            if (GameObject* piece = ref.Get())
                if (auto* body = piece->GetComponent<Engine::Rigidbody2D>())
                    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // Comes after the change to dynamic, since a kinematic body does not answer to forces.
        Engine::Slicer2D::PushApart(result, PushStrength);
    }
    if (_miniGame) _miniGame->CalculateAndShowResult(dessertPieces, fruitPieces);
}

// Collider points are local, so each is taken to world space first and a moved or turned piece is
// measured where it lies. A missing object, collider or outline gives the largest float.
float LineCutController::GetLeftmostX(GameObject* object) {
    auto* collider = object ? object->GetComponent<Engine::PolygonCollider2D>() : nullptr;
    if (!collider || collider->Points().empty()) return std::numeric_limits<float>::max();
    float leftmost = std::numeric_limits<float>::max();
    for (Vector2 p : collider->Points())
        leftmost = std::min(leftmost, object->GetTransform().TransformPoint({p.x, p.y, 0}).x);
    return leftmost;
}

// Takes the points as they are, with no transform; an empty polygon gives the largest float.
float LineCutController::GetLeftmostX(const std::vector<Vector2>& polygon) {
    float leftmost = std::numeric_limits<float>::max();
    for (Vector2 p : polygon) leftmost = std::min(leftmost, p.x);
    return leftmost;
}

void LineCutController::AddShadowToSlice(GameObject* piece) {
    auto* look = piece ? piece->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!piece) return;
    auto* shadow = GameObject::Create("Shadow", &piece->GetTransform());
    Engine::Transform& t = shadow->GetTransform();
    // The offset is set in world units, right and down. As a child, the shadow then moves and
    // turns with the piece.
    t.SetPosition(piece->GetTransform().Position() + Vector3{0.6f, -0.4f, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    auto* mesh = shadow->AddComponent<Engine::MeshRenderer>();
    // A piece without a mesh keeps an empty shadow object.
    if (!look) return;
    mesh->vertices = look->vertices;
    mesh->triangles = look->triangles;
    if (const auto& material = look->GetMaterial()) mesh->SetMaterial(material->Copy());
    // 40 % black, drawn under the piece.
    mesh->color = {0, 0, 0, 0.4f};
    // The tint is left to the mesh colour, while each vertex keeps its alpha, so see-through parts
    // of the piece stay so in its shadow.
    for (auto& v : mesh->vertices) v.color = {1, 1, 1, v.color.a};
    mesh->SetSortingLayerName(look->SortingLayerName());
    mesh->SetSortingOrder(look->SortingOrder() - 1);
}

// Clears and redraws from the stored pairs on each call. The finished line is set after the
// current one, so its length is the one that reaches the material.
void LineCutController::UpdateVisuals() {
    if (!_initialized || !visuals.Drawing()) return;
    visuals.Clear();
    const bool drawCurrent = !_currentPair.IsZero() && _currentPair.HasLength();
    float length = 0;
    if (drawCurrent) {
        visuals.SetSegment(_currentPair.a, _currentPair.b);
        length = (_currentPair.b - _currentPair.a).Length();
    }
    // Switched before UpdateEndpointVisuals, which places only active markers.
    ToggleEndpointVisuals(drawCurrent);
    if (_currentPair2D) {
        visuals.SetSegment(_currentPair2D->a, _currentPair2D->b);
        length = (_currentPair2D->b - _currentPair2D->a).Length();
    }
    UpdateEndpointVisuals();
    // A missing or tiny line is passed on as length 1, so the shader does not receive a zero.
    if (visuals.fillMaterial) visuals.fillMaterial->SetFloat("_LineLength", length <= 0.001f ? 1.0f : length);
}

void LineCutController::UpdateEndpointVisuals() {
    if (GameObject* start = _startSliceVisual.Get(); start && start->ActiveSelf())
        start->GetTransform().SetPosition({_currentPair.a.x, _currentPair.a.y, 0});
    if (GameObject* end = _endSliceVisual.Get(); end && end->ActiveSelf()) {
        end->GetTransform().SetPosition({_currentPair.b.x, _currentPair.b.y, 0});
        // The end marker points along the line, and its unturned state is upwards: a line going up
        // gives 90 - 90 = 0 degrees, one going right gives -90.
        Vector2 d = _currentPair.b - _currentPair.a;
        const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        end->GetTransform().SetRotation(degrees - 90.0f);
    }
}

void LineCutController::ToggleEndpointVisuals(bool state) {
    if (GameObject* start = _startSliceVisual.Get()) start->SetActive(state);
    if (GameObject* end = _endSliceVisual.Get()) end->SetActive(state);
}

} // namespace QOVA

/*
 * Cuts polygon shapes by taking a very thin blade out of their outlines with Clipper and building
 * an object from each part left over. TestCut runs every enabled shape through Split and keeps
 * those that fall into two or more pieces, together with their push directions and the stretches
 * of the cut inside them. Cut starts from the same results and only then touches the scene, making
 * the pieces and retiring the origins. Polygons, pieces and push directions of a result share one
 * index, which PushApart relies on. Outlines are cut in world space and stored in local space.
 */
#include "engine/slicing/Slicer2D.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/SliceableShape.h"

namespace Engine {
namespace {
// Clipper works in integers: 1e-5 world units per step.
constexpr double kScale = 100000.0;
// Pieces smaller than this are crumbs of the cut, not pieces.
constexpr float kMinPieceArea = 1e-6f;

ClipperLib::IntPoint ToInt(Vector2 p) {
    return {static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
            static_cast<ClipperLib::cInt>(std::llround(p.y * kScale))};
}
Vector2 ToFloat(const ClipperLib::IntPoint& p) {
    return {static_cast<float>(p.X / kScale), static_cast<float>(p.Y / kScale)};
}

// Split hands back the whole outline when the segment misses, so a single polygon means no cut.
// The list is then emptied, which makes PieceCount 0 and lets TestCut drop the result.
SliceResult Evaluate(SliceableShape* shape, Vector2 start, Vector2 end) {
    SliceResult result;
    result.origin = shape->GetGameObject();
    result.tag = shape->GetGameObject()->Tag();
    auto polygon = shape->WorldPolygon();
    result.polygons = Slicer2D::Split(polygon, start, end);
    if (result.polygons.size() < 2) {
        result.polygons.clear();
        return result;
    }
    for (const auto& piece : result.polygons)
        result.pushDirections.push_back(Slicer2D::PushDirection(piece, start, end));
    result.cutSegments = Slicer2D::InsideSegments(polygon, start, end);
    return result;
}

// The piece takes the origin's parent and local placement, so points in the origin's local space
// mean the same place in the piece's. An origin with a Rigidbody2D must also carry a
// SliceableShape, which the mass share reads without a check.
GameObject* MakePiece(GameObject* origin, const std::vector<Vector2>& worldPolygon, int index) {
    Transform& from = origin->GetTransform();
    auto* piece = GameObject::Create(origin->Name() + " piece " + std::to_string(index + 1), from.Parent());
    piece->SetTag(origin->Tag());
    piece->SetLayer(origin->Layer());
    Transform& to = piece->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalEulerAngles(from.LocalEulerAngles());
    to.SetLocalScale(from.LocalScale());

    std::vector<Vector2> local;
    for (const auto& p : worldPolygon) {
        Vector3 l = from.InverseTransformPoint({p.x, p.y, 0});
        local.push_back({l.x, l.y});
    }
    if (auto* look = origin->GetComponent<MeshRenderer>()) {
        auto* mesh = piece->AddComponent<MeshRenderer>();
        mesh->color = look->color;
        mesh->texture = look->texture;
        mesh->SetMaterial(look->GetMaterial());
        mesh->SetSortingLayerName(look->SortingLayerName());
        mesh->SetSortingOrder(look->SortingOrder());
        // The uvs are laid over the bounds of the origin's mesh, not the piece's, so each piece
        // keeps its own part of the picture. If the mesh spans x from 0 to 4, a piece from 0 to 1
        // gets u from 0 to 0.25.
        std::vector<Vector2> outline;
        for (const auto& v : look->vertices) outline.push_back(v.position);
        Color color = look->vertices.empty() ? Color::White() : look->vertices.front().color;
        SliceableShape::FillMesh(*mesh, local, Polygon2D::Bounds(outline), color);
    }
    if (auto* body = origin->GetComponent<Rigidbody2D>()) {
        auto* pieceBody = piece->AddComponent<Rigidbody2D>();
        pieceBody->SetBodyType(body->BodyType());
        pieceBody->SetGravityScale(body->GravityScale());
        pieceBody->SetDrag(body->Drag());
        pieceBody->SetAngularDrag(body->AngularDrag());
        // Mass is shared out by area: from an origin of mass 10 and area 4, a piece of area 1 gets
        // 2.5. The lower limit keeps an outline without area from dividing by zero.
        pieceBody->SetMass(body->Mass() * Polygon2D::Area(worldPolygon) /
                           std::max(1e-6f, Polygon2D::Area(origin->GetComponent<SliceableShape>()->WorldPolygon())));
    }
    auto* collider = piece->AddComponent<PolygonCollider2D>();
    if (auto* originCollider = origin->GetComponent<PolygonCollider2D>())
        collider->SetTrigger(originCollider->IsTrigger());
    collider->SetPoints(local);
    piece->AddComponent<SliceableShape>();
    return piece;
}
} // namespace

// An outline of fewer than three points or a segment shorter than 1e-6 gives no pieces at all.
std::vector<std::vector<Vector2>> Slicer2D::Split(const std::vector<Vector2>& polygon, Vector2 start, Vector2 end) {
    std::vector<std::vector<Vector2>> pieces;
    Vector2 along = end - start;
    if (polygon.size() < 3 || along.Length() < 1e-6f) return pieces;
    // The cut is a blade two clipper steps wide either side of the segment, taken out of the shape.
    // It is laid out in clipper steps, not in world floats: far from the origin a step is finer
    // than a float tells apart, and a blade of no width would cut nothing.
    const double length = std::sqrt(static_cast<double>(along.x) * along.x + static_cast<double>(along.y) * along.y);
    // A vector two steps long at right angles to the cut. For a cut along +x it is (0, 2), so the
    // blade reaches from 2 steps below the segment to 2 above, 0.00004 world units in all.
    const double sideX = -along.y / length * 2.0, sideY = along.x / length * 2.0;
    auto step = [](double v) { return static_cast<ClipperLib::cInt>(std::llround(v)); };
    const double sx = start.x * kScale, sy = start.y * kScale, ex = end.x * kScale, ey = end.y * kScale;
    ClipperLib::Path subject, blade;
    for (const auto& p : polygon) subject.push_back(ToInt(p));
    // The blade stops at the segment's own ends. Where an end lies inside the shape, the material
    // around it stays joined.
    blade = {{step(sx - sideX), step(sy - sideY)},
             {step(ex - sideX), step(ey - sideY)},
             {step(ex + sideX), step(ey + sideY)},
             {step(sx + sideX), step(sy + sideY)}};
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(blade, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    // The non-zero rule fills both paths whichever way round they run, so neither outline nor
    // blade needs a set winding.
    clipper.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    for (const auto& path : out) {
        if (!ClipperLib::Orientation(path)) continue; // a hole: the blade stayed inside
        std::vector<Vector2> piece;
        for (const auto& p : path) piece.push_back(ToFloat(p));
        if (Polygon2D::Area(piece) >= kMinPieceArea) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Collects where the segment crosses the outline, as fractions t of its length, then keeps each
// stretch between neighbouring crossings that lies inside. Across a unit square at the origin, a
// segment from (-1, 0.5) to (3, 0.5) crosses at t = 0.25 and 0.5, giving the part from (0, 0.5) to
// (1, 0.5).
std::vector<std::vector<Vector2>> Slicer2D::InsideSegments(const std::vector<Vector2>& polygon, Vector2 start,
                                                           Vector2 end) {
    std::vector<float> cuts;
    Vector2 d = end - start;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        Vector2 e = b - a;
        float denominator = d.x * e.y - d.y * e.x;
        // An edge parallel to the segment, or one of no length, has no single crossing point and
        // would divide by nearly zero.
        if (std::fabs(denominator) < 1e-12f) continue;
        Vector2 w = a - start;
        // t is the place along the segment and u the place along the edge; both must lie within 0
        // to 1 for the two to meet.
        float t = (w.x * e.y - w.y * e.x) / denominator;
        float u = (w.x * d.y - w.y * d.x) / denominator;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    // A crossing at a corner is found on both edges that share it, so near equals are merged. This
    // compares neighbours only and needs the sorted order. The tolerance is a fraction of the
    // segment, not a world distance.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float x, float y) { return std::fabs(x - y) < 1e-6f; }),
               cuts.end());
    std::vector<std::vector<Vector2>> segments;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Vector2 from = start + d * cuts[i], to = start + d * cuts[i + 1];
        // In a concave outline a stretch between two crossings can run through open space; its
        // midpoint tells which kind it is.
        if (Polygon2D::Contains(polygon, (from + to) * 0.5f)) segments.push_back({from, to});
    }
    return segments;
}

// Turns the cut a quarter turn anticlockwise and flips it for a piece whose centroid lies on the
// other side. For a cut along (1, 0), pieces above get (0, 1) and pieces below (0, -1).
Vector2 Slicer2D::PushDirection(const std::vector<Vector2>& piece, Vector2 start, Vector2 end) {
    Vector2 normal = Vector2{-(end - start).y, (end - start).x}.Normalized();
    return Vector2::Dot(Polygon2D::Centroid(piece) - start, normal) >= 0 ? normal : -normal;
}

std::vector<SliceResult> Slicer2D::TestCut(Vector2 start, Vector2 end) {
    std::vector<SliceResult> results;
    // This is a copy of the list, so the loop does not depend on the shared one staying unchanged.
    auto shapes = SliceableShape::All();
    for (SliceableShape* shape : shapes) {
        SliceResult result = Evaluate(shape, start, end);
        if (result.PieceCount() >= 2) results.push_back(std::move(result));
    }
    return results;
}

std::vector<SliceResult> Slicer2D::Cut(Vector2 start, Vector2 end, bool keepSources) {
    // All results are worked out before any piece exists. Pieces are sliceable shapes themselves,
    // and making them during the search could put them up for the same cut.
    std::vector<SliceResult> results = TestCut(start, end);
    for (SliceResult& result : results) {
        GameObject* origin = result.origin.Get();
        if (!origin) continue;
        for (std::size_t i = 0; i < result.polygons.size(); ++i)
            result.pieces.emplace_back(MakePiece(origin, result.polygons[i], static_cast<int>(i)));
        // The origin goes only after its last piece is made, because MakePiece reads its look,
        // body and outline each time.
        if (keepSources)
            origin->SetActive(false);
        else
            Destroy(origin);
    }
    return results;
}

// Builds on MakePiece with the uncut outline, then overwrites what that derives (name, mesh, mass)
// with the origin's own values. Gives null for a null origin or one without a SliceableShape.
GameObject* Slicer2D::Copy(GameObject* origin, Transform* parent) {
    auto* shape = origin ? origin->GetComponent<SliceableShape>() : nullptr;
    if (!shape) return nullptr;
    GameObject* copy = MakePiece(origin, shape->WorldPolygon(), 0);
    copy->SetName(origin->Name());
    if (parent && parent != copy->GetTransform().Parent()) copy->GetTransform().SetParent(parent, true);
    // The whole outline: the look is the origin's own mesh, not one laid out again.
    auto* look = origin->GetComponent<MeshRenderer>();
    auto* mesh = copy->GetComponent<MeshRenderer>();
    if (look && mesh) {
        mesh->vertices = look->vertices;
        mesh->triangles = look->triangles;
    }
    // The exact mass replaces the share by area, which rounding or the lower limit on the area
    // could shift.
    if (auto* body = origin->GetComponent<Rigidbody2D>())
        if (auto* copyBody = copy->GetComponent<Rigidbody2D>()) copyBody->SetMass(body->Mass());
    // Children that only draw (a shadow, a highlight) come along.
    Transform& from = origin->GetTransform();
    // Direct children only: what hangs below them is not copied. A child that is sliceable itself
    // is left out even if it has a mesh.
    for (int i = 0; i < from.ChildCount(); ++i) {
        GameObject* child = from.GetChild(i)->GetGameObject();
        auto* childLook = child->GetComponent<MeshRenderer>();
        if (!childLook || child->GetComponent<SliceableShape>()) continue;
        auto* twin = GameObject::Create(child->Name(), &copy->GetTransform());
        twin->SetTag(child->Tag());
        twin->SetLayer(child->Layer());
        twin->SetActive(child->ActiveSelf());
        Transform& t = twin->GetTransform();
        t.SetLocalPosition(child->GetTransform().LocalPosition());
        t.SetLocalEulerAngles(child->GetTransform().LocalEulerAngles());
        t.SetLocalScale(child->GetTransform().LocalScale());
        auto* twinLook = twin->AddComponent<MeshRenderer>();
        twinLook->vertices = childLook->vertices;
        twinLook->triangles = childLook->triangles;
        twinLook->color = childLook->color;
        twinLook->texture = childLook->texture;
        twinLook->SetMaterial(childLook->GetMaterial());
        twinLook->SetSortingLayerName(childLook->SortingLayerName());
        twinLook->SetSortingOrder(childLook->SortingOrder());
    }
    return copy;
}

std::vector<GameObject*> Slicer2D::Origins(const std::vector<SliceResult>& results) {
    std::vector<GameObject*> origins;
    for (const auto& result : results)
        if (GameObject* origin = result.origin.Get()) origins.push_back(origin);
    return origins;
}

// The result of a test cut has no pieces, so nothing is pushed. Pieces that are gone or have no
// body are skipped without shifting the pairing. Every piece gets the same impulse, so lighter
// ones leave faster: strength 2 adds a speed of 4 to a mass of 0.5.
void Slicer2D::PushApart(const SliceResult& result, float strength) {
    for (std::size_t i = 0; i < result.pieces.size() && i < result.pushDirections.size(); ++i)
        if (GameObject* piece = result.pieces[i].Get())
            if (auto* body = piece->GetComponent<Rigidbody2D>())
                body->AddForce(result.pushDirections[i] * strength, ForceMode2D::Impulse);
}

float Slicer2D::PolygonArea(const std::vector<Vector2>& points) { return Polygon2D::Area(points); }

std::vector<Vector2> Slicer2D::FirstPolygon(const GameObject* object) {
    auto* collider = object ? object->GetComponent<PolygonCollider2D>() : nullptr;
    return collider && collider->PathCount() > 0 ? collider->GetPath(0) : std::vector<Vector2>{};
}

// Points keep their order, so the outline's winding changes only if the transform mirrors it. They
// are taken at z = 0, and the resulting z is dropped.
std::vector<Vector2> Slicer2D::ToWorld(const std::vector<Vector2>& local, const Transform& transform) {
    std::vector<Vector2> world;
    for (const auto& p : local) {
        Vector3 w = transform.TransformPoint({p.x, p.y, 0});
        world.push_back({w.x, w.y});
    }
    return world;
}

} // namespace Engine

/*
 * Rebuilds a tree of world objects as a tree of interface rectangles, placed and sized as a camera
 * sees them. Generate passes the stored source and target to GenerateFromSource, which checks its
 * inputs, empties the target and starts Convert at the source. Convert copies one object, then
 * calls itself for the children with the new rectangle as their parent, so the hierarchy is
 * preserved.
 */
#include "menus/credits/SimpleCreditGenerator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

using Engine::UI::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

// Where a world point shows in the parent's local space.
Vector2 Project(const Engine::Camera& camera, const RectTransform& parent, Vector3 world) {
    // Goes through the screen: world to screen with the camera, then screen to the rectangle,
    // using just x and y of the screen point.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    Vector2 local;
    parent.ScreenPointToLocalPoint({screen.x, screen.y}, local);
    return local;
}

// The horizontal pivot that keeps a text where the world drew it: its alignment's edge.
float PivotX(Engine::TextAlignment alignment) {
    // The pivot is the point that stays put when the width changes: at 0 a text grows to the
    // right, at 1 to the left, at 0.5 both ways.
    switch (alignment) {
    case Engine::TextAlignment::Left:
        return 0;
    case Engine::TextAlignment::Right:
        return 1;
    default:
        return 0.5f;
    }
}

} // namespace

bool SimpleCreditGenerator::Generate() { return GenerateFromSource(_sourceTransform, _targetRoot); }

bool SimpleCreditGenerator::GenerateFromSource(Engine::Transform* source, RectTransform* target) {
    const Engine::Camera* camera = _referenceCamera ? _referenceCamera : Engine::Camera::Main();
    if (!source || !target || !camera) {
        Platform::Log::Warning("SimpleCreditGenerator: a source, a target and a camera are needed.");
        return false;
    }
    // Like the check above, this comes before anything is destroyed, so a refused call leaves the
    // target's children untouched.
    if (!target->GetCanvas()) {
        Platform::Log::Warning("SimpleCreditGenerator: the target has no canvas above it.");
        return false;
    }
    Engine::Transform& into = target->GetGameObject()->GetTransform();
    // Runs backwards because DestroyImmediate shortens the child list at once; counting upwards
    // would skip children.
    for (int i = into.ChildCount() - 1; i >= 0; --i) Engine::DestroyImmediate(into.GetChild(i)->GetGameObject());
    Convert(*source, *target, *camera);
    return true;
}

void SimpleCreditGenerator::Convert(Engine::Transform& source, RectTransform& parent, const Engine::Camera& camera) {
    Engine::GameObject* from = source.GetGameObject();
    Engine::GameObject* object = Engine::GameObject::Create(from->Name(), &parent.GetGameObject()->GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    // With both anchors at the centre, the size is exactly the size delta. It stays zero for an
    // object with neither sprite nor text.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition(Project(camera, parent, source.Position()));
    object->GetTransform().SetLocalRotation(source.LocalRotation());
    // Interface siblings are drawn in order, so the index has to follow the source for overlaps to
    // look the same.
    object->GetTransform().SetSiblingIndex(source.SiblingIndex());

    bool showsSprite = false;
    if (auto* sprite = from->GetComponent<Engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        showsSprite = true;
        const Engine::SpritePtr& picture = sprite->GetSprite();
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->sprite = picture;
        image->SetColor(sprite->color);
        image->raycastTarget = false;
        const Platform::Rect region = picture->Region();
        // Converts the sprite's pivot to a fraction of its region: 32 in a region 128 wide gives
        // 0.25. An empty region falls back to the centre instead of dividing by zero.
        rect->SetPivot({region.width > 0 ? picture->Pivot().x / region.width : 0.5f,
                        region.height > 0 ? picture->Pivot().y / region.height : 0.5f});
        // The sprite's width and height as the camera shows them.
        const Vector3 origin = source.Position();
        const Vector2 size = picture->Size();
        const Vector3 scale = source.LossyScale();
        const Vector2 at = Project(camera, parent, origin);
        // Projects a second point one sprite width along world x and subtracts the first, which
        // leaves the width in the parent's units. A sprite 2 wide at scale 1.5 is measured over 3
        // world units. The next line does the same for the height.
        const Vector2 across = Project(camera, parent, origin + Vector3{size.x * scale.x, 0, 0}) - at;
        const Vector2 up = Project(camera, parent, origin + Vector3{0, size.y * scale.y, 0}) - at;
        rect->SetSizeDelta({std::hypot(across.x, across.y), std::hypot(up.x, up.y)});
        // hypot returns a length without a sign, so mirroring has to be restored here with a scale
        // of -1.
        object->GetTransform().SetLocalScale({sprite->flipX ? -1.0f : 1.0f, sprite->flipY ? -1.0f : 1.0f, 1});
        // The object and its place in the tree are kept; just the image is switched off.
        if (picture->Name().find("logo_billboard") != std::string::npos) image->SetEnabled(false);
    }

    if (auto* text = from->GetComponent<Engine::TextRenderer>()) {
        RectTransform* holder = rect;
        // The rectangle of an object with a sprite is already sized and pivoted for its image, so
        // the text gets a child rectangle of its own. Without a sprite the text uses the object's
        // rectangle directly.
        if (showsSprite) {
            Engine::GameObject* child = Engine::GameObject::Create(from->Name() + "_Text", &object->GetTransform());
            holder = child->AddComponent<RectTransform>();
            holder->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            holder->SetAnchoredPosition({0, 0});
        }
        const Engine::TextStyle style = text->Style();
        auto* label = holder->GetGameObject()->AddComponent<Engine::UI::Label>();
        label->SetText(text->Text());
        label->SetColor(style.color);
        label->gradient = style.gradient;
        label->alignment = style.alignment;
        label->bold = style.bold;
        label->italic = style.italic;
        label->richText = style.richText;
        label->raycastTarget = false;
        label->wordWrapping = false;
        label->autoSize = false;
        label->shrinkToFit = false;
        label->fontSize = _fontSize;
        // Held at its aligned edge and its top, as the world text is.
        const bool top = text->verticalAlignment == Engine::TextVerticalAlignment::Top;
        holder->SetPivot({PivotX(style.alignment), top ? 1.0f : 0.5f});
        label->verticalAlignment = top ? Engine::TextVerticalAlignment::Top : Engine::TextVerticalAlignment::Middle;
        // Measured after the text, style and font size are set, since the preferred width depends
        // on them. Two units are spare, and a font size of 24 gives a height of 30.
        holder->SetSizeDelta({label->PreferredWidth() + 2, _fontSize * 1.25f});
    }

    for (int i = 0; i < source.ChildCount(); ++i) Convert(*source.GetChild(i), *rect, camera);
}

} // namespace QOVA

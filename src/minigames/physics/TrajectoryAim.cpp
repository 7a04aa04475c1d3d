/*
 * Turns a shot's velocity into a row of dots along the body's predicted path. UpdateAim places dot
 * after dot with PredictedPoint and, when collisions are on, sweeps a circle from each point to
 * the next and cuts the row at the first hit. Most setters store a value and raise an event, and
 * the class listens to its own events to bring dots, colours and indicator into line. Those
 * handlers exist only after EnsureStarted, which has to gather the dots first.
 */
#include "minigames/physics/TrajectoryAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/physics/Projectile.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// The tolerance is one millionth of the larger value: 1000 and 1000.0005 count as equal, as their
// limit is 0.001. The tiny floor is there for zero: comparing 0 with 0 would otherwise ask whether
// 0 < 0 and call them different.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// Walks depth first, so a dot comes before its own children and list order follows the hierarchy.
// An inactive object is left out with everything below it. Only each object's own flag counts, so
// the dots are found even while the arc itself is hidden.
void CollectActive(Engine::Transform& parent, std::vector<Engine::GameObject*>& out) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        if (!child->GetGameObject()->ActiveSelf()) continue;
        out.push_back(child->GetGameObject());
        CollectActive(*child, out);
    }
}
} // namespace

// Colour and alpha are looked up separately, each in its own key list, and the keys must be in
// rising time order. Outside the keys the nearest end holds; an empty list gives white or full
// alpha. With alpha 1 at time 0 and 0 at time 1, a time of 0.25 gives 0.75.
Platform::Color ColorGradient2::Evaluate(float time) const {
    Platform::Color colour = Platform::Color::White();
    if (!colorKeys.empty()) {
        colour = colorKeys.front().color;
        if (time >= colorKeys.back().time) colour = colorKeys.back().color;
        for (std::size_t i = 1; i < colorKeys.size(); ++i) {
            const ColorKey& a = colorKeys[i - 1];
            const ColorKey& b = colorKeys[i];
            if (time >= a.time && time <= b.time) {
                const float span = b.time - a.time;
                // Two keys at the same time have a span of 0; the earlier one is used then, which
                // avoids dividing by zero.
                colour = Platform::Color::Lerp(a.color, b.color, span > 0 ? (time - a.time) / span : 0);
                break;
            }
        }
    }
    float alpha = 1;
    if (!alphaKeys.empty()) {
        alpha = alphaKeys.front().alpha;
        if (time >= alphaKeys.back().time) alpha = alphaKeys.back().alpha;
        for (std::size_t i = 1; i < alphaKeys.size(); ++i) {
            const AlphaKey& a = alphaKeys[i - 1];
            const AlphaKey& b = alphaKeys[i];
            if (time >= a.time && time <= b.time) {
                const float span = b.time - a.time;
                alpha = a.alpha + (b.alpha - a.alpha) * (span > 0 ? (time - a.time) / span : 0);
                break;
            }
        }
    }
    // Replaces whatever alpha the colour keys carried, so only the alpha keys decide transparency.
    colour.a = alpha;
    return colour;
}

// A fade counts as more than one colour, since alpha keys are compared too. Empty lists give true,
// and front() is not reached for them because the loops do not run.
bool ColorGradient2::IsSingleColor() const {
    for (const AlphaKey& key : alphaKeys)
        if (key.alpha != alphaKeys.front().alpha) return false;
    for (const ColorKey& key : colorKeys)
        if (!(key.color == colorKeys.front().color)) return false;
    return true;
}

void TrajectoryAim::EnsureStarted() {
    if (_started) return;
    // Set before the work below, so a call that comes back here during start-up returns at once.
    _started = true;
    // Start-up counts as if the full row were already visible. AdjustDotAmount then only switches
    // off surplus dots, and its SetDotsVisible call finds no change and raises no event.
    _dotsVisible = _dots;
    _lastDots = _dots;
    TakeUpProjectile();
    BuildDotList();
    AdjustDotAmount();
    _singleColorGradient = _gradient.IsSingleColor();
    ApplyGradient();
    if (!collisionIndicator)
        _checkForCollisions = false;
    else
        HideCollisionIndicator();
    // Comes last, so nothing done during start-up triggers these handlers.
    SubscribeOwnEvents();
}

void TrajectoryAim::SubscribeOwnEvents() {
    _ownHandlers.clear();
    // A dot's place in the gradient is its index divided by the dot count, so a new count shifts
    // every colour: dot 4 is at 0.5 of 8 but at 0.25 of 16. With a single colour no repaint is
    // needed, as added dots copy the first one's colour.
    _ownHandlers.push_back(OnDotsChange.Subscribe([this](std::int32_t) {
        AdjustDotAmount();
        if (!_singleColorGradient) ApplyGradient();
    }));
    _ownHandlers.push_back(OnDotsVisibleChange.Subscribe(
        [this](std::int32_t oldCount, std::int32_t newCount) { OnDotsVisibleChanged(oldCount, newCount); }));
    _ownHandlers.push_back(OnProjectileChange.Subscribe([this](Engine::GameObject*) { TakeUpProjectile(); }));
    // An earlier hit may have cut the row short, so the full row is brought back when checking
    // stops. Switching checks on needs nothing here; the next UpdateAim applies them.
    _ownHandlers.push_back(OnCollisionsChange.Subscribe([this](bool check) {
        if (check) return;
        HideCollisionIndicator();
        ShowDotsUpTo(_dots);
    }));
    _ownHandlers.push_back(OnDotSizeChange.Subscribe([this](float size) {
        for (Dot& dot : _dotList)
            if (dot.gameObject) dot.transform->SetLocalScale({size, size, 1});
    }));
    _ownHandlers.push_back(OnGradientChange.Subscribe([this](const ColorGradient2&) {
        // Has to be refreshed first, because ApplyGradient chooses its way of painting by this
        // flag.
        _singleColorGradient = _gradient.IsSingleColor();
        ApplyGradient();
    }));
}

// Ties the arc to the body: a Projectile on it learns of this arc, and its rigid body, which may
// be absent, is kept for gravity and self-hits. Does nothing without a body.
void TrajectoryAim::TakeUpProjectile() {
    Engine::GameObject* body = _projectile.Get();
    if (!body) return;
    if (auto* projectile = body->GetComponent<Projectile>()) projectile->SetTrajectoryAim(this);
    _projectileRB = body->GetComponent<Engine::Rigidbody2D>();
    // Limits the sweeps to the layers this body collides with. It overwrites a mask set by hand
    // unless autoUpdateLayerMask is off.
    if (autoUpdateLayerMask) layerMask = Engine::Physics2D::GetLayerCollisionMask(body->Layer());
}

void TrajectoryAim::BuildDotList() {
    _dotList.clear();
    Engine::GameObject* parent = dotsParent.Get();
    if (!parent) return;
    std::vector<Engine::GameObject*> objects;
    CollectActive(parent->GetTransform(), objects);
    for (Engine::GameObject* object : objects)
        _dotList.push_back({object, &object->GetTransform(), object->GetComponent<Engine::SpriteRenderer>()});
}

// Copies the name, layer, scale, position and sprite settings, but no other components or
// children. The first dot and the dots' parent must still exist.
Engine::GameObject* TrajectoryAim::MakeDotCopy(const Dot& first) {
    Engine::GameObject* source = first.gameObject.Get();
    Engine::GameObject* copy = Engine::GameObject::Create(source->Name(), &dotsParent->GetTransform());
    copy->SetLayer(source->Layer());
    copy->GetTransform().SetLocalScale(source->GetTransform().LocalScale());
    copy->GetTransform().SetLocalPosition(source->GetTransform().LocalPosition());
    if (first.spriteRenderer) {
        auto* renderer = copy->AddComponent<Engine::SpriteRenderer>(first.spriteRenderer->GetSprite());
        renderer->color = first.spriteRenderer->color;
        renderer->SetSortingLayerName(first.spriteRenderer->SortingLayerName());
        renderer->SetSortingOrder(first.spriteRenderer->SortingOrder());
    }
    return copy;
}

// Fits the list to the wanted count. Surplus dots are switched off and kept, so a later increase
// can use them again.
void TrajectoryAim::AdjustDotAmount() {
    if (_dotList.empty()) {
        Platform::Log::Error(
            "Trajectory Aim Error: the 'Dot Parent' doesn't have any children. There must be at least 1 child "
            "under the 'Dot Parent' at all times.");
        return;
    }
    // _lastDots is the count from start-up and SetDots does not change it. Starting from 8, a
    // change to 12 adds dots here. Going from 5 to 7 takes the other branch, and the dots come
    // back through SetDotsVisible below.
    if (_dots > _lastDots) {
        while (static_cast<std::int32_t>(_dotList.size()) < _dots) {
            Engine::GameObject* copy = MakeDotCopy(_dotList.front());
            _dotList.push_back({copy, &copy->GetTransform(), copy->GetComponent<Engine::SpriteRenderer>()});
        }
        ShowDotsUpTo(_dots);
    } else {
        // A negative count would turn into a huge index in the cast, hence the lower limit of 0.
        for (std::size_t i = static_cast<std::size_t>(std::max(_dots, 0)); i < _dotList.size(); ++i)
            if (Engine::GameObject* dot = _dotList[i].gameObject.Get()) dot->SetActive(false);
    }
    SetDotsVisible(_dots);
}

// Along a gradient, dot i takes the colour at i / _dots: with 8 dots the last one is at 7/8 =
// 0.875, just short of the end colour. Dots beyond the count land at 1 or more and take the end
// colour.
void TrajectoryAim::ApplyGradient() {
    if (_singleColorGradient) {
        const Platform::Color colour = _gradient.Evaluate(0);
        for (std::int32_t i = 0; i < _dots && i < static_cast<std::int32_t>(_dotList.size()); ++i)
            if (_dotList[i].gameObject && _dotList[i].spriteRenderer) _dotList[i].spriteRenderer->color = colour;
        return;
    }
    for (std::size_t i = 0; i < _dotList.size(); ++i)
        if (_dotList[i].gameObject && _dotList[i].spriteRenderer)
            _dotList[i].spriteRenderer->color = _gradient.Evaluate(static_cast<float>(i) /
                                                                   static_cast<float>(std::max(_dots, 1)));
}

void TrajectoryAim::Show() {
    // Done before activation, so the dots are ready when the arc appears. The Start that follows
    // then finds nothing left to do.
    EnsureStarted();
    GetGameObject()->SetActive(true);
    OnShow.Invoke();
}

void TrajectoryAim::Hide() {
    GetGameObject()->SetActive(false);
    OnHide.Invoke();
}

// Dot k stands s = spread x k physics steps into the flight, at time h x s, with gravity adding
// half g t squared. With a step of 0.02, spread 1, gravity -10, scale 1 and velocity (5, 10), dot
// 10 is at time 0.2: 1 across and 2 - 0.2 = 1.8 up. k may be a fraction, which HitTest relies on.
TrajectoryAim::Vector2 TrajectoryAim::PredictedPoint(Vector2 v, Vector2 p0, float k) const {
    const float h = Engine::Time::FixedDeltaTime();
    const float s = _dotSpread * k;
    Vector2 p = p0 + v * (h * s);
    if (!straightLineMode) p.y += Engine::Physics2D::Gravity().y * rbGravityScale * 0.5f * h * h * s * s;
    return p;
}

void TrajectoryAim::UpdateAim(Vector2 shotVelocity, Vector2 bodyPosition) {
    EnsureStarted();
    // Read on each update, so a change to the body's gravity scale shows at once. Without a rigid
    // body the value already in rbGravityScale stays in use.
    if (Engine::Rigidbody2D* body = _projectileRB.Get()) rbGravityScale = body->GravityScale();
    Vector2 previous = bodyPosition;
    for (std::int32_t k = 1; k <= _dots; ++k) {
        const Vector2 point = PredictedPoint(shotVelocity, bodyPosition, static_cast<float>(k));
        // Tested before dot k is placed, so the row ends with the last dot ahead of the hit. A hit
        // on the way to dot 3 leaves 2 visible, one before dot 1 leaves none.
        if (_checkForCollisions && HitTest(previous, point, k, shotVelocity, bodyPosition)) {
            SetDotsVisible(k - 1);
            return;
        }
        // The list can be shorter than _dots, as start-up adds no copies. The loop still goes on,
        // so hits farther along the path are found.
        if (static_cast<std::size_t>(k - 1) < _dotList.size() && _dotList[k - 1].gameObject)
            _dotList[k - 1].transform->SetPosition({point.x, point.y, 0});
        previous = point;
    }
    if (_checkForCollisions) SetDotsVisible(_dots);
}

// Casts a circle as wide as projectileScale, which finds obstacles that a thin ray through the
// centre would slip past.
bool TrajectoryAim::Sweep(Vector2 from, Vector2 to, Vector2& centre) const {
    const Vector2 delta = to - from;
    const float distance = delta.Length();
    // Two equal points have no direction, and dividing by their distance of 0 would spoil the
    // cast, so any unit vector serves.
    const Vector2 direction = distance > 0 ? delta / distance : Vector2{1, 0};
    const float radius = projectileScale * 0.5f;
    Engine::RaycastHit2D hit = Engine::Physics2D::CircleCast(from, radius, direction, distance, layerMask);
    if (!hit) return false;
    Engine::Rigidbody2D* self = _projectileRB.Get();
    Engine::GameObject* body = _projectile.Get();
    const bool hitSelf = (self && hit.rigidbody == self) || (body && hit.collider->GetGameObject() == body);
    if (!hitSelf) {
        // This is the circle's centre at the moment of contact, not the touching point, so the
        // indicator stands where the body would be.
        centre = hit.centroid;
        return true;
    }
    // The body starts inside its own shape; what lies beyond it is the real hit.
    std::vector<Engine::RaycastHit2D> all = Engine::Physics2D::CircleCastAll(from, radius, direction, distance,
                                                                             layerMask);
    // With fewer than two entries the body itself was all the sweep met, so the way is clear.
    if (all.size() < 2) return false;
    centre = all[1].centroid;
    return true;
}

// After a coarse hit between dots k - 1 and k, halves the interval to find where along the curve
// it happens. For k = 3 the first try is 2.5: a hit narrows the search to 2..2.5, a miss to
// 2.5..3. Accuracy 1 keeps the coarse hit, and the cap of 5 allows four passes, down to 1/16 of
// the gap.
bool TrajectoryAim::HitTest(Vector2 a, Vector2 b, std::int32_t k, Vector2 shotVelocity, Vector2 bodyPosition) {
    Vector2 hitPoint;
    if (!Sweep(a, b, hitPoint)) return false;
    if (collisionAccuracy > 1) {
        float lo = static_cast<float>(k - 1), hi = static_cast<float>(k);
        Vector2 start = a;
        const std::int32_t passes = std::min(collisionAccuracy, 5) - 1;
        for (std::int32_t i = 0; i < passes; ++i) {
            const float mid = (lo + hi) / 2;
            const Vector2 midPoint = PredictedPoint(shotVelocity, bodyPosition, mid);
            Vector2 refined;
            if (Sweep(start, midPoint, refined)) {
                hitPoint = refined;
                hi = mid;
            } else {
                // Moving the start forward makes the next sweep begin on the curve past the part
                // just found clear.
                start = midPoint;
                lo = mid;
            }
        }
    }
    // Only the position is set here. OnDotsVisibleChanged decides whether the indicator shows.
    if (Engine::GameObject* indicator = collisionIndicator.Get())
        indicator->GetTransform().SetPosition({hitPoint.x, hitPoint.y, 0});
    return true;
}

// Keeps each dot's own alpha, so a fade along the row survives. ApplyGradient overwrites the tint
// the next time it runs.
void TrajectoryAim::UpdateTint(Platform::Color colour) {
    for (Dot& dot : _dotList)
        if (dot.gameObject && dot.spriteRenderer) {
            const float alpha = dot.spriteRenderer->color.a;
            dot.spriteRenderer->color = {colour.r, colour.g, colour.b, alpha};
        }
}

// Leaves _dotsVisible alone, so a direct call changes the objects but not the recorded count.
// _dots must not be negative, since std::clamp needs an ordered range.
void TrajectoryAim::ShowDotsUpTo(std::int32_t n) {
    const std::int32_t end = std::clamp(n, 0, _dots);
    for (std::int32_t i = 0; i < end && i < static_cast<std::int32_t>(_dotList.size()); ++i)
        if (Engine::GameObject* dot = _dotList[i].gameObject.Get(); dot && !dot->ActiveSelf()) dot->SetActive(true);
}

void TrajectoryAim::HideDotsBeyond(std::int32_t n) {
    const auto count = static_cast<std::int32_t>(_dotList.size());
    for (std::int32_t i = std::clamp(n, 0, count); i < count; ++i) {
        Engine::GameObject* dot = _dotList[i].gameObject.Get();
        // Relies on the active dots forming one unbroken run from the front. With 5 of 8 showing
        // and n = 3, it switches off indices 3 and 4 and stops at 5.
        if (!dot || !dot->ActiveSelf()) break;
        dot->SetActive(false);
    }
}

void TrajectoryAim::ShowCollisionIndicator() {
    if (Engine::GameObject* indicator = collisionIndicator.Get()) indicator->SetActive(true);
}

void TrajectoryAim::HideCollisionIndicator() {
    if (Engine::GameObject* indicator = collisionIndicator.Get()) indicator->SetActive(false);
}

void TrajectoryAim::OnDotsVisibleChanged(std::int32_t oldCount, std::int32_t newCount) {
    if (_checkForCollisions) {
        // A full row means that nothing was hit; a shorter one was cut, so the indicator marks the
        // place.
        if (newCount == _dots)
            HideCollisionIndicator();
        else
            ShowCollisionIndicator();
    }
    if (newCount > oldCount)
        ShowDotsUpTo(_dotsVisible);
    else
        HideDotsBeyond(_dotsVisible);
    if (!_singleColorGradient) ApplyGradient();
}

void TrajectoryAim::SetDots(std::int32_t dots) {
    if (dots == _dots) return;
    // Listeners get the limited value: a request for 5000 arrives as 1000.
    _dots = std::clamp(dots, 1, 1000);
    OnDotsChange.Invoke(_dots);
}

void TrajectoryAim::SetDotsVisible(std::int32_t visible) {
    if (visible == _dotsVisible) return;
    const std::int32_t old = _dotsVisible;
    // Stored before the event goes out, because the class's own handler reads the field.
    _dotsVisible = visible;
    OnDotsVisibleChange.Invoke(old, visible);
}

void TrajectoryAim::SetProjectile(Engine::GameObject* body) {
    if (body == _projectile.Get()) return;
    // The old projectile is released only if it still points to this arc; one that another arc has
    // taken over keeps its link.
    if (Engine::GameObject* current = _projectile.Get())
        if (auto* projectile = current->GetComponent<Projectile>();
            projectile && projectile->GetTrajectoryAim() == this)
            projectile->SetTrajectoryAim(nullptr);
    _projectile = body;
    // TakeUpProjectile returns early for a null body, so without this the previous rigid body
    // would go on supplying gravity and self-hit checks.
    _projectileRB.Reset();
    // An arc hidden before its first frame still serves its body: the start-up takes the body up.
    if (!_started) {
        // Start-up calls TakeUpProjectile itself, so OnProjectileChange is not raised on this
        // path.
        EnsureStarted();
        return;
    }
    OnProjectileChange.Invoke(body);
}

void TrajectoryAim::SetCollisions(bool check) {
    if (check == _checkForCollisions) return;
    _checkForCollisions = check;
    OnCollisionsChange.Invoke(check);
}

void TrajectoryAim::SetDotSize(float size) {
    if (Approximately(size, _dotSize)) return;
    _dotSize = size;
    OnDotSizeChange.Invoke(size);
}

void TrajectoryAim::SetGradient(const ColorGradient2& gradient) {
    if (gradient == _gradient) return;
    _gradient = gradient;
    OnGradientChange.Invoke(_gradient);
}

// The floor of 0.001 keeps the dots from running backwards or all falling on the start point. No
// event is raised; the next UpdateAim uses the new spacing.
void TrajectoryAim::SetDotSpread(float spread) {
    spread = std::max(spread, 0.001f);
    if (!Approximately(spread, _dotSpread)) _dotSpread = spread;
}

TrajectoryAim* TrajectoryAim::MakeCopy() const {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* object = Engine::GameObject::Create(self->Name() + " (Copy)", self->GetTransform().Parent());
    // Inactive while it is filled in and still inactive when returned, so the caller has to show
    // it.
    object->SetActive(false);
    object->SetLayer(self->Layer());
    object->GetTransform().SetLocalPosition(self->GetTransform().LocalPosition());
    auto* copy = object->AddComponent<TrajectoryAim>();
    Engine::GameObject* parent = Engine::GameObject::Create("Dots", &object->GetTransform());
    for (const Dot& dot : _dotList) {
        Engine::GameObject* source = dot.gameObject.Get();
        // Hidden dots are left out, so an arc cut at a hit is copied only up to that hit.
        if (!source || !source->ActiveSelf()) continue;
        Engine::GameObject* d = Engine::GameObject::Create(source->Name(), &parent->GetTransform());
        d->SetLayer(source->Layer());
        d->GetTransform().SetLocalScale(source->GetTransform().LocalScale());
        // World position, because the copy has different parents and must look unmoved.
        d->GetTransform().SetPosition(source->GetTransform().Position());
        if (dot.spriteRenderer) {
            auto* renderer = d->AddComponent<Engine::SpriteRenderer>(dot.spriteRenderer->GetSprite());
            renderer->color = dot.spriteRenderer->color;
            renderer->SetSortingLayerName(dot.spriteRenderer->SortingLayerName());
            // One step lower, so the copy draws behind the live arc where the two overlap.
            renderer->SetSortingOrder(dot.spriteRenderer->SortingOrder() - 1);
        }
    }
    copy->dotsParent = parent;
    copy->straightLineMode = straightLineMode;
    copy->projectileScale = projectileScale;
    copy->autoUpdateLayerMask = false;
    // At least 1 even when no dot was copied, the same lower limit that SetDots keeps.
    copy->_dots = std::max<std::int32_t>(1, static_cast<std::int32_t>(parent->GetTransform().ChildCount()));
    copy->_dotSpread = _dotSpread;
    copy->_gradient = _gradient;
    copy->_dotSize = _dotSize;
    // A shot cut at its first dot leaves nothing to keep.
    if (parent->GetTransform().ChildCount() == 0)
        copy->_started = true;
    else
        copy->EnsureStarted();
    return copy;
}

} // namespace QOVA

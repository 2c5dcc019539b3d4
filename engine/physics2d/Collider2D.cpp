/*
 * Keeps a Box2D body in line with a collider's transform and shape fields. Enabling gets a body
 * from Physics2D and synchronises it, and later calls to SyncBody compare the current values with
 * the remembered ones and redo only what differs. The subclass supplies the geometry through
 * BuildShape, which RebuildFixtures turns into sensor fixtures. Physics2D creates and frees the
 * body; this side only holds the pointer, which is null while there is none.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <numbers>

namespace engine {

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
} // namespace

// Listeners are not told here: the derived part of the collider is already destroyed.
Collider2D::~Collider2D() {
    if (body_) Physics2D::DestroyBody(*this, false);
}

void Collider2D::OnEnable() {
    Physics2D::CreateBody(*this);
    SyncBody();
}

void Collider2D::OnDisable() {
    Physics2D::DestroyBody(*this);
}

// A new body has no fixtures and no placement, so both flags are cleared to make the next SyncBody
// do the full work even when the remembered values still match.
void Collider2D::AttachBody(b2Body* body) {
    body_ = body;
    built_ = false;
    placed_ = false;
}

bool Collider2D::WantsMovingBody() const {
    const auto* rigidbody = gameObject().GetComponent<Rigidbody2D>();
    return rigidbody && rigidbody->bodyType != RigidbodyType2D::Static;
}

bool Collider2D::HasMovingBody() const {
    return body_ && body_->GetType() == b2_dynamicBody;
}

void Collider2D::SyncBody() {
    if (!body_) return;
    const Transform& t = transform();
    const Vec3 position = t.Position();
    const Vec3 scale3 = t.LossyScale();
    const Vec2 scale{scale3.x, scale3.y};
    const float angle = t.WorldRotationZ() * kDegreesToRadians;
    worldZ_ = position.z;

    // Nothing is simulated, so a "moving" body is a dynamic one that never sleeps: Box2D
    // reports overlaps only when one side is dynamic and awake.
    const b2BodyType type = WantsMovingBody() ? b2_dynamicBody : b2_staticBody;
    if (body_->GetType() != type) body_->SetType(type);
    bool changed = false;
    // A Box2D body has no scale, so scale is baked into the fixtures and a change of it rebuilds
    // them; a move or a turn only sets the transform below.
    if (!built_ || scale != builtScale_ || offset != builtOffset_ || isTrigger != builtTrigger_ ||
        ShapeFieldsChanged()) {
        RebuildFixtures(scale);
        changed = true;
    }
    const Vec2 at{position.x, position.y};
    if (!placed_ || at != syncedPosition_ || angle != syncedAngle_) {
        body_->SetTransform(ToB2(at), angle);
        syncedPosition_ = at;
        syncedAngle_ = angle;
        placed_ = true;
        changed = true;
    }
    // The bounds derive from both fixtures and transform, so they are refreshed once, after both
    // are current.
    if (changed) Physics2D::UpdateBounds(*this);
    if (type == b2_dynamicBody) body_->SetAwake(true);
}

void Collider2D::RebuildFixtures(Vec2 scale) {
    while (b2Fixture* f = body_->GetFixtureList())
        body_->DestroyFixture(f);
    std::vector<std::vector<Vec2>> polygons;
    std::vector<Vec3> circles;
    BuildShape(scale, polygons, circles);

    b2FixtureDef def;
    // Every fixture is a sensor: bodies never push each other, they only report overlaps.
    def.isSensor = true;
    def.density = 1;
    // Physics2D reads this pointer back to find the collider behind a contact.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2PolygonShape polygon;
    for (const auto& piece : polygons) {
        // BuildShape must keep each piece within b2_maxPolygonVertices, the size of this array.
        b2Vec2 points[b2_maxPolygonVertices];
        const int count = static_cast<int>(piece.size());
        for (int i = 0; i < count; ++i)
            points[i] = ToB2(piece[static_cast<std::size_t>(i)]);
        polygon.Set(points, count);
        def.shape = &polygon;
        // CreateFixture clones the shape, so one polygon object serves every piece.
        body_->CreateFixture(&def);
    }
    b2CircleShape circle;
    for (const Vec3& c : circles) {
        circle.m_p = {c.x, c.y};
        circle.m_radius = c.z;
        def.shape = &circle;
        body_->CreateFixture(&def);
    }
    builtScale_ = scale;
    builtOffset_ = offset;
    builtTrigger_ = isTrigger;
    RememberShapeFields();
    built_ = true;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!body_) return false;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

} // namespace engine

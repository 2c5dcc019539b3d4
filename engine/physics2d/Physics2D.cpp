/*
 * Runs overlap detection and point queries on a Box2D world that belongs to the current engine
 * world and is used only to find contacts. Colliders get a body, a bounds entry and a list entry
 * together, and Sync brings them up to date before a step or the first query of a frame. A query
 * narrows by bounds, tests the exact shapes, then sorts by drawing order. A step compares the
 * touching pairs with those of the previous step and reports the differences to listeners.
 * Listeners can change colliders, so the stored state is updated before they are called and
 * rechecked between calls.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldList.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ITriggerListener2D.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/resources/TypeBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Bounds are widened by this much, so that rounding never puts a point the shape holds outside them.
constexpr float kBoundsMargin = 0.001f;

// An object whose own or an ancestor's destruction is pending hears no more overlaps.
bool GoingAway(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o->IsDestroying()) return true;
    return false;
}

// Relies on RebuildFixtures having stored the collider in each fixture's user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
} // namespace

// Defined here because the unique_ptr needs the complete b2World type to destroy it, and the
// header only declares that type.
Physics2D::Space::~Space() = default;

// The Box2D world is made with the first body, so code that has created no body must expect it to
// be null.
b2World& Physics2D::Box2D(Space& space) {
    if (!space.box2d) space.box2d = std::make_unique<b2World>(b2Vec2{0, 0});
    return *space.box2d;
}

// Calling this again for a collider that has a body returns the same body. The new one is static,
// at the origin and without fixtures; SyncBody gives it its type, place and shape. Returns null
// when there is no current world.
b2Body* Physics2D::CreateBody(Collider2D& collider) {
    if (collider.Body()) return collider.Body();
    Space* space = World::CurrentState<Space>();
    if (!space) return nullptr;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.allowSleep = false;
    def.gravityScale = 0;
    b2Body* body = Box2D(*space).CreateBody(&def);
    collider.AttachBody(body);
    if (collider.boundsIndex_ == BoundsIndex2D::kNone) collider.boundsIndex_ = space->bounds.Add(collider);
    WorldList<Collider2D>::Add(collider, collider.withBody_);
    return body;
}

void Physics2D::DestroyBody(Collider2D& collider, bool notify) {
    Space* space = World::CurrentState<Space>();
    if (!space) {
        collider.DetachBody(); // its world, and the body with it, are gone
        collider.boundsIndex_ = BoundsIndex2D::kNone;
        return;
    }
    WorldList<Collider2D>::Remove(collider.withBody_);
    Unindex(*space, collider);
    if (b2Body* body = collider.Body(); body && space->box2d) space->box2d->DestroyBody(body);
    collider.DetachBody();

    // The pairs leave the list before any listener runs, so a listener that disables the other
    // collider cannot have the same exit reported twice. Erasing keeps the rest sorted, which
    // Step's merge and Notify's binary search need.
    const std::int64_t id = collider.InstanceId();
    std::vector<Overlap> ended;
    std::erase_if(space->overlaps, [&](const Overlap& o) {
        if (o.idA != id && o.idB != id) return false;
        ended.push_back(o);
        return true;
    });
    if (notify) NotifyAll(*space, ended, false);
}

void Physics2D::Unindex(Space& space, Collider2D& collider) {
    const std::uint32_t index = collider.boundsIndex_;
    collider.boundsIndex_ = BoundsIndex2D::kNone;
    if (space.bounds.At(index) != &collider) return; // listed in another world's physics
    // The last entry took over the freed index, so the collider that owns it must learn its new
    // place, or its later updates would be refused by the identity check in UpdateBounds.
    if (Collider2D* moved = space.bounds.Remove(index)) moved->boundsIndex_ = index;
}

// Takes the union of the world boxes of all fixtures. A circle of radius 0.5 at the origin gets
// -0.501 to 0.501 on both axes. A collider without fixtures keeps the inverted starting box, which
// holds no point.
void Physics2D::UpdateBounds(Collider2D& collider) {
    const b2Body* body = collider.Body();
    Space* space = World::CurrentState<Space>();
    if (!body || !space || space->bounds.At(collider.boundsIndex_) != &collider) return;
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{-min.x, -min.y};
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, body->GetTransform(), child);
            min = {std::min(min.x, box.lowerBound.x - kBoundsMargin),
                   std::min(min.y, box.lowerBound.y - kBoundsMargin)};
            max = {std::max(max.x, box.upperBound.x + kBoundsMargin),
                   std::max(max.y, box.upperBound.y + kBoundsMargin)};
        }
    }
    space->bounds.Set(collider.boundsIndex_, min, max);
}

void Physics2D::SyncTransforms() {
    if (Space* space = World::CurrentState<Space>()) Sync(*space);
}

void Physics2D::Sync(Space& space) {
    for (Collider2D* c : WorldList<Collider2D>::Current()) {
        // Colliders stay listed through Reset, which takes their bodies away; this is where they
        // get new ones.
        if (!c->Body()) CreateBody(*c);
        c->SyncBody();
    }
    space.syncedFrame = Time::FrameCount();
}

// A transform changed after the frame's first query is not seen by further queries in that frame,
// unless SyncTransforms or Step runs in between.
void Physics2D::SyncIfStale(Space& space) {
    if (space.syncedFrame != Time::FrameCount()) Sync(space);
}

void Physics2D::SetSortKeyProvider(SortKeyProvider provider) {
    if (Space* space = World::CurrentState<Space>()) space->sortKeyProvider = std::move(provider);
}

SortKey2D Physics2D::SortKeyOf(const Collider2D& collider) {
    if (const Space* space = World::CurrentState<Space>()) return SortKeyIn(*space, collider);
    return SortKey2D{0, 0, collider.WorldZ()};
}

SortKey2D Physics2D::SortKeyIn(const Space& space, const Collider2D& collider) {
    SortKey2D key;
    key.z = collider.WorldZ();
    // The provider may have written to the key before returning false, so the key is built afresh.
    if (space.sortKeyProvider && !space.sortKeyProvider(collider.gameObject(), key))
        key = SortKey2D{0, 0, collider.WorldZ()};
    return key;
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int maxResults,
                               std::vector<SortKey2D>* keys) {
    results.clear();
    if (keys) keys->clear();
    Space* space = World::CurrentState<Space>();
    if (!space) return 0;
    SyncIfStale(*space);
    if (!space->box2d) return 0;
    // This buffer is shared by all queries of the world and is still being walked while sort keys
    // are fetched, so a sort-key provider must not start a point query itself.
    std::vector<Candidate>& candidates = space->candidates;
    candidates.clear();
    space->bounds.ForEachHolding(point, [&candidates, point](Collider2D& c) {
        // The box test lets through points near a corner of a circle or a rotated box; the exact
        // shape test rejects them.
        if (c.OverlapPoint(point)) candidates.push_back({&c, {}, c.InstanceId()});
    });
    // The sort keys come from outside code, asked only after the scan: the index must stay still in it.
    for (Candidate& c : candidates)
        c.key = SortKeyIn(*space, *c.collider);

    // Box2D's order means nothing: the drawing order decides, then the older collider.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.key.InFrontOf(b.key)) return true;
        if (b.key.InFrontOf(a.key)) return false;
        return a.id < b.id;
    });
    // The cut comes after the sort, so the front-most survive: 5 candidates with a limit of 3 lose
    // the two at the back. A negative limit counts as none.
    const std::size_t keep = maxResults > 0
                                 ? std::min(candidates.size(), static_cast<std::size_t>(maxResults))
                                 : candidates.size();
    for (std::size_t i = 0; i < keep; ++i) {
        results.push_back(candidates[i].collider);
        if (keys) keys->push_back(candidates[i].key);
    }
    return static_cast<int>(keep);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    static std::vector<Collider2D*> hits;
    OverlapPointAll(point, hits, 1);
    return hits.empty() ? nullptr : hits.front();
}

// Lists each touching pair once, with at least one trigger in it. Box2D has a contact per pair of
// fixtures, so colliders made of several pieces can appear repeatedly. Putting the lower id first
// makes (7, 3) and (3, 7) equal, and sorting brings equal pairs together for unique to drop.
void Physics2D::CollectOverlaps(Space& space, std::vector<Overlap>& out) {
    out.clear();
    for (b2Contact* contact = space.box2d->GetContactList(); contact; contact = contact->GetNext()) {
        // A contact exists as soon as the broad-phase boxes overlap; only a touching one means
        // that the shapes do.
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a == b || (!a->isTrigger && !b->isTrigger)) continue;
        if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
        out.push_back({a->InstanceId(), b->InstanceId(), Ref<Collider2D>(a), Ref<Collider2D>(b)});
    }
    std::sort(out.begin(), out.end());
    out.erase(
        std::unique(out.begin(), out.end(), [](const Overlap& x, const Overlap& y) { return x.SamePair(y); }),
        out.end());
}

void Physics2D::Step(float deltaTime) {
    Space* found = World::CurrentState<Space>();
    if (!found) return;
    Space& s = *found;
    Sync(s);
    if (!s.box2d) return;
    // Sensors need no collision response, so one velocity and one position iteration are enough. A
    // time step of zero still updates the contacts.
    s.box2d->Step(std::max(0.0f, deltaTime), 1, 1);
    CollectOverlaps(s, s.scratchOverlaps);

    s.scratchExits.clear();
    s.scratchEnters.clear();
    std::size_t i = 0, j = 0;
    // Walks both sorted lists together. With old pairs (1,2), (1,5) and new pairs (1,5), (3,4), it
    // records an exit for (1,2), passes over (1,5) and records an enter for (3,4).
    while (i < s.overlaps.size() || j < s.scratchOverlaps.size()) {
        if (j == s.scratchOverlaps.size() ||
            (i < s.overlaps.size() && s.overlaps[i] < s.scratchOverlaps[j])) {
            s.scratchExits.push_back(s.overlaps[i++]);
        } else if (i == s.overlaps.size() || s.scratchOverlaps[j] < s.overlaps[i]) {
            s.scratchEnters.push_back(s.scratchOverlaps[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // The new list must be in place before listeners run: Notify looks up enters in it, and
    // DestroyBody removes ended pairs from it.
    s.overlaps.swap(s.scratchOverlaps);
    // Listeners may enable or disable colliders; what they change is seen next step.
    NotifyAll(s, s.scratchExits, false);
    NotifyAll(s, s.scratchEnters, true);
}

void Physics2D::NotifyAll(Space& space, const std::vector<Overlap>& pairs, bool enter) {
    if (pairs.empty()) return;
    const std::vector<Overlap> copy = pairs; // a listener can start another notification
    for (const Overlap& pair : copy)
        Notify(space, pair, enter);
}

void Physics2D::Notify(Space& space, const Overlap& pair, bool enter) {
    // An enter is stale once a listener has ended the overlap it announces.
    auto current = [&] {
        // The search compares ids only and needs the list sorted by pair. Exits always pass, as
        // their pairs have already left the list.
        return !enter || std::binary_search(space.overlaps.begin(), space.overlaps.end(), pair);
    };
    if (pair.a && pair.b && current()) NotifyObject(*pair.a, *pair.b, enter);
    // Everything is checked again because the first side's listeners may have destroyed a collider
    // or ended the overlap.
    if (pair.a && pair.b && current()) NotifyObject(*pair.b, *pair.a, enter);
}

// Collects the listeners as Refs before calling any, because a callback may add or remove
// components and so disturb the list being walked. Each is then checked just before its call, so
// one that was destroyed or disabled by an earlier callback is skipped, and all calls stop having
// effect once the other collider is gone.
void Physics2D::NotifyObject(Collider2D& self, Collider2D& other, bool enter) {
    if (GoingAway(self.gameObject())) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& c : self.gameObject().Components())
        if (ComponentCast<ITriggerListener2D>(c.get())) listeners.emplace_back(c.get());
    const Ref<Collider2D> otherRef(&other);
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        if (!component || !otherRef || component->IsDestroying() || !component->IsActiveAndEnabled())
            continue;
        auto* listener = ComponentCast<ITriggerListener2D>(component);
        if (enter) {
            listener->OnTriggerEnter2D(*otherRef);
        } else {
            listener->OnTriggerExit2D(*otherRef);
        }
    }
}

void Physics2D::Install(World& world) {
    // The hook captures no world: Step works on whichever world is current when it runs.
    world.AddPhaseHook(FramePhase::Animate, [] { Step(Time::DeltaTime()); });
}

void Physics2D::RegisterTypes() {
    TypeBuilder<Collider2D>("Collider2D")
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger);
    TypeBuilder<BoxCollider2D>("BoxCollider2D", "Collider2D").Field("size", &BoxCollider2D::size);
    TypeBuilder<CircleCollider2D>("CircleCollider2D", "Collider2D")
        .Field("radius", &CircleCollider2D::radius);
    TypeBuilder<PolygonCollider2D>("PolygonCollider2D", "Collider2D")
        .Field("points", &PolygonCollider2D::points);
    TypeBuilder<Rigidbody2D>("Rigidbody2D").Field("bodyType", &Rigidbody2D::bodyType);
    Physics2DRaycasterBase::Register();
}

// Colliders let go of their bodies before the Box2D world is freed, since freeing it destroys the
// bodies and would leave dangling pointers. Overlaps are dropped without exit calls. Resetting
// syncedFrame makes the next query synchronise even within the same frame.
void Physics2D::Reset() {
    Space* space = World::CurrentState<Space>();
    if (!space) return;
    for (Collider2D* c : WorldList<Collider2D>::Current()) {
        c->DetachBody();
        c->boundsIndex_ = BoundsIndex2D::kNone;
    }
    space->bounds.Clear();
    space->overlaps.clear();
    space->box2d.reset();
    space->syncedFrame = -1;
    space->sortKeyProvider = nullptr;
}

} // namespace engine

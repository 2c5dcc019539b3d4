#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldState.h"
#include "engine/physics2d/BoundsIndex2D.h"
#include "engine/physics2d/SortKey2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class GameObject;
class World;

// The 2D physics of the running game: one Box2D world of collider bodies per engine world (the
// current one's is used), point queries in drawing order, and trigger overlap notifications
// after a step that runs once per frame. Without a current world nothing is found.
class Physics2D {
public:
    // Fills `key` for an object drawn by a renderer and returns true; false means "no renderer",
    // and the object sorts by its z alone.
    using SortKeyProvider = std::function<bool(const GameObject&, SortKey2D& key)>;

    // Every collider whose shape contains the point, front-most first (see SortKey2D), at most
    // `maxResults` of them (0: no limit). The front-most are kept when more are found. The
    // pointers are valid until something can destroy a collider; returns the number found. With
    // `keys`, each result's SortKeyOf goes there too, in the same order.
    static int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int maxResults = 0,
                               std::vector<SortKey2D>* keys = nullptr);
    // The front-most collider under the point, or null.
    static Collider2D* OverlapPoint(Vec2 point);

    static void SetSortKeyProvider(SortKeyProvider provider);
    static SortKey2D SortKeyOf(const Collider2D& collider);

    // Brings every body up to its transform now (queries do it by themselves once a frame).
    static void SyncTransforms();
    // The frame's step: sync, detect overlaps, then notify trigger enters and exits.
    static void Step(float deltaTime);
    // Runs Step in the world's frame, after Updates, routines and animation.
    static void Install(World& world);
    // Drops every body and overlap of the current world and its sort-key source. Colliders still
    // enabled keep working: they get new bodies at the next query. A new world needs no reset.
    static void Reset();

    // Registers the collider, body and raycaster components by name for scene files.
    static void RegisterTypes();

    // Collider2D's side.
    static b2Body* CreateBody(Collider2D& collider);
    // Ends the collider's overlaps (telling both sides when `notify`) and frees its body.
    static void DestroyBody(Collider2D& collider, bool notify = true);
    // The collider's body moved or changed its shape: point queries see its new bounds.
    static void UpdateBounds(Collider2D& collider);

private:
    struct Overlap {
        std::int64_t idA, idB;
        Ref<Collider2D> a, b;
        bool operator<(const Overlap& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool SamePair(const Overlap& o) const { return idA == o.idA && idB == o.idB; }
    };
    struct Candidate {
        Collider2D* collider;
        SortKey2D key;
        std::int64_t id;
    };
    // One world's physics: its Box2D world, the overlaps of the last step, scratch lists, the sort
    // keys' source. The colliders that want a body are WorldList<Collider2D>.
    struct Space : WorldState {
        ~Space() override;
        std::unique_ptr<b2World> box2d;
        BoundsIndex2D bounds;          // of the colliders with a body, for point queries
        std::vector<Overlap> overlaps; // sorted by pair
        std::vector<Overlap> scratchOverlaps;
        std::vector<Overlap> scratchExits;
        std::vector<Overlap> scratchEnters;
        std::vector<Candidate> candidates;
        SortKeyProvider sortKeyProvider;
        std::int32_t syncedFrame = -1;
    };
    static b2World& Box2D(Space& space);
    static void Sync(Space& space);
    static void SyncIfStale(Space& space);
    static void Unindex(Space& space, Collider2D& collider);
    static SortKey2D SortKeyIn(const Space& space, const Collider2D& collider);
    static void CollectOverlaps(Space& space, std::vector<Overlap>& out);
    static void Notify(Space& space, const Overlap& pair, bool enter);
    static void NotifyAll(Space& space, const std::vector<Overlap>& pairs, bool enter);
    static void NotifyObject(Collider2D& self, Collider2D& other, bool enter);
};

} // namespace engine

// The world's contact listener: keeps the list of touching pairs, one entry per pair of bodies,
// that the play layer's contact pass works through once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

struct GNContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    bool operator==(const GNContact& other) const { return fixtureA == other.fixtureA && fixtureB == other.fixtureB; }
};

class GNContactListner : public b2ContactListener {
public:
    ~GNContactListner() override = default;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

    // Appends (A, B) unless a pair of the same two bodies, in either order, is listed already.
    void addPair(b2Fixture* a, b2Fixture* b);
    // Removes the first entry equal to (A, B), keeping the order of the rest.
    void removePair(b2Fixture* a, b2Fixture* b);
    bool contains(const GNContact& contact) const;

    // Visits the pairs listed when the walk starts. The visitor may end contacts (move or destroy
    // bodies, change filters): a pair that has left the list by the time its turn comes is skipped.
    template <class Visit>
    void forEachPair(const Visit& visit)
    {
        // The snapshot reuses the last walk's storage, so a frame's walk allocates nothing. A walk
        // started from inside a visit finds that storage taken and makes its own.
        std::vector<GNContact> pairs = std::move(walkStorage_);
        pairs.assign(contacts_.begin(), contacts_.end());
        const uint64_t changesAtStart = changes_;
        for (const GNContact& pair : pairs) {
            if (changes_ != changesAtStart && !contains(pair)) continue;
            visit(pair);
        }
        walkStorage_ = std::move(pairs);
    }

    const std::vector<GNContact>& contacts() const { return contacts_; }

private:
    std::vector<GNContact> contacts_;
    std::vector<GNContact> walkStorage_;
    uint64_t changes_ = 0;  // grows with every change, so a walk knows when to re-check
};

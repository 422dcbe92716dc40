// The world's contact listener: keeps the list of touching pairs, one entry per pair of bodies,
// that the play layer's contact pass works through once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

struct GNContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    bool operator==(const GNContact& other) const
    {
        return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
    }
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

    const std::vector<GNContact>& contacts() const { return contacts_; }
    // Grows with every change of the list, so a walk over a copy can tell whether it went stale.
    uint64_t changes() const { return changes_; }

private:
    std::vector<GNContact> contacts_;
    uint64_t changes_ = 0;
};

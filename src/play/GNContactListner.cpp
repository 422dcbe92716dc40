/*
 * Turns Box2D's begin and end callbacks into a list of touching body pairs in order of arrival.
 * Each real change also raises a counter, which lets a walk over the list notice that a visitor
 * altered it.
 */
#include "play/GNContactListner.h"

#include <algorithm>

namespace {

bool sameBodies(const GNContact& listed, const b2Body* a, const b2Body* b)
{
    // An entry with a missing fixture matches nothing.
    if (!listed.fixtureA || !listed.fixtureB) return false;
    const b2Body* x = listed.fixtureA->GetBody();
    const b2Body* y = listed.fixtureB->GetBody();
    return (x == a && y == b) || (x == b && y == a);
}

}  // namespace

void GNContactListner::BeginContact(b2Contact* contact)
{
    addPair(contact->GetFixtureA(), contact->GetFixtureB());
}

void GNContactListner::EndContact(b2Contact* contact)
{
    removePair(contact->GetFixtureA(), contact->GetFixtureB());
}

void GNContactListner::addPair(b2Fixture* a, b2Fixture* b)
{
    const b2Body* bodyA = a ? a->GetBody() : nullptr;
    const b2Body* bodyB = b ? b->GetBody() : nullptr;
    const bool listed = std::any_of(contacts_.begin(), contacts_.end(),
                                    [&](const GNContact& c) { return sameBodies(c, bodyA, bodyB); });
    if (listed) return;
    contacts_.push_back({a, b});
    ++changes_;
}

void GNContactListner::removePair(b2Fixture* a, b2Fixture* b)
{
    // Matches exact fixtures, so when other fixtures of a listed body pair part, nothing is found
    // and the entry stays.
    const auto found = std::find(contacts_.begin(), contacts_.end(), GNContact{a, b});
    if (found == contacts_.end()) return;
    contacts_.erase(found);
    ++changes_;
}

bool GNContactListner::contains(const GNContact& contact) const
{
    return std::find(contacts_.begin(), contacts_.end(), contact) != contacts_.end();
}

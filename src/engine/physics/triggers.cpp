/*
 * Tells objects when they enter or leave a trigger, by comparing the contacts of this fixed step
 * with those of the step before. ReportTriggerContacts tests every trigger against the colliders
 * that may visit it and gathers the touching pairs of objects. The list is kept in the per-run
 * Triggers for the next comparison. No body is added to the Bullet world there, which serves only
 * to test one pair at a time.
 */
#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/instances.h"
#include "engine/scene/world.h"

namespace spinwright::Physics {
namespace {

// Names objects rather than colliders, so two objects that touch through several colliders make
// one contact.
struct Contact {
    Ref<SceneObject> trigger, visitor;

    bool operator==(const Contact&) const = default;
};

struct Penetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are merely close, with a distance above 0. One point
        // that touches or overlaps is enough.
        found |= point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

// The default pools are megabytes, for simulations with thousands of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

struct Triggers {
    bool Touch(const Collider& trigger, const Collider& visitor) {
        const Bounds a = trigger.WorldBounds(), b = visitor.WorldBounds();
        // Boxes that are apart settle most of the question cheaply. Boxes that just touch go on to
        // the exact test.
        if (glm::any(glm::lessThan(a.max, b.min)) || glm::any(glm::lessThan(b.max, a.min))) return false;
        Penetration penetration;
        world.contactPairTest(&trigger.Body(), &visitor.Body(), penetration);
        return penetration.found;
    }

    // Each of these holds pointers to ones declared above it, so the order must stay.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broad_phase;
    btCollisionWorld world{&dispatcher, &broad_phase, &configuration};
    std::vector<Contact> contacts;
};

// Reports those of `contacts` that `others` lacks.
void ReportChanges(const std::vector<Contact>& contacts, const std::vector<Contact>& others, bool entered) {
    for (const Contact& contact : contacts) {
        // An object may have gone since the contact was recorded, so both ends are checked before
        // use.
        if (!contact.trigger || !contact.visitor || std::ranges::count(others, contact) > 0) continue;
        // Both sides are told, each with the other as its partner.
        World::ReportTrigger(*contact.trigger, *contact.visitor, entered);
        World::ReportTrigger(*contact.visitor, *contact.trigger, entered);
    }
}

}  // namespace

void ReportTriggerContacts() {
    Triggers& triggers = PerRun<Triggers>();
    std::vector<Contact> now;
    for (const Collider* trigger : Instances<Collider>::All()) {
        if (!trigger->is_trigger) continue;
        for (const Collider* visitor : Instances<Collider>::All()) {
            // A surface of triangles is scenery, and never visits.
            if (visitor->is_trigger || dynamic_cast<const MeshCollider*>(visitor)) continue;
            if (!triggers.Touch(*trigger, *visitor)) continue;
            const Contact contact{trigger->Object(), visitor->Object()};
            if (std::ranges::count(now, contact) == 0) now.push_back(contact);
        }
    }
    // The new list is stored before any handler runs, and the reports work from local copies.
    const std::vector<Contact> before = std::exchange(triggers.contacts, now);
    // Leaving comes before entering: a visitor that went from one trigger to another within a step
    // leaves the first, then enters the second. A disabled collider is missing from the new list,
    // so its contact ends here too if no other collider keeps it up.
    ReportChanges(before, now, false);
    ReportChanges(now, before, true);
}

}  // namespace spinwright::Physics

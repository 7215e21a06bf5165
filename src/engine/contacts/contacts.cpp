/*
 * Finds the triggers that have begun to overlap and tells the components of both objects. Report
 * sets the last pairs aside, collects the present ones in a sweep along x, and announces those
 * that are new. Callbacks may show or hide triggers, which changes the entries but not the list of
 * pairs being walked.
 */
#include "engine/contacts/contacts.h"

#include <algorithm>

#include "engine/objects/object.h"

namespace engine {

void Contacts::Add(Trigger& trigger) {
    mEntries.push_back({&trigger, mNextId++});
}

void Contacts::Remove(const Trigger& trigger) {
    std::erase_if(mEntries, [&trigger](const Entry& entry) { return entry.trigger == &trigger; });
}

void Contacts::Report() {
    // The old pairs are kept for comparison, and the list they replace is cleared and refilled by
    // FindOverlaps.
    std::swap(mOverlaps, mEarlierOverlaps);
    FindOverlaps();

    // An earlier report may switch a trigger off or destroy its object: a spent bullet hits nothing more.
    const auto isLive = [](const Trigger& trigger) { return trigger.IsShown() && !trigger.object().IsDoomed(); };
    for (const Pair& pair : mOverlaps) {
        // The binary search relies on the sort by ids that ends FindOverlaps.
        if (std::ranges::binary_search(mEarlierOverlaps, pair.ids, {}, &Pair::ids)) continue;
        // Checked once for the pair, so the second object is told even if the first one's callback
        // hides a trigger.
        if (!isLive(*pair.first) || !isLive(*pair.second)) continue;
        Tell(pair.first->object(), pair.second->object());
        Tell(pair.second->object(), pair.first->object());
    }
}

void Contacts::FindOverlaps() {
    for (Entry& entry : mEntries) entry.area = entry.trigger->WorldArea();
    std::ranges::sort(mEntries, {}, &Entry::Left);

    mOverlaps.clear();
    for (auto a = mEntries.begin(); a != mEntries.end(); ++a) {
        // By rising left edge, the first entry that starts beyond a's right edge ends the search
        // for a: if a spans 0 to 3, one at 3 is compared, one at 3.1 and all after it are not.
        for (auto b = a + 1; b != mEntries.end() && b->Left() <= a->Right(); ++b) {
            if (a->trigger->projectile && b->trigger->projectile) continue;
            if (!a->area.Touches(b->area) || &a->trigger->object() == &b->trigger->object()) continue;
            // Ordered by id and not by place, or two triggers that pass each other along x would
            // get a new key and be reported again.
            const Entry& older = a->id < b->id ? *a : *b;
            const Entry& newer = a->id < b->id ? *b : *a;
            mOverlaps.push_back({{older.id, newer.id}, older.trigger, newer.trigger});
        }
    }
    std::ranges::sort(mOverlaps, {}, &Pair::ids);
}

void Contacts::Tell(Object& object, Object& other) {
    // By index, since a callback may add a component.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (component.mLive) component.Attempt("OnContact", [&] { component.OnContact(other); });
    }
}

}  // namespace engine

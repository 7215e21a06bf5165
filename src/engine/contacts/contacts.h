#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/contacts/trigger.h"

namespace engine {

/// Watches the shown triggers, and reports each pair that begins to overlap.
class Contacts {
public:
    void Add(Trigger& trigger);
    void Remove(const Trigger& trigger);
    void Report();

private:
    struct Entry {
        Trigger* trigger;
        /// New at each showing, so that a trigger which is switched off and on enters again.
        std::uint64_t id;
        Area area;

        float Left() const { return area.core.min.x - area.radius; }
        float Right() const { return area.core.max.x + area.radius; }
    };

    struct Pair {
        /// The older first.
        std::pair<std::uint64_t, std::uint64_t> ids;
        Trigger* first;
        Trigger* second;
    };

    void FindOverlaps();
    static void Tell(Object& object, Object& other);

    std::vector<Entry> mEntries;
    /// Both in the order of their ids.
    std::vector<Pair> mOverlaps;
    std::vector<Pair> mEarlierOverlaps;
    std::uint64_t mNextId = 0;
};

}  // namespace engine

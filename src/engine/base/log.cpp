/*
 * Passes each line to the live listeners in the order they subscribed.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <vector>

namespace engine::Log {
namespace {

std::vector<std::weak_ptr<Listener>> listeners;
/// The listeners that are being called now.
std::vector<const Listener*> busy;

}  // namespace

Subscription Listen(Listener listener) {
    // Erasing shifts the entries, which would upset the index loop in Write, so it waits until no
    // listener is running.
    if (busy.empty()) std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

void Write(const LogLine& line) {
    struct Leave {
        ~Leave() { busy.pop_back(); }
    };
    // A listener may subscribe another, which can move the vector's storage; hence the index. The
    // newcomer gets later lines only.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        const Subscription listener = listeners[i].lock();
        if (!listener || std::ranges::count(busy, listener.get()) > 0) continue;
        busy.push_back(listener.get());
        const Leave leave;
        (*listener)(line);
    }
}

}  // namespace engine::Log

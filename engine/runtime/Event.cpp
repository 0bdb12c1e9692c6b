/*
 * Holds the shared listener records behind an event and calls them on a raise. Removal goes
 * through RemoveIf, which both drops a record from the list and marks it, so a raise that walks
 * its own copy of the list still notices. A separate counter follows the records themselves, not
 * the lists they stand in.
 */
#include "engine/runtime/Event.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

std::atomic<std::size_t> heldListeners;

}  // namespace

void EventBase::Add(const Tracked& owner, MethodKey method, Call call) {
    // Listeners of dead owners are swept out here, on each add; a raise only skips them.
    RemoveIf([](const Listener& listener) { return !*listener.owner; });
    auto* listener = new Listener{owner.GetLife(), method, std::move(call)};
    ++heldListeners;
    // The count drops with the last share, so a record that a running raise still holds is counted
    // even after its removal.
    std::shared_ptr<Listener> held{listener, [](const Listener* released) {
                                       --heldListeners;
                                       delete released;
                                   }};
    m_listeners.push_back(std::move(held));
}

void EventBase::AddWiredListener(const Tracked& owner, Call call) {
    Add(owner, {}, std::move(call));
    m_listeners.back()->wired = true;
}

void EventBase::Remove(const Tracked& owner, MethodKey method) {
    // Life flags are compared by address, not by value: two living owners both read true, yet do
    // not match.
    RemoveIf([&, life = owner.GetLife()](const Listener& l) { return l.owner == life && l.method == method; });
}

void EventBase::RemoveListeners(const Tracked* owner) {
    RemoveIf([life = owner->GetLife()](const Listener& l) { return l.owner == life && !l.wired; });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Listener& listener) { return !listener.wired; });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(m_listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
}

bool EventBase::Has(const Tracked& owner, MethodKey method) const {
    const Tracked::Life life = owner.GetLife();
    return std::ranges::any_of(m_listeners, [&](const auto& l) { return l->owner == life && l->method == method; });
}

std::size_t EventBase::ListenerCount() const {
    return std::ranges::count_if(m_listeners, [](const auto& listener) { return *listener->owner; });
}

std::size_t EventBase::HeldListenerCount() {
    return heldListeners;
}

void EventBase::CallListeners(void* const* arguments) const {
    // A copy, since a listener may change the list or destroy the event. Most events have a few listeners, and are
    // raised many times a frame: those are copied onto the stack.
    constexpr std::size_t Few = 8;
    // Captures the arguments but not the event, which may be gone after a call. Owner and mark are
    // tested right before each call, since the listener before may have changed them.
    const auto callAll = [arguments](std::span<const std::shared_ptr<Listener>> listeners) {
        for (const auto& listener : listeners)
            if (*listener->owner && !listener->removed)
                listener->call(arguments);
    };
    const std::size_t count = m_listeners.size();
    if (count > Few)
        return callAll(std::vector(m_listeners));
    std::array<std::shared_ptr<Listener>, Few> few;
    std::ranges::copy(m_listeners, few.begin());
    // With 3 listeners the last 5 slots stay null, so only the first 3 are passed on.
    callAll(std::span{few}.first(count));
}

}  // namespace Engine

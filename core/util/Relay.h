#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"

/// Proxies repeat the events of something that outlives their scene, so that the scene's content can be wired to them.
namespace RozuVeviviv {

/// Raises `to`, an event of `proxy`, whenever `from` is raised, for as long as the proxy lives.
template <class... Args>
void Relay(Engine::Event<Args...>& from, Engine::Tracked& proxy, Engine::Event<Args...>& to) {
    from.AddListener(&proxy, [&to](Args... arguments) { to.Raise(arguments...); });
}

namespace Detail {
template <class Events, class Proxy>
struct RelayBinder {
    Events& source;
    Proxy& proxy;

    void Bind(std::string_view, auto event) const { Relay(source.*event, proxy, proxy.*event); }
};
}  // namespace Detail

/// Relays every event of `Events`, an `ENGINE_RECORD` of events from which both source and proxy derive.
template <class Events, class Proxy>
void RelayAll(std::type_identity_t<Events>& source, Proxy& proxy) {
    Detail::RelayBinder<Events, Proxy> binder{source, proxy};
    Events::Describe(binder);
}

}  // namespace RozuVeviviv

/// `ENGINE_CLASS` for a class that also derives from such a record, whose events content can then wire.
#define ENGINE_CLASS_WITH_EVENTS(Class, Base, Events, ...)                                                             \
    using Described = Class;                                                                                           \
    template <class Builder>                                                                                           \
    static void Describe(Builder& builder) {                                                                           \
        builder.template Inherit<Base>();                                                                              \
        Events::Describe(builder);                                                                                     \
        __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_BIND(__VA_ARGS__)))                                              \
    }

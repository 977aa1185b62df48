/*
 * Looks up the advertising class and its operation by name in the registry, then walks the
 * engine's objects for a live component of that class to call it on. When any step finds nothing,
 * the request is only logged.
 */
#include "frontend/rewarded_ad_request.h"

#include <typeindex>

#include "level/requested.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace bus {

namespace {
constexpr const char* kFacadeClass = "AdsManager";
constexpr const char* kShowOperation = "ShowRewardedAd";
}  // namespace

bool RequestRewardedAd(const Component& requester) {
    Engine& engine = requester.engine();
    const ClassInfo* facade = Registry::Instance().Find(kFacadeClass);
    const OpInfo* show = facade ? facade->Op(kShowOperation, false) : nullptr;
    if (show) {
        for (const auto& o : engine.objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                const Component& component = *c;
                // typeid gives the dynamic type, which must match exactly: a component of a class
                // derived from the registered one is passed over.
                if (std::type_index(typeid(component)) == facade->type && c->enabled())
                    return show->call(c.get(), Value{});
            }
        }
    }
    LogRequested(requester, kShowOperation);
    return false;
}

}  // namespace bus

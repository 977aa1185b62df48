/*
 * Shows rewarded advertisements and pays for those watched to the end. The requester must have
 * stored its reward type before the advertisement ends; ShowRewardedAd picks a ready one and
 * showRewarded plays it. The service's event comes back through the subscription to OnAdEvent,
 * which calls RewardedGranted unless the advertisement was skipped. That method matches the stored
 * type against rewardTable and calls the named operation on a live component. Instance decides
 * which copy subscribes, so OnCreated has to run before OnEnabled.
 */
#include "frontend/ads_manager.h"

#include <string>
#include <typeindex>

#include "frontend/ad_card.h"
#include "frontend/toast.h"
#include "level/level_store.h"
#include "platform/core/engine.h"
#include "platform/services/local_services.h"
#include "platform/store/key_value_store.h"
#include "state/stored_keys.h"

namespace bus {

AdsManager* AdsManager::Instance = nullptr;

// Classes and operations are looked up by these strings at run time, so a name changed only where
// it is registered gives no compile error, just no payment. GiveRescureReward is spelled as
// BusSetting registers it.
const AdsManager::Reward AdsManager::kRewards[5] = {
    {"MoneyMainMenu", "MainMenu", "GiveReward"},
    {"MoneyGamePlay", "BusSetting", "GiveReward"},
    {"RescueReward", "BusSetting", "GiveRescureReward"},
    {"ResetReward", "BusSetting", "GiveResetReward"},
    {"FuelReward", "BusSetting", "GiveEmergencyFuelReward"},
};

std::span<const AdsManager::Reward> AdsManager::rewardTable = AdsManager::kRewards;

namespace {
struct Choice {
    AdNetwork network;
    std::string_view placement;
};
// First ready wins; the third network is only for its own control.
constexpr Choice kOrder[] = {{AdNetwork::Primary, kDefaultPlacement},
                             {AdNetwork::Primary, kPlacementMediam},
                             {AdNetwork::Primary, kPlacementLow},
                             {AdNetwork::Second, kDefaultPlacement}};

// The first live, enabled component of the registered class, in scene order.
Component* FindLive(Engine& engine, const ClassInfo& info) {
    for (const auto& o : engine.objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        // typeid on a reference gives the object's real class, so a component derived from the
        // wanted class does not match.
        for (const auto& c : o->components()) {
            Component& component = *c;
            if (std::type_index(typeid(component)) == info.type && component.enabled()) return &component;
        }
    }
    return nullptr;
}
}  // namespace

void AdsManager::Describe(ClassBuilder<AdsManager>& b) {
    b.Static("Instance", &Instance);
    b.Op("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .Op("ShowThirdNetworkRewardedAd", &AdsManager::ShowThirdNetworkRewardedAd)
        .Op("RewardedGranted", &AdsManager::RewardedGranted);
}

AdService& AdsManager::service() {
    if (!services_) services_ = &LocalServices::Of(engine());
    return services_->ads();
}

void AdsManager::OnCreated() {
    // A later copy must return at once, before it takes over Instance; its OnDestroyed then leaves
    // Instance alone because that points to another object.
    if (Instance && Instance != this) {
        engine().DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine().KeepAlive(&gameObject());
    if (!service().IsInitialized()) service().Initialize();
}

void AdsManager::OnEnabled() {
    // A nonzero id means a subscription is already held; a second one would pay each reward twice.
    // The Instance test keeps a later copy from subscribing.
    if (Instance != this || subscription_) return;
    subscription_ = service().Subscribe([this](const AdEvent& e) { OnAdEvent(e); });
}

void AdsManager::OnDisabled() {
    if (!subscription_) return;
    // At shutdown the services may be gone before the façade: then there is nothing to leave.
    if (LocalServices* s = LocalServices::Find(engine())) s->ads().Unsubscribe(subscription_);
    subscription_ = 0;
}

void AdsManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// False means nothing was shown, whether the placement was not ready or the service refused to
// start it.
bool AdsManager::showRewarded(AdNetwork network, std::string_view placement) {
    if (!service().IsRewardedReady(network, placement)) return false;
    AdCard::Of(engine());  // what the player watches
    if (!service().ShowRewarded(network, placement)) return false;
    engine().log().Write("Showing a rewarded ad of network " + std::to_string(static_cast<int>(network)) +
                         ", placement " + std::string(PlacementLabel(placement)));
    return true;
}

void AdsManager::ShowRewardedAd() {
    if (service().IsShowing()) return;  // one at a time: a second tap waits for the first to end
    // If Primary has only its kPlacementLow advertisement ready, that one is shown before Second
    // is asked.
    for (const Choice& c : kOrder)
        if (service().IsRewardedReady(c.network, c.placement)) {
            showRewarded(c.network, c.placement);
            return;
        }
    // Nothing was ready, so all four choices are asked to load, not just the preferred one.
    for (const Choice& c : kOrder) service().LoadRewarded(c.network, c.placement);
    // Without a word the offer would look broken; a later request may find one ready.
    Toast::ShowLabel(engine(), kNoneReadyLabel);
}

void AdsManager::ShowThirdNetworkRewardedAd() {
    // A failed attempt only asks for a load; unlike ShowRewardedAd it shows no notice.
    if (!showRewarded(AdNetwork::Third, kDefaultPlacement)) service().LoadRewarded(AdNetwork::Third, kDefaultPlacement);
}

void AdsManager::OnAdEvent(const AdEvent& event) {
    // Every kind other than Skipped goes on to the payment below, so a new kind that must not pay
    // needs its own branch here.
    if (event.kind == AdEvent::Kind::Skipped) {
        engine().log().Write("Rewarded ad was skipped. The user should NOT be rewarded.");
        return;
    }
    engine().log().Write("Rewarded ad has completed. The user should be rewarded now.");
    RewardedGranted();
}

void AdsManager::RewardedGranted() {
    const std::string& pending = LevelStore(engine()).ReadStringRef(keys::kRewardType);
    for (const Reward& r : rewardTable) {
        if (pending != r.rewardType) continue;
        // For "RescueReward" this finds BusSetting, then GiveRescureReward, then a live BusSetting
        // in the scene. If one of these is missing, target stays null and nothing is called. The
        // first matching row settles it, and a type without a row pays nothing.
        const ClassInfo* info = Registry::Instance().Find(r.className);
        const OpInfo* pay = info ? info->Op(r.operation, false) : nullptr;
        Component* target = pay ? FindLive(engine(), *info) : nullptr;
        if (target) pay->call(target, Value{});
        return;
    }
}

}  // namespace bus

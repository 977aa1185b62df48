// The advertising façade: one for the whole run (later copies destroy themselves at creation).
// It asks the advertising service for a rewarded advertisement in a fixed order of networks and
// placements, the first ready one winning, and when one is watched to the end it pays the reward
// the requester left under "RewardType", by calling that requester's paying operation by name on
// the live object of the loaded scene.
#pragma once
#include <span>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/services/ad_service.h"

namespace bus {

class LocalServices;

class AdsManager : public Component {
public:
    static AdsManager* Instance;  // the one live façade; null until the first is created

    // A pending reward: the "RewardType" value, the class of the object that pays it and the
    // operation that does, in the order they are compared.
    struct Reward {
        const char* rewardType;
        const char* className;
        const char* operation;
    };
    static const Reward kRewards[5];
    // The table RewardedGranted reads: kRewards, unless a test put in its own.
    static std::span<const Reward> rewardTable;
    // The label of the short notice shown when no advertisement is ready.
    static constexpr const char* kNoneReadyLabel = "ads.none";

    static void Describe(ClassBuilder<AdsManager>& b);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ShowRewardedAd();
    void ShowThirdNetworkRewardedAd();
    void RewardedGranted();

private:
    bool showRewarded(AdNetwork network, std::string_view placement);
    void OnAdEvent(const AdEvent& event);
    AdService& service();

    LocalServices* services_ = nullptr;  // kept alive as long as the façade
    AdService::HandlerId subscription_ = 0;
};

}  // namespace bus

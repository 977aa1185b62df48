// How a requester asks the advertising façade for a rewarded advertisement.
#pragma once

namespace bus {

class Component;

// Calls ShowRewardedAd on the first active AdsManager, found by its registered class name so
// the requesters do not depend on the façade's code. Without a registered AdsManager or a live
// one, writes the log line "ShowRewardedAd requested" and does nothing else: no reward can
// follow. The requester writes "RewardType" first. Returns whether a façade was asked.
bool RequestRewardedAd(const Component& requester);

}  // namespace bus

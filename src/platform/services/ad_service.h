// The advertising service as the game uses it: rewarded advertisements from three networks, each
// asked at named placements, with a completed and a skipped event. A network service could stand
// in for the local one behind this interface.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bus {

enum class AdNetwork : std::uint8_t { Primary = 1, Second = 2, Third = 3 };

// The service's default placement is the empty name; the primary network also has these two.
inline constexpr std::string_view kDefaultPlacement = "";
inline constexpr std::string_view kPlacementMediam = "Rewarded_Mediam";
inline constexpr std::string_view kPlacementLow = "Rewarded_Low";

// How a placement is written in log lines and scenario commands.
inline std::string_view PlacementLabel(std::string_view placement) {
    return placement.empty() ? std::string_view("default") : placement;
}

struct AdEvent {
    enum class Kind : std::uint8_t { Completed, Skipped };
    Kind kind = Kind::Completed;
    AdNetwork network = AdNetwork::Primary;
    std::string placement;
};

class AdService {
public:
    using Handler = std::function<void(const AdEvent&)>;
    using HandlerId = std::uint32_t;

    virtual ~AdService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedReady(AdNetwork network, std::string_view placement) const = 0;
    // Shows a ready advertisement; false (and nothing shown) when that one is not ready.
    virtual bool ShowRewarded(AdNetwork network, std::string_view placement) = 0;
    virtual void LoadRewarded(AdNetwork network, std::string_view placement) = 0;
    virtual bool IsShowing() const = 0;
    // Events arrive on the main thread. Unsubscribing inside a handler is safe.
    virtual HandlerId Subscribe(Handler handler) = 0;
    virtual void Unsubscribe(HandlerId id) = 0;
};

}  // namespace bus

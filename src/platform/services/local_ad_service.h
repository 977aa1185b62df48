// The advertising service of the player's own machine: three networks, five placements, each with
// an inventory of one advertisement that loads a short while after it is asked for, and a house
// advertisement that plays for a few seconds of real time.
//
// While one shows, the game's time stands still and its sound is paused; both are put back as
// they were before the completed or skipped event goes out, so a reward that changes the time
// scale keeps its change. Every event is delivered from a call on the main thread (the frame's
// Tick, the card's close button, a scenario), never from another thread.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/ad_service.h"

namespace bus {

class Engine;

class LocalAdService : public AdService {
public:
    static constexpr double kLoadSeconds = 2.0;   // real time from a load request to ready
    static constexpr double kWatchSeconds = 5.0;  // real time a house advertisement plays

    explicit LocalAdService(Engine& engine) : engine_(engine) {}

    // Off: nothing is ever ready, loads are ignored, nothing shows.
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    bool IsRewardedReady(AdNetwork network, std::string_view placement) const override;
    bool ShowRewarded(AdNetwork network, std::string_view placement) override;
    void LoadRewarded(AdNetwork network, std::string_view placement) override;
    bool IsShowing() const override { return showing_; }
    HandlerId Subscribe(Handler handler) override;
    void Unsubscribe(HandlerId id) override;
    std::size_t subscriberCount() const { return handlers_.size(); }

    // Once a frame with the real seconds that passed: loads finish, the countdown runs.
    void Tick(double realSeconds);

    // The advertisement on show, for the card.
    struct Showing {
        AdNetwork network = AdNetwork::Primary;
        std::string placement;
        double secondsLeft = 0;
    };
    const Showing* showing() const { return showing_ ? &showingAd_ : nullptr; }
    // The card's close button: before the end of the countdown that is a skip.
    void Close() { Finish(false); }
    // Ends the one on show now, watched to the end or not. False when none shows.
    bool Finish(bool completed);

    // For scenarios and tests: make one placement ready at once (false for an unknown one), or
    // empty every inventory and cancel the loads under way.
    bool MakeReady(AdNetwork network, std::string_view placement);
    void MakeNoneReady();

private:
    enum class State { Empty, Loading, Ready };
    struct Slot {
        AdNetwork network;
        std::string_view placement;
        State state = State::Empty;
        double loadLeft = 0;
    };
    Slot* Find(AdNetwork network, std::string_view placement);
    const Slot* Find(AdNetwork network, std::string_view placement) const;
    void Log(const char* what, AdNetwork network, std::string_view placement);
    void Deliver(const AdEvent& event);

    Engine& engine_;
    std::array<Slot, 5> slots_{{{AdNetwork::Primary, kDefaultPlacement},
                                {AdNetwork::Primary, kPlacementMediam},
                                {AdNetwork::Primary, kPlacementLow},
                                {AdNetwork::Second, kDefaultPlacement},
                                {AdNetwork::Third, kDefaultPlacement}}};
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId nextId_ = 1;
    bool enabled_ = true;
    bool initialized_ = false;
    bool showing_ = false;
    Showing showingAd_;
    double savedTimeScale_ = 1;
    bool savedAudioPaused_ = false;
};

}  // namespace bus

/*
 * Takes a fixed set of ad slots from empty through loading to ready, and runs one advertisement at
 * a time. A load request starts a slot's timer, Tick counts it down, and ShowRewarded uses the
 * slot up and freezes time and sound. Finish, reached from the countdown or from outside, undoes
 * the freeze and then hands the event to the subscribers. Nothing can be shown before Initialize,
 * and Tick needs real seconds because scaled time stands still during a show.
 */
#include "platform/services/local_ad_service.h"

#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"

namespace bus {

void LocalAdService::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) MakeNoneReady();
}

void LocalAdService::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    // Like a network's SDK, the service fetches its first advertisement as soon as it starts.
    if (enabled_) LoadRewarded(AdNetwork::Primary, kDefaultPlacement);
}

LocalAdService::Slot* LocalAdService::Find(AdNetwork network, std::string_view placement) {
    for (Slot& s : slots_)
        if (s.network == network && s.placement == placement) return &s;
    return nullptr;
}

const LocalAdService::Slot* LocalAdService::Find(AdNetwork network, std::string_view placement) const {
    return const_cast<LocalAdService*>(this)->Find(network, placement);
}

void LocalAdService::Log(const char* what, AdNetwork network, std::string_view placement) {
    std::string line = "ads: ";
    line += what;
    line += ' ';
    line += std::to_string(static_cast<int>(network));
    line += ' ';
    line += PlacementLabel(placement);
    engine_.log().Write(line);
}

bool LocalAdService::IsRewardedReady(AdNetwork network, std::string_view placement) const {
    const Slot* s = Find(network, placement);
    // Not ready while another one shows: a second show would save the frozen time scale of 0 and
    // the paused sound as the state to put back.
    return enabled_ && initialized_ && !showing_ && s && s->state == State::Ready;
}

void LocalAdService::LoadRewarded(AdNetwork network, std::string_view placement) {
    Slot* s = Find(network, placement);
    if (!enabled_ || !s) return;
    Log("load", network, placement);
    // A slot already loading keeps its timer, so asking again does not put the advertisement off.
    if (s->state == State::Empty) {
        s->state = State::Loading;
        s->loadLeft = kLoadSeconds;
    }
}

bool LocalAdService::ShowRewarded(AdNetwork network, std::string_view placement) {
    if (!IsRewardedReady(network, placement)) return false;
    Find(network, placement)->state = State::Empty;
    Log("show", network, placement);
    showing_ = true;
    showingAd_ = {network, std::string(placement), kWatchSeconds};
    Time& time = engine_.time();
    savedTimeScale_ = time.timeScale;
    time.timeScale = 0;
    if (engine_.audio) {
        savedAudioPaused_ = engine_.audio->paused();
        engine_.audio->SetPaused(true);
    }
    return true;
}

bool LocalAdService::Finish(bool completed) {
    if (!showing_) return false;
    showing_ = false;
    engine_.time().timeScale = savedTimeScale_;
    if (engine_.audio) engine_.audio->SetPaused(savedAudioPaused_);
    // The event holds its own copy of the placement and showing_ is already false, so a handler
    // may start the next advertisement and overwrite showingAd_.
    AdEvent event{completed ? AdEvent::Kind::Completed : AdEvent::Kind::Skipped, showingAd_.network,
                  showingAd_.placement};
    Deliver(event);
    return true;
}

void LocalAdService::Tick(double realSeconds) {
    // Written this way round, the test also turns away NaN, which would stick in the timers.
    if (!(realSeconds > 0)) return;
    for (Slot& s : slots_) {
        if (s.state != State::Loading) continue;
        s.loadLeft -= realSeconds;
        if (s.loadLeft <= 0) s.state = State::Ready;
    }
    // This comes after the slots: a load that a handler asks for when the show ends keeps its full
    // 2 seconds instead of losing this frame's share.
    if (showing_) {
        showingAd_.secondsLeft -= realSeconds;
        if (showingAd_.secondsLeft <= 0) {
            showingAd_.secondsLeft = 0;
            Finish(true);
        }
    }
}

AdService::HandlerId LocalAdService::Subscribe(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void LocalAdService::Unsubscribe(HandlerId id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
        if (it->first == id) {
            handlers_.erase(it);
            return;
        }
}

void LocalAdService::Deliver(const AdEvent& event) {
    // A copy, so a handler may unsubscribe (or subscribe) while the event goes round.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
        bool still = false;
        // A handler that an earlier one unsubscribed during this event is passed over; one added
        // meanwhile waits for the next event.
        for (const auto& h : handlers_) still = still || h.first == id;
        if (still) handler(event);
    }
}

bool LocalAdService::MakeReady(AdNetwork network, std::string_view placement) {
    Slot* s = Find(network, placement);
    if (!s || !enabled_) return false;
    s->state = State::Ready;
    return true;
}

void LocalAdService::MakeNoneReady() {
    for (Slot& s : slots_) s.state = State::Empty;
}

}  // namespace bus

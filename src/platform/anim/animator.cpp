/*
 * Runs one clip at a time. SetTrigger only notes the wanted clip; OnFrame then switches to it,
 * advances the time, fires the end event and finally runs the hand pass, so that pass sees the
 * state after the event.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace bus {

// The first clip with a matching trigger wins. An empty trigger is refused, as it would otherwise
// match the clips that have none.
int Animator::ClipFor(std::string_view trigger) const {
    if (trigger.empty()) return -1;
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].trigger == trigger) return static_cast<int>(i);
    return -1;
}

void Animator::SetTrigger(std::string_view trigger) {
    int clip = ClipFor(trigger);
    // Only one trigger can wait: a later one replaces it, while an unknown name leaves it in
    // place.
    if (clip >= 0) pending_ = clip;
}

void Animator::ResetTrigger(std::string_view trigger) {
    int clip = ClipFor(trigger);
    if (clip >= 0 && clip == pending_) pending_ = -1;
}

std::string_view Animator::currentClipName() const {
    return current_ >= 0 && current_ < static_cast<int>(clips.size()) ? std::string_view(clips[current_].name)
                                                                      : std::string_view();
}

double Animator::normalizedTime() const {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size())) return 0;
    double len = clips[current_].length;
    // A clip without length counts as finished, which also avoids dividing by 0.
    return len > 0 ? time_ / len : 1.0;
}

void Animator::SetIKPositionWeight(IkGoal goal, float weight) {
    ik_[Index(goal)].weight = std::isnan(weight) ? 0.0f : Clamp01(weight);
}

void Animator::SetIKPosition(IkGoal goal, Vec3 position) { ik_[Index(goal)].position = position; }

void Animator::Begin(int clip) {
    current_ = clip >= 0 && clip < static_cast<int>(clips.size()) ? clip : -1;
    time_ = 0;
    ended_ = false;
}

// A waiting trigger is not cleared here, so it replaces the default clip on the next frame.
void Animator::OnEnabled() { Begin(defaultClip); }

void Animator::OnFrame() {
    if (pending_ >= 0) {
        int next = pending_;
        // Used up even if its clip is already playing, so that it cannot restart that clip later.
        pending_ = -1;
        if (next != current_) Begin(next);
    }
    if (current_ >= 0 && current_ < static_cast<int>(clips.size())) {
        const AnimationClip& clip = clips[current_];
        // Needed to see a loop cross a cycle end: with length 2, going from 1.9 to 2.1 lifts the
        // floor from 0 to 1 and fires.
        double before = time_;
        time_ += engine().time().deltaTime * std::max(0.0f, speed);
        bool fire = false;
        // A looping clip of length 0 is treated as a holding one, which keeps the division below
        // from a zero length.
        if (!clip.loop || clip.length <= 0) {
            if (time_ >= clip.length) {  // holds its last pose
                time_ = clip.length;
                // Read before it is set: the time stays at the end on later frames, and only the
                // first of them may fire.
                fire = !ended_;
                ended_ = true;
            }
        } else {
            // At most one event a frame, however many cycles a long frame covered.
            fire = std::floor(time_ / clip.length) > std::floor(before / clip.length);
        }
        // Last: the event may disable this animator or set a trigger, and must find it settled.
        if (fire && clip.onEnd) {
            clip.onEnd();
            if (!isActiveAndEnabled()) return;
        }
    }
    if (ikPass) RunIkPass();
}

void Animator::RunIkPass() {
    GameObject& o = gameObject();
    // Goes by index and reads the size anew each time, so a callback that adds a component does
    // not break the loop.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c != this && c->isActiveAndEnabled()) c->OnIkPass(0);
    }
}

}  // namespace bus

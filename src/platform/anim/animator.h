// Plays a scene object's animations: clips started by trigger names, a playback speed, end
// events, and the hand goals of an inverse-kinematics pass.
#pragma once
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

enum class IkGoal { LeftHand, RightHand };

// Each clip is a state entered from any other by its trigger. A trigger waits until the next
// frame of the animator, which starts the clip from its beginning; a trigger for the clip that is
// already playing, or one no clip answers to, does nothing (a barrier raised twice stays up).
// Time advances in scaled game time times `speed`, only while the animator is shown and enabled,
// so a time scale of 0 or a disabled animator stands still. Enabling it again starts over from
// the default clip, as a re-shown object does.
class Animator : public Component {
public:
    std::vector<AnimationClip> clips;  // set while the scene is built
    int defaultClip = -1;              // played when the animator is enabled; -1: none (idle)
    float speed = 1;                   // playback multiplier; below 0 counts as 0
    bool ikPass = false;               // call OnIkPass on this object's components every frame

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);  // takes back a trigger not yet acted on

    // The clip playing now; "" and 0 when idle. Normalised time is 1 at the end of a clip; a
    // looping one counts on past 1, one per cycle.
    std::string_view currentClipName() const;
    int currentClip() const { return current_; }
    double normalizedTime() const;

    // Hand goals for the inverse-kinematics pass: weight 0..1 and target position in the world.
    void SetIKPositionWeight(IkGoal goal, float weight);
    void SetIKPosition(IkGoal goal, Vec3 position);
    float IKPositionWeight(IkGoal goal) const { return ik_[Index(goal)].weight; }
    Vec3 IKPosition(IkGoal goal) const { return ik_[Index(goal)].position; }

    void OnEnabled() override;
    void OnFrame() override;

private:
    struct Goal {
        float weight = 0;
        Vec3 position;
    };
    static int Index(IkGoal g) { return g == IkGoal::LeftHand ? 0 : 1; }
    int ClipFor(std::string_view trigger) const;
    void Begin(int clip);
    void RunIkPass();

    Goal ik_[2];
    int current_ = -1;
    int pending_ = -1;   // clip of the trigger waiting for the next frame
    double time_ = 0;    // seconds into the current clip, at speed 1
    bool ended_ = false; // a non-looping clip has fired its end
};

}  // namespace bus

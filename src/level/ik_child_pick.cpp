/*
 * Pushes two class-wide weights and two target positions into the animator, once at scene start
 * and again on each inverse-kinematics pass, so the hands follow targets that move.
 */
#include "level/ik_child_pick.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace bus {

void IkChildPick::ResetShared() {
    IKMAGNET = nullptr;
    iklegth = 0;
    iklegth1 = 0;
}

void IkChildPick::Describe(ClassBuilder<IkChildPick>& b) {
    b.Field("animationPlayer", &IkChildPick::animationPlayer)
        .Field("left", &IkChildPick::left)
        .Field("right", &IkChildPick::right)
        .Static("IKMAGNET", &IkChildPick::IKMAGNET)
        .Static("iklegth", &IkChildPick::iklegth)
        .Static("iklegth1", &IkChildPick::iklegth1);
    b.Op("OnIkPass", &IkChildPick::OnIkPass);
}

void IkChildPick::OnSceneStart() {
    IKMAGNET = this;
    // Each character that starts sets both weights back to full for all of them, overriding any
    // value set earlier.
    iklegth = 1;
    iklegth1 = 1;
    ApplyGoals();
}

void IkChildPick::OnIkPass(int) { ApplyGoals(); }

// The check keeps the pointer when a character that started later already owns it.
void IkChildPick::OnDestroyed() {
    // The class-wide value outlives the scene; it must not point at a freed character.
    if (IKMAGNET == this) IKMAGNET = nullptr;
}

// A missing target leaves that hand's goal position as it was, though its weight is still applied.
void IkChildPick::ApplyGoals() {
    if (!animationPlayer) return;
    animationPlayer->SetIKPositionWeight(IkGoal::LeftHand, iklegth);
    animationPlayer->SetIKPositionWeight(IkGoal::RightHand, iklegth1);
    if (left) animationPlayer->SetIKPosition(IkGoal::LeftHand, left->position());
    if (right) animationPlayer->SetIKPosition(IkGoal::RightHand, right->position());
}

}  // namespace bus

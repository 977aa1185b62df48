// Holds a character model's hands at two target points (a child holding on to a rail or a hand)
// through its animator's inverse-kinematics pass.
//
// Level designers set animationPlayer (the model's Animator, with ikPass on), left and right.
// The weights are class-wide: whoever sets them moves every such character's hands at once.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Animator;
class GameObject;

class IkChildPick : public Component {
public:
    Animator* animationPlayer = nullptr;
    GameObject* left = nullptr;   // target of the left hand
    GameObject* right = nullptr;  // target of the right hand

    // Class-wide: the instance that started last, and the hand weights 0..1 (left, right).
    static inline IkChildPick* IKMAGNET = nullptr;
    static inline float iklegth = 0;
    static inline float iklegth1 = 0;
    static void ResetShared();  // tests: back to the values at app start

    static void Describe(ClassBuilder<IkChildPick>& b);

    void OnSceneStart() override;
    void OnIkPass(int layer) override;  // the animator's inverse-kinematics pass
    void OnDestroyed() override;

private:
    void ApplyGoals();
};

}  // namespace bus

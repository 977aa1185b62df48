// The touch-buttons scheme's on-screen pedals and steering arrows, for a mouse or a touch screen:
// shown only while that scheme is chosen, and held like keys, so the wheel and the pedals move
// over a fraction of a second rather than jump. The window's player controls read the amounts.
// Sits on an object of its own that stays active, since the pedals' group is hidden and shown.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Button;
class GameObject;

class TouchPedals : public Component {
public:
    GameObject* pedals = nullptr;  // the group of the four buttons (under the driving controls)
    Button* throttleButton = nullptr;
    Button* brakeButton = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;

    float steerRate = 2.2f;     // 1/s towards full lock while an arrow is held
    float steerReturn = 3.5f;   // 1/s back once it is let go
    float pedalRate = 2.5f;     // 1/s a pedal presses in
    float pedalRelease = 5.0f;  // 1/s it comes back up

    void OnEnabled() override;
    void OnDisabled() override;
    void OnSceneStart() override;
    void OnFrame() override;

    void ShowForScheme();  // the pedals are shown with the touch-buttons scheme only

    // What the buttons' press and release run.
    void ThrottleDown() { gas_ = true; }
    void ThrottleUp() { gas_ = false; }
    void BrakeDown() { stop_ = true; }
    void BrakeUp() { stop_ = false; }
    void LeftDown() { left_ = true; }
    void LeftUp() { left_ = false; }
    void RightDown() { right_ = true; }
    void RightUp() { right_ = false; }

    static void Describe(ClassBuilder<TouchPedals>& b);

    float throttle() const { return throttle_; }  // 0..1
    float brake() const { return brake_; }        // 0..1
    float steer() const { return steer_; }        // -1 left .. 1 right
    bool held() const { return gas_ || stop_ || left_ || right_; }  // some pedal or arrow is down

private:
    int notice_ = 0;
    bool gas_ = false, stop_ = false, left_ = false, right_ = false;
    float throttle_ = 0, brake_ = 0, steer_ = 0;
};

}  // namespace bus

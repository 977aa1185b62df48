// A speed sign's trigger volume: a start sign sets the limit in force, an end sign lifts it.
// Level designers set speedLimit (km/h) and which kind of sign it is; a sign acts once per scene
// load. Only the bus (tag "Bus") is counted.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class SpeedLimit : public Component {
public:
    int speedLimit = 0;          // km/h a start sign sets
    bool startLimitSpeed = false;
    bool endLimitSpeed = false;  // a sign with both flags acts as a start sign only

    static void Describe(ClassBuilder<SpeedLimit>& b);

    bool armed() const { return check_; }

    void OnCreated() override { check_ = true; }
    void OnSceneStart() override { check_ = true; }
    void OnTriggerEnter(Collider& other) override;

private:
    bool check_ = true;  // the sign has not acted yet
};

// A speed camera's trigger volume: every pass of the bus is checked against the limit in force.
class SpeedCamera : public Component {
public:
    static void Describe(ClassBuilder<SpeedCamera>&) {}
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bus

// Base of every scene component: the handlers the engine calls, and the component's sequences
// and timers.
#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/op_key.h"
#include "platform/core/sequence.h"

namespace bus {

class Collider;
class Engine;
class GameObject;

// What a collision handler is told.
struct Collision {
    Collider* other = nullptr;
    int contactCount = 0;
    float relativeSpeed = 0;  // magnitude of the relative velocity at impact, m/s
};

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Its object is active in the hierarchy and the component itself is enabled.
    bool isActiveAndEnabled() const { return awake_; }
    bool started() const { return started_; }  // OnSceneStart has run
    // Whether its class overrides the handlers in `flags` (handler_flags): the dispatch skips the
    // components that would only run the empty default.
    bool Handles(std::uint8_t flags) const { return (handlerFlags_ & flags) != 0; }
    // A component whose OnFrame has nothing to do until something happens to it rests: the frame
    // loop passes it by until it wakes. Awake again, it is called in its own place in the order.
    void RestFrames() { SetFrameResting(true); }
    void WakeFrames() { SetFrameResting(false); }
    bool framesResting() const { return frameResting_; }

    // Handlers, called by the engine. Overriding one is how a component asks for it; the engine
    // only walks components whose class overrides OnFrame / OnPhysicsStep.
    virtual void OnCreated() {}       // once, when first active (after the scene build)
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnSceneStart() {}    // once, before its first frame or physics step
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}   // once per physics step per overlapping pair
    virtual void OnTriggerLeave(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnIkPass(int /*layer*/) {}
    virtual void OnDestroyed() {}

    // Timed sequences, registered under the operation that made them.
    template <class T, class... P, class... A>
    bool StartSequence(Sequence (T::*op)(P...), A&&... args) {
        T* self = static_cast<T*>(this);
        return StartSequenceKeyed(OpKey::Of(op), (self->*op)(std::forward<A>(args)...));
    }
    template <class T, class... P>
    void StopSequences(Sequence (T::*op)(P...)) { StopSequencesKeyed(OpKey::Of(op)); }
    template <class T, class... P>
    bool IsSequenceRunning(Sequence (T::*op)(P...)) const { return IsSequenceRunningKeyed(OpKey::Of(op)); }
    void StopAllSequences();

    // Timers in game time: call op after delay seconds, then every interval seconds if repeating.
    template <class T>
    void Invoke(void (T::*op)(), double delay) { InvokeKeyed(OpKey::Of(op), &Thunk<T>, delay, -1); }
    template <class T>
    void InvokeRepeating(void (T::*op)(), double delay, double interval) {
        InvokeKeyed(OpKey::Of(op), &Thunk<T>, delay, interval < 0 ? 0 : interval);
    }
    template <class T>
    void CancelInvoke(void (T::*op)()) { CancelInvokeKeyed(OpKey::Of(op)); }
    template <class T>
    bool IsInvoking(void (T::*op)()) const { return IsInvokingKeyed(OpKey::Of(op)); }

    bool StartSequenceKeyed(const OpKey& key, Sequence seq);
    void StopSequencesKeyed(const OpKey& key);
    bool IsSequenceRunningKeyed(const OpKey& key) const;
    void InvokeKeyed(const OpKey& key, void (*thunk)(Component*, const OpKey&), double delay, double interval);
    void CancelInvokeKeyed(const OpKey& key);
    bool IsInvokingKeyed(const OpKey& key) const;

private:
    bool CanSchedule() const;
    void SetFrameResting(bool resting);
    template <class T>
    static void Thunk(Component* c, const OpKey& key) {
        (static_cast<T*>(c)->*key.As<void (T::*)()>())();
    }

    friend class Engine;
    friend class GameObject;
    friend class SequenceScheduler;
    friend class SceneManager;

    GameObject* gameObject_ = nullptr;
    std::uint32_t scheduledCount_ = 0;  // running sequences and timers, so stops skip the scan
    int frameSlot_ = -1;        // in the engine's frame list, if its class has OnFrame
    int physicsSlot_ = -1;      // in the engine's physics-step list, if its class has OnPhysicsStep
    std::uint8_t handlerFlags_ = 0;
    bool enabled_ = true;
    bool created_ = false;      // OnCreated has run
    bool awake_ = false;        // OnEnabled ran without a matching OnDisabled
    bool started_ = false;      // OnSceneStart has run
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool staged_ = false;       // built by a background load, not yet in the scene
    bool frameResting_ = false; // RestFrames without a WakeFrames since
};

namespace handler_flags {
constexpr std::uint8_t kFrame = 1;
constexpr std::uint8_t kPhysicsStep = 2;
constexpr std::uint8_t kTriggerEnter = 4;
constexpr std::uint8_t kTriggerStay = 8;
constexpr std::uint8_t kTriggerLeave = 16;
constexpr std::uint8_t kCollisionEnter = 32;

// A class asks for a handler by declaring it somewhere below Component.
template <class T>
constexpr std::uint8_t For() {
    std::uint8_t f = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) f |= kFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) f |= kPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) f |= kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) f |= kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerLeave), void (Component::*)(Collider&)>) f |= kTriggerLeave;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>)
        f |= kCollisionEnter;
    return f;
}
}  // namespace handler_flags

}  // namespace bus

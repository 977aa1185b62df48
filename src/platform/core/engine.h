// One running game: its objects, clock, frame loop, sequences, scenes and device services.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handler_list.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/core/system.h"
#include "platform/core/time.h"

namespace bus {

class KeyValueStore;
class AudioMixer;

// The physics world as the frame loop sees it: one fixed step, then its events dispatched.
class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;
    virtual void Step(double seconds) = 0;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Objects. New objects are active; their components are created and enabled at the next
    // flush point: the end of a scene build, a SetActive, or the start of the next frame.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);           // at the end of the frame
    void DestroyImmediate(GameObject* object);  // handlers now, memory at the end of the frame
    void KeepAlive(GameObject* object);         // its root survives scene loads
    void DestroyAllObjects();                   // at shutdown: kept objects too, now
    void FlushCreated();
    // Runs a builder now, e.g. a template made into objects at run time; the objects' handlers
    // run when it returns. Returns what the builder returns.
    GameObject* Instantiate(const std::function<GameObject*(Engine&)>& build);

    // First active object, in scene order, with a T on it. The answer is kept per type until
    // objects or components come or go or an object is shown or hidden, so game code may ask each
    // frame without walking the whole city.
    // Between comings and goings, the objects with a T are kept in scene order too, so a show or
    // hide costs a look through those few rather than a walk through the whole city.
    template <class T>
    T* FindFirstActive() const {
        static const std::size_t slot = nextFindSlot_++;
        if (slot >= findCache_.size()) findCache_.resize(slot + 1);
        FoundFirst& found = findCache_[slot];
        if (found.version == structureVersion_) return static_cast<T*>(found.component);
        if (found.membership != membershipVersion_) {
            found.holders.clear();
            found.holders.reserve(kHoldersReserved);  // once: a type's first search grows it no further
            for (auto& o : objects_)
                if (o && !o->destroyed())
                    if (T* t = o->GetComponent<T>()) found.holders.push_back({o.get(), t});
            found.membership = membershipVersion_;
        }
        found.version = structureVersion_;
        found.component = nullptr;
        for (const Holder& h : found.holders)
            if (h.object->activeInHierarchy() && !h.object->destroyed()) {
                found.component = h.component;
                break;
            }
        return static_cast<T*>(found.component);
    }
    template <class T>
    T* FindFirst() const {  // active or not
        for (auto& o : objects_)
            if (o && !o->destroyed())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out) const {  // in scene order, active or not
        for (auto& o : objects_)
            if (o && !o->destroyed())
                for (auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    GameObject* FindWithTag(std::string_view tag) const;  // first active
    GameObject* Find(std::string_view name) const;        // first active
    GameObject* FindAny(std::string_view name) const;     // first, active or not
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Watched objects (see GameObject::AddWatchers) whose pose or layer changed since the last
    // drain, each once, in the order of their first change. `seen(GameObject&)` may not move objects.
    template <class Seen>
    void DrainChanged(Seen&& seen) {
        for (std::size_t i = 0; i < changed_.size(); ++i) {
            GameObject* o = changed_[i];
            o->changeQueued_ = false;
            seen(*o);
        }
        changed_.clear();
    }

    // One frame of realDeltaSeconds of real time. Order, written once here:
    //   1. flush created/enabled, then scene start for components that have not started;
    //   2. physics steps while the game-time accumulator allows, at most Time::maxStepsPerFrame:
    //      each-physics-step handlers, then the world step with its trigger and collision events;
    //   3. each-frame handlers;
    //   4. timed sequences and timers whose wait has ended;
    //   5. deferred destroys, then scene loads (a background load advances here);
    //   6. the frame's writes go to the save (FlushStore).
    // Rendering is the caller's, after Frame returns. A long frame is clamped to maxFrameDelta.
    void Frame(double realDeltaSeconds);

    // Commits the writes made to the store since the last flush (also run when a scene is
    // switched); a new notice of the store's is written to the log once.
    void FlushStore();

    // The components with an OnFrame, and how many of them the frame loop calls now.
    const HandlerList& frameHandlers() const { return frameList_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    SequenceScheduler& sequences() { return sequences_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    SystemInfo& system() { return system_; }

    KeyValueStore* store = nullptr;     // set by whoever opened the save
    PhysicsBackend* physics = nullptr;  // set by the physics world
    AudioMixer* audio = nullptr;        // set by the audio layer

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component* c);
    void ActivateSubtree(GameObject* root);
    void DeactivateSubtree(GameObject* root);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void QueueStart(Component* c);
    void RefreshReady(Component* c);
    void DrainStarts();
    void DestroyNow(GameObject* object);
    void DestroySceneObjects();
    void CollectGarbage();
    void RunPhysicsStep();
    void QueueChange(GameObject* o) { changed_.push_back(o); }
    void ForgetChange(GameObject* o) { std::erase(changed_, o); }

    Time time_;
    SequenceScheduler sequences_{time_};
    SceneManager scenes_{*this};
    Random random_;
    Log log_;
    SystemInfo system_;

    // FindFirstActive's answers: valid while structureVersion_ is the one they were found at; the
    // objects holding the type, while membershipVersion_ is (no object or component came or went).
    struct Holder {
        GameObject* object;
        void* component;
    };
    static constexpr std::size_t kHoldersReserved = 64;
    struct FoundFirst {
        std::uint64_t version = 0;
        void* component = nullptr;
        std::uint64_t membership = 0;
        std::vector<Holder> holders;
    };
    void StructureChanged() { ++structureVersion_; }
    void MembershipChanged() {
        ++membershipVersion_;
        StructureChanged();
    }
    std::uint64_t structureVersion_ = 1;
    std::uint64_t membershipVersion_ = 1;
    mutable std::vector<FoundFirst> findCache_;
    static inline std::atomic<std::size_t> nextFindSlot_{0};  // one slot per type asked for, in every engine

    std::vector<GameObject*> changed_;  // before the objects: they leave it when freed
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> staged_;     // a background load's objects
    std::vector<std::unique_ptr<GameObject>>* target_ = &objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed, freed at end of frame
    std::vector<Component*> pendingCreate_;
    std::vector<Component*> startQueue_;
    HandlerList frameList_;    // ready: awake, started and not resting
    HandlerList physicsList_;  // ready: awake and started
    std::vector<GameObject*> destroyQueue_;
    double accumulator_ = 0;
    int buildDepth_ = 0;  // > 0 while a scene builder runs: handlers wait for its end
    bool listsDirty_ = false;
    int storeNoticesSeen_ = 0;
};

}  // namespace bus

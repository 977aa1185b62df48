/*
 * Runs the game's objects through their lives and drives each frame. New components wait in
 * pendingCreate_, are enabled by FlushCreated, then wait in startQueue_ for DrainStarts; only
 * after that do the frame and physics lists call them. Destruction runs the handlers first and
 * leaves the memory to CollectGarbage, so pointers held during a frame's loops stay valid.
 * Handlers may change objects while a loop runs, which is why flags are set before each call and
 * checked again after it.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/store/key_value_store.h"

namespace bus {

namespace {
// Absorbs rounding in the accumulator: a sum of frame times that falls a hair short of a full step
// still counts as one.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine() {
    objects_.reserve(1024);
    pendingCreate_.reserve(1024);
    startQueue_.reserve(256);
    frameList_.Reserve(1024);
    physicsList_.Reserve(256);
    changed_.reserve(256);
}

Engine::~Engine() {
    // Done in the destructor's body, while the scheduler and the lists that the handlers use still
    // exist.
    DestroyAllObjects();
}

void Engine::DestroyAllObjects() {
    scenes_.DiscardStaged();
    // Walks by index because a handler may add objects and move the array. Only roots are
    // destroyed here, since DestroyNow takes the children along.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o->parent_ && !o->destroyed_) DestroyNow(o);
    }
    CollectGarbage();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    MembershipChanged();
    // Goes to objects_ or, during a background load, to staged_. The array may move as it grows,
    // but the objects do not, so the returned pointer holds.
    target_->push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = target_->back().get();
    if (parent) o->SetParent(parent);
    return o;
}

GameObject* Engine::Instantiate(const std::function<GameObject*(Engine&)>& build) {
    // A counter rather than a flag, so a nested Instantiate flushes nothing and the handlers wait
    // for the outermost build.
    ++buildDepth_;
    GameObject* root = build(*this);
    --buildDepth_;
    FlushCreated();
    return root;
}

void Engine::Register(Component* c) {
    MembershipChanged();  // a new component on an object
    // Staged components get their list slots but no place in pendingCreate_, so FlushCreated does
    // not run their handlers. handlerFlags_ must be set before this call.
    c->staged_ = target_ == &staged_;
    if (c->handlerFlags_ & handler_flags::kFrame) c->frameSlot_ = frameList_.Add(c);
    if (c->handlerFlags_ & handler_flags::kPhysicsStep) c->physicsSlot_ = physicsList_.Add(c);
    if (!c->staged_) pendingCreate_.push_back(c);
}

void Engine::FlushCreated() {
    if (buildDepth_ > 0) return;
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* c = pendingCreate_[i];
        if (c->destroyed_ || c->created_ || !c->gameObject_->activeInHierarchy()) continue;
        // Set before the call, so that an activation or flush begun inside OnCreated does not
        // create the component twice.
        c->created_ = true;
        c->OnCreated();
        // All checked again, as OnCreated may have disabled, enabled, hidden or destroyed the
        // component.
        if (c->enabled_ && !c->awake_ && !c->destroyed_ && c->gameObject_->activeInHierarchy())
            EnableComponent(c);
    }
    // Components on hidden objects are created when their object is first shown.
    pendingCreate_.clear();
}

namespace {
bool StepReady(const Component* c) { return c->isActiveAndEnabled() && c->started(); }
// Resting holds back OnFrame only; physics steps still reach a resting component.
bool FrameReady(const Component* c) { return StepReady(c) && !c->framesResting(); }
}  // namespace

// The per-tick lists call only ready components: kept in step with every change of the flags.
void Engine::RefreshReady(Component* c) {
    // A slot of -1 means the class has no such handler and so no entry in the list.
    if (c->frameSlot_ >= 0) frameList_.SetReady(c->frameSlot_, FrameReady(c));
    if (c->physicsSlot_ >= 0) physicsList_.SetReady(c->physicsSlot_, StepReady(c));
}

void Engine::EnableComponent(Component* c) {
    // Raised before OnEnabled, so the handler already counts as active, and disabling itself there
    // runs DisableComponent properly.
    c->awake_ = true;
    RefreshReady(c);
    c->OnEnabled();
    QueueStart(c);
}

void Engine::DisableComponent(Component* c) {
    c->awake_ = false;
    RefreshReady(c);
    c->OnDisabled();
    sequences_.StopAll(c);
}

void Engine::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    // Keeps a component that is switched off and on several times before its start down to one
    // entry.
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Engine::DrainStarts() {
    if (startQueue_.empty()) return;
    // The size is read on each pass, so a component enabled by another's OnSceneStart starts in
    // this same drain.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->awake_) continue;  // re-queued when enabled again
        c->started_ = true;
        RefreshReady(c);
        c->OnSceneStart();
    }
    startQueue_.clear();
}

// Flags first for the whole subtree, then handlers: a handler sees a consistent hierarchy, and one
// that hides something again is honoured by the checks before each later handler.
void Engine::ActivateSubtree(GameObject* root) {
    // Showing alters only which object is active, so FindFirstActive searches again but keeps its
    // list of holders.
    StructureChanged();
    struct Walk {
        static void Flags(GameObject* o) {
            o->activeInHierarchy_ = true;
            // A child switched off by itself stays hidden, and the walk does not go below it.
            for (GameObject* c : o->children_)
                if (c->activeSelf_ && !c->activeInHierarchy_) Flags(c);
        }
        static void Handlers(Engine& e, GameObject* o) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (!o->activeInHierarchy_ || c->destroyed_ || c->staged_) continue;
                if (e.buildDepth_ > 0) continue;  // the build's end creates them
                if (!c->created_) {
                    c->created_ = true;
                    c->OnCreated();
                }
                if (c->enabled_ && !c->awake_ && o->activeInHierarchy_ && !c->destroyed_) e.EnableComponent(c);
            }
            for (std::size_t i = 0; i < o->children_.size(); ++i) {
                GameObject* child = o->children_[i];
                if (child->activeInHierarchy_) Handlers(e, child);
            }
        }
    };
    Walk::Flags(root);
    Walk::Handlers(*this, root);
}

void Engine::DeactivateSubtree(GameObject* root) {
    StructureChanged();
    struct Walk {
        static void Flags(GameObject* o) {
            o->activeInHierarchy_ = false;
            for (GameObject* c : o->children_)
                if (c->activeInHierarchy_) Flags(c);
        }
        static void Handlers(Engine& e, GameObject* o) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                // If an earlier handler has shown the object again, its remaining components stay
                // awake.
                if (c->awake_ && !o->activeInHierarchy_) e.DisableComponent(c);
            }
            for (std::size_t i = 0; i < o->children_.size(); ++i) Handlers(e, o->children_[i]);
        }
    };
    Walk::Flags(root);
    Walk::Handlers(*this, root);
}

void Engine::Destroy(GameObject* object) {
    // Both flags are checked, so an object asked for twice enters the queue once.
    if (!object || object->destroyed_ || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    DestroyNow(object);
}

void Engine::DestroyNow(GameObject* object) {
    MembershipChanged();
    // Three passes over the subtree: every object is hidden before the first OnDisabled, and every
    // awake component is disabled before the first OnDestroyed.
    struct Walk {
        // Hidden first, so the disable handlers see what is going: a body does not move its
        // colliders elsewhere on its way out.
        static void Hide(GameObject* o) {
            o->activeInHierarchy_ = false;
            for (GameObject* c : o->children_) Hide(c);
        }
        static void Disable(Engine& e, GameObject* o) {
            for (auto& c : o->components_)
                if (c->awake_) e.DisableComponent(c.get());
            for (std::size_t i = 0; i < o->children_.size(); ++i) Disable(e, o->children_[i]);
        }
        static void Finish(Engine& e, GameObject* o) {
            o->destroyed_ = true;
            o->activeInHierarchy_ = false;
            for (auto& c : o->components_) {
                if (c->destroyed_) continue;
                c->destroyed_ = true;
                // A component whose OnCreated never ran gets no OnDestroyed either.
                if (c->created_) c->OnDestroyed();
                e.sequences_.StopAll(c.get());
            }
            for (std::size_t i = 0; i < o->children_.size(); ++i) Finish(e, o->children_[i]);
        }
    };
    Walk::Hide(object);
    Walk::Disable(*this, object);
    Walk::Finish(*this, object);
    // Only the top object is unlinked, as its parent lives on; links inside the subtree go with
    // it.
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent_ = nullptr;
    }
    listsDirty_ = true;
}

// The mark goes on the root because DestroySceneObjects looks at roots alone.
void Engine::KeepAlive(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->keepAlive_ = true;
}

void Engine::DestroySceneObjects() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && !o->destroyed_ && !o->parent_ && !o->keepAlive_) DestroyNow(o);
    }
}

void Engine::CollectGarbage() {
    if (!listsDirty_) return;
    // The order matters: the objects own the components, and each list reads destroyed_ through
    // its pointers, so the lists are purged before objects_ frees anything. Compact also hands the
    // survivors their new slots.
    listsDirty_ = false;
    auto deadComponent = [](Component* c) { return c->destroyed_; };
    frameList_.Compact(deadComponent, [](Component* c, int slot) { c->frameSlot_ = slot; }, FrameReady);
    physicsList_.Compact(deadComponent, [](Component* c, int slot) { c->physicsSlot_ = slot; }, StepReady);
    std::erase_if(pendingCreate_, deadComponent);
    std::erase_if(startQueue_, deadComponent);
    std::erase_if(destroyQueue_, [](GameObject* o) { return o->destroyed_; });
    // Children of a destroyed object are destroyed with it, so whole subtrees go together.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    // Searches from the front on each call, so of two matches the earlier in objects_ wins. Staged
    // objects are not in this list.
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindAny(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name) return o.get();
    return nullptr;
}

void Engine::RunPhysicsStep() {
    // Components enabled since the last step get OnSceneStart before their first OnPhysicsStep.
    DrainStarts();
    time_.inPhysicsStep = true;
    // Handlers that read deltaTime get the step's length here; Frame puts the frame's own value
    // back after the steps.
    time_.deltaTime = Time::fixedDeltaTime;
    physicsList_.ForEachReady([](Component* c) { c->OnPhysicsStep(); });
    if (physics) physics->Step(Time::fixedDeltaTime);
    time_.fixedTime += Time::fixedDeltaTime;
    ++time_.physicsStepCount;
    time_.inPhysicsStep = false;
}

void Engine::Frame(double realDeltaSeconds) {
    time_.inFrame = true;
    // A negative delta counts as 0. realTime adds the clamped value, so clocks built on it, such
    // as the audio mixer's, also skip the excess of a long frame.
    double dt = std::clamp(realDeltaSeconds, 0.0, Time::maxFrameDelta);
    double scale = std::max(0.0, time_.timeScale);
    time_.unscaledDeltaTime = dt;
    time_.realTime += dt;
    // A time scale above 1 must not outrun the step cap either.
    const double gameDelta = std::min(dt * scale, Time::maxFrameDelta);
    time_.deltaTime = gameDelta;
    time_.gameTime += gameDelta;

    FlushCreated();
    DrainStarts();

    accumulator_ += gameDelta;
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 would run two steps and carry 0.01 over. Time left when
    // the step cap is reached stays in the accumulator for later frames.
    while (accumulator_ + kStepEpsilon >= Time::fixedDeltaTime && steps < Time::maxStepsPerFrame) {
        RunPhysicsStep();
        accumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    time_.deltaTime = gameDelta;

    // Components enabled during the physics steps start here, in time for this frame's OnFrame.
    DrainStarts();
    frameList_.ForEachReady([](Component* c) { c->OnFrame(); });

    sequences_.Tick();

    // Objects that a destroy handler queues during this loop are reached in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* o = destroyQueue_[i];
        if (!o->destroyed_) DestroyNow(o);
    }
    destroyQueue_.clear();
    scenes_.EndOfFrame();
    // Runs after the list walks, the queue and the scene work, when this frame's loops no longer
    // hold pointers to dead objects.
    CollectGarbage();
    FlushStore();
    system_.ReapLaunched();
    ++time_.frameCount;
    time_.inFrame = false;
}

void Engine::FlushStore() {
    if (!store) return;
    store->Flush();
    // The count tells a new notice from one already logged, even if the text is the same; an empty
    // notice is counted but not written.
    if (store->noticeCount() == storeNoticesSeen_) return;
    storeNoticesSeen_ = store->noticeCount();
    if (!store->notice().empty()) log_.Write("Save: " + store->notice());
}

}  // namespace bus

// A scene object: name, tag, layer, active flag, place in the hierarchy, pose and components.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace bus {

class Engine;

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    // Physics layer, 0..31 (the physics clamps others).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Engine& engine() const { return *engine_; }

    // Active: its own flag. Active in hierarchy: its own and every ancestor's.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent);  // keeps the local pose
    bool IsDescendantOf(const GameObject* other) const;
    GameObject* FindChild(const std::string& childName) const;  // direct child by name

    // Pose. Local values are relative to the parent; world ones go through the parent chain and
    // are cached until this object's or an ancestor's local pose (or its parent) changes.
    Vec3 localScale{1, 1, 1};
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalPosition(Vec3 local) {
        localPosition_ = local;
        PoseChanged();
    }
    void SetLocalRotation(Quat local) {
        localRotation_ = local;
        PoseChanged();
    }
    Vec3 position() const {
        if (!worldValid_) RefreshWorld();
        return worldPosition_;
    }
    Quat rotation() const {
        if (!worldValid_) RefreshWorld();
        return worldRotation_;
    }
    void WorldPose(Vec3& position, Quat& rotation) const {
        if (!worldValid_) RefreshWorld();
        position = worldPosition_;
        rotation = worldRotation_;
    }
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    // Both at once (the physics writes each moving body back so): one change, not two. The
    // rotation must be a unit one already.
    void SetPose(Vec3 world, Quat worldRotation);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    float heading() const { return rotation().Yaw(); }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 TransformPoint(Vec3 local) const {
        Vec3 pos;
        Quat rot;
        WorldPose(pos, rot);
        return pos + rot * local;
    }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), handler_flags::For<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyed_; }
    bool keepAlive() const { return keepAlive_; }

    // Watches for the physics: while an object has pose watchers, a change of its world pose puts
    // it on the engine's changed list once; with layer watchers, so does a change of its layer.
    void AddWatchers(int pose, int layer);
    void RemoveWatchers(int pose, int layer);

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> c, std::uint8_t flags);
    void RefreshActive(bool parentActive);
    void RefreshWorld() const;
    // Drops the cached world pose of this subtree. A cached child implies a cached parent (reading
    // a child's pose caches its parent's), so a subtree already dropped needs no walk, and a
    // watched object without a cache is on the changed list already.
    void PoseChanged() {
        if (worldValid_) DropWorld();
    }
    void DropWorld();
    void QueueChange();

    Engine* engine_;
    Vec3 localPosition_;
    Quat localRotation_;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable bool worldValid_ = false;
    bool changeQueued_ = false;  // on the engine's changed list
    std::uint16_t poseWatchers_ = 0;
    std::uint16_t layerWatchers_ = 0;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    bool keepAlive_ = false;
};

}  // namespace bus

/*
 * Keeps a scene object's place in the hierarchy, its active state and its cached world pose
 * consistent. Changes of flag or parent go through RefreshActive, which leaves switching a subtree
 * to the engine. Pose changes drop cached world poses down the subtree, and the next read rebuilds
 * them through the parents. Watched objects are also queued with the engine when they change.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace bus {

GameObject::GameObject(Engine& engine, std::string name_) : name(std::move(name_)), engine_(&engine) {}

GameObject::~GameObject() {
    // The engine was given a raw pointer to this object, which must not outlive it.
    if (changeQueued_) engine_->ForgetChange(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t flags) {
    // Owner and flags are set before Register, so the engine gets a component that already has
    // both.
    c->gameObject_ = this;
    c->handlerFlags_ = flags;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    engine_->Register(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Under an inactive parent a change of activeSelf_ ends here, as the combined state stays
    // false.
    if (now == activeInHierarchy_) return;
    if (now)
        engine_->ActivateSubtree(this);
    else
        engine_->DeactivateSubtree(this);
}

void GameObject::SetParent(GameObject* parent) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, on which the
    // walks up the parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    PoseChanged();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

bool GameObject::IsDescendantOf(const GameObject* other) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (layerWatchers_ > 0) QueueChange();
}

void GameObject::AddWatchers(int pose, int layer) {
    poseWatchers_ = static_cast<std::uint16_t>(poseWatchers_ + pose);
    layerWatchers_ = static_cast<std::uint16_t>(layerWatchers_ + layer);
    if (!worldValid_) RefreshWorld();  // so that the next change is noticed
}

void GameObject::RemoveWatchers(int pose, int layer) {
    poseWatchers_ = static_cast<std::uint16_t>(poseWatchers_ - pose);
    layerWatchers_ = static_cast<std::uint16_t>(layerWatchers_ - layer);
}

void GameObject::QueueChange() {
    if (changeQueued_) return;
    changeQueued_ = true;
    engine_->QueueChange(this);
}

void GameObject::DropWorld() {
    // Cleared before the walk; children without a cache stop it at once.
    worldValid_ = false;
    if (poseWatchers_ > 0) QueueChange();
    for (GameObject* c : children_) c->PoseChanged();
}

// One walk up the chain for both, so a deep object costs its depth, not its depth squared.
void GameObject::RefreshWorld() const {
    if (parent_) {
        Vec3 pos;
        Quat rot;
        // This fills the parent's cache too, which keeps the rule PoseChanged relies on: a cached
        // child has a cached parent.
        parent_->WorldPose(pos, rot);
        worldPosition_ = pos + rot * localPosition_;
        worldRotation_ = rot * localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    worldValid_ = true;
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    Vec3 pos;
    Quat rot;
    parent_->WorldPose(pos, rot);
    // Undoes the parent's pose: with the parent at (10, 0, 0) and heading 90, world (15, 0, 0)
    // becomes local (0, 0, 5).
    SetLocalPosition(rot.Inverse() * (world - pos));
}

void GameObject::SetPose(Vec3 world, Quat worldRotation) {
    if (parent_) {
        SetPosition(world);
        SetRotation(worldRotation);
        return;
    }
    localPosition_ = world;
    localRotation_ = worldRotation;
    // Must run while worldValid_ still tells of the old cache, so the children's poses are dropped
    // before this one is marked valid again.
    PoseChanged();
    // A root's world pose is its local one: cache it now rather than on the next read.
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldValid_ = true;
}

void GameObject::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized());
}

}  // namespace bus

#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace bus {

GameObject::GameObject(Engine& engine, std::string name_) : name(std::move(name_)), engine_(&engine) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t flags) {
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
    if (now == activeInHierarchy_) return;
    if (now)
        engine_->ActivateSubtree(this);
    else
        engine_->DeactivateSubtree(this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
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

// One walk up the chain for both, so a deep object costs its depth, not its depth squared.
void GameObject::WorldPose(Vec3& pos, Quat& rot) const {
    if (!parent_) {
        pos = localPosition;
        rot = localRotation;
        return;
    }
    parent_->WorldPose(pos, rot);
    pos = pos + rot * localPosition;
    rot = rot * localRotation;
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition;
    Vec3 pos;
    Quat rot;
    parent_->WorldPose(pos, rot);
    return pos + rot * localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) { localPosition = world; return; }
    Vec3 pos;
    Quat rot;
    parent_->WorldPose(pos, rot);
    localPosition = rot.Inverse() * (world - pos);
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void GameObject::SetRotation(Quat world) {
    localRotation = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized();
}

}  // namespace bus

// A handle that knows whether the component it was taken from still lives: a continuation that
// lands after a scene load checks it instead of following a dangling pointer.
#pragma once
#include <memory>

namespace bus {

class LifeHandle {
public:
    LifeHandle() = default;
    bool alive() const { return !token_.expired(); }

private:
    friend class LifeToken;
    explicit LifeHandle(std::weak_ptr<const int> token) : token_(std::move(token)) {}
    std::weak_ptr<const int> token_;
};

// Held by the component: handles taken from it go dead when it is destroyed.
class LifeToken {
public:
    LifeHandle handle() const { return LifeHandle(token_); }
    // The owner's end (its destroy handler): its handles go dead now, before its memory goes.
    void End() { token_.reset(); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace bus

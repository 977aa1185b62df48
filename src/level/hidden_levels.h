// The level objects the game-play scene keeps hidden. The scene holds every city's level and the
// LevelActivator shows one of them for the whole life of the scene, so a list that a frame or a
// physics step walks ("which stop is shown?") can leave the other cities' objects out once.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"

namespace bus {

class Engine;

class HiddenLevels {
public:
    // Nothing is hidden without a level activator, or before it has shown a level.
    explicit HiddenLevels(const Engine& engine);

    bool Holds(const GameObject& o) const;  // o lies in a hidden level

    template <class T>
    void LeaveOut(std::vector<T*>& list) const {
        if (roots_.empty()) return;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const T* c) { return Holds(c->gameObject()); }),
                   list.end());
    }

private:
    std::vector<const GameObject*> roots_;
};

}  // namespace bus

// The level objects the game-play scene keeps hidden. The scene holds every city's level and the
// LevelActivator shows one of them for the whole life of the scene, so a list that a frame or a
// physics step walks ("which stop is shown?") can leave the other cities' objects out once, and
// finding them need not look into those levels at all.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/game_object.h"

namespace bus {

class Engine;

class HiddenLevels {
public:
    // Nothing is hidden without a level activator, or before it has shown a level.
    explicit HiddenLevels(const Engine& engine);

    bool Holds(const GameObject& o) const;  // o lies in a hidden level

    // The engine's FindAll (every T in scene order, shown or not) without the hidden levels'
    // objects: what lies in a hidden level is never active, so only an inactive object is traced
    // up to its level, and the hidden ones are not looked into at all.
    template <class T>
    void FindAll(const Engine& engine, std::vector<T*>& out) const {
        for (const auto& o : ObjectsOf(engine)) {
            if (!o || o->destroyed() || (!o->activeInHierarchy() && Holds(*o))) continue;
            for (const auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }

private:
    static const std::vector<std::unique_ptr<GameObject>>& ObjectsOf(const Engine& engine);
    std::vector<const GameObject*> roots_;
};

}  // namespace bus

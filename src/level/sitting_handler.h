// The walking passengers of one stop: boarding sends them one by one along their paths into the
// bus, alighting one by one out of it, each emptying a seat as it sets off.
//
// Sits on the scene object tagged "SittingPoint" that is active when the door has been open for
// 2 s. Each character carries a PathFollower; starting a character shows it and enables that
// follower. The end of the walks is reported by the scene (see stop_passengers.h), not here:
// with no characters both walks end at once and nothing more happens.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace bus {

class GameObject;

class SittingHandler : public Component {
public:
    std::vector<GameObject*> characters;  // the walkers, in the order they set off

    static void Describe(ClassBuilder<SittingHandler>& b);

    void SetForSitting();     // boarding
    void SetForPlace();       // alighting
    Sequence Sitting();       // per character: 1 s, set off, 1 s
    Sequence SittingHandle(); // per character: 1 s, set off emptying a seat, 1 s
};

}  // namespace bus

// The sky's readings on the driving screen: the time of day ("18:45") and the temperatures
// ("23°C", truncated toward zero: -3.7 shows -3°C). They refresh every second from the level
// start: the clock and the outside reading from the sky, the cabin one from the level
// controller, so the screen follows the weather before the cabin model (which writes the same
// temperature texts) has started.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Text;

void ShowDegrees(Text* text, float celsius);

class SkyReadout : public Component {
public:
    Text* clock = nullptr;
    Text* outside = nullptr;
    Text* cabin = nullptr;

    void Refresh();
    void OnSceneStart() override;
    static void Describe(ClassBuilder<SkyReadout>& b);
};

}  // namespace bus

// Temperatures on the driving screen: "23°C", truncated toward zero (-3.7 shows -3°C). The
// display refreshes both readings every second from the level start: the outside one from the
// sky, the cabin one from the level controller, so the screen follows the weather before the
// cabin model (which writes the same texts) has started.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Text;

void ShowDegrees(Text* text, float celsius);

class TemperatureDisplay : public Component {
public:
    Text* outside = nullptr;
    Text* cabin = nullptr;

    void Refresh();
    void OnSceneStart() override;
    static void Describe(ClassBuilder<TemperatureDisplay>& b);
};

}  // namespace bus

// Temperatures on the driving screen: "23°C", truncated toward zero (-3.7 shows -3°C), and the
// outside reading that follows the sky every second from the level start, before the cabin
// model takes the passengers' side of it over.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Text;

void ShowDegrees(Text* text, float celsius);

class OutsideTemperatureDisplay : public Component {
public:
    Text* text = nullptr;

    void Refresh();
    void OnSceneStart() override;
    static void Describe(ClassBuilder<OutsideTemperatureDisplay>& b);
};

}  // namespace bus

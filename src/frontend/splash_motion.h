// What the splash animation looks like: the title fades in while a bus drives across the road
// below it, both following the splash animator's clip.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Animator;
class Image;
class Text;

class SplashMotion : public Component {
public:
    Animator* animator = nullptr;  // the splash animation; nothing moves until it is enabled
    Text* title = nullptr;         // faded in over the first fadeShare of the clip
    Image* bus = nullptr;          // driven from busFromX to busToX over the whole clip
    float fadeShare = 0.35f;       // share of the clip, 0..1
    float busFromX = 0;            // canvas pixels, the bus's left edge
    float busToX = 0;
    float titleAlpha = 1;          // the title's alpha once faded in

    static void Describe(ClassBuilder<SplashMotion>& b);

    void OnFrame() override;
};

}  // namespace bus

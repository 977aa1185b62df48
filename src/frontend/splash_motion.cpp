/*
 * Turns the animator's normalized time into a title alpha and a bus position on each frame,
 * keeping no progress of its own.
 */
#include "frontend/splash_motion.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bus {

void SplashMotion::Describe(ClassBuilder<SplashMotion>& b) {
    b.Field("animator", &SplashMotion::animator)
        .Field("title", &SplashMotion::title)
        .Field("bus", &SplashMotion::bus)
        .Field("fadeShare", &SplashMotion::fadeShare)
        .Field("busFromX", &SplashMotion::busFromX)
        .Field("busToX", &SplashMotion::busToX)
        .Field("titleAlpha", &SplashMotion::titleAlpha);
}

void SplashMotion::OnFrame() {
    const bool playing = animator && animator->isActiveAndEnabled();
    // Without an enabled animator t is 0, which holds the bus at busFromX.
    const float t = playing ? static_cast<float>(std::clamp(animator->normalizedTime(), 0.0, 1.0)) : 0.0f;
    // With fadeShare 0.35 and t 0.07 the title has a fifth of titleAlpha. A share of 0 or less
    // skips the division and gives the full alpha at once.
    if (title) title->color.a = titleAlpha * (fadeShare > 0 ? std::min(1.0f, t / fadeShare) : 1.0f);
    if (bus) {
        // Eased in and out, so the bus pulls away and slows down as a bus does.
        const float eased = t * t * (3 - 2 * t);
        // At t 0.25 eased is 0.0625 * 2.5, about 0.156; at 0.5 it is 0.5 and at 1 it is 1.
        bus->rect.x = busFromX + (busToX - busFromX) * eased;
    }
}

}  // namespace bus

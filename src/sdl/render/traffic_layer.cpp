#include "sdl/render/traffic_layer.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_system.h"
#include "sdl/render/vehicle_painter.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

void TrafficLayer::Draw(WorldDrawContext& ctx) {
    const TrafficSystem* system = ctx.engine.FindFirstActive<TrafficSystem>();
    if (!system) return;
    const bool blinkOn = std::fmod(ctx.time, 0.8) < 0.4;
    const bool night = ctx.frame.night > 0.5f;
    for (std::size_t i = 0; i < system->carCount(); ++i) {
        const GameObject* o = system->carObject(i);
        if (!o->activeInHierarchy()) continue;
        const TrafficCar& car = *system->car(i);
        const Vec3 p = o->position();
        if (!ctx.camera.Sees(p.x, p.z, car.length + 2)) continue;
        VehicleLamps lamps;
        lamps.lowBeam = car.headlights || night;
        lamps.braking = car.braking;
        lamps.leftBlink = blinkOn && car.indicator < 0;
        lamps.rightBlink = blinkOn && car.indicator > 0;
        VehiclePainter::Car(ctx.painter, Placed::At(ctx.camera, p.x, p.z, o->heading()), car.length, car.width,
                            ToSdl(car.paint), lamps);
    }
}

}  // namespace bus::sdl

#include "app/frame_view_of.h"

#include "level/bus_setting.h"
#include "platform/core/engine.h"
#include "level/drop_point.h"
#include "level/parking.h"
#include "level/pick_up_point.h"
#include "platform/anim/line_renderer.h"
#include "platform/physics/collider.h"
#include "platform/store/key_value_store.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/world/minimap.h"
#include "platform/world/vehicle_camera.h"
#include "sdl/render/bus_wheels.h"
#include "sdl/render/sky_view.h"
#include "state/stored_keys.h"

namespace bus {

sdl::FrameView FrameViewOf(Engine& engine) {
    sdl::FrameView v;
    BusSetting* bs = engine.FindFirstActive<BusSetting>();
    v.drawWorld = bs != nullptr;
    v.highQuality = engine.store && engine.store->ReadStringRef(keys::kQuality) == keys::kHigh;
    if (!bs) return v;
    v.cameraTarget = bs->Bus;
    sdl::ReadDrivenBusLook(bs->Bus, v);  // the paint and tyres chosen in the garage
    sdl::SkyToFrame(engine, v);
    if (auto* cam = engine.FindFirstActive<VehicleCamera>()) {
        v.hasCamera = cam->target() != nullptr;
        v.cameraView = cam->view();
        v.cameraPosition = cam->cameraPosition();
        v.cameraRotation = cam->cameraRotation();
    }
    // The cab's gear letter reads the gearbox as the flat dashboard does; that dashboard is
    // hidden (and stands still) while the driver looks from the cab.
    if (const VehicleController* vc = bs->controllerV3)
        v.gear = vc->neutral || vc->gearChanging ? 'N' : (vc->gear < 0 ? 'R' : 'D');
    v.doorOpen = BusSetting::isdoorOpen;
    // The map canvas sits in the map panel; the cab view hides the canvas, the ticket sale the panel.
    const GameObject* map = bs->mapsCanvas ? bs->mapsCanvas : bs->Maps;
    v.showMinimap = map ? map->activeInHierarchy() : true;
    v.minimap = engine.FindFirstActive<Minimap>();
    v.route = engine.FindFirstActive<LineRenderer>();
    // The next place the level asks the bus to go: the pick-up stop, the drop stop, the parking.
    const Component* next = nullptr;
    if (auto* pick = engine.FindFirstActive<PickUpPoint>(); pick && !pick->isPark) next = pick;
    else if (auto* drop = engine.FindFirstActive<DropPoint>(); drop && !DropPoint::isPark) next = drop;
    else if (auto* park = engine.FindFirstActive<Parking>(); park && !park->isComplete) next = park;
    if (next) {
        const Collider* c = next->gameObject().GetComponent<Collider>();
        v.hasMarker = true;
        v.marker = c ? c->worldCenter() : next->gameObject().position();
    }
    return v;
}

}  // namespace bus

#include "sdl/render/garage_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "sdl/render/placed.h"
#include "sdl/render/vehicle_painter.h"
#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

constexpr float kTableLength = 300;  // canvas px the longest side of the bus takes at most
constexpr float kTableRim = 26;
constexpr Point2 kTableCentre{GarageView::kStage.x + GarageView::kStage.w / 2, 378};

constexpr std::string_view kDisplay = "Garage Display ";
constexpr std::string_view kBus = "Bus ";
constexpr std::string_view kPaint = "Paint ";
constexpr std::string_view kTyreStyle = "Tyre Style ";
constexpr std::string_view kTyre = "Tyre ";

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The number right after the prefix ("Bus 3 Coach" reads 3), or -1.
int NumberAfter(std::string_view s, std::string_view prefix) {
    if (!StartsWith(s, prefix) || s.size() == prefix.size()) return -1;
    int n = 0;
    std::size_t i = prefix.size();
    if (s[i] < '0' || s[i] > '9') return -1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 100000; ++i) n = n * 10 + (s[i] - '0');
    return n;
}

bool ColourOf(const GameObject& o, SDL_Color& out) {
    const Image* image = o.GetComponent<Image>();
    if (!image) return false;
    SDL_Color c = ToSdl(image->color);
    if (image->sprite) c = Multiply(c, ToSdl(image->sprite->color));
    c.a = 255;
    out = c;
    return true;
}

void FindLooks(const GameObject& display, GarageBus& bus) {
    bool paintFound = false;
    int tyreShown = 0;
    for (const GameObject* child : display.children()) {
        if (!paintFound && StartsWith(child->name, kPaint)) paintFound = ColourOf(*child, bus.paint);
        if (child->name == "Model")
            for (const GameObject* style : child->children())
                if (style->activeSelf() && NumberAfter(style->name, kTyre) >= 0) tyreShown = NumberAfter(style->name, kTyre);
    }
    for (const GameObject* child : display.children())
        if (NumberAfter(child->name, kTyreStyle) == tyreShown) ColourOf(*child, bus.tyre);
}

}  // namespace

GarageBus GarageView::Shown(const Engine& engine) {
    GarageBus bus;
    if (engine.time().timeScale > 0) return bus;
    for (const auto& o : engine.objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        const int index = NumberAfter(o->name, kDisplay);
        if (index < 0) continue;
        bus.display = o.get();
        bus.index = index;
        break;
    }
    if (!bus.display) return bus;
    for (const auto& o : engine.objects()) {
        if (!o || o->tag != "Bus" || NumberAfter(o->name, kBus) != bus.index) continue;
        if (const Collider* c = o->GetComponent<Collider>(); c && c->shape == ColliderShape::Box) {
            bus.length = std::max(c->size.z, 2.0f);
            bus.width = std::max(c->size.x, 1.0f);
        }
        break;
    }
    FindLooks(*bus.display, bus);
    return bus;
}

// The turntable (the bus's length and a rim) fits between the model's name, which ends 200 px
// down, and the browse bar.
float GarageView::ZoomFor(float length) { return std::min(kTableLength / std::max(length, 1.0f), 36.0f); }

void GarageView::Draw(Painter& p, const GarageBus& bus, double realSeconds) {
    // The showroom: a dark floor lit from above, tiles, and a turntable under the bus.
    p.GradientRect(0, 0, kCanvasWidth, kCanvasHeight, {34, 38, 46, 255}, {14, 16, 20, 255});
    constexpr float kTile = 64;
    for (float x = 0; x <= kCanvasWidth; x += kTile) p.Rect(x, 0, 1, kCanvasHeight, {255, 255, 255, 10});
    for (float y = 0; y <= kCanvasHeight; y += kTile) p.Rect(0, y, kCanvasWidth, 1, {255, 255, 255, 10});

    const float zoom = ZoomFor(bus.length);
    const Point2 centre = kTableCentre;
    const float table = bus.length * zoom / 2 + kTableRim;
    p.Glow(centre, table * 1.5f, {255, 236, 200, 60}, {255, 236, 200, 0});
    p.Circle(centre, table + 6, {10, 12, 15, 255});
    p.Circle(centre, table, {58, 63, 72, 255});
    p.Ring(centre, table - 10, table - 7, 0, 360, {255, 184, 28, 150});
    // Marks on the turntable creep round, so the floor reads as a turntable and not a disc.
    const float turn = static_cast<float>(std::fmod(realSeconds * 6.0, 360.0));
    for (int k = 0; k < 12; ++k) p.Ring(centre, table - 24, table - 14, turn + 30.0f * k, 6, {255, 255, 255, 40});

    // The bus faces right along the stage, its tyres showing at its sides.
    Placed at;
    at.c = centre;
    at.ez = {zoom, 0};
    at.ex = {0, zoom};
    at.pxPerMetre = zoom;
    at.screenAngle = 90;
    const float hx = bus.width / 2, hz = bus.length / 2;
    const float wheelR = 0.5f, wheelW = 0.35f;
    const float axles[2] = {hz - std::min(2.6f, bus.length * 0.22f), -hz + std::min(3.0f, bus.length * 0.25f)};
    for (float z : axles)
        for (float side : {-1.0f, 1.0f}) {
            const float x0 = side < 0 ? -hx - wheelW + 0.1f : hx - 0.1f;
            at.RoundBox(p, x0, z - wheelR, x0 + wheelW, z + wheelR, 0.12f, bus.tyre);
        }
    VehicleLamps lamps;
    lamps.lowBeam = true;
    VehiclePainter::Bus(p, at, bus.length, bus.width, bus.paint, false, lamps);
}

}  // namespace bus::sdl

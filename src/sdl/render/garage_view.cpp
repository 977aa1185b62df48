#include "sdl/render/garage_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "sdl/render/showroom_bus.h"

namespace bus::sdl {

namespace {

constexpr float kTableLength = 470;  // canvas px the bus's length takes at most
constexpr float kTableRim = 1.4f;    // metres of turntable beyond the bus's ends
constexpr float kTallestPx = 196;    // from the floor to the roof at most: below the model's name
constexpr Point2 kFloor{GarageView::kStage.x + GarageView::kStage.w / 2, 400};

constexpr std::string_view kDisplay = "Garage Display ";
constexpr std::string_view kBus = "Bus ";

// The number right after the prefix ("Bus 3 Coach" reads 3), or -1.
int NumberAfter(std::string_view s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix || s.size() == prefix.size()) return -1;
    int n = 0;
    std::size_t i = prefix.size();
    if (s[i] < '0' || s[i] > '9') return -1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 100000; ++i) n = n * 10 + (s[i] - '0');
    return n;
}

// The turntable: a disc on the floor, seen at the view's pitch, with marks that creep round.
void Turntable(Painter& p, float radiusPx, float turnDeg) {
    const float squash = std::sin(ShowroomBus::kPitchDeg * 3.14159265f / 180.0f);
    constexpr int kPoints = 64;
    Point2 rim[kPoints], top[kPoints];
    for (int k = 0; k < kPoints; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / kPoints;
        const Point2 d{std::cos(a) * radiusPx, std::sin(a) * radiusPx * squash};
        top[k] = kFloor + d;
        rim[k] = kFloor + d + Point2{0, 10};
    }
    p.Glow(kFloor, radiusPx * 1.35f, {255, 236, 200, 50}, {255, 236, 200, 0});
    p.Convex(rim, kPoints, {10, 12, 15, 255});
    p.Convex(top, kPoints, {58, 63, 72, 255});
    for (int k = 0; k < 24; ++k) {
        const float a = (turnDeg + 15.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        const Point2 c = kFloor + Point2{std::cos(a) * radiusPx * 0.93f, std::sin(a) * radiusPx * 0.93f * squash};
        p.Circle(c, 2.5f, {255, 184, 28, 140});
    }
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
    bool shaped = false;
    for (const GameObject* child : bus.display->children()) {
        if (child->name != "Model") continue;
        shaped = ReadShape(*child, bus.shape);
        ReadPaint(*child, bus.paint);
        ReadShownWheel(*child, bus.wheel);
    }
    if (shaped) return bus;
    for (const auto& o : engine.objects()) {
        if (!o || o->tag != "Bus" || NumberAfter(o->name, kBus) != bus.index) continue;
        if (!ReadShape(*o, bus.shape))
            if (const Collider* c = o->GetComponent<Collider>(); c && c->shape == ColliderShape::Box) {
                bus.shape.length = std::max(c->size.z, 2.0f);
                bus.shape.width = std::max(c->size.x, 1.0f);
            }
        break;
    }
    return bus;
}

float GarageView::ZoomFor(const BusShape& shape) {
    // The highest point on screen: the roof at the far end, when the bus points away.
    const float pitch = ShowroomBus::kPitchDeg * 3.14159265f / 180.0f;
    const float rise = shape.height * std::cos(pitch) + shape.length / 2 * std::sin(pitch);
    return std::min({kTableLength / std::max(shape.length, 1.0f), kTallestPx / std::max(rise, 0.5f), 40.0f});
}

float GarageView::TurnFor(double realSeconds) {
    return static_cast<float>(std::fmod(90.0 + realSeconds * kTurnDegPerSecond, 360.0));
}

void GarageView::Draw(Painter& p, const GarageBus& bus, double realSeconds) {
    // The showroom: a dark floor lit from above and tiled.
    p.GradientRect(0, 0, kCanvasWidth, kCanvasHeight, {34, 38, 46, 255}, {14, 16, 20, 255});
    constexpr float kTile = 64;
    for (float x = 0; x <= kCanvasWidth; x += kTile) p.Rect(x, 0, 1, kCanvasHeight, {255, 255, 255, 10});
    for (float y = 0; y <= kCanvasHeight; y += kTile) p.Rect(0, y, kCanvasWidth, 1, {255, 255, 255, 10});

    const float zoom = ZoomFor(bus.shape);
    const float turn = TurnFor(realSeconds);
    Turntable(p, (bus.shape.length / 2 + kTableRim) * zoom, turn);
    ShowroomBus::Draw(p, kFloor, zoom, turn, bus.shape, bus.paint, bus.wheel);
}

}  // namespace bus::sdl

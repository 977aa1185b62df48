#include "sdl/render/showroom_bus.h"

#include <algorithm>
#include <cmath>

#include "sdl/sdl_color.h"

namespace bus::sdl {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr SDL_Color kGlass{38, 52, 68, 255};
constexpr SDL_Color kGlassShine{86, 110, 134, 255};
constexpr SDL_Color kRubberTrim{26, 27, 30, 255};
constexpr SDL_Color kBellows{52, 54, 58, 255};
constexpr SDL_Color kAmber{255, 176, 30, 255};
constexpr SDL_Color kHeadLamp{250, 248, 226, 255};
constexpr SDL_Color kTailLamp{200, 34, 30, 255};
constexpr int kDiscPoints = 24;

// The view: the turn about the upright axis and the downward pitch, then the scale.
struct View {
    Point2 floor;
    float scale, cosT, sinT, cosP, sinP;

    Point2 P(float x, float y, float z) const {
        const float across = x * cosT + z * sinT;
        const float depth = -x * sinT + z * cosT;  // away from the viewer
        return {floor.x + across * scale, floor.y - (y * cosP + depth * sinP) * scale};
    }
};

View MakeView(Point2 floor, float scale, float turnDeg) {
    const float t = turnDeg * kDegToRad, p = ShowroomBus::kPitchDeg * kDegToRad;
    return {floor, scale, std::cos(t), std::sin(t), std::cos(p), std::sin(p)};
}

// A flat face of the body: a point from two face coordinates, u across it and v up it (or, on
// the roof, v along the bus), in metres.
struct Face {
    const View* view;
    enum Kind { Right, Left, Front, Rear, Roof } kind;
    float hx, hz, h;

    Point2 F(float u, float v) const {
        switch (kind) {
            case Right: return view->P(hx, v, u);
            case Left: return view->P(-hx, v, u);
            case Front: return view->P(u, v, hz);
            case Rear: return view->P(u, v, -hz);
            case Roof: return view->P(u, h, v);
        }
        return {};
    }
    void Rect(Painter& p, float u0, float v0, float u1, float v1, SDL_Color c) const {
        p.Quad(F(u0, v0), F(u1, v0), F(u1, v1), F(u0, v1), c);
    }
    void Disc(Painter& p, float u, float v, float r, SDL_Color c) const {
        Point2 pts[kDiscPoints];
        for (int k = 0; k < kDiscPoints; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / kDiscPoints;
            pts[k] = F(u + r * std::cos(a), v + r * std::sin(a));
        }
        p.Convex(pts, kDiscPoints, c);
    }
};

// Brighter where a face turns toward the light, which comes from above, left and in front.
SDL_Color Shade(SDL_Color paint, float nAcross, float nUp, float nDepth) {
    const float lx = -0.45f, ly = 0.8f, ld = -0.4f;
    const float lambert = std::max(0.0f, nAcross * lx + nUp * ly + nDepth * ld);
    return Mix(Darken(paint, 0.45f), Lighten(paint, 0.12f), 0.35f + 0.65f * lambert);
}

// Window rows: one a deck, from just above the skirt to just below the roof line.
int WindowRows(const BusShape& s, float (&rows)[2][2]) {
    if (s.decks >= 2) {
        const float split = s.height * 0.5f;
        rows[0][0] = 1.05f, rows[0][1] = split - 0.15f;
        rows[1][0] = split + 0.3f, rows[1][1] = s.height - 0.35f;
        return 2;
    }
    rows[0][0] = 1.15f, rows[0][1] = s.height - 0.4f;
    return 1;
}

// Door centres along the right side: the front door ahead of the front axle, the others spread
// along the rest of the body, clear of the joint and the wheels.
int DoorCentres(const BusShape& s, float (&out)[4]) {
    const float hz = s.length / 2;
    out[0] = hz - 1.05f;
    const int n = std::min(s.doors, 4);
    for (int k = 1; k < n; ++k) {
        float z = hz - s.length * static_cast<float>(k) / static_cast<float>(n);
        if (s.jointFromFront > 0 && std::fabs(z - (hz - s.jointFromFront)) < 1.6f) z -= 1.8f;
        // A door never opens over a wheel: it moves forward, clear of the arch.
        const float clear = 0.75f + s.wheelRadius * 1.16f;
        for (int a = 0; a < s.axleCount; ++a)
            if (std::fabs(z - s.axles[a]) < clear) z = s.axles[a] + clear;
        out[k] = z;
    }
    return n;
}

void Wheel(Painter& p, const Face& f, float z, const BusShape& s, const WheelStyle& w) {
    const float r = s.wheelRadius;
    f.Disc(p, z, r, r * 1.16f, {16, 16, 18, 255});  // the arch
    f.Disc(p, z, r, r, w.tyre);
    if (w.tread) {
        // Block tread: short notches round the tyre's face.
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 16.0f;
            const float c = std::cos(a), sn = std::sin(a);
            const float r0 = r * 0.84f, r1 = r * 0.98f, half = 0.035f;
            p.Quad(f.F(z + r0 * c - half * sn, r + r0 * sn + half * c), f.F(z + r1 * c - half * sn, r + r1 * sn + half * c),
                   f.F(z + r1 * c + half * sn, r + r1 * sn - half * c), f.F(z + r0 * c + half * sn, r + r0 * sn - half * c),
                   Lighten(w.tyre, 0.22f));
        }
    }
    const float rim = r * w.rimSize;
    f.Disc(p, z, r, rim, w.rim);
    f.Disc(p, z, r, rim * 0.72f, Darken(w.rim, 0.18f));
    // Spokes catch the light, so rims read as rims and not as flat discs.
    for (int k = 0; k < 5; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 5.0f;
        f.Rect(p, z + rim * 0.2f * std::cos(a) - 0.02f, r + rim * 0.2f * std::sin(a) - 0.02f,
               z + rim * 0.68f * std::cos(a) + 0.02f, r + rim * 0.68f * std::sin(a) + 0.02f, Lighten(w.rim, 0.25f));
    }
    f.Disc(p, z, r, rim * 0.2f, Lighten(w.rim, 0.35f));
}

void Side(Painter& p, const Face& f, const BusShape& s, SDL_Color body, const WheelStyle& w, bool doors) {
    const float hz = s.length / 2, h = s.height;
    f.Rect(p, -hz, 0.25f, hz, h, body);
    f.Rect(p, -hz, 0.25f, hz, 0.75f, Darken(body, 0.3f));  // the skirt
    f.Rect(p, -hz, h - 0.12f, hz, h, Lighten(body, 0.1f));  // the roof line
    float rows[2][2];
    const int nRows = WindowRows(s, rows);
    for (int r = 0; r < nRows; ++r) {
        f.Rect(p, -hz + 0.5f, rows[r][0], hz - 0.35f, rows[r][1], kGlass);
        f.Rect(p, -hz + 0.5f, rows[r][1] - 0.22f, hz - 0.35f, rows[r][1] - 0.1f, kGlassShine);
        for (float z = hz - 1.9f; z > -hz + 0.7f; z -= 1.55f) f.Rect(p, z - 0.07f, rows[r][0], z + 0.07f, rows[r][1], body);
    }
    if (s.decks >= 2) f.Rect(p, -hz, rows[0][1] + 0.02f, hz, rows[1][0] - 0.02f, Darken(body, 0.12f));
    if (doors) {
        float centres[4];
        const int n = DoorCentres(s, centres);
        const float top = s.decks >= 2 ? rows[0][1] : h - 0.45f;
        for (int k = 0; k < n; ++k) {
            const float z = centres[k];
            f.Rect(p, z - 0.68f, 0.28f, z + 0.68f, top, kRubberTrim);
            f.Rect(p, z - 0.6f, 0.34f, z - 0.03f, top - 0.08f, kGlass);
            f.Rect(p, z + 0.03f, 0.34f, z + 0.6f, top - 0.08f, kGlass);
        }
    }
    if (s.jointFromFront > 0) {
        const float z = hz - s.jointFromFront;
        f.Rect(p, z - 0.45f, 0.3f, z + 0.45f, h - 0.05f, kBellows);
        for (float u = z - 0.36f; u < z + 0.4f; u += 0.18f) f.Rect(p, u, 0.3f, u + 0.05f, h - 0.05f, Lighten(kBellows, 0.2f));
    }
    for (int a = 0; a < s.axleCount; ++a) Wheel(p, f, s.axles[a], s, w);
}

void End(Painter& p, const Face& f, const BusShape& s, SDL_Color body, bool front) {
    const float hx = s.width / 2, h = s.height;
    f.Rect(p, -hx, 0.25f, hx, h, body);
    f.Rect(p, -hx, 0.25f, hx, 0.55f, kRubberTrim);  // bumper
    float rows[2][2];
    const int nRows = WindowRows(s, rows);
    if (front) {
        for (int r = 0; r < nRows; ++r) {
            const float v0 = r == 0 ? 0.95f : rows[r][0];
            f.Rect(p, -hx + 0.12f, v0, hx - 0.12f, rows[r][1], kGlass);
            f.Rect(p, -hx + 0.3f, rows[r][1] - 0.3f, hx * 0.1f, rows[r][1] - 0.18f, kGlassShine);
        }
        const float top = rows[nRows - 1][1];
        f.Rect(p, -hx + 0.25f, top - 0.32f, hx - 0.25f, top - 0.06f, kAmber);  // destination display
        f.Rect(p, -hx + 0.15f, 0.6f, -hx + 0.55f, 0.8f, kHeadLamp);
        f.Rect(p, hx - 0.55f, 0.6f, hx - 0.15f, 0.8f, kHeadLamp);
    } else {
        f.Rect(p, -hx + 0.35f, rows[nRows - 1][0] + 0.2f, hx - 0.35f, rows[nRows - 1][1], kGlass);
        f.Rect(p, -hx + 0.12f, 0.65f, -hx + 0.35f, 1.4f, kTailLamp);
        f.Rect(p, hx - 0.35f, 0.65f, hx - 0.12f, 1.4f, kTailLamp);
    }
}

void Roof(Painter& p, const Face& f, const BusShape& s, SDL_Color body) {
    const float hx = s.width / 2, hz = s.length / 2;
    f.Rect(p, -hx, -hz, hx, hz, body);
    // Air-conditioning pods, one a section.
    const SDL_Color pod{214, 218, 222, 255};
    f.Rect(p, -hx + 0.45f, hz * 0.05f, hx - 0.45f, hz * 0.05f + 2.0f, pod);
    if (s.jointFromFront > 0) {
        const float z = hz - s.jointFromFront;
        f.Rect(p, -hx, z - 0.45f, hx, z + 0.45f, kBellows);
        f.Rect(p, -hx + 0.45f, z - 3.2f, hx - 0.45f, z - 1.6f, pod);
    } else {
        f.Rect(p, -hx + 0.45f, -hz * 0.6f, hx - 0.45f, -hz * 0.6f + 1.5f, pod);
    }
}

}  // namespace

Point2 ShowroomBus::Project(Point2 floor, float scale, float turnDeg, float x, float y, float z) {
    return MakeView(floor, scale, turnDeg).P(x, y, z);
}

void ShowroomBus::Draw(Painter& p, Point2 floor, float scale, float turnDeg, const BusShape& s, SDL_Color paint,
                       const WheelStyle& wheel) {
    const View v = MakeView(floor, scale, turnDeg);
    const float hx = s.width / 2, hz = s.length / 2;
    // Its shadow on the turntable, a little larger than the body.
    p.Quad(v.P(-hx - 0.4f, 0, hz + 0.5f), v.P(hx + 0.4f, 0, hz + 0.5f), v.P(hx + 0.4f, 0, -hz - 0.5f),
           v.P(-hx - 0.4f, 0, -hz - 0.5f), {0, 0, 0, 110});

    // A face shows when it turns toward the viewer, who looks from the -depth side.
    const Face right{&v, Face::Right, hx, hz, s.height}, left{&v, Face::Left, hx, hz, s.height};
    const Face front{&v, Face::Front, hx, hz, s.height}, rear{&v, Face::Rear, hx, hz, s.height};
    const Face roof{&v, Face::Roof, hx, hz, s.height};
    if (v.sinT > 0) Side(p, right, s, Shade(paint, v.cosT, 0, -v.sinT), wheel, true);
    if (v.sinT < 0) Side(p, left, s, Shade(paint, -v.cosT, 0, v.sinT), wheel, false);
    if (v.cosT < 0) End(p, front, s, Shade(paint, v.sinT, 0, v.cosT), true);
    if (v.cosT > 0) End(p, rear, s, Shade(paint, -v.sinT, 0, -v.cosT), false);
    Roof(p, roof, s, Shade(paint, 0, 1, 0));
}

}  // namespace bus::sdl

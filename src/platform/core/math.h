// Vectors, rotations and colours shared by the engine and the game (y up, x/z the ground plane).
#pragma once
#include <cmath>

namespace bus {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const { float l = Length(); return l > 1e-9f ? *this / l : Vec3{}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Unit quaternion. Euler angles are degrees, applied roll (z), then pitch (x), then heading (y);
// heading 0 faces +z and grows clockwise seen from above (towards +x).
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    constexpr Quat() = default;
    constexpr Quat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quat Heading(float yDeg) { return AngleAxis(yDeg, {0, 1, 0}); }
    // The heading that turns +z to the flat direction d, without trigonometry: the half angle's
    // cosine and sine are proportional to 1 + cos and sin of the whole one.
    static Quat Facing(Vec3 d) {
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        if (!(flat > 0)) return {};
        const float w = 1 + d.z / flat, y = d.x / flat;
        const float n = std::sqrt(w * w + y * y);
        return n > 1e-6f ? Quat{w / n, 0, y / n, 0} : Quat{0, 0, 1, 0};
    }
    Vec3 EulerAngles() const;  // each in [0, 360)
    float Yaw() const;         // EulerAngles().y alone, with one arc tangent instead of three
    // Inline: the physics and the parent chain multiply poses every step.
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr Quat Inverse() const { return {w, -x, -y, -z}; }
    Quat Normalized() const {
        float l = std::sqrt(w * w + x * x + y * y + z * z);
        return l > 1e-12f ? Quat{w / l, x / l, y / l, z / l} : Quat{};
    }
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float WrapDegrees(float d) {  // to [0, 360)
    // fmod is exact, so it leaves a value within one turn as it is: only a wider one needs it.
    if (!(d > -360.0f && d < 360.0f)) d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace bus

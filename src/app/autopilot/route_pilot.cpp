#include "app/autopilot/route_pilot.h"

#include <algorithm>
#include <cmath>

namespace bus {

namespace {
constexpr float kApproach = 28.0f;  // m of path bent towards a kerb-side stop on each side
constexpr float kFar = 1e9f;

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void RoutePilot::SetPath(std::vector<Vec3> points) {
    base_ = std::move(points);
    progress_ = 0;
    Rebuild();
}

void RoutePilot::SetStop(std::optional<Vec3> stop) {
    if (stop.has_value() == stop_.has_value() && (!stop || Flat(*stop, *stop_) < 0.01f)) return;
    stop_ = stop;
    atStop_ = false;
    float keep = progress_;
    Rebuild();
    progress_ = std::min(keep, length_);
}

void RoutePilot::Rebuild() {
    points_ = base_;
    stopArc_ = -1;
    if (stop_ && base_.size() >= 2) {
        // Project the stop onto the path ahead of where we are, then bend the path through it.
        std::vector<float> arc(base_.size(), 0);
        for (std::size_t i = 1; i < base_.size(); ++i) arc[i] = arc[i - 1] + Flat(base_[i - 1], base_[i]);
        float best = kFar;
        float bestArc = 0;
        for (std::size_t i = 1; i < base_.size(); ++i) {
            Vec3 a = base_[i - 1], b = base_[i];
            float len = Flat(a, b);
            if (len < 1e-3f || arc[i] < progress_ - 5.0f) continue;
            float t = std::clamp(((stop_->x - a.x) * (b.x - a.x) + (stop_->z - a.z) * (b.z - a.z)) / (len * len), 0.f, 1.f);
            Vec3 p = a + (b - a) * t;
            float d = Flat(p, *stop_);
            if (d < best - 0.5f) { best = d; bestArc = arc[i - 1] + t * len; }
        }
        std::vector<Vec3> bent;
        for (std::size_t i = 0; i < base_.size(); ++i) {
            if (arc[i] > bestArc - kApproach && arc[i] < bestArc + kApproach) continue;
            if (arc[i] >= bestArc + kApproach && (bent.empty() || arc[i - 1] < bestArc + kApproach)) {
                bent.push_back(*stop_);
            }
            bent.push_back(base_[i]);
        }
        if (bent.empty() || arc.back() < bestArc + kApproach) bent.push_back(*stop_);
        points_ = std::move(bent);
    }
    arc_.assign(points_.size(), 0);
    for (std::size_t i = 1; i < points_.size(); ++i) arc_[i] = arc_[i - 1] + Flat(points_[i - 1], points_[i]);
    length_ = arc_.empty() ? 0 : arc_.back();
    if (stop_) {
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (Flat(points_[i], *stop_) < 0.01f) { stopArc_ = arc_[i]; break; }
    }
}

Vec3 RoutePilot::PointAt(float s) const { return points_.empty() ? Vec3{} : PointOn(s, SegmentOf(s, 0)); }

// The piece of path that holds s: the first point whose arc reaches s is its end (arcs only grow
// along the route), 0 before the start and the point count past the end. `hint` is a piece at
// or before the answer (0 for none): a walk along samples that only grow starts each one where
// the last was found.
inline std::size_t RoutePilot::SegmentOf(float s, std::size_t hint) const {
    if (s <= 0) return 0;
    if (!(s <= arc_.back())) return arc_.size();
    std::size_t i = hint;
    if (i == 0 || i >= arc_.size() || arc_[i - 1] >= s)
        return static_cast<std::size_t>(std::lower_bound(arc_.begin() + 1, arc_.end(), s) - arc_.begin());
    while (arc_[i] < s) ++i;
    return i;
}

inline Vec3 RoutePilot::PointOn(float s, std::size_t i) const {
    if (i == 0) return points_.front();
    if (i >= points_.size()) return points_.back();
    float seg = arc_[i] - arc_[i - 1];
    float t = seg > 1e-4f ? (s - arc_[i - 1]) / seg : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

float RoutePilot::ArcOf(Vec3 p) const {
    float best = kFar;
    float bestS = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vec3 a = points_[i - 1], b = points_[i];
        float len = arc_[i] - arc_[i - 1];
        if (len < 1e-4f) continue;
        float t = std::clamp(((p.x - a.x) * (b.x - a.x) + (p.z - a.z) * (b.z - a.z)) / (len * len), 0.f, 1.f);
        float d = Flat(a + (b - a) * t, p);
        if (d < best) { best = d; bestS = arc_[i - 1] + t * len; }
    }
    return bestS;
}

// Moves progress to the closest point of the path within a window ahead, never backwards.
float RoutePilot::Advance(Vec3 position) {
    float best = kFar;
    float bestS = progress_;
    const float window = 40.0f;
    if (points_.size() < 2) return best;
    // The pieces wholly behind progress, and those beyond the window, cannot hold the answer.
    auto first = std::lower_bound(arc_.begin() + 1, arc_.end(), progress_);
    for (std::size_t i = static_cast<std::size_t>(first - arc_.begin()); i < points_.size(); ++i) {
        if (arc_[i - 1] > progress_ + window) break;
        Vec3 a = points_[i - 1], b = points_[i];
        float len = arc_[i] - arc_[i - 1];
        if (len < 1e-4f) continue;
        float t = std::clamp(((position.x - a.x) * (b.x - a.x) + (position.z - a.z) * (b.z - a.z)) / (len * len), 0.f, 1.f);
        float s = arc_[i - 1] + t * len;
        float d = Flat(a + (b - a) * t, position);
        if (s >= progress_ && d < best) { best = d; bestS = s; }
    }
    progress_ = bestS;
    return best;
}

// The slowest comfortable speed (m/s) over the bends between from and from + ahead, or `cap` when
// none asks for less.
float RoutePilot::CornerSpeed(float from, float ahead, float cap) const {
    float slowest = cap;
    const float step = 4.0f;
    // Each sample's points are mostly the last one's moved on by a step: where the arcs come out
    // the same to the bit, so do the points and the heading between them.
    bool have = false;
    float lastB = 0, lastC = 0, lastH2 = 0;
    Vec3 pointC;
    std::size_t segA = 0, segC = 0;
    for (float s = from + step; s < from + ahead && s + step < length_; s += step) {
        float dist = s - from;
        // A bend this far ahead allows at least the speed that brakes to rest over the distance,
        // and further ones more: none of them can ask for less than we have.
        if (std::sqrt(2 * figures.brakingAccel * dist) >= slowest) break;
        const float sa = s - step, sc = s + step;
        // Three points on one straight piece make no bend: their headings differ only by rounding,
        // far under the turn the loop ignores. (Before the start, the first point is the piece's.)
        // Pieces are long and samples short, so the last sample's piece mostly holds this one.
        if (segA == 0 || segA >= arc_.size() || !(arc_[segA - 1] < sa && sa <= arc_[segA])) segA = SegmentOf(sa, segA);
        if (segA > 0 && segA < arc_.size() && sc <= arc_[segA]) {
            have = false;
            continue;
        }
        segC = SegmentOf(sc, std::max(segC, segA));
        if (std::max<std::size_t>(segA, 1) == segC) {
            have = false;
            continue;
        }
        const bool same = have && sa == lastB && s == lastC;
        const Vec3 a = PointOn(sa, segA);
        const Vec3 c = PointOn(sc, segC);
        const Vec3 b = same ? pointC : PointOn(s, SegmentOf(s, segA));
        // A gentle bend needs no arc tangents: its turn is at most the tangent of the angle between
        // the two chords (with room for rounding), and even that allows more than the speed we have.
        const float ux = b.x - a.x, uz = b.z - a.z, wx = c.x - b.x, wz = c.z - b.z;
        if (const float dot = ux * wx + uz * wz; dot > 0) {
            const double turnAtMost = std::fabs(double(ux) * wz - double(uz) * wx) / dot * (1 + 1e-5) + 1e-5;
            const double atLeast = figures.lateralAccel * step / turnAtMost + 2.0 * figures.brakingAccel * dist;
            if (atLeast >= double(slowest) * slowest * (1 + 1e-5)) {
                have = false;
                continue;
            }
        }
        float h1 = same ? lastH2 : std::atan2(b.x - a.x, b.z - a.z);
        float h2 = std::atan2(c.x - b.x, c.z - b.z);
        lastB = s;
        lastC = sc;
        lastH2 = h2;
        pointC = c;
        have = true;
        float turn = std::fabs(std::remainder(h2 - h1, 2 * kPi));
        if (turn < 1e-3f) continue;
        float radius = step / turn;
        float v = std::sqrt(figures.lateralAccel * radius);
        // Braking distance: a bend further ahead allows more speed now.
        v = std::sqrt(v * v + 2 * figures.brakingAccel * dist);
        slowest = std::min(slowest, v);
    }
    return slowest;
}

// Metres from the stop's centre within which the bus may count as stopped at it.
constexpr float kAtStopMetres = 14.0f;

PilotCommand RoutePilot::Step(const PilotState& state) {
    PilotCommand cmd;
    if (points_.size() < 2) { cmd.brake = 1; return cmd; }
    Advance(state.position);
    const float v = state.speedKmh / 3.6f;

    // Steering: pure pursuit on a look-ahead point that grows with speed.
    float look = std::clamp(7.0f + 0.9f * v, 7.0f, 26.0f);
    Vec3 target = PointAt(progress_ + look);
    float want = std::atan2(target.x - state.position.x, target.z - state.position.z);
    float alpha = std::remainder(want - state.headingDeg * kDeg2Rad, 2 * kPi);
    float dist = std::max(Flat(target, state.position), 1.0f);
    float wheel = std::atan(2.0f * figures.wheelbase * std::sin(alpha) / dist);
    cmd.steer = std::clamp(wheel * kRad2Deg / figures.maxSteerDeg, -1.0f, 1.0f);

    // Speed: the limit, the bends ahead and a gentle stop at the stop point.
    float vWant = std::max(0.0f, (state.limitKmh - figures.cruiseMarginKmh) / 3.6f);
    vWant = CornerSpeed(progress_, 80.0f, vWant);
    stopDistance_ = kFar;
    if (stopArc_ >= 0) {
        stopDistance_ = stopArc_ - progress_;
        float toGo = std::max(0.0f, stopDistance_ - 0.3f);
        vWant = std::min(vWant, std::sqrt(2 * figures.brakingAccel * toGo));
        // Only where the stop really is: a bus pushed or put back elsewhere (a car, a rescue)
        // must not stand there for ever believing it has arrived.
        const bool near = Flat(state.position, *stop_) < kAtStopMetres;
        if (near && (stopDistance_ < 1.2f || (stopDistance_ < 4.0f && v < 0.3f))) atStop_ = true;
        if (!near) atStop_ = false;
    } else if (progress_ > length_ - 2.0f) {
        vWant = 0;
    }
    if (atStop_) {
        cmd.throttle = 0;
        cmd.brake = 1;
        return cmd;
    }
    // A slow crawl is allowed near the stop so a bus that stopped short still reaches it.
    if (stopArc_ >= 0 && stopDistance_ < 6.0f) vWant = std::max(vWant, 1.2f);
    float error = vWant - v;
    if (error > 0) {
        cmd.throttle = std::clamp(0.25f + error * 0.35f, 0.0f, 1.0f);
    } else if (error < -0.4f) {
        cmd.brake = std::clamp(-error * 0.25f, 0.0f, 1.0f);
    }
    return cmd;
}

}  // namespace bus

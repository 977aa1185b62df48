// Roads in 3D: asphalt strips with mitred bends, raised pavements with kerbs that stop where
// another road crosses, lane markings and zebra crossings by the junctions.
#include <algorithm>
#include <array>
#include <cmath>

#include "sdl/render/city_palette.h"
#include "sdl/render/world3d/city_mesh_parts.h"

namespace bus::sdl::citymesh {

namespace {

constexpr float kPiece = 40;        // metres: long strips are cut so each piece sits in its cell
constexpr float kSample = 1;        // metres between junction tests along a road
constexpr float kDash = 3, kDashPeriod = 9, kLineWidth = 0.15f;
constexpr int kLineStop = 5;        // samples: lines end this far before a junction

struct Seg {
    GroundPoint a, b;
    // The normal is the direction turned a quarter: heading along +x gives +z. Positive offsets in
    // At go to that side.
    float len = 0, dx = 0, dz = 0, nx = 0, nz = 0;  // unit direction and its left normal
    GroundPoint At(float t, float offset) const { return {a.x + dx * t + nx * offset, a.z + dz * t + nz * offset}; }
};

Seg MakeSeg(GroundPoint a, GroundPoint b) {
    Seg s{a, b, std::hypot(b.x - a.x, b.z - a.z)};
    // A shorter segment keeps a zero direction and normal, so At returns a whatever is asked;
    // callers test len first.
    if (s.len > 1e-4f) {
        s.dx = (b.x - a.x) / s.len;
        s.dz = (b.z - a.z) / s.len;
        s.nx = -s.dz;
        s.nz = s.dx;
    }
    return s;
}

// A road's points without repeats, so every segment has a direction.
std::vector<GroundPoint> CleanPoints(const CityRoad& road) {
    // Compares with the last point kept, so a cluster within 5 cm collapses to one. RoadGrid and
    // AddRoads both number segments from this list, and OnRoad's skipSeg works only while they
    // agree.
    std::vector<GroundPoint> pts;
    for (const GroundPoint& p : road.points)
        if (pts.empty() || std::hypot(p.x - pts.back().x, p.z - pts.back().z) > 0.05f) pts.push_back(p);
    return pts;
}

// The left normal at point i, stretched so offset edges of neighbouring segments meet (a
// mitre), held to three times the offset at sharp bends.
GroundPoint MitreAt(const std::vector<GroundPoint>& pts, std::size_t i) {
    // Needs at least two points: with one, n - 2 would wrap around. AddRoads skips such roads
    // beforehand.
    const std::size_t n = pts.size();
    // At the first and last point, in and out are the same segment, so the ends are cut square
    // with the plain normal.
    const Seg in = MakeSeg(pts[i > 0 ? i - 1 : 0], pts[i > 0 ? i : 1]);
    const Seg out = MakeSeg(pts[i + 1 < n ? i : n - 2], pts[i + 1 < n ? i + 1 : n - 1]);
    float mx = in.nx + out.nx, mz = in.nz + out.nz;
    const float ml = std::hypot(mx, mz);
    // The road doubles straight back and the normals cancel, leaving no mitre direction; the
    // incoming normal stands in.
    if (ml < 1e-4f) return {in.nx, in.nz};
    mx /= ml;
    mz /= ml;
    // The dot product is the cosine of half the bend. A right angle gives 0.707 and a stretch of
    // 1.41; the floor of 1/3 stops sharp bends from shooting out long spikes.
    const float stretch = 1 / std::max(mx * in.nx + mz * in.nz, 1 / 3.0f);
    return {mx * stretch, mz * stretch};
}

glm::vec3 V(GroundPoint p, float y) { return {p.x, y, p.z}; }
GroundPoint Lerp(GroundPoint a, GroundPoint b, float f) { return {a.x + (b.x - a.x) * f, a.z + (b.z - a.z) * f}; }
GroundPoint Off(GroundPoint p, GroundPoint m, float o) { return {p.x + m.x * o, p.z + m.z * o}; }

struct Line {
    float offset;  // metres left of the centre line
    SDL_Color colour;
    bool dashed;
};

// Two solid yellow lines between the directions (even lane counts), dashed white lines between
// lanes of one direction, solid white lines along both edges.
int LinesFor(const CityRoad& road, std::array<Line, 16>& out) {
    int n = 0;
    const int lanes = std::max(road.lanes, 1);
    // With 4 lanes on 14 m, a lane is 3.5 m: centre lines at 0.17 either side, dashes at 3.5 and
    // edges at 6.65.
    const float laneW = road.width / lanes, edge = road.width / 2 - 0.35f;
    const SDL_Color edgeColour{200, 202, 204, 255};
    if (lanes >= 2 && lanes % 2 == 0) {
        out[n++] = {0.17f, city::kCentreLine, false};
        out[n++] = {-0.17f, city::kCentreLine, false};
        // The limits on n leave room for both edge lines: this branch ends with at most 14 entries
        // and the odd one with 16, the size of the array.
        for (int k = 1; k < lanes / 2 && n + 2 < 14; ++k) {
            out[n++] = {k * laneW, city::kLaneLine, true};
            out[n++] = {-k * laneW, city::kLaneLine, true};
        }
    } else {
        // Counts from one edge, since an odd number of lanes has no line in the middle: 3 lanes on
        // 10.5 m give -1.75 and 1.75. A single lane gets none.
        for (int k = 1; k < lanes && n < 14; ++k) out[n++] = {-road.width / 2 + k * laneW, city::kLaneLine, true};
    }
    if (road.width >= 5) {
        out[n++] = {edge, edgeColour, false};
        out[n++] = {-edge, edgeColour, false};
    }
    return n;
}

// Lays a rectangle centred on the line from a to b in whatever style the caller set last. It is
// filed whole by its midpoint, so callers cut long lines first.
void FlatStrip(MeshWriter& w, ChunkSorter& chunks, GroundPoint a, GroundPoint b, float width, float y) {
    const Seg s = MakeSeg(a, b);
    if (s.len < 1e-3f) return;
    const float h = width / 2;
    chunks.At(-1, (a.x + b.x) / 2, (a.z + b.z) / 2);
    w.Quad(V(s.At(0, -h), y), V(s.At(s.len, -h), y), V(s.At(s.len, h), y), V(s.At(0, h), y), {0, 1, 0},
           {0, -h}, {s.len, -h}, {s.len, h}, {0, h});
}

// Holds only references, to be used while the AddRoads call that made it is running.
struct RoadCtx {
    const CityGeometry& city;
    const RoadGrid& grid;
    MeshWriter& w;
    ChunkSorter& chunks;
};

void AddAsphalt(RoadCtx& c, const std::vector<GroundPoint>& pts, const std::vector<GroundPoint>& mitres, float width,
                float y) {
    const float h = width / 2;
    // Distance from the road's start, used as the texture's lengthwise coordinate so the pattern
    // does not restart at bends.
    float arc = 0;
    c.w.Style(city::kAsphalt, Material::Asphalt);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const float len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].z - pts[i].z);
        // Corners come from the mitres shared by both segments at a point, so neighbouring strips
        // meet without a gap or overlap.
        const GroundPoint l0 = Off(pts[i], mitres[i], h), l1 = Off(pts[i + 1], mitres[i + 1], h);
        const GroundPoint r0 = Off(pts[i], mitres[i], -h), r1 = Off(pts[i + 1], mitres[i + 1], -h);
        // Rounded up so no piece is longer than kPiece along the centre line: 100 m becomes three
        // pieces of 33.3 m.
        const int pieces = std::max(1, static_cast<int>(std::ceil(len / kPiece)));
        for (int k = 0; k < pieces; ++k) {
            const float f0 = static_cast<float>(k) / pieces, f1 = static_cast<float>(k + 1) / pieces;
            const GroundPoint a = Lerp(r0, r1, f0), b = Lerp(r0, r1, f1), d = Lerp(l0, l1, f0), e = Lerp(l0, l1, f1);
            // a and e are opposite corners, so their midpoint lies inside the piece.
            c.chunks.At(-1, (a.x + e.x) / 2, (a.z + e.z) / 2);
            const float u0 = arc + f0 * len, u1 = arc + f1 * len;
            c.w.Quad(V(a, y), V(b, y), V(e, y), V(d, y), {0, 1, 0}, {u0, -h}, {u1, -h}, {u1, h}, {u0, h});
        }
        arc += len;
    }
}

// One run of pavement along one side of a segment, from fraction f0 to f1, with its kerb
// toward the road, its outer face and, where it stops short, its end faces.
void PavementRun(RoadCtx& c, GroundPoint in0, GroundPoint in1, GroundPoint out0, GroundPoint out1, float f0, float f1,
                 bool cap0, bool cap1, float roadY) {
    const GroundPoint a = Lerp(in0, in1, f0), b = Lerp(in0, in1, f1);
    const GroundPoint d = Lerp(out0, out1, f0), e = Lerp(out0, out1, f1);
    const GroundPoint mid = Lerp(Lerp(a, b, 0.5f), Lerp(d, e, 0.5f), 0.5f);
    const float y = kPavementY;
    // World position serves as texture coordinate, so the paving pattern carries on between runs
    // and around corners.
    auto uv = [](GroundPoint p) { return glm::vec2{p.x, p.z}; };
    c.chunks.At(-1, mid.x, mid.z);
    c.w.Style(city::kPavement, Material::Pavement);
    c.w.Quad(V(a, y), V(b, y), V(e, y), V(d, y), {0, 1, 0}, uv(a), uv(b), uv(e), uv(d));
    c.w.Style(city::kKerb, Material::Pavement);
    // Inner edge minus outer edge points at the road on either side, so one formula serves both.
    // Negated, it faces the outer wall away.
    const GroundPoint toRoad{(a.x + b.x - d.x - e.x) / 2, (a.z + b.z - d.z - e.z) / 2};
    const float len = std::hypot(b.x - a.x, b.z - a.z);
    // The kerb starts at this road's own asphalt height, while the outer face goes down to 0 to
    // meet the ground.
    c.w.Quad(V(a, roadY), V(b, roadY), V(b, y), V(a, y), V(toRoad, 0), {0, 0}, {len, 0}, {len, y - roadY}, {0, y - roadY});
    c.w.Quad(V(d, 0), V(e, 0), V(e, y), V(d, y), V(toRoad, 0) * -1.0f, {0, 0}, {len, 0}, {len, y}, {0, y});
    const GroundPoint along{b.x - a.x, b.z - a.z};
    if (cap0) c.w.Quad(V(a, 0), V(d, 0), V(d, y), V(a, y), V(along, 0) * -1.0f);
    if (cap1) c.w.Quad(V(b, 0), V(e, 0), V(e, y), V(b, y), V(along, 0));
}

void AddPavements(RoadCtx& c, int road, const std::vector<GroundPoint>& pts, const std::vector<GroundPoint>& mitres,
                  float width, float roadY) {
    const float pave = c.city.pavementWidth;
    if (pave <= 0.05f) return;
    const float h = width / 2;
    std::vector<char> keep;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Seg s = MakeSeg(pts[i], pts[i + 1]);
        // Pieces are at most kSample long and there is at least one: 10.4 m gives 11 pieces of
        // about 0.95 m.
        const int pieces = std::max(1, static_cast<int>(std::ceil(s.len / kSample)));
        for (float side : {-1.0f, 1.0f}) {
            const GroundPoint in0 = Off(pts[i], mitres[i], side * h), in1 = Off(pts[i + 1], mitres[i + 1], side * h);
            const GroundPoint out0 = Off(pts[i], mitres[i], side * (h + pave));
            const GroundPoint out1 = Off(pts[i + 1], mitres[i + 1], side * (h + pave));
            // A piece of pavement goes where no other road's asphalt is: junctions stay open.
            keep.assign(static_cast<std::size_t>(pieces), 0);
            for (int k = 0; k < pieces; ++k) {
                const float f = (k + 0.5f) / pieces;
                const GroundPoint mid = Lerp(Lerp(in0, in1, f), Lerp(out0, out1, f), 0.5f);
                // Only this segment is skipped, not the whole road, so a road that crosses itself
                // also opens its pavement there.
                keep[static_cast<std::size_t>(k)] = !c.grid.OnRoad(mid, 0.2f, road, static_cast<int>(i));
            }
            // Caps a run at about kPiece so it can be filed in one cell; 1 m pieces give 40 to a
            // run.
            const int perRun = std::max(1, static_cast<int>(kPiece / (s.len / pieces)));
            for (int k = 0; k < pieces;) {
                if (!keep[static_cast<std::size_t>(k)]) {
                    ++k;
                    continue;
                }
                int end = k;
                while (end < pieces && keep[static_cast<std::size_t>(end)] && end - k < perRun) ++end;
                // Ends are closed only where pavement really stops: at a gap or at the road's two
                // ends. A run cut for length, or one meeting the next segment at a bend,
                // continues, and a face there would be hidden inside.
                const bool cap0 = k > 0 ? !keep[static_cast<std::size_t>(k - 1)] : i == 0;
                const bool cap1 = end < pieces ? !keep[static_cast<std::size_t>(end)] : i + 2 == pts.size();
                PavementRun(c, in0, in1, out0, out1, static_cast<float>(k) / pieces, static_cast<float>(end) / pieces, cap0,
                            cap1, roadY);
                // end is past k here, since piece k is kept and perRun is at least 1, so the loop
                // moves on.
                k = end;
            }
        }
    }
}

void AddZebra(RoadCtx& c, const Seg& s, float t0, float t1, float roadWidth) {
    // Clipped to the segment; a crossing left with under 1.5 m of its length is dropped rather
    // than drawn as a sliver.
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, s.len);
    if (t1 - t0 < 1.5f) return;
    const float half = roadWidth / 2 - 0.4f;
    // Stripes and gaps are both 0.6 m. An 8 m road has half = 3.6, giving six stripes with centres
    // from -3.3 to 2.7.
    for (float o = -half + 0.3f; o <= half - 0.3f; o += 1.2f)
        FlatStrip(c.w, c.chunks, s.At(t0, o), s.At(t1, o), 0.6f, kMarkingY);
}

void AddMarkings(RoadCtx& c, int road, const CityRoad& r, const std::vector<GroundPoint>& pts) {
    std::array<Line, 16> lines{};
    const int lineCount = LinesFor(r, lines);
    std::vector<char> inside, blocked;
    float arc = 0;  // dashes run on across bends
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Seg s = MakeSeg(pts[i], pts[i + 1]);
        // Too short for markings, but its length still counts towards the dash rhythm.
        if (s.len < 0.5f) {
            arc += s.len;
            continue;
        }
        const int samples = static_cast<int>(s.len / kSample) + 1;
        inside.assign(static_cast<std::size_t>(samples), 0);
        // Tests the centre line with the whole of this road skipped, unlike the pavements: its own
        // next segment touches this one and would look like a junction at each bend.
        for (int k = 0; k < samples; ++k)
            inside[static_cast<std::size_t>(k)] = c.grid.OnRoad(s.At(std::min(k * kSample, s.len), 0), 0.5f, road);
        // Lines stop short of a junction, before its zebra crossing.
        blocked = inside;
        for (int k = 0; k < samples; ++k) {
            // Reads inside while writing blocked. Testing blocked itself would let the widening
            // feed on its own marks and run to the segment's end.
            if (!inside[static_cast<std::size_t>(k)]) continue;
            for (int j = std::max(0, k - kLineStop); j <= std::min(samples - 1, k + kLineStop); ++j) blocked[static_cast<std::size_t>(j)] = 1;
        }
        auto freeAt = [&](float t) {
            // Takes the nearest sample; the clamp covers a t near the segment's end that rounds
            // past the last one.
            const int k = std::clamp(static_cast<int>(std::lround(t / kSample)), 0, samples - 1);
            return !blocked[static_cast<std::size_t>(k)];
        };
        for (int l = 0; l < lineCount; ++l) {
            const Line& line = lines[static_cast<std::size_t>(l)];
            c.w.Style(line.colour, Material::Marking);
            if (line.dashed) {
                // Starts at the next multiple of the period along the whole road: with arc = 25
                // the first dash begins at t = 2, 27 m from the start. The outer fmod turns a full
                // period into 0. A dash that would pass the segment's end is left out.
                for (float t = std::fmod(kDashPeriod - std::fmod(arc, kDashPeriod), kDashPeriod); t + kDash <= s.len;
                     t += kDashPeriod)
                    if (freeAt(t) && freeAt(t + kDash) && freeAt(t + kDash / 2))
                        FlatStrip(c.w, c.chunks, s.At(t, line.offset), s.At(t + kDash, line.offset), kLineWidth, kMarkingY);
                continue;
            }
            // Solid lines: one strip per run outside junctions, cut to the chunk pieces' length.
            for (int k = 0; k < samples;) {
                if (blocked[static_cast<std::size_t>(k)]) {
                    ++k;
                    continue;
                }
                int end = k;
                while (end < samples && !blocked[static_cast<std::size_t>(end)]) ++end;
                // The last sample can fall up to a metre before the segment's end, so a run that
                // reaches it is drawn to s.len. Otherwise the line ends at the last free sample,
                // and a run of one sample there draws nothing.
                const float t0 = k * kSample, t1 = end == samples ? s.len : (end - 1) * kSample;
                for (float a = t0; a < t1 - 1e-3f; a += kPiece)
                    FlatStrip(c.w, c.chunks, s.At(a, line.offset), s.At(std::min(a + kPiece, t1), line.offset), kLineWidth,
                              kMarkingY);
                k = end;
            }
        }
        // Zebra crossings just outside each junction this segment runs into or out of.
        c.w.Style(city::kZebra, Material::Marking);
        // If sample 20 is the first inside, the crossing spans 15 to 18 and lines end at 14; if 30
        // is the first outside again, it spans 31 to 34 and lines resume at 35. Changing these
        // distances means changing kLineStop too. A segment that begins inside a junction has no
        // change there, so no crossing on entry.
        for (int k = 1; k < samples; ++k) {
            const bool was = inside[static_cast<std::size_t>(k - 1)] != 0, is = inside[static_cast<std::size_t>(k)] != 0;
            if (!was && is) AddZebra(c, s, (k - 1) * kSample - 4.0f, (k - 1) * kSample - 1.0f, r.width);
            if (was && !is) AddZebra(c, s, k * kSample + 1.0f, k * kSample + 4.0f, r.width);
        }
        arc += s.len;
    }
}

}  // namespace

// Widens each segment by half its width plus reach before filing it. OnRoad can therefore be
// trusted only for margins up to reach, as beyond that a segment may be absent from the cell
// looked up.
RoadGrid::RoadGrid(const CityGeometry& city, float reach) {
    float x0 = 1e30f, z0 = 1e30f, x1 = -1e30f, z1 = -1e30f;
    for (std::size_t r = 0; r < city.roads.size(); ++r) {
        const std::vector<GroundPoint> pts = CleanPoints(city.roads[r]);
        const float hw = std::max(city.roads[r].width, 0.5f) / 2;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            segs_.push_back({pts[i], pts[i + 1], hw, static_cast<int>(r), static_cast<int>(i)});
            x0 = std::min({x0, pts[i].x - hw - reach, pts[i + 1].x - hw - reach});
            z0 = std::min({z0, pts[i].z - hw - reach, pts[i + 1].z - hw - reach});
            x1 = std::max({x1, pts[i].x + hw + reach, pts[i + 1].x + hw + reach});
            z1 = std::max({z1, pts[i].z + hw + reach, pts[i + 1].z + hw + reach});
        }
    }
    // Without segments cells_ stays empty, which CellAt reads as no road anywhere.
    if (segs_.empty()) return;
    x0_ = x0;
    z0_ = z0;
    // Wide cities take wider cells so the grid stays a few hundred thousand cells at most.
    cell_ = std::max(24.0f, std::sqrt((x1 - x0) * (z1 - z0) / 250000.0f));
    // The extra cell takes in the far edge when the extent is an exact multiple of the cell size.
    nx_ = static_cast<int>((x1 - x0) / cell_) + 1;
    nz_ = static_cast<int>((z1 - z0) / cell_) + 1;
    cells_.resize(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_));
    // A segment is filed in all the cells it may reach, which is what lets a query read a single
    // cell and ignore its neighbours.
    for (std::size_t s = 0; s < segs_.size(); ++s) {
        const RoadSeg& g = segs_[s];
        const float r = g.halfWidth + reach;
        const int ax = std::clamp(static_cast<int>((std::min(g.a.x, g.b.x) - r - x0_) / cell_), 0, nx_ - 1);
        const int bx = std::clamp(static_cast<int>((std::max(g.a.x, g.b.x) + r - x0_) / cell_), 0, nx_ - 1);
        const int az = std::clamp(static_cast<int>((std::min(g.a.z, g.b.z) - r - z0_) / cell_), 0, nz_ - 1);
        const int bz = std::clamp(static_cast<int>((std::max(g.a.z, g.b.z) + r - z0_) / cell_), 0, nz_ - 1);
        for (int cz = az; cz <= bz; ++cz)
            for (int cx = ax; cx <= bx; ++cx) {
                // Only cells the widened segment really reaches: long diagonals stay thin.
                const GroundPoint centre{x0_ + (cx + 0.5f) * cell_, z0_ + (cz + 0.5f) * cell_};
                // 0.71 is half a unit square's diagonal, rounded up. A cell whose centre is
                // farther away than this cannot hold a point within r, so none that matters is
                // dropped.
                if (DistanceToSegment(centre, g.a, g.b) > r + cell_ * 0.71f) continue;
                cells_[static_cast<std::size_t>(cz) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(cx)].push_back(
                    static_cast<int>(s));
            }
    }
}

const std::vector<int>* RoadGrid::CellAt(GroundPoint p) const {
    if (cells_.empty()) return nullptr;
    // Floor keeps a point just outside the low edge at -1, where truncation would put it in cell
    // 0.
    const int cx = static_cast<int>(std::floor((p.x - x0_) / cell_)), cz = static_cast<int>(std::floor((p.z - z0_) / cell_));
    // Outside the grid, a point is farther than reach from any asphalt, so null means no road
    // rather than an error.
    if (cx < 0 || cz < 0 || cx >= nx_ || cz >= nz_) return nullptr;
    return &cells_[static_cast<std::size_t>(cz) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(cx)];
}

bool RoadGrid::OnRoad(GroundPoint p, float margin, int skipRoad, int skipSeg) const {
    const std::vector<int>* cell = CellAt(p);
    if (!cell) return false;
    for (int s : *cell) {
        const RoadSeg& g = segs_[static_cast<std::size_t>(s)];
        // Road numbers start at 0, so the default skipRoad of -1 matches none.
        if (g.road == skipRoad && (skipSeg < 0 || g.seg == skipSeg)) continue;
        // Half the width turns distance from the centre line into distance from the asphalt's
        // edge; the first hit settles the answer.
        if (DistanceToSegment(p, g.a, g.b) < g.halfWidth + margin) return true;
    }
    return false;
}

void AddRoads(const CityGeometry& city, const RoadGrid& grid, MeshWriter& w, ChunkSorter& chunks) {
    RoadCtx c{city, grid, w, chunks};
    std::vector<GroundPoint> mitres;
    for (std::size_t r = 0; r < city.roads.size(); ++r) {
        const CityRoad& road = city.roads[r];
        const std::vector<GroundPoint> pts = CleanPoints(road);
        // Skipped roads still use up their index r, which keeps the numbers equal to those stored
        // in the grid.
        if (pts.size() < 2 || road.width <= 0.1f) continue;
        mitres.clear();
        // One mitre per cleaned point, in the same order: asphalt and pavements index both lists
        // together.
        for (std::size_t i = 0; i < pts.size(); ++i) mitres.push_back(MitreAt(pts, i));
        // Asphalt and kerbs get the same height, so the foot of the kerb meets the road without a
        // gap.
        const float y = RoadY(static_cast<int>(r));
        AddAsphalt(c, pts, mitres, road.width, y);
        AddPavements(c, static_cast<int>(r), pts, mitres, road.width, y);
        AddMarkings(c, static_cast<int>(r), road, pts);
    }
}

}  // namespace bus::sdl::citymesh

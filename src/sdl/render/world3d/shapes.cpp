/*
 * Builds the triangles of small solids and stroke letters. Every shape comes down to Tri or Quad,
 * which carry the local points through `frame`, choose the winding from the outward direction and
 * append vertices in the current style. Box and Bar only work out eight corners for Hex, and text
 * becomes one Bar per stroke. Style, frame and index target are shared state read at the moment of
 * writing, so they have to be set before the shape they are meant for.
 */
#include "sdl/render/world3d/shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace bus::sdl {

namespace {

constexpr float kTau = 6.2831853f;

// A vector too short to have a direction gives the fallback instead of a division by zero. The
// fallback is returned as it is, so it must already be a unit vector.
glm::vec3 SafeNormal(glm::vec3 v, glm::vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : fallback;
}

}  // namespace

Frame Frame::Heading(glm::vec3 origin, float headingDeg) {
    const float r = headingDeg * kTau / 360.0f;
    const float s = std::sin(r), c = std::cos(r);
    Frame f;
    f.origin = origin;
    // At 90 degrees s is 1 and c is 0: forward becomes (1, 0, 0) and right (0, 0, -1), while y
    // keeps its default, straight up.
    f.x = {c, 0, -s};
    f.z = {s, 0, c};
    return f;
}

MeshWriter& MeshWriter::Style(SDL_Color colour, Material material) {
    colour_ = colour;
    material_ = material;
    return *this;
}

// Takes a point and normal already carried through the frame. The index returned counts in the
// mesh's own vertices, even when the indices are being sent to another list.
std::uint32_t MeshWriter::Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    MeshVertex v;
    v.position = p;
    v.normal = n;
    v.colour[0] = colour_.r;
    v.colour[1] = colour_.g;
    v.colour[2] = colour_.b;
    v.colour[3] = colour_.a;
    v.uv = uv;
    v.material = static_cast<std::uint8_t>(material_);
    mesh_.vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshWriter::Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 out, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    const glm::vec3 pa = frame.P(a), pb = frame.P(b), pc = frame.P(c);
    const glm::vec3 cr = glm::cross(pb - pa, pc - pa);
    // The test is on the squared length: 1e-14 means a cross product of 1e-7, twice the triangle's
    // area.
    if (glm::dot(cr, cr) < 1e-14f) return;  // a sliver shows nothing and has no normal
    const glm::vec3 o = frame.D(out);
    // The cross product shows which side the given order winds towards. When that is against
    // `out`, b and c change places together with their uvs and the normal is negated, so winding
    // and normal agree whichever way round the caller named the corners.
    if (glm::dot(cr, o) >= 0) {
        const glm::vec3 n = glm::normalize(cr);
        indices_->push_back(Vertex(pa, n, ua));
        indices_->push_back(Vertex(pb, n, ub));
        indices_->push_back(Vertex(pc, n, uc));
    } else {
        const glm::vec3 n = -glm::normalize(cr);
        indices_->push_back(Vertex(pa, n, ua));
        indices_->push_back(Vertex(pc, n, uc));
        indices_->push_back(Vertex(pb, n, ub));
    }
}

void MeshWriter::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 out, glm::vec2 ua, glm::vec2 ub,
                      glm::vec2 uc, glm::vec2 ud) {
    // Four shared corners when the quad is flat, which is nearly always; a bent one splits.
    const glm::vec3 pa = frame.P(a), pb = frame.P(b), pc = frame.P(c), pd = frame.P(d);
    // One normal for each half, a-b-c and a-c-d, which share the diagonal a-c. Flat means they
    // agree to within about 0.8 degrees (cosine 0.9999). A half without area fails the length
    // test, and the split below lets Tri drop it.
    const glm::vec3 n1 = glm::cross(pb - pa, pc - pa), n2 = glm::cross(pc - pa, pd - pa);
    const float l1 = glm::length(n1), l2 = glm::length(n2);
    if (l1 > 1e-7f && l2 > 1e-7f && glm::dot(n1 / l1, n2 / l2) > 0.9999f) {
        glm::vec3 n = glm::normalize(n1 + n2);
        const bool flip = glm::dot(n, frame.D(out)) < 0;
        if (flip) n = -n;
        const std::uint32_t i0 = Vertex(pa, n, ua), i1 = Vertex(pb, n, ub), i2 = Vertex(pc, n, uc), i3 = Vertex(pd, n, ud);
        // Swapping the last two indices of each triangle turns the winding round but keeps the
        // same diagonal.
        if (flip) indices_->insert(indices_->end(), {i0, i2, i1, i0, i3, i2});
        else indices_->insert(indices_->end(), {i0, i1, i2, i0, i2, i3});
        return;
    }
    // The local corners go on here, not pa to pd, because Tri applies the frame itself and would
    // otherwise place them twice.
    Tri(a, b, c, out, ua, ub, uc);
    Tri(a, c, d, out, ua, uc, ud);
}

void MeshWriter::Box(glm::vec3 lo, glm::vec3 hi, bool skipBottom) {
    glm::vec3 c[8];
    // The bits of i choose low or high on x, y and z, the order Hex expects: corner 5 is binary
    // 101, so hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    Hex(c, skipBottom);
}

void MeshWriter::Hex(const glm::vec3 corner[8], bool skipBottom) {
    // Each face: the four corners with one index bit fixed, round the rim; the outside is away
    // from the opposite face's centre.
    glm::vec3 centre{0};
    for (int i = 0; i < 8; ++i) centre += corner[i] * 0.125f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            if (skipBottom && axis == 1 && side == 0) continue;
            // The other two axes give the steps round the rim. For axis 1, side 0 the bits are 2,
            // 4 and 1, so the face is corners 0, 4, 5, 1: the bottom, in ring order.
            const int bit = 1 << axis, u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
            const int base = side ? bit : 0;
            const glm::vec3 a = corner[base], b = corner[base | u], c = corner[base | u | v], d = corner[base | v];
            const glm::vec3 mid = (a + b + c + d) * 0.25f;
            // uv in metres, the first along the level edge, so walls read their windows upright.
            const float su = glm::length(b - a), sv = glm::length(d - a);
            // When a-b climbs more than a-d, the two uv directions trade places. On the x faces
            // a-b runs up y, so u follows a-d along z and v follows the height.
            if (std::fabs((b - a).y) > std::fabs((d - a).y))
                Quad(a, b, c, d, mid - centre, {0, 0}, {0, su}, {sv, su}, {sv, 0});
            else
                Quad(a, b, c, d, mid - centre, {0, 0}, {su, 0}, {su, sv}, {0, sv});
        }
    }
}

void MeshWriter::Cylinder(glm::vec3 centre, glm::vec3 axis, float radius, float halfLength, int segments) {
    axis = SafeNormal(axis, {1, 0, 0});
    // Any direction well away from the axis will do to start the cross product. Up serves until
    // the axis itself is nearly upright, where the product would shrink towards zero, and x takes
    // over.
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3{0, 1, 0} : glm::vec3{1, 0, 0};
    const glm::vec3 e1 = glm::normalize(glm::cross(axis, helper)), e2 = glm::cross(axis, e1);
    // Fewer than three sides would enclose nothing.
    segments = std::max(segments, 3);
    const glm::vec3 top = centre + axis * halfLength, bottom = centre - axis * halfLength;
    for (int i = 0; i < segments; ++i) {
        const float t0 = kTau * i / segments, t1 = kTau * (i + 1) / segments;
        const glm::vec3 r0 = (e1 * std::cos(t0) + e2 * std::sin(t0)) * radius;
        const glm::vec3 r1 = (e1 * std::cos(t1) + e2 * std::sin(t1)) * radius;
        // The length of one segment along the true circle, so u is in metres round the rim and v
        // in metres along the axis. The side facets are flat, each with its own normal pointing
        // along r0 + r1.
        const float arc = radius * (t1 - t0);
        Quad(bottom + r0, bottom + r1, top + r1, top + r0, r0 + r1, {arc * i, 0}, {arc * (i + 1), 0},
             {arc * (i + 1), 2 * halfLength}, {arc * i, 2 * halfLength});
        // Both ends are closed by fans round their centres, one triangle per segment, with uv left
        // at zero.
        Tri(top, top + r0, top + r1, axis);
        Tri(bottom, bottom + r1, bottom + r0, -axis);
    }
}

void MeshWriter::Disc(glm::vec3 centre, glm::vec3 out, float radius, int segments) {
    out = SafeNormal(out, {1, 0, 0});
    // The same choice of helper as in Cylinder, for the same reason.
    const glm::vec3 helper = std::fabs(out.y) < 0.9f ? glm::vec3{0, 1, 0} : glm::vec3{1, 0, 0};
    const glm::vec3 e1 = glm::normalize(glm::cross(out, helper)), e2 = glm::cross(out, e1);
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        const float t0 = kTau * i / segments, t1 = kTau * (i + 1) / segments;
        Tri(centre, centre + (e1 * std::cos(t0) + e2 * std::sin(t0)) * radius,
            centre + (e1 * std::cos(t1) + e2 * std::sin(t1)) * radius, out);
    }
}

void MeshWriter::Cone(glm::vec3 base, float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const glm::vec3 tip = base + glm::vec3{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        const float t0 = kTau * i / segments, t1 = kTau * (i + 1) / segments;
        const glm::vec3 p0 = base + glm::vec3{std::cos(t0) * radius, 0, std::sin(t0) * radius};
        const glm::vec3 p1 = base + glm::vec3{std::cos(t1) * radius, 0, std::sin(t1) * radius};
        // The outward direction leans up by radius squared over height. With radius 1 and height 2
        // that is about 1 out and 0.5 up, square to a slope that falls 2 for each 1 outwards. The
        // lower bound on height keeps a flat cone from dividing by zero.
        Tri(p0, p1, tip, (p0 + p1) * 0.5f - base + glm::vec3{0, radius * radius / std::max(height, 0.01f), 0});
        Tri(base, p0, p1, {0, -1, 0});
    }
}

void MeshWriter::Extrude(const glm::vec2* profile, int count, float z0, float z1) {
    if (count < 3) return;
    // The mean of the corners lies inside a convex profile. It therefore tells the outside of each
    // edge and can serve as the centre of the fans that close the ends; a hollow profile could
    // break both.
    glm::vec2 mid{0};
    for (int i = 0; i < count; ++i) mid += profile[i] / static_cast<float>(count);
    float along = 0;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 a = profile[i], b = profile[(i + 1) % count];
        const glm::vec2 m = (a + b) * 0.5f - mid;
        const float len = glm::length(b - a);
        // The wall over one edge. Its u carries on from the edge before, so a texture runs round
        // the rim without starting again at each corner.
        Quad({a, z0}, {b, z0}, {b, z1}, {a, z1}, {m, 0}, {along, 0}, {along + len, 0}, {along + len, z1 - z0},
             {along, z1 - z0});
        along += len;
        // The ends face away from each other whichever of z0 and z1 is larger, so the signs swap
        // when the profile is drawn backwards.
        Tri({mid, z1}, {a, z1}, {b, z1}, {0, 0, z1 > z0 ? 1 : -1});
        Tri({mid, z0}, {a, z0}, {b, z0}, {0, 0, z1 > z0 ? -1 : 1});
    }
}

void MeshWriter::Bar(glm::vec3 a, glm::vec3 b, glm::vec3 face, float thick, float depth) {
    const glm::vec3 along = SafeNormal(b - a, {1, 0, 0});
    // Square to the stroke and lying in the plane of `face`. A bar running straight along `face`
    // has no such direction and takes the frame's y.
    const glm::vec3 across = SafeNormal(glm::cross(face, along), {0, 1, 0});
    const glm::vec3 out = glm::normalize(face);
    // Ends reach half a stroke past their points, so joined strokes meet without notches.
    const glm::vec3 p0 = a - along * (thick * 0.5f), p1 = b + along * (thick * 0.5f);
    // Bit 0 picks the end, bit 1 the side across, bit 2 the depth. The bar's back lies in the
    // plane through a and b, and it stands out from there by `depth`.
    glm::vec3 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = (i & 1 ? p1 : p0) + across * (i & 2 ? thick * 0.5f : -thick * 0.5f) + out * (i & 4 ? depth : 0.0f);
    Hex(c);
}

namespace {

struct Stroke {
    float x0, y0, x1, y1;
};

// Strokes on a cell 0.6 wide and 1 high, origin at the bottom left.
std::vector<Stroke> StrokesOf(char ch) {
    // R is the cell's right edge and M its middle height.
    constexpr float R = 0.6f, M = 0.5f;
    switch (ch) {
        case '0': return {{0, 0, R, 0}, {R, 0, R, 1}, {R, 1, 0, 1}, {0, 1, 0, 0}};
        case '1': return {{0.3f, 0, 0.3f, 1}, {0.12f, 0.82f, 0.3f, 1}};
        case '2': return {{0, 1, R, 1}, {R, 1, R, M}, {R, M, 0, M}, {0, M, 0, 0}, {0, 0, R, 0}};
        case '3': return {{0, 1, R, 1}, {R, 1, R, 0}, {R, 0, 0, 0}, {0.15f, M, R, M}};
        case '4': return {{0, 1, 0, M}, {0, M, R, M}, {R, 1, R, 0}};
        case '5': case 'S': return {{R, 1, 0, 1}, {0, 1, 0, M}, {0, M, R, M}, {R, M, R, 0}, {R, 0, 0, 0}};
        case '6': return {{R, 1, 0, 1}, {0, 1, 0, 0}, {0, 0, R, 0}, {R, 0, R, M}, {R, M, 0, M}};
        case '7': return {{0, 1, R, 1}, {R, 1, 0.2f, 0}};
        case '8': case 'B': return {{0, 0, R, 0}, {R, 0, R, 1}, {R, 1, 0, 1}, {0, 1, 0, 0}, {0, M, R, M}};
        case '9': return {{R, M, 0, M}, {0, M, 0, 1}, {0, 1, R, 1}, {R, 1, R, 0}, {R, 0, 0, 0}};
        case 'D': return {{0, 0, 0, 1}, {0, 1, 0.35f, 1}, {0.35f, 1, R, 0.75f}, {R, 0.75f, R, 0.25f},
                          {R, 0.25f, 0.35f, 0}, {0.35f, 0, 0, 0}};
        case 'N': return {{0, 0, 0, 1}, {0, 1, R, 0}, {R, 0, R, 1}};
        case 'R': return {{0, 0, 0, 1}, {0, 1, R, 1}, {R, 1, R, M}, {R, M, 0, M}, {0.2f, M, R, 0}};
        case 'P': return {{0, 0, 0, 1}, {0, 1, R, 1}, {R, 1, R, M}, {R, M, 0, M}};
        case 'T': return {{0, 1, R, 1}, {0.3f, 1, 0.3f, 0}};
        case 'A': return {{0, 0, 0.3f, 1}, {0.3f, 1, R, 0}, {0.1f, 0.35f, 0.5f, 0.35f}};
        case 'X': return {{0, 0, R, 1}, {0, 1, R, 0}};
        case 'I': return {{0.3f, 0, 0.3f, 1}};
        case 'U': return {{0, 1, 0, 0}, {0, 0, R, 0}, {R, 0, R, 1}};
        // No strokes, but WriteStrokeText still moves on by a whole cell, so a space or an unknown
        // character leaves a blank of normal width.
        default: return {};
    }
}

}  // namespace

void WriteStrokeText(MeshWriter& w, std::string_view text, glm::vec3 origin, glm::vec3 face, glm::vec3 up,
                     float height, float depth) {
    face = SafeNormal(face, {0, 0, 1});
    // The reader faces the face, so their right is face x up in this game's axes.
    const glm::vec3 right = SafeNormal(glm::cross(face, up), {1, 0, 0});
    // Rebuilt so that a tilted `up` ends square to the face and of unit length. With face +z and
    // up +y, right is -x and this gives +y again.
    up = glm::cross(right, face);
    const float cell = 0.6f * height, gap = 0.3f * height, thick = 0.14f * height;
    // Gaps stand only between characters: two at height 1 take 2 * 0.6 + 0.3 = 1.5, so the text
    // starts 0.75 left of the origin. The size test keeps the unsigned size() - 1 from wrapping on
    // empty text.
    const float width = text.size() * cell + (text.size() > 0 ? (text.size() - 1) * gap : 0.0f);
    const glm::vec3 start = origin - right * (width * 0.5f) - up * (height * 0.5f);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const glm::vec3 o = start + right * (static_cast<float>(i) * (cell + gap));
        for (const Stroke& s : StrokesOf(text[i])) {
            const glm::vec3 a = o + right * (s.x0 * height) + up * (s.y0 * height);
            const glm::vec3 b = o + right * (s.x1 * height) + up * (s.y1 * height);
            w.Bar(a, b, face, thick, depth);
        }
    }
}

}  // namespace bus::sdl

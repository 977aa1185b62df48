#include "sdl/render/world3d/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sdl/render/world3d/mesh_checks.h"

namespace bus::sdl {
namespace {

// Signed volume by the divergence theorem: positive and equal to the solid's volume only when
// every face of a closed mesh faces out.
float SignedVolume(const MeshData& m) {
    double v = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                        c = m.vertices[m.indices[t + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

struct ShapeCase {
    const char* name;
    std::function<void(MeshWriter&)> write;
    float volume;  // expected, 0: not checked
};

TEST(MeshShapes, EveryPrimitiveIsClosedAndFacesOutInAnyFrame) {
    const glm::vec2 octagon[8] = {{-1, -0.5f}, {-0.5f, -1}, {0.5f, -1}, {1, -0.5f}, {1, 0.5f}, {0.5f, 1}, {-0.5f, 1}, {-1, 0.5f}};
    const ShapeCase cases[] = {
        {"box", [](MeshWriter& w) { w.Box({-1, 0, -2}, {1, 3, 2}); }, 24},
        {"hex", [](MeshWriter& w) {
             glm::vec3 c[8];
             for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? (i & 2 ? 0.5f : 1.0f) : (i & 2 ? -0.5f : -1.0f), i & 2 ? 1.0f : 0.0f, i & 4 ? 1.0f : -1.0f};
             w.Hex(c);
         }, 3},
        {"cylinder", [](MeshWriter& w) { w.Cylinder({1, 2, 3}, glm::normalize(glm::vec3{1, 2, -1}), 0.5f, 1, 32); },
         3.1415927f * 0.25f * 2 * 0.9936f},
        {"cone", [](MeshWriter& w) { w.Cone({0, 1, 0}, 2, 3, 24); }, 3.1415927f * 4 * 3 / 3 * 0.9886f},
        {"extrude", [&](MeshWriter& w) { w.Extrude(octagon, 8, -1, 2); }, 3.5f * 3},
        {"bar", [](MeshWriter& w) { w.Bar({0, 0, 0}, {1, 1, 0}, {0, 0, -1}, 0.1f, 0.05f); }, 0},
        {"text", [](MeshWriter& w) { WriteStrokeText(w, "D50", {0, 2, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.02f); }, 0},
    };
    for (float heading : {0.0f, 37.0f, 270.0f}) {
        for (const ShapeCase& c : cases) {
            MeshData mesh;
            MeshWriter w(mesh);
            w.frame = Frame::Heading({5, 0, -3}, heading);
            c.write(w);
            ASSERT_FALSE(mesh.empty()) << c.name;
            EXPECT_TRUE(test::MeshIsSound(mesh)) << c.name << " at " << heading;
            const float v = SignedVolume(mesh);
            EXPECT_GT(v, 0) << c.name << " at " << heading;
            if (c.volume > 0) {
                EXPECT_NEAR(v, c.volume, c.volume * 0.01f) << c.name << " at " << heading;
            }
        }
    }
}

TEST(MeshShapes, StrokeTextReadsLeftToRightForItsReader) {
    // Seen from the front of a face looking along +z (the face's normal is -z), the first
    // character lies to the reader's left, which is -x in this game's axes.
    MeshData one, two;
    MeshWriter w1(one), w2(two);
    WriteStrokeText(w1, "1", {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1, 0.05f);
    WriteStrokeText(w2, "1 ", {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1, 0.05f);
    float x1 = 0, x2 = 0;
    for (const MeshVertex& v : one.vertices) x1 += v.position.x / static_cast<float>(one.vertices.size());
    for (const MeshVertex& v : two.vertices) x2 += v.position.x / static_cast<float>(two.vertices.size());
    EXPECT_LT(x2, x1 - 0.2f);
    for (const MeshVertex& v : one.vertices) EXPECT_LE(v.position.z, 1e-4f);  // raised out of the face, toward -z
}

TEST(MeshShapes, BoxWallsRunTheirUvAlongAndUp) {
    // A wall's uv is metres along it and up from its foot, on every side of a turned box: the
    // facades' windows stand upright.
    MeshData mesh;
    MeshWriter w(mesh);
    w.frame = Frame::Heading({0, 0, 0}, 30);
    w.Box({-2, 0, -3}, {2, 5, 3});
    int walls = 0;
    for (const MeshVertex& v : mesh.vertices) {
        if (std::fabs(v.normal.y) > 0.5f) continue;
        ++walls;
        EXPECT_NEAR(v.uv.y, v.position.y, 1e-4f);
        EXPECT_TRUE(std::fabs(v.uv.x) < 1e-4f || std::fabs(v.uv.x - 4) < 1e-4f || std::fabs(v.uv.x - 6) < 1e-4f) << v.uv.x;
    }
    EXPECT_EQ(walls, 16);
}

}  // namespace
}  // namespace bus::sdl

// The 3D world's shaders: every variant compiles on the machine's GL, and a fault in one names
// its file and the line, also in the variants that get #defines put in after the first line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "sdl/gl_canvas.h"
#include "sdl/render/gl/shader_program.h"
#include "sdl/render/world3d/world3d_renderer.h"

namespace bus::sdl {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class World3DShaders : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canvas.ready()) GTEST_SKIP() << "no OpenGL here: " << canvas.error();
    }
    GlCanvas canvas;
};

TEST_F(World3DShaders, AllCompile) {
    World3DRenderer world;
    EXPECT_TRUE(world.Init()) << world.error();
    world.Release();
}

TEST_F(World3DShaders, AFaultNamesTheFileAndItsLine) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("world3d_shaders_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(ShaderDir())) fs::copy(entry.path(), dir / entry.path().filename());
    // Line 5 of world.frag gets a word the compiler does not know.
    std::string frag = Read(dir / "world.frag");
    std::size_t at = 0;
    for (int line = 1; line < 5; ++line) at = frag.find('\n', at) + 1;
    frag.insert(at, "nonsense here;\n");
    std::ofstream(dir / "world.frag") << frag;

    World3DRenderer world;
    EXPECT_FALSE(world.Init(dir.string()));
    EXPECT_NE(world.error().find("world.frag:5:"), std::string::npos) << world.error();
    world.Release();

    ShaderProgram plain;
    EXPECT_FALSE(plain.Load(dir.string(), "world.vert", "world.frag"));
    EXPECT_NE(plain.error().find("world.frag:5:"), std::string::npos) << plain.error();
    fs::remove_all(dir);
}

TEST(World3DShaderText, DefinesGoAfterTheFirstLineAndKeepTheNumbering) {
    EXPECT_EQ(WithDefines("#version 330 core\nvoid main() {}\n", "#define A 1\n"),
              "#version 330 core\n#define A 1\n#line 2\nvoid main() {}\n");
    EXPECT_EQ(WithDefines("#version 330 core\nx\n", ""), "#version 330 core\nx\n");
}

}  // namespace
}  // namespace bus::sdl

// The world in 3D: the static city from one buffer (chunks drawn while their part is shown and
// within the draw distance), every scene object as instanced models, the sky, one shadow map
// for the sun (high quality only), the night's lights and fog. It reads the engine's objects and
// the frame view and owns no game state.
//
// A frame: refresh the render list (only objects that took a new place are classified), gather
// the instances into per-part batches and stream them in one upload, then draw the shadow map
// and the lit world into the target (through a 4x multisampled buffer on high quality where the
// context offers one): the bus, the city's walls, its streets, the other models, the sky last.
// The software rasteriser's threads start on a batch of draws only when it is flushed, so the
// frame is sent in a few flushed batches and they draw one while this thread sends the next.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sdl/frame_view.h"
#include "sdl/render/city_geometry.h"
#include "sdl/render/gl/shader_program.h"
#include "sdl/render/world3d/city_mesh.h"
#include "sdl/render/world3d/frame_lights.h"
#include "sdl/render/world3d/frustum.h"
#include "sdl/render/world3d/gpu_mesh.h"
#include "sdl/render/world3d/instance_batches.h"
#include "sdl/render/world3d/model_pool.h"
#include "sdl/render/world3d/render_list.h"
#include "sdl/render/world3d/route_ribbon.h"
#include "sdl/render/world3d/shadow_map.h"

namespace bus {
class Engine;
}

namespace bus::sdl {

// Where a frame goes: a framebuffer (0: the window's) and the rectangle in it, in pixels from
// the bottom left as GL counts them.
struct RenderTarget {
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct RenderStats {
    int drawCalls = 0;
    std::size_t instances = 0;
    int lights = 0;
};

class World3DRenderer {
public:
    World3DRenderer();
    ~World3DRenderer();
    World3DRenderer(const World3DRenderer&) = delete;
    World3DRenderer& operator=(const World3DRenderer&) = delete;

    // Loads the shaders (from ShaderDir() unless `shaderDir` is given); needs a current GL 3.3
    // context. False with error() naming the shader file and line on a fault.
    bool Init(const std::string& shaderDir = {});
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    // Frees every GL object while the context is still current.
    void Release();

    void SetCity(const CityGeometry& city);
    const std::vector<char>& partShown() const { return partShown_; }

    // dt: seconds the animations advance (game time, so a paused game stands still).
    void Draw(const Engine& engine, const FrameView& frame, const RenderTarget& target, float dt);
    const RenderStats& stats() const { return stats_; }

    static constexpr float kLowDrawDistance = 300;   // metres
    static constexpr float kHighDrawDistance = 500;
    static constexpr int kShadowMapSize = 1024;
    static constexpr float kShadowHalfSize = 70;  // metres of ground round the camera's target

private:
    void RefreshParts(const Engine& engine);
    void ReserveBatches();
    bool EnsureOwnTarget(int width, int height, int samples);
    static bool TargetHasDepth(GLuint framebuffer);
    // Which of the city's chunks a pass draws: those that cast shadows, all, or those the
    // frame's lights reach or not.
    enum class CityPass { ShadowCasters, All, InLight, OutOfLight };
    // `looks`: which chunk looks to draw, a bit for each ChunkLook.
    void DrawCity(CityPass pass, const Frustum& frustum, glm::vec3 camera, float drawDistance, unsigned looks = ~0u);
    // The lit city of one light pass: each look with the lit program that does what it needs.
    void DrawLitCity(CityPass pass, const Frustum& frustum, const struct Eye& eye, float drawDistance, bool lamps);
    // Which of the models a pass draws: all, only the camera target's (the bus or its cab), or
    // all but the target's.
    enum class ModelSet { All, Target, Others };
    // `facades`: -1 every part, 0 those without walls with windows, 1 those with.
    void DrawModels(bool shadowPass, ModelSet set = ModelSet::All, int facades = -1);
    // The lit models of a set, each part with the program it needs.
    void DrawLitModels(ModelSet set, bool lamps);
    // The frame's light and colours, shared by the lit programs and the sky.
    struct Colours {
        float night = 0, fog = 0, rain = 0;
        glm::vec3 sky{0}, sun{0}, skyAmbient{0}, groundAmbient{0}, fogColour{0};
    };
    static Colours ColoursOf(const FrameView& frame);
    void SetLitUniforms(const ShaderProgram& lit, const Colours& colours, const struct Eye& eye,
                        const glm::mat4& sunViewProj, bool shadows) const;
    // Makes the lit program of the variant current (the frame's uniforms set) unless it is.
    void UseLit(bool shadows, bool lamps, bool facades);
    void SetSkyUniforms(const Colours& colours, const struct Eye& eye, float groundReach) const;

    bool ready_ = false;
    std::string error_;
    // The lit program's variants: bit 0 with the sun's shadow, bit 1 with the night's lights,
    // bit 2 with facades' windows. Held by pointer so Release can free them while the context is
    // still current.
    static constexpr int kLitVariants = 8;
    std::unique_ptr<ShaderProgram> lit_[kLitVariants], sky_, shadow_;
    CityGeometry cityShapes_;
    CityMesh city_;
    GpuMesh cityGpu_;
    std::vector<char> partShown_;
    ModelPool pool_;
    InstanceBatches batches_;
    RenderList list_;
    FrameLights lights_;
    ShadowMap shadowMap_;
    RouteRibbon route_;
    int treeModel_ = -1;
    int reservedParts_ = -1;  // the pool's part count when the batches were last given room
    double time_ = 0;
    GLuint skyVao_ = 0;
    // Our own colour and depth buffer: multisampled for high quality, or plain for a target
    // without depth.
    GLuint msFbo_ = 0, msColour_ = 0, msDepth_ = 0;
    int msWidth_ = 0, msHeight_ = 0, msSamples_ = -1, maxSamples_ = 0;
    bool software_ = false;  // Mesa's software rasteriser draws this context
    int targetFirstPart_ = 0, targetEndPart_ = 0;  // the camera target's parts in the pool this frame
    // What the lit programs need this frame, for UseLit.
    struct LitFrame {
        Colours colours;
        const struct Eye* eye = nullptr;
        glm::mat4 sunViewProj{1};
        bool shadows = false;
        int current = -1;  // the variant in use
    } litFrame_;
    RenderStats stats_;
    glm::vec3 sunDir_{0, 1, 0};
};

}  // namespace bus::sdl

#include "sdl/render/world3d/world3d_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/engine.h"
#include "sdl/render/world3d/chunk_order.h"
#include "sdl/render/world3d/eye.h"
#include "sdl/render/world3d/scene_instances.h"

namespace bus::sdl {

namespace {

// Near enough sRGB to linear; the shaders square and root likewise.
glm::vec3 Linear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

// How far the ground surely reaches round the eye: its tiles are drawn to the draw distance
// and end at the edge of the city's ground.
float GroundReach(glm::vec3 eye, const CityMesh& city, float drawDistance) {
    const float toEdge = std::min({eye.x - city.boundsMin.x, city.boundsMax.x - eye.x, eye.z - city.boundsMin.z,
                                   city.boundsMax.z - eye.z});
    return std::max(0.0f, std::min(0.9f * drawDistance, toEdge));
}

bool ChunkShown(const CityChunk& c, const std::vector<char>& shown) {
    return c.part < 0 || (static_cast<std::size_t>(c.part) < shown.size() && shown[static_cast<std::size_t>(c.part)]);
}

}  // namespace

World3DRenderer::World3DRenderer() = default;
World3DRenderer::~World3DRenderer() = default;

bool World3DRenderer::Init(const std::string& shaderDir) {
    const std::string dir = shaderDir.empty() ? ShaderDir() : shaderDir;
    ready_ = false;
    for (auto& p : lit_) p = std::make_unique<ShaderProgram>();
    for (auto* p : {&sky_, &shadow_}) *p = std::make_unique<ShaderProgram>();
    for (int v = 0; v < kLitVariants; ++v) {
        const std::string defines = std::string(v & 1 ? "#define SHADOWS 1\n" : "") + (v & 2 ? "#define LIGHTS 1\n" : "") +
                                    (v & 4 ? "#define FACADES 1\n" : "");
        if (!lit_[v]->Load(dir, "world.vert", "world.frag", defines)) {
            error_ = lit_[v]->error();
            return false;
        }
    }
    if (!sky_->Load(dir, "sky.vert", "sky.frag")) {
        error_ = sky_->error();
        return false;
    }
    if (!shadow_->Load(dir, "shadow.vert", "shadow.frag")) {
        error_ = shadow_->error();
        return false;
    }
    if (!skyVao_) glGenVertexArrays(1, &skyVao_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    treeModel_ = -1;
    ready_ = true;
    if (!cityShapes_.roads.empty() || !cityShapes_.parts.empty()) {
        const CityGeometry city = cityShapes_;
        SetCity(city);
    }
    return true;
}

void World3DRenderer::Release() {
    for (auto& p : lit_) p.reset();
    for (auto* p : {&sky_, &shadow_}) p->reset();
    cityGpu_.Release();
    pool_.Clear();
    list_.Clear();
    treeModel_ = -1;
    shadowMap_.Release();
    route_.Release();
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    skyVao_ = 0;
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (msColour_) glDeleteRenderbuffers(1, &msColour_);
    if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
    msFbo_ = msColour_ = msDepth_ = 0;
    msWidth_ = msHeight_ = 0;
    msSamples_ = -1;
    batches_.Release();
    ready_ = false;
}

void World3DRenderer::SetCity(const CityGeometry& city) {
    cityShapes_ = city;
    partShown_.assign(cityShapes_.parts.size(), 1);
    if (!ready_) return;  // Init builds it
    BuildCityMesh(cityShapes_, city_);
    SplitChunksByLook(city_);
    OrderChunksByPlace(city_);
    cityGpu_.Upload(city_.mesh, batches_.buffer());
    treeModel_ = pool_.Get(0x7EEUL, [] { return BuildTreeModel(); });
}

void World3DRenderer::ReserveBatches() {
    // Every object in view at once, plus a few for the models met as they show (a bus's new
    // tyres, the cab's letters).
    std::vector<std::size_t> counts(static_cast<std::size_t>(pool_.partCount()), 4);
    const auto add = [&](int model, std::size_t n) {
        if (model < 0) return;
        const PooledModel& m = pool_.model(model);
        for (int i = 0; i < m.partCount; ++i) counts[static_cast<std::size_t>(m.firstPart + i)] += n;
    };
    for (const SceneItem& e : list_.items()) {
        add(e.model, 1);
        add(e.boomModel, 1);
    }
    add(treeModel_, city_.trees.size());
    batches_.Reserve(counts);
    reservedParts_ = pool_.partCount();
}

void World3DRenderer::RefreshParts(const Engine& engine) {
    for (std::size_t i = 0; i < cityShapes_.parts.size() && i < partShown_.size(); ++i) {
        const std::string& name = cityShapes_.parts[i].objectName;
        partShown_[i] = name.empty() || engine.Find(name) != nullptr;
    }
}

bool World3DRenderer::EnsureOwnTarget(int width, int height, int samples) {
    if (msFbo_ && msWidth_ == width && msHeight_ == height && msSamples_ == samples) return true;
    if (!msFbo_) {
        glGenFramebuffers(1, &msFbo_);
        glGenRenderbuffers(1, &msColour_);
        glGenRenderbuffers(1, &msDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, msColour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT32F, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    msWidth_ = width;
    msHeight_ = height;
    msSamples_ = samples;
    if (!ok && samples > 0) maxSamples_ = 0;  // no multisampling on this context again
    return ok;
}

bool World3DRenderer::TargetHasDepth(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, framebuffer ? GL_DEPTH_ATTACHMENT : GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    return type != GL_NONE;
}

World3DRenderer::Colours World3DRenderer::ColoursOf(const FrameView& frame) {
    Colours c;
    c.night = Clamp01(frame.night);
    c.fog = Clamp01(frame.fog);
    c.rain = Clamp01(frame.rain);
    const float dusk = Clamp01(frame.dusk);
    c.sky = Linear(frame.skyColour);
    c.sun = glm::mix(glm::vec3(1.0f, 0.93f, 0.82f) * 1.9f, glm::vec3(1.0f, 0.55f, 0.3f) * 1.1f, dusk) * (1 - c.night) *
            (1 - 0.65f * c.fog) * (1 - 0.4f * c.rain);
    // The sky's light, mostly grey: a white bus in the shade still looks white.
    const float skyLuma = 0.3f * c.sky.r + 0.59f * c.sky.g + 0.11f * c.sky.b;
    c.skyAmbient = glm::mix((glm::vec3(skyLuma) * 0.75f + c.sky * 0.25f) * 0.45f + glm::vec3(0.04f),
                            glm::vec3(0.02f, 0.025f, 0.05f), c.night);
    c.groundAmbient = c.skyAmbient * 0.45f;
    c.fogColour = glm::mix(c.sky * 0.9f + glm::vec3(0.05f), glm::vec3(0.015f, 0.018f, 0.03f), c.night);
    return c;
}

void World3DRenderer::SetLitUniforms(const ShaderProgram& lit, const Colours& c, const Eye& eye,
                                     const glm::mat4& sunViewProj, bool shadows) const {
    lit.Use();
    glUniformMatrix4fv(lit.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(eye.viewProj));
    glUniformMatrix4fv(lit.Uniform("uSunViewProj"), 1, GL_FALSE, glm::value_ptr(sunViewProj));
    glUniform3fv(lit.Uniform("uSunDir"), 1, glm::value_ptr(sunDir_));
    glUniform3fv(lit.Uniform("uSunColour"), 1, glm::value_ptr(c.sun));
    glUniform3fv(lit.Uniform("uSkyAmbient"), 1, glm::value_ptr(c.skyAmbient));
    glUniform3fv(lit.Uniform("uGroundAmbient"), 1, glm::value_ptr(c.groundAmbient));
    glUniform3fv(lit.Uniform("uCameraPos"), 1, glm::value_ptr(eye.position));
    glUniform3fv(lit.Uniform("uFogColour"), 1, glm::value_ptr(c.fogColour));
    glUniform1f(lit.Uniform("uFogDensity"), 0.0012f + c.fog * 0.03f + c.rain * 0.002f);
    glUniform1f(lit.Uniform("uNight"), c.night);
    glUniform1f(lit.Uniform("uRain"), c.rain);
    if (lights_.count > 0) {
        glUniform1i(lit.Uniform("uLightCount"), lights_.count);
        glUniform4fv(lit.Uniform("uLightPos"), lights_.count, glm::value_ptr(lights_.position[0]));
        glUniform4fv(lit.Uniform("uLightDir"), lights_.count, glm::value_ptr(lights_.direction[0]));
        glUniform3fv(lit.Uniform("uLightColour"), lights_.count, glm::value_ptr(lights_.colour[0]));
    }
    glUniform1i(lit.Uniform("uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
}

void World3DRenderer::UseLit(bool shadows, bool lamps, bool facades) {
    const int v = (shadows ? 1 : 0) | (lamps ? 2 : 0) | (facades ? 4 : 0);
    if (v == litFrame_.current) return;
    SetLitUniforms(*lit_[v], litFrame_.colours, *litFrame_.eye, litFrame_.sunViewProj, shadows);
    litFrame_.current = v;
}

void World3DRenderer::SetSkyUniforms(const Colours& c, const Eye& eye, float groundReach) const {
    sky_->Use();
    const glm::mat4 inverse = glm::inverse(eye.viewProj);
    glUniformMatrix4fv(sky_->Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform1f(sky_->Uniform("uFloor"), SkyFloor(eye, groundReach));
    glUniform3fv(sky_->Uniform("uSkyColour"), 1, glm::value_ptr(c.sky));
    glUniform3fv(sky_->Uniform("uFogColour"), 1, glm::value_ptr(c.fogColour));
    glUniform3fv(sky_->Uniform("uSunDir"), 1, glm::value_ptr(sunDir_));
    glUniform3fv(sky_->Uniform("uSunColour"), 1, glm::value_ptr(c.sun));
    glUniform1f(sky_->Uniform("uNight"), c.night);
    glUniform1f(sky_->Uniform("uFog"), c.fog * 0.85f);
}

void World3DRenderer::DrawCity(CityPass pass, const Frustum& frustum, glm::vec3 camera, float drawDistance, unsigned looks) {
    if (cityGpu_.empty()) return;
    cityGpu_.Bind(batches_.buffer(), 0);
    // Neighbouring chunks that are both drawn go in one call.
    std::uint32_t runFirst = 0, runCount = 0;
    for (const CityChunk& c : city_.chunks) {
        if (!ChunkShown(c, partShown_) || !(looks & 1u << static_cast<unsigned>(c.look))) continue;
        const glm::vec3 centre = (c.boundsMin + c.boundsMax) * 0.5f;
        const float radius = glm::length(c.boundsMax - c.boundsMin) * 0.5f;
        const glm::vec2 d(std::max({0.0f, c.boundsMin.x - camera.x, camera.x - c.boundsMax.x}),
                          std::max({0.0f, c.boundsMin.z - camera.z, camera.z - c.boundsMax.z}));
        if (glm::length(d) > drawDistance || !frustum.Sees(centre, radius)) continue;
        // Flat chunks (the ground, open areas) cast no shadow worth a pass over the map.
        if (pass == CityPass::ShadowCasters && c.boundsMax.y - c.boundsMin.y < 0.5f) continue;
        if ((pass == CityPass::InLight || pass == CityPass::OutOfLight) &&
            LightsReach(lights_, c.boundsMin, c.boundsMax) != (pass == CityPass::InLight))
            continue;
        if (runCount > 0 && runFirst + runCount == c.firstIndex) {
            runCount += c.indexCount;
            continue;
        }
        if (runCount > 0) {
            GpuMesh::Draw(runFirst, runCount, 1);
            ++stats_.drawCalls;
        }
        runFirst = c.firstIndex;
        runCount = c.indexCount;
    }
    if (runCount > 0) {
        GpuMesh::Draw(runFirst, runCount, 1);
        ++stats_.drawCalls;
    }
}

void World3DRenderer::DrawLitCity(CityPass pass, const Frustum& frustum, const Eye& eye, float drawDistance, bool lamps) {
    constexpr unsigned kFacade = 1u << static_cast<unsigned>(ChunkLook::Facade);
    constexpr unsigned kInShade = 1u << static_cast<unsigned>(ChunkLook::FacadeInShade);
    constexpr unsigned kPlain = 1u << static_cast<unsigned>(ChunkLook::Plain);
    // The shadow's lookup and the windows are much of a pixel's cost on the software
    // rasteriser, which pays for both sides of a branch: each look gets only what it shows.
    if (litFrame_.shadows) {
        UseLit(true, lamps, true);
        DrawCity(pass, frustum, eye.position, drawDistance, kFacade);
        UseLit(false, lamps, true);
        DrawCity(pass, frustum, eye.position, drawDistance, kInShade);
    } else {
        UseLit(false, lamps, true);
        DrawCity(pass, frustum, eye.position, drawDistance, kFacade | kInShade);
    }
    // The walls go to the rasteriser's threads while this thread sends the streets and the ground
    // (see the flush in Draw).
    glFlush();
    UseLit(litFrame_.shadows, lamps, false);
    DrawCity(pass, frustum, eye.position, drawDistance, kPlain);
}

void World3DRenderer::DrawLitModels(ModelSet set, bool lamps) {
    UseLit(litFrame_.shadows, lamps, false);
    DrawModels(false, set, 0);
    UseLit(litFrame_.shadows, lamps, true);
    DrawModels(false, set, 1);
}

void World3DRenderer::DrawModels(bool shadowPass, ModelSet set, int facades) {
    if (pool_.gpu().empty()) return;
    for (int b = 0; b < batches_.batchCount(); ++b) {
        const GLsizei n = batches_.count(b);
        if (n == 0) continue;
        const bool target = b >= targetFirstPart_ && b < targetEndPart_;
        if ((set == ModelSet::Target && !target) || (set == ModelSet::Others && target)) continue;
        const PooledPart& p = pool_.part(b);
        if (facades >= 0 && p.facade != (facades == 1)) continue;
        // Lamps cast no shadow: they sit in front of their bodies.
        if (shadowPass && p.role != PartRole::Body && p.role != PartRole::Torso && p.role != PartRole::Rear) continue;
        pool_.gpu().Bind(batches_.buffer(), batches_.first(b));
        GpuMesh::Draw(p.firstIndex, p.indexCount, n);
        ++stats_.drawCalls;
    }
}

void World3DRenderer::Draw(const Engine& engine, const FrameView& frame, const RenderTarget& target, float dt) {
    stats_ = {};
    if (!ready_ || target.width <= 0 || target.height <= 0) return;
    time_ += dt;
    RefreshParts(engine);
    const bool listChanged = list_.Refresh(engine, pool_);

    const float drawDistance = frame.highQuality ? kHighDrawDistance : kLowDrawDistance;
    const Eye eye = EyeFor(frame, static_cast<float>(target.width) / static_cast<float>(target.height), drawDistance + 50);
    const float dusk = Clamp01(frame.dusk);
    sunDir_ = ShadowMap::SunDirection(dusk);
    const Frustum frustum = Frustum::Of(eye.viewProj);

    SceneFrame sf;
    sf.frame = &frame;
    sf.camera = eye.position;
    sf.drawDistance = drawDistance;
    sf.frustum = frustum;
    sf.dt = dt;
    sf.time = time_;
    sf.partShown = &partShown_;
    sf.roads = &cityShapes_;
    batches_.Begin(pool_.partCount());
    EmitScene(list_, pool_, batches_, city_, treeModel_, sf);
    if (batches_.batchCount() < pool_.partCount()) {
        // Models first met this frame have no batches yet: gather again with them (animation
        // state advances once, so the second pass moves nothing on).
        sf.dt = 0;
        batches_.Begin(pool_.partCount());
        EmitScene(list_, pool_, batches_, city_, treeModel_, sf);
    }
    pool_.Sync(batches_.buffer());
    targetFirstPart_ = targetEndPart_ = 0;
    for (const SceneItem& e : list_.items())
        if (e.object == frame.cameraTarget && e.drawnModel >= 0) {
            targetFirstPart_ = pool_.model(e.drawnModel).firstPart;
            targetEndPart_ = targetFirstPart_ + pool_.model(e.drawnModel).partCount;
        }
    // Room for everything once the list or the models change, so the frames after allocate nothing.
    if (listChanged || reservedParts_ != pool_.partCount()) ReserveBatches();
    batches_.Upload();
    route_.Update(frame, time_, batches_.buffer());
    stats_.instances = batches_.instanceCount();
    GatherLights(list_.lights(), frame.cameraTarget, eye.position, Clamp01(frame.night * 1.4f - 0.2f), lights_);
    stats_.lights = lights_.count;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward faces wind counter-clockwise in the game's left-handed frame, which the left-handed
    // projection turns into clockwise on the screen.
    glFrontFace(GL_CW);

    // The sun's shadow map, round what the camera looks at.
    glm::mat4 sunViewProj(1);
    const bool shadows = frame.highQuality && frame.night < 0.8f && shadowMap_.Ensure(kShadowMapSize);
    if (shadows) {
        const Vec3 t = frame.cameraTarget ? frame.cameraTarget->position() : Vec3{eye.position.x, 0, eye.position.z};
        const glm::vec3 centre = glm::vec3(t.x, 0, t.z) + glm::vec3(eye.forward.x, 0, eye.forward.z) * 30.0f;
        sunViewProj = ShadowMap::SunViewProj(centre, sunDir_, kShadowHalfSize, kShadowMapSize);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
        glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        shadow_->Use();
        glUniformMatrix4fv(shadow_->Uniform("uSunViewProj"), 1, GL_FALSE, glm::value_ptr(sunViewProj));
        DrawModels(true);
        DrawCity(CityPass::ShadowCasters, Frustum::Of(sunViewProj), {t.x, 0, t.z}, kShadowHalfSize * 1.5f);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        // The software rasteriser waits for the map at the first draw that samples it anyway;
        // waiting here, before the view's target is cleared, costs it less (half a millisecond
        // at 1280x720). A GPU goes on without the stall.
        if (software_) glFinish();
    }

    // High quality draws through a 4x multisampled buffer; a target without depth (an offscreen
    // picture) through a plain one of ours.
    // A target that is multisampled itself (a window asked for it) is drawn into directly.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    GLint targetSamples = 0;
    glGetIntegerv(GL_SAMPLES, &targetSamples);
    const bool ownTarget =
        (frame.highQuality && targetSamples == 0 && maxSamples_ >= 4 && EnsureOwnTarget(target.width, target.height, 4)) ||
        (!TargetHasDepth(target.framebuffer) && EnsureOwnTarget(target.width, target.height, targetSamples));
    if (ownTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glViewport(0, 0, target.width, target.height);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(target.x, target.y, target.width, target.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.x, target.y, target.width, target.height);
    }
    glClear(GL_DEPTH_BUFFER_BIT);

    const Colours colours = ColoursOf(frame);
    const bool lamps = lights_.count > 0;
    litFrame_ = {colours, &eye, sunViewProj, shadows, -1};
    // The bus first: it hides much of the city behind it, whose pixels then fail the depth test
    // before they are shaded.
    DrawLitModels(ModelSet::Target, lamps);
    if (route_.Draw(batches_.buffer())) ++stats_.drawCalls;
    if (lamps) {
        // The lamps' loop is most of a night pixel's cost: what none of them reaches is drawn
        // without it.
        DrawLitCity(CityPass::InLight, frustum, eye, drawDistance, true);
        DrawLitCity(CityPass::OutOfLight, frustum, eye, drawDistance, false);
    } else {
        DrawLitCity(CityPass::All, frustum, eye, drawDistance, false);
    }
    // The software rasteriser starts on what it has been sent only at a flush: so the bus and
    // the city go to its threads now, and this thread sends the other models while they draw.
    glFlush();
    DrawLitModels(ModelSet::Others, lamps);
    // The sky last, at the far plane, only where nothing was drawn.
    SetSkyUniforms(colours, eye, GroundReach(eye.position, city_, drawDistance));
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // its one triangle winds the other way
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);

    if (ownTarget) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, target.width, target.height, target.x, target.y, target.x + target.width,
                          target.y + target.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Leave the state the 2D pass expects.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace bus::sdl

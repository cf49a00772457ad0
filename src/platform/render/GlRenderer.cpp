// GlRenderer.cpp: one frame as a list of passes: upload, shadow, scene (opaque props, ground, contact
// shadows when there is no shadow map, the pit with its rim, blended props, particles, lines) and present.
// Props of small meshes are drawn by vertex pulling, several meshes to a call. Every pass sets the GL state
// it needs; nothing is read back during the frame.
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePlan.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTargets.h"
#include "platform/render/GlVertexStore.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ShadowFit.h"

namespace sinkhole::render {
namespace {

// Uniform locations of the programs that light things, looked up once.
struct LightingUniforms {
    // A location is only good for the program it was asked from, so each lit program has its own
    // copy of this struct.
    GLint viewProj, lightViewProj, lightDir, lightColour, sky, groundAmbient, shadowStrength, shadowOn,
        shadowSoft, shadowTexel, shadowMap;
    void Find(const GlProgram& p) {
        viewProj = p.Uniform("uViewProj");
        lightViewProj = p.Uniform("uLightViewProj");
        lightDir = p.Uniform("uLightDir");
        lightColour = p.Uniform("uLightColour");
        sky = p.Uniform("uSky");
        groundAmbient = p.Uniform("uGroundAmbient");
        shadowStrength = p.Uniform("uShadowStrength");
        shadowOn = p.Uniform("uShadowOn");
        shadowSoft = p.Uniform("uShadowSoft");
        shadowTexel = p.Uniform("uShadowTexel");
        shadowMap = p.Uniform("uShadowMap");
    }
};

// Uniforms of the lit program (and its pulled twin) that are not lighting, looked up once.
struct PropUniforms {
    // DrawProps sets rimColour, camera and sinkFade once per pass; the others follow each batch's
    // material.
    GLint base, emissive, unlit, rim, rimColour, camera, sinkFade, holeCut;
    void Find(const GlProgram& p) {
        base = p.Uniform("uBase");
        emissive = p.Uniform("uEmissive");
        unlit = p.Uniform("uUnlit");
        rim = p.Uniform("uRim");
        rimColour = p.Uniform("uRimColour");
        camera = p.Uniform("uCameraPos");
        sinkFade = p.Uniform("uSinkFade");
        holeCut = p.Uniform("uHoleCut");
    }
};

// The texture unit the vertex store is read from (the shadow map has unit 0).
constexpr GLuint kVertexStoreUnit = 1;

// The three vectors feed attributes 1, 2 and 3 in this order. Build points them at multiples of
// sizeof(glm::vec4), so a change of layout here needs the same change there.
struct ParticleGpu {
    glm::vec4 positionSize;
    glm::vec4 colour;
    glm::vec4 params;  // angle, shape
};

// The ground patch as a frame around a square hole: outer corners (y = 0) span the patch, inner corners (y =
// 1) are placed around the opening by the vertex shader. Only the inner square needs the cut.
MeshData GroundFrame() {
    MeshData mesh;
    const glm::vec3 corners[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    for (const glm::vec3& c : corners) mesh.Add(c, {0, 1, 0});
    for (const glm::vec3& c : corners) mesh.Add(c + glm::vec3(0, 1, 0), {0, 1, 0});
    // Vertices 0..3 are the outer corners and 4..7 the inner ones, so each side is a quad of i, j,
    // 4 + i and 4 + j. The last side wraps round: i = 3 gives j = 0 and the triangles (3, 7, 0)
    // and (7, 4, 0). The winding faces up once the inner corners lie inside the outer ones.
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t j = (i + 1) % 4;
        mesh.Triangle(i, 4 + i, j);
        mesh.Triangle(4 + i, 4 + j, j);
    }
    return mesh;
}

// Fills the hole in GroundFrame. All its corners carry y = 1, the same mark as the frame's inner
// corners, so both meshes are placed by one rule and meet along the edge.
MeshData GroundCutSquare() {
    MeshData mesh;
    const glm::vec3 corners[4] = {{-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}};
    for (const glm::vec3& c : corners) mesh.Add(c, {0, 1, 0});
    mesh.Triangle(0, 3, 2);
    mesh.Triangle(0, 2, 1);
    return mesh;
}

// Turns a linear colour into a display value by a 1/2.2 power, so 0.5 becomes about 0.73. Negative
// parts are raised to 0 first, as pow is undefined for them. Render needs this for the clear
// colour, which glClear writes without running a shader.
glm::vec3 ToDisplay(glm::vec3 linear) {
    return glm::pow(glm::max(linear, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f));
}

}  // namespace

// Holds the GL objects and the lists reused from frame to frame. Build fills it once; after that
// Render drives the passes, which share the instance buffer, the draw lists and the call counter.
struct GlRenderer::State {
    RenderQuality quality;
    ShaderDialect dialect;
    std::string error;
    bool ready = false;
    // 0 is GL's default framebuffer, normally the window.
    GLuint output = 0;
    int maxSamples = 1;

    GlProgram lit, depth, litPulled, depthPulled, ground, groundCut, pit, particle, line, present, contact;
    LightingUniforms litLight{}, litPulledLight{}, groundLight{}, groundCutLight{}, pitLight{};
    PropUniforms litProps{}, litPulledProps{};
    GLint depthLightViewProj = -1, depthPulledLightViewProj = -1;
    // The ground and its cut variant share one source, so their uniforms are looked up per program.
    struct GroundUniforms {
        GLint colourA, colourB, tile, hole, rimOuter, place, cut;
        void Find(const GlProgram& p) {
            colourA = p.Uniform("uColourA");
            colourB = p.Uniform("uColourB");
            tile = p.Uniform("uTile");
            hole = p.Uniform("uHole");
            rimOuter = p.Uniform("uRimOuter");
            place = p.Uniform("uPlace");
            cut = p.Uniform("uCut");
        }
    } groundUniforms{}, groundCutUniforms{};
    GLint pitPlace = -1, pitColour = -1, pitRimAlbedo = -1, pitSinkFade = -1;
    GLint particleViewProj = -1, particleRight = -1, particleUp = -1;
    GLint lineViewProj = -1;
    GLint contactViewProj = -1, contactLiftFade = -1;

    // Kept only to notice a change of world by its address; it is not read through.
    const RenderWorld* world = nullptr;
    // Slot i holds the mesh with id i + 1.
    std::vector<GlMesh> meshes;
    GlVertexStore vertexStore;
    GlMesh groundMesh, groundCutMesh, openingMesh;  // the opening: the pit and its rim in one mesh
    // The rim width openingMesh was built for. No real rim has a width of -1, so the first
    // DrawHole builds the mesh.
    float rimWidth = -1.0f;
    GLuint instanceBuffer = 0;
    GLuint particleVao = 0, particleCorners = 0, particleBuffer = 0;
    GLuint lineVao = 0, lineBuffer = 0;
    GLuint presentVao = 0;  // core profiles draw only with a vertex array bound, even an empty one
    GlSceneTarget scene;
    GlShadowMap shadowMap;

    DrawList list;
    DrawList casters;  // the shadow casters in view and within the shadows' reach of it
    std::uint32_t castersFirst = 0;  // where the casters' instances start in the instance buffer
    // The camera's instances followed by the casters', as sent to the instance buffer. It is a
    // member so that its memory is reused.
    std::vector<InstanceGpu> upload;
    std::vector<ParticleGpu> particles;
    FrameStats last;
    // Draw calls of the frame outside the shadow pass; Render sets it back to 0 at its start.
    int calls = 0;

    bool Build();
    void SyncMeshes(const RenderWorld& w);
    void SetLighting(const LightingUniforms& u, const Lighting& l, const glm::mat4& viewProj,
                     const glm::mat4& lightViewProj, bool shadows) const;
    // Returns its own number of draw calls instead of adding to `calls`, so that Render can report
    // the two apart.
    int ShadowPass(const ShadowView& view);
    // One call for a batch or run whose instances start at `first` of the instance buffer: pulled from the
    // vertex store, or from its mesh's own buffers (the program in use matches).
    void DrawInstances(const Batch& batch, std::uint32_t first);
    void DrawGround(const Ground& g, const HoleOpening& h);
    // Opaque batches, or the blended ones (drawn after the ground and the hole, without writing depth).
    void DrawProps(const RenderWorld& w, const Camera& camera, bool blended);
    // The pit and the rim round its edge, in one call.
    void DrawHole(const RenderWorld& w);
    // The soft dark discs under props, for frames without a shadow map: after the ground, before the pit
    // (which then draws over whatever of them lies over the opening).
    void DrawContactShadows(const glm::mat4& viewProj);
    void DrawParticles(const RenderWorld& w, const Camera& camera, const glm::mat4& viewProj);
    void DrawLines(const RenderWorld& w, const glm::mat4& viewProj);
};

// Builds the programs, then the meshes and vertex arrays that need no world. It stops at the first
// shader that fails, with its name and log in `error`; `ready` then stays false and Render draws
// nothing.
bool GlRenderer::State::Build() {
    // The order must be that of shaders::kAll, as each program is built from the entry of the same
    // index. The assertion below compares only the lengths, so swapping two entries would still
    // compile and give both programs the wrong source.
    GlProgram* programs[] = {&lit, &depth,    &litPulled, &depthPulled, &ground, &groundCut,
                             &pit, &particle, &line,      &present,     &contact};
    static_assert(std::size(programs) == std::size(shaders::kAll));
    for (std::size_t i = 0; i < std::size(programs); ++i) {
        std::string why;
        if (!programs[i]->Build(dialect, shaders::kAll[i], why)) {
            error = std::string("shader '") + std::string(shaders::kAll[i].name) + "' failed: " + why;
            return false;
        }
    }
    litLight.Find(lit);
    litPulledLight.Find(litPulled);
    litProps.Find(lit);
    litPulledProps.Find(litPulled);
    groundLight.Find(ground);
    groundCutLight.Find(groundCut);
    pitLight.Find(pit);
    groundUniforms.Find(ground);
    groundCutUniforms.Find(groundCut);
    depthLightViewProj = depth.Uniform("uLightViewProj");
    depthPulledLightViewProj = depthPulled.Uniform("uLightViewProj");
    pitPlace = pit.Uniform("uPlace");
    pitColour = pit.Uniform("uPitColour");
    pitRimAlbedo = pit.Uniform("uRimAlbedo");
    pitSinkFade = pit.Uniform("uSinkFade");
    particleViewProj = particle.Uniform("uViewProj");
    particleRight = particle.Uniform("uCameraRight");
    particleUp = particle.Uniform("uCameraUp");
    lineViewProj = line.Uniform("uViewProj");
    contactViewProj = contact.Uniform("uViewProj");
    contactLiftFade = contact.Uniform("uLiftFade");
    // A sampler's unit is stored in the program and survives switching programs, so setting it
    // once is enough. Unit 0 is where Render binds the shadow map.
    for (const GlProgram* p : {&lit, &litPulled, &ground, &groundCut, &pit}) {
        glUseProgram(p->Id());
        glUniform1i(p->Uniform("uShadowMap"), 0);
    }
    for (const GlProgram* p : {&litPulled, &depthPulled}) {
        glUseProgram(p->Id());
        glUniform1i(p->Uniform("uVertices"), static_cast<GLint>(kVertexStoreUnit));
    }
    glUseProgram(0);

    // Uploaded without instance attributes, as DrawGround draws these with Draw() and places them
    // by uniforms.
    groundMesh.Upload(GroundFrame(), false);
    groundCutMesh.Upload(GroundCutSquare(), false);
    glGenBuffers(1, &instanceBuffer);

    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleCorners);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleVao);
    // Ordered for a triangle strip: the two lower corners, then the two upper ones.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records the buffer bound at the time of the call. Attribute 0
    // therefore keeps reading the corners while 1 to 3 read this buffer, and DrawParticles can
    // refill it without pointing them again.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleGpu),
                              reinterpret_cast<const void*>((a - 1) * sizeof(glm::vec4)));
        // Moves on once per instance, so the four corners of a quad share one particle's data.
        glVertexAttribDivisor(a, 1);
    }
    glGenVertexArrays(1, &presentVao);
    glUseProgram(present.Id());
    glUniform1i(present.Uniform("uScene"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineBuffer);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glEnableVertexAttribArray(0);
    // The strides and offsets expect a LineVertex to be a position of three floats followed
    // directly by a colour of four, the colour starting at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(sizeof(glm::vec3)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Render clamps the sample count between 1 and this value, and std::clamp needs its upper
    // bound to be no less than the lower.
    maxSamples = std::max(maxSamples, 1);
    upload.reserve(1024);
    particles.reserve(1024);
    // The comma expression stores the text and yields false. GL keeps an error flag until it is
    // read, so one raised by earlier calls in the same context also fails the setup: Build must
    // start with none pending.
    return glGetError() == GL_NO_ERROR || (error = "GL error while setting up the renderer", false);
}

// Brings the GPU's meshes up to date by comparing version numbers, so an unchanged mesh costs one
// comparison. Another world drops all uploads first, as its version numbers say nothing about the
// old world's meshes.
void GlRenderer::State::SyncMeshes(const RenderWorld& w) {
    if (world != &w) {
        meshes.clear();
        world = &w;
    }
    const auto count = static_cast<std::size_t>(w.MeshCount());
    // Only grows, so slots keep their ids. GlMesh cannot be copied; growing moves the existing
    // uploads over.
    if (meshes.size() < count) meshes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const RenderWorld::MeshRecord* record = w.Mesh(MeshId{static_cast<std::uint32_t>(i + 1)});
        // A new slot has version 0, so a record is uploaded the first time only if its own version
        // is not 0.
        if (meshes[i].version != record->version) {
            meshes[i].Upload(record->data);
            meshes[i].version = record->version;
        }
    }
    vertexStore.Sync(w);
}

// Writes to the program in use, so the caller must first switch to the one that `u` was looked up
// from.
void GlRenderer::State::SetLighting(const LightingUniforms& u, const Lighting& l, const glm::mat4& viewProj,
                                    const glm::mat4& lightViewProj, bool shadows) const {
    // The scene stores the way the light travels, while the shader gets the unit vector pointing
    // back to the sun. The direction must not be zero, as normalising divides by its length.
    const glm::vec3 towardsSun = -glm::normalize(l.direction);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(towardsSun));
    const glm::vec3 sun = l.colour * l.intensity;
    glUniform3fv(u.lightColour, 1, glm::value_ptr(sun));
    glUniform3fv(u.sky, 1, glm::value_ptr(l.skyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(l.groundAmbient));
    glUniform1f(u.shadowStrength, l.shadowStrength);
    glUniform1f(u.shadowOn, shadows ? 1.0f : 0.0f);
    glUniform1f(u.shadowSoft, quality.softShadows ? 1.0f : 0.0f);
    // The size of one shadow texel in texture coordinates: a map 2048 wide gives 1/2048, about
    // 0.0005. It is 0 before there is a map, which avoids a division by zero.
    const float texel = shadowMap.Size() > 0 ? 1.0f / static_cast<float>(shadowMap.Size()) : 0.0f;
    glUniform2f(u.shadowTexel, texel, texel);
}

void GlRenderer::State::DrawInstances(const Batch& batch, std::uint32_t first) {
    // A non-zero pulledVertices marks a pulled batch and is also the vertex count drawn per
    // instance. Such a batch may span several meshes, so its mesh id is not used on this path.
    if (batch.pulledVertices != 0) {
        vertexStore.BindInstances(instanceBuffer, first);
        GlVertexStore::DrawInstanced(static_cast<GLsizei>(batch.pulledVertices),
                                     static_cast<GLsizei>(batch.count));
        return;
    }
    const GlMesh& mesh = meshes[batch.mesh.value - 1];
    mesh.BindInstances(instanceBuffer, first);
    mesh.DrawInstanced(static_cast<GLsizei>(batch.count));
}

// Draws the depth of the casters as the sun sees them. Render must have filled the instance buffer
// and bound the vertex store before this.
int GlRenderer::State::ShadowPass(const ShadowView& view) {
    shadowMap.Ensure(quality.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.Framebuffer());
    glViewport(0, 0, shadowMap.Size(), shadowMap.Size());
    // Only depth is wanted. The mask must be lifted again at the end, because the scene pass does
    // not set it and its colours would be lost.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // glClear obeys the depth mask, so writing has to be on before the clear below.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // This pass runs with GL's default counter-clockwise front faces. Render switches to clockwise
    // for the scene only, and back when presenting.
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on slanted faces, so that lit surfaces
    // don't shadow themselves through rounding.
    glPolygonOffset(1.5f, 3.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both programs get the matrix up front, the plain one last. It is then the one in use, as
    // `pulled = false` below assumes.
    glUseProgram(depthPulled.Id());
    glUniformMatrix4fv(depthPulledLightViewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUseProgram(depth.Id());
    glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    bool pulled = false;
    int drawn = 0;
    for (const Batch& run : casters.ShadowRuns()) {
        // Switches program only when the kind of run changes, so neighbouring runs of one kind
        // share a single switch.
        if ((run.pulledVertices != 0) != pulled) {
            pulled = !pulled;
            glUseProgram(pulled ? depthPulled.Id() : depth.Id());
        }
        // Runs count from the start of the casters' own list. With 300 camera instances ahead of
        // them, a run starting at 12 begins at instance 312 of the buffer.
        DrawInstances(run, castersFirst + run.first);
        ++drawn;
    }
    // The opaque props come next and do not turn the offset off themselves.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return drawn;
}

// Draws one patch in one or two calls: the frame, and the square round the hole where that touches
// the patch. Only the second call pays for cutting the opening. A hole with no radius counts as
// closed.
void GlRenderer::State::DrawGround(const Ground& g, const HoleOpening& h) {
    const bool open = h.open && h.radius > 0.0f;
    const float cut = open ? HoleCutHalfWidth(h) : 0.0f;
    // Fills the uniforms of whichever program is in use, so each call follows the matching
    // glUseProgram.
    auto set = [&](const GroundUniforms& u) {
        glUniform4f(u.place, g.centre.x, g.centre.y, g.halfSize.x, g.halfSize.y);
        glUniform4f(u.cut, h.centre.x, h.centre.y, cut, 0.0f);
        glUniform3fv(u.colourA, 1, glm::value_ptr(g.colourA));
        glUniform3fv(u.colourB, 1, glm::value_ptr(g.colourB));
        // Keeps the tile size above zero: a size of 0 is sent as 0.01.
        glUniform1f(u.tile, std::max(g.tileSize, 0.01f));
        glUniform4f(u.hole, h.centre.x, h.centre.y, h.radius, open ? 1.0f : 0.0f);
        // The rim's width is a share of the radius, so a radius of 2 with a width of 0.1 ends at
        // 2.2. DrawProps cuts ground markings at the same radius, and the torus in DrawHole ends
        // there too.
        glUniform1f(u.rimOuter, h.radius * (1.0f + h.rimWidth));
    };
    glUseProgram(ground.Id());
    set(groundUniforms);
    groundMesh.Draw();
    ++calls;
    if (open && HoleCutTouches(g, h)) {
        glUseProgram(groundCut.Id());
        set(groundCutUniforms);
        groundCutMesh.Draw();
        ++calls;
    }
}

void GlRenderer::State::DrawProps(const RenderWorld& w, const Camera& camera, bool blended) {
    // Sets up both programs, the lit one last, because the loop below starts out assuming it is in
    // use. Swapping the pairs would draw the first plain batches with the pulled program.
    for (const auto& [program, u] : {std::pair{&litPulled, &litPulledProps}, std::pair{&lit, &litProps}}) {
        glUseProgram(program->Id());
        glUniform3fv(u->rimColour, 1, glm::value_ptr(w.lighting.rimColour));
        glUniform3fv(u->camera, 1, glm::value_ptr(camera.position));
        // A radius of 1.8 gives 0.5. Below 0.25 the value stays at 3.6, so a radius of 0 does not
        // divide by zero. DrawHole uses the same formula for the pit.
        glUniform1f(u->sinkFade, 0.9f / std::max(w.hole.radius, 0.25f));
    }
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended props are still hidden by nearer opaque ones, as the depth test stays on, but
        // they must not hide what is drawn behind them later.
        glDepthMask(GL_FALSE);
    }
    bool pulled = false;  // the lit program is in use
    for (const Batch& draw : list.Draws()) {
        // Contact shadow batches sit in the same list but belong to DrawContactShadows.
        if (draw.transparent != blended || draw.contactShadow) continue;
        if ((draw.pulledVertices != 0) != pulled) {
            pulled = !pulled;
            glUseProgram(pulled ? litPulled.Id() : lit.Id());
        }
        const PropUniforms& u = pulled ? litPulledProps : litProps;
        const Material& m = w.GetMaterial(draw.material);
        glUniform4fv(u.base, 1, glm::value_ptr(m.baseColour));
        glUniform3fv(u.emissive, 1, glm::value_ptr(m.emissive));
        glUniform1f(u.unlit, m.unlit ? 1.0f : 0.0f);
        // Materials without a rim use the same shader with a strength of 0.
        glUniform1f(u.rim, m.rim ? w.lighting.rimStrength : 0.0f);
        const bool cut = m.cutByHole && w.hole.open;
        // The opening's centre, its outer radius and the marking height. Materials that are not
        // cut, and a closed hole, get a height far below the scene instead of a separate flag.
        glUniform4f(u.holeCut, w.hole.centre.x, w.hole.centre.y, w.hole.radius * (1.0f + w.hole.rimWidth),
                    cut ? kGroundMarkingHeight : -1e9f);
        DrawInstances(draw, draw.first);
        ++calls;
    }
    // Puts back what the next passes expect: the ground, drawn after the opaque props, has to
    // write depth and must not blend.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// The mesh is made for a hole of radius 1 and rebuilt only when the rim's relative width changes.
// Place, radius and depth go in as uniforms, so a moving or growing hole needs no new upload.
void GlRenderer::State::DrawHole(const RenderWorld& w) {
    const HoleOpening& h = w.hole;
    if (rimWidth != h.rimWidth) {
        // The pit's vertices black, the rim's (a torus on the edge) red: the shader tells them apart so.
        rimWidth = h.rimWidth;
        MeshData opening = primitives::PitWalls(48);
        for (Vertex& v : opening.vertices) v.colour = glm::vec4(0.0f);
        // The ring's centre line lies half a rim outside the edge and its tube is half a rim
        // thick. A width of 0.2 gives a centre at 1.1 and a tube of 0.1, so the rim spans 1.0 to
        // 1.2.
        const MeshData rim = primitives::Torus(1.0f + h.rimWidth * 0.5f, h.rimWidth * 0.5f, 64, 10);
        // Taken before the rim is added. The rim's indices count from 0 in its own mesh and must
        // move past the pit's vertices: after 96 of those, index 5 becomes 101.
        const auto base = static_cast<std::uint32_t>(opening.vertices.size());
        for (const Vertex& v : rim.vertices) opening.Add(v.position, v.normal, {1.0f, 0.0f, 0.0f, 1.0f});
        for (const std::uint32_t i : rim.indices) opening.indices.push_back(base + i);
        openingMesh.Upload(opening, false);
    }
    glUseProgram(pit.Id());
    // Depth is relative to the radius: a radius of 2 and a depth of 1.5 make a pit 3 deep.
    glUniform4f(pitPlace, h.centre.x, h.centre.y, h.radius, h.radius * h.depth);
    glUniform3fv(pitColour, 1, glm::value_ptr(h.pitColour));
    glUniform3fv(pitRimAlbedo, 1, glm::value_ptr(h.rimColour));
    glUniform1f(pitSinkFade, 0.9f / std::max(h.radius, 0.25f));
    openingMesh.Draw();
    ++calls;
}

void GlRenderer::State::DrawContactShadows(const glm::mat4& viewProj) {
    bool any = false;
    for (const Batch& batch : list.Draws()) {
        if (!batch.contactShadow) continue;
        // State is changed at the first disc found, so a frame without any costs only the walk
        // through the list.
        if (!any) {
            any = true;
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The negative offset pulls the discs towards the viewer, so they win against the
            // ground they lie on.
            glPolygonOffset(-1.0f, -4.0f);
            glDisable(GL_CULL_FACE);  // a prop lying upside down turns its disc over
            glUseProgram(contact.Id());
            glUniformMatrix4fv(contactViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform2f(contactLiftFade, 0.02f, 1.5f);
        }
        // Discs are drawn from their mesh's own buffers, as the contact program has no pulled
        // twin.
        const GlMesh& mesh = meshes[batch.mesh.value - 1];
        mesh.BindInstances(instanceBuffer, batch.first);
        mesh.DrawInstanced(static_cast<GLsizei>(batch.count));
        ++calls;
    }
    if (!any) return;
    // The pit and the blended props follow and count on culling and depth writes being on.
    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Gathers the live particles of the systems into one buffer and draws them in a single call, as
// quads spanned by the camera's right and up vectors.
void GlRenderer::State::DrawParticles(const RenderWorld& w, const Camera& camera, const glm::mat4& viewProj) {
    particles.clear();
    for (const auto& system : w.ParticleSystems()) {
        // The list may hold empty slots.
        if (!system) continue;
        const float shape = system->Settings().shape == ParticleShape::Square ? 1.0f : 0.0f;
        for (const Particle& p : system->Live()) {
            particles.push_back({glm::vec4(p.position, system->SizeOf(p)), system->ColourOf(p),
                                 glm::vec4(p.angle, shape, 0.0f, 0.0f)});
        }
    }
    // Leaves before any GL state is touched, so nothing has to be put back.
    if (particles.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Not turned on again here: lines have no faces to cull, presenting wants it off, and the next
    // frame's passes enable it themselves.
    glDisable(GL_CULL_FACE);
    glUseProgram(particle.Id());
    glUniformMatrix4fv(particleViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    const glm::vec3 right = camera.Right();
    const glm::vec3 up = camera.Up();
    glUniform3fv(particleRight, 1, glm::value_ptr(right));
    glUniform3fv(particleUp, 1, glm::value_ptr(up));
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleGpu)),
                 particles.data(), GL_STREAM_DRAW);
    glBindVertexArray(particleVao);
    // Four strip vertices per instance, so 100 particles are 100 quads in one call.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    ++calls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::State::DrawLines(const RenderWorld& w, const glm::mat4& viewProj) {
    const auto vertices = w.Debug().Vertices();
    if (vertices.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(line.Id());
    glUniformMatrix4fv(lineViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(lineVao);
    // GL_LINES takes vertices in pairs, so six of them make three separate lines.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    ++calls;
    glDisable(GL_BLEND);
}

// Needs a current GL context. A failed setup does not throw: it is logged, Ready() returns false
// and Error() holds the text.
GlRenderer::GlRenderer(const RenderQuality& quality, ShaderDialect dialect)
    : state_(std::make_unique<State>()) {
    state_->quality = quality;
    state_->dialect = dialect;
    state_->ready = state_->Build();
    if (!state_->ready) log::Error("render", state_->error);
}

// Deletes the names held as plain numbers; the programs and meshes free their own when state_ is
// destroyed after this body. The context must still be current. GL ignores names of 0, so this
// also works after a setup that stopped early.
GlRenderer::~GlRenderer() {
    State& s = *state_;
    const GLuint buffers[] = {s.instanceBuffer, s.particleCorners, s.particleBuffer, s.lineBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {s.particleVao, s.lineVao, s.presentVao};
    glDeleteVertexArrays(3, arrays);
}

bool GlRenderer::Ready() const {
    return state_->ready;
}
const std::string& GlRenderer::Error() const {
    return state_->error;
}
void GlRenderer::SetOutputFramebuffer(unsigned framebuffer) {
    state_->output = framebuffer;
}
// Stays 1 if the setup failed before GL was asked.
int GlRenderer::MaxSamples() const {
    return state_->maxSamples;
}
// Takes effect at the next Render, which sizes its targets from these values.
void GlRenderer::SetQuality(const RenderQuality& quality) {
    state_->quality = quality;
}
RenderQuality GlRenderer::Quality() const {
    return state_->quality;
}
const FrameStats& GlRenderer::LastFrame() const {
    return state_->last;
}

// With a failed setup or an empty viewport nothing is drawn, the result is empty, and LastFrame()
// keeps the previous frame's numbers.
FrameStats GlRenderer::Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) {
    State& s = *state_;
    if (!s.ready || viewport.width <= 0 || viewport.height <= 0) return {};
    s.calls = 0;

    // Upload: new or changed meshes, then this frame's visible instances and the sun's casters in one buffer.
    s.SyncMeshes(world);
    const float aspect = viewport.Aspect();
    const glm::mat4 viewProj = camera.ViewProjection(aspect);
    // A map size of 0 counts as shadows off, so contact shadows are drawn instead.
    const bool shadows = s.quality.shadows && s.quality.shadowMapSize > 0;
    // The camera's list and the sun's casters from one walk over the instances.
    DrawList::BuildFrame(world, Frustum(viewProj), s.list, shadows ? &s.casters : nullptr,
                         world.lighting.shadowReach);
    // Without shadows this stays at its defaults. Its matrix still goes to the shaders, along with
    // a shadow switch of 0.
    ShadowView shadowView;
    if (shadows) shadowView = FitShadow(camera, aspect, world.lighting.direction, s.quality.shadowMapSize);
    const bool holeOpen = world.hole.open && world.hole.radius > 0.0f;
    s.upload.assign(s.list.Instances().begin(), s.list.Instances().end());
    // Must be read before the casters are appended. With 300 visible instances and 120 casters it
    // is 300, and the buffer holds 420.
    s.castersFirst = static_cast<std::uint32_t>(s.upload.size());
    if (shadows) s.upload.insert(s.upload.end(), s.casters.Instances().begin(), s.casters.Instances().end());
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    // Giving the buffer new storage each frame lets the driver keep the old one for draws still
    // running, instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.upload.size() * sizeof(InstanceGpu)),
                 s.upload.data(), GL_STREAM_DRAW);

    // Other code in the same context may have left these tests on, and they would cut into the
    // clears and draws below.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // Bound once for both passes, since the shadow pass and the scene each draw pulled batches.
    s.vertexStore.Bind(kVertexStoreUnit);

    // Shadow pass.
    const int shadowCalls = shadows ? s.ShadowPass(shadowView) : 0;

    // Scene pass into the off-screen target at the render scale.
    const float scale = std::clamp(s.quality.renderScale, 0.25f, 1.0f);
    // A viewport 1280 wide at a scale of 0.75 is drawn 960 wide. The lower bound of 1 keeps the
    // target valid for tiny viewports.
    const int width = std::max(1, static_cast<int>(std::lround(viewport.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(viewport.height * scale)));
    s.scene.Ensure(width, height, std::clamp(s.quality.msaaSamples, 1, s.maxSamples));
    glBindFramebuffer(GL_FRAMEBUFFER, s.scene.Framebuffer());
    glViewport(0, 0, width, height);
    const glm::vec3 clear = ToDisplay(world.lighting.clearColour);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // Like the colour mask, the depth mask limits glClear, so it has to be open before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the camera's projection mirrors x (see Camera::Projection)
    glDisable(GL_BLEND);
    // Binding the vertex store uses another unit, so unit 0 is selected again before the shadow
    // map is bound.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? s.shadowMap.Texture() : 0);

    // Uniform values belong to a program, so the same lighting is written to each of the five
    // programs that use it.
    glUseProgram(s.ground.Id());
    s.SetLighting(s.groundLight, world.lighting, viewProj, shadowView.viewProjection, shadows);
    glUseProgram(s.groundCut.Id());
    s.SetLighting(s.groundCutLight, world.lighting, viewProj, shadowView.viewProjection, shadows);
    glUseProgram(s.pit.Id());
    s.SetLighting(s.pitLight, world.lighting, viewProj, shadowView.viewProjection, shadows);
    glUseProgram(s.litPulled.Id());
    s.SetLighting(s.litPulledLight, world.lighting, viewProj, shadowView.viewProjection, shadows);
    glUseProgram(s.lit.Id());
    s.SetLighting(s.litLight, world.lighting, viewProj, shadowView.viewProjection, shadows);

    // Props first: the ground then only shades what they leave uncovered, and the pit only the opening.
    s.DrawProps(world, camera, false);
    // Patches may overlap (a map's ground runs on under the next map's preview); each later patch is
    // pushed a little deeper, so the earlier one, the map being played, shows where they meet instead of
    // the two fighting over the same depth.
    for (std::size_t i = 0; i < world.grounds.size(); ++i) {
        const Ground& g = world.grounds[i];
        if (!s.list.GroundInView(i)) continue;
        if (i > 0) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Patch 0 has no offset, patch 1 gets 4 units and patch 2 gets 8, while the slope
            // factor stays 1.
            glPolygonOffset(1.0f, 4.0f * static_cast<float>(i));
        }
        s.DrawGround(g, world.hole);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (!shadows) s.DrawContactShadows(viewProj);
    if (holeOpen) s.DrawHole(world);
    s.DrawProps(world, camera, true);
    s.DrawParticles(world, camera, viewProj);
    s.DrawLines(world, viewProj);

    // Present: resolve, then draw the scene scaled into the output's viewport.
    const GLuint finished = s.scene.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, s.output);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Back to GL's default winding, which the next frame's shadow pass relies on.
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(s.present.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, finished);
    glBindVertexArray(s.presentVao);
    // The bound array has no attributes, so the vertex shader has to make the triangle's corners
    // from the vertex number alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.calls;
    glDepthMask(GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);

    // The planned numbers come from the lists; the two call counts are then replaced by those
    // really made. Six shadow calls and 14 others, the present call among them, give 20.
    s.last = PlanFrame(s.list, shadows ? &s.casters : nullptr, world, s.quality);
    s.last.shadowDrawCalls = shadowCalls;
    s.last.drawCalls = shadowCalls + s.calls;
    return s.last;
}

// Reads the output framebuffer into an image with its top row first and full alpha. An empty
// viewport gives an empty image. It leaves the output framebuffer bound.
Image GlRenderer::Capture(const Viewport& v) const {
    Image image;
    if (v.width <= 0 || v.height <= 0) return image;
    image.width = v.width;
    image.height = v.height;
    const std::size_t stride = static_cast<std::size_t>(v.width) * 4;
    std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(v.height));
    glBindFramebuffer(GL_FRAMEBUFFER, state_->output);
    // A screenshot is no frame: asking GL here costs nothing that matters. Multisampled outputs (windows made
    // with multisampling) cannot be read directly, so they are resolved into a plain copy first.
    GLint sampleBuffers = 0;
    // Answers for the framebuffer bound for drawing, so the output has to be bound before asking.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    GLuint copyFbo = 0, copyColour = 0;
    if (sampleBuffers > 0) {
        glGenFramebuffers(1, &copyFbo);
        glGenRenderbuffers(1, &copyColour);
        glBindRenderbuffer(GL_RENDERBUFFER, copyColour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, v.width, v.height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFbo);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, copyColour);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->output);
        // Resolving samples allows no scaling, so both rectangles have the same size. The copy
        // starts at 0, 0, which is why the read below drops the viewport's offset in this case.
        glBlitFramebuffer(v.x, v.y, v.x + v.width, v.y + v.height, 0, 0, v.width, v.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFbo);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->output);
    }
    // Rows must be packed without gaps. An alignment of 8 set elsewhere would pad a row of 5
    // pixels from 20 to 24 bytes and write past the end of `rows`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sampleBuffers > 0 ? 0 : v.x, sampleBuffers > 0 ? 0 : v.y, v.width, v.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    if (copyFbo) {
        glDeleteFramebuffers(1, &copyFbo);
        glDeleteRenderbuffers(1, &copyColour);
    }
    // Deleting a bound framebuffer makes GL fall back to framebuffer 0, so the output is bound
    // again after the copy is gone.
    glBindFramebuffer(GL_FRAMEBUFFER, state_->output);
    image.rgba.resize(rows.size());
    for (int y = 0; y < v.height; ++y) {
        // GL returns the bottom row first: in an image 100 rows high, row 0 is taken from row 99.
        const std::uint8_t* src = rows.data() + static_cast<std::size_t>(v.height - 1 - y) * stride;
        std::copy(src, src + stride, image.rgba.data() + static_cast<std::size_t>(y) * stride);
    }
    // The framebuffer's alpha is whatever blending left there, so it is replaced to keep the
    // picture opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace sinkhole::render

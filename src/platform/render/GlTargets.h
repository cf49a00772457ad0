// GlTargets.h: the off-screen framebuffers of a frame: the (multisampled, scaled) scene and the shadow map.
#pragma once

#include <epoxy/gl.h>

#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

// Colour and depth the scene is drawn into; at the end of the frame its colour, resolved to a texture, is
// drawn onto the output (a draw, not a blit: outputs such as multisampled windows cannot be blitted into).
class GlSceneTarget {
public:
    GlSceneTarget() = default;
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;
    ~GlSceneTarget() { Release(); }

    // Recreates the buffers when the size or the sample count changed.
    void Ensure(int width, int height, int samples);
    GLuint Framebuffer() const { return fbo_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resolves the samples (when multisampled) and returns the texture holding the finished scene.
    GLuint Resolve() const;

private:
    void Release();

    GLuint fbo_ = 0;
    GLuint colour_ = 0;  // multisampled colour renderbuffer, when multisampled
    GLuint depth_ = 0;
    GLuint resolveFbo_ = 0;
    GLuint texture_ = 0;  // the scene's colour: attached to fbo_, or to resolveFbo_ when multisampled
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

// A square depth texture compared in the shader (hardware-filtered shadow lookups).
class GlShadowMap {
public:
    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap() { Release(); }

    void Ensure(int size);
    GLuint Framebuffer() const { return fbo_; }
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }

private:
    void Release();

    GLuint fbo_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

}  // namespace sinkhole::render

// DrawContext.h: what a drawn frame offers the game: the portrait content area and a 2D canvas.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "platform/render/RenderTypes.h"

namespace sinkhole {

namespace render {
class IRenderer;
}

// Flat 2D drawing in content pixels (origin top left of the portrait area). Colours are linear RGBA 0..1.
class Canvas2D {
public:
    virtual ~Canvas2D() = default;
    virtual void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding = 0) = 0;
    virtual void FillRectGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) = 0;
    virtual void FillEllipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) = 0;
    // alignX: 0 puts `pos` at the text's left edge, 0.5 at its centre, 1 at its right edge.
    virtual void Text(glm::vec2 pos, float size, glm::vec4 colour, std::string_view text, float alignX = 0,
                      bool bold = false) = 0;

    // Optional primitives (the widgets use them); the defaults approximate or skip them.
    // A convex polygon, points in order around it.
    virtual void FillConvex(const glm::vec2* points, int count, glm::vec4 colour) {
        (void)points;
        (void)count;
        (void)colour;
    }
    virtual void StrokeRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding, float thickness) {
        (void)min;
        (void)max;
        (void)colour;
        (void)rounding;
        (void)thickness;
    }
    virtual void Line(glm::vec2 a, glm::vec2 b, glm::vec4 colour, float thickness) {
        (void)a;
        (void)b;
        (void)colour;
        (void)thickness;
    }
    // Everything drawn until the matching PopClip is cut to the rectangle (intersected with the current one).
    virtual void PushClip(glm::vec2 min, glm::vec2 max) {
        (void)min;
        (void)max;
    }
    virtual void PopClip() {}
    // Width and height of a line of text at `size` pixels.
    virtual glm::vec2 MeasureText(float size, std::string_view text, bool bold = false) {
        (void)bold;
        return glm::vec2(0.55f * size * static_cast<float>(text.size()), size);
    }
};

class DrawContext {
public:
    DrawContext(Canvas2D& canvas, glm::vec2 contentSize, double realSeconds,
                render::IRenderer* renderer = nullptr, render::Viewport sceneViewport = {})
        : canvas_(canvas),
          contentSize_(contentSize),
          realSeconds_(realSeconds),
          renderer_(renderer),
          sceneViewport_(sceneViewport) {}
    Canvas2D& Canvas() { return canvas_; }
    glm::vec2 ContentSize() const { return contentSize_; }
    double RealSeconds() const { return realSeconds_; }
    // The 3D renderer, when the driver has one (null if it could not start); the game draws its scene
    // with it into SceneViewport() first, and the canvas is drawn over that.
    render::IRenderer* Renderer() { return renderer_; }
    render::Viewport SceneViewport() const { return sceneViewport_; }

private:
    Canvas2D& canvas_;
    glm::vec2 contentSize_;
    double realSeconds_;
    render::IRenderer* renderer_;
    render::Viewport sceneViewport_;
};

}  // namespace sinkhole

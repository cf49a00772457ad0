// ImGuiCanvas.h: the 2D canvas drawn into Dear ImGui's background draw list, offset to the content area.
#pragma once

#include "platform/app/DrawContext.h"

struct ImDrawList;
struct ImFont;

namespace sinkhole {

class ImGuiCanvas final : public Canvas2D {
public:
    // Call it again whenever the list, the origin or a font changes: the pointers are kept but not
    // owned.
    void Begin(ImDrawList* list, glm::vec2 origin, ImFont* regular, ImFont* bold);
    void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding) override;
    void FillRectGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) override;
    void FillEllipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) override;
    void Text(glm::vec2 pos, float size, glm::vec4 colour, std::string_view text, float alignX, bool bold) override;
    void FillConvex(const glm::vec2* points, int count, glm::vec4 colour) override;
    void StrokeRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding, float thickness) override;
    void Line(glm::vec2 a, glm::vec2 b, glm::vec4 colour, float thickness) override;
    void PushClip(glm::vec2 min, glm::vec2 max) override;
    void PopClip() override;
    glm::vec2 MeasureText(float size, std::string_view text, bool bold) override;

private:
    // Null until Begin runs; the drawing and clip methods use it without a check.
    ImDrawList* list_ = nullptr;
    glm::vec2 origin_{0};
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
};

}  // namespace sinkhole

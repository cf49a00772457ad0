// UiBench.cpp: a screen of 300 widgets laid out and drawn into an ImGui draw list, and its layout alone.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/app/ImGuiCanvas.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui {
namespace {

// Sets size and position before returning, so the caller only has to add an Image or a Label.
GameObject& Widget(World& world, GameObject& parent, const std::string& name, glm::vec2 position,
                   glm::vec2 size) {
    GameObject& object = world.CreateObject(name, &parent.GetTransform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

// 100 cards of three widgets each (a framed card, an icon and an outlined price label) on one layer.
struct Screen300 {
    World world;
    // Declared after world because its initialiser creates the root object there; swapping the two
    // members would use world before it is constructed.
    WidgetSystem& system = world.CreateObject("UIRoot").AddComponent<WidgetSystem>();
    Screen300() {
        GameObject& layer = world.CreateObject("LayerScreen", &system.GetTransform());
        layer.AddComponent<RectTransform>().Stretch();
        layer.AddComponent<UiCanvas>();
        static const char* const kIcons[] = {"coin",  "star",     "gear", "speed",
                                             "scale", "capacity", "ad",   "check"};
        for (int i = 0; i < 100; ++i) {
            // Ten columns 100 apart and ten rows 180 apart, so 90 by 170 cards leave gaps of 10.
            // Card 37 is column 7, row 3: x = -450 + 700 = 250, y = 850 - 540 = 310.
            const glm::vec2 at(-450.0f + static_cast<float>(i % 10) * 100.0f,
                               850.0f - static_cast<float>(i / 10) * 180.0f);
            GameObject& card = Widget(world, layer, "Card", at, {90, 170});
            Image& frame = card.AddComponent<Image>();
            frame.rounding = 16;
            frame.borderWidth = 4;
            Widget(world, card, "Icon", {0, 30}, {70, 70}).AddComponent<Image>().picture = kIcons[i % 8];
            Label& price = Widget(world, card, "Price", {0, -50}, {90, 40}).AddComponent<Label>();
            // Texts run from "125" to "12500", so labels have three to five digits.
            price.text = std::to_string((i + 1) * 125);
            price.fontSize = 30;
            // One card in four gets an outline, 25 labels in all; the others have width 0.
            price.outlineWidth = i % 4 == 0 ? 2.0f : 0.0f;
        }
    }
};

class ImGuiHeadless {
public:
    // Opens a frame with no window or renderer. The display size, time step and font atlas must be
    // in place before NewFrame, and the frame stays open until the destructor.
    ImGuiHeadless() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps ImGui from reading or writing its settings file, so runs leave nothing
        // behind.
        io.IniFilename = nullptr;
        const char* font = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
        // Without the font file regular_ stays null, and Font() returns null.
        if (std::filesystem::is_regular_file(font)) regular_ = io.Fonts->AddFontFromFileTTF(font, 40.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Called for its side effect of building the atlas; the pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        io.DisplaySize = ImVec2(1080, 1920);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
    }
    ~ImGuiHeadless() {
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    ImFont* Font() const { return regular_; }

private:
    ImFont* regular_ = nullptr;
};

void BM_Screen300LayoutAndDrawLists(benchmark::State& state) {
    // Declared first so that it is destroyed last: the draw list below points into this context's
    // shared data.
    ImGuiHeadless imgui;
    Screen300 screen;
    ImDrawList list(ImGui::GetDrawListSharedData());
    ImGuiCanvas canvas;
    std::size_t vertices = 0;
    for (auto _ : state) {
        // Empties the buffers but keeps their capacity, so later passes reuse the memory. It also
        // clears the texture and clip stacks, which is why both are pushed again on each pass.
        list._ResetForNewFrame();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRectFullScreen();
        canvas.Begin(&list, glm::vec2(0.0f), imgui.Font(), imgui.Font());
        screen.system.Draw(canvas, glm::vec2(1080, 1920));
        // Overwritten, not summed: the counter shows the last pass alone.
        vertices = static_cast<std::size_t>(list.VtxBuffer.Size);
        benchmark::DoNotOptimize(list.VtxBuffer.Data);
    }
    state.counters["widgets"] = 300;
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_Screen300LayoutAndDrawLists)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Needs no ImGui context, since nothing is drawn.
void BM_Screen300LayoutOnly(benchmark::State& state) {
    Screen300 screen;
    for (auto _ : state) {
        screen.system.Layout();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Screen300LayoutOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sinkhole::ui

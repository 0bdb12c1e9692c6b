/*
 * Measures one step of a test world that shows a grid of 100 buttons: left alone, with one label
 * changing, or drawn as well. Besides the time it reports layouts and text shapings per step.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/Graphics.h"
#include "tests/fixtures/GameContent.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace Engine;

/// 100 buttons, each a surface, an icon and a label.
SceneObject& ShowThreeHundredElements(Testing::TestWorld& world) {
    // The doubled braces come out of fmt as single ones: for 7 the line reads "B7: {from:
    // ui/parts/icon-text-button, with: {text: 7}}".
    std::string yaml = "components: {Canvas: , Grid: {columns: 10, gap: 8, padding: 8}}\nchildren:\n";
    for (int i = 0; i < 100; ++i)
        yaml += fmt::format("  B{0}: {{from: ui/parts/icon-text-button, with: {{text: {0}}}}}\n", i);
    return world.Instantiate(yaml);
}

void RunFrames(benchmark::State& state, Graphics::Drawing drawing, bool changing) {
    Testing::TestWorld world{Testing::GameContent()};
    Text& label = *ShowThreeHundredElements(world).GetComponentInChildren<Text>();
    Service<Graphics>().SetDrawing(drawing);
    // Lets the first layout and shaping happen before the counters are set to zero below.
    world.Step(2);

    auto& counters = Service<Canvases>().counters = {};
    for (auto _ : state) {
        // The frame count differs at each step, so the label really gets a new text.
        if (changing)
            label.text = std::to_string(Time::FrameCount());
        world.Step();
    }
    const auto perFrame = [](auto total) {
        // Divides by the iterations: 500 layouts in 1000 steps show as 0.5.
        return benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["layouts"] = perFrame(counters.layouts);
    state.counters["shapings"] = perFrame(counters.textShapings);
    state.counters["draw_calls"] = Service<Graphics>().LastFrameCounters().drawCalls;
}
BENCHMARK_CAPTURE(RunFrames, , Graphics::Drawing::Never, false)->Name("canvas/300_elements/unchanged");
BENCHMARK_CAPTURE(RunFrames, , Graphics::Drawing::Never, true)->Name("canvas/300_elements/one_label_changing");
BENCHMARK_CAPTURE(RunFrames, , Graphics::Drawing::EveryFrame, false)
    ->Name("canvas/300_elements/unchanged_and_drawn")
    ->UseRealTime();

}  // namespace

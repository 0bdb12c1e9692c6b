/*
 * Times the steps of a world that draws the sample street at quality level 0 or 2. The triangles
 * and draw calls it reports are those of the last frame, not averages.
 */
#include "app/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Job.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// The sample street, filled up to the lowest tier's budget of about 60,000 triangles in 150 draw calls.
void DrawStreet(benchmark::State& state, int qualityLevel) {
    Testing::TestWorld world{{.types = App::AllClasses(), .withPack = true}};
    // Read from the source tree, so the benchmark needs that folder as well as the pack.
    world.Instantiate(AsText(Bake::ReadWholeFile(Testing::SourceFolder() / "tests/engine/render/sample-scene.yaml")));
    for (int i = 0; i < 100; ++i) {
        SceneObject& bush = world.Instantiate("{scale: 2, components: {MeshRenderer: {mesh: meshes/sphere}}}");
        // Alternates between the sides of the street, one unit further each time: bush 0 is at x
        // -9, z 12 and bush 1 at x 9, z 13.
        bush.GetTransform().SetPosition({i % 2 ? 9.f : -9.f, 1.f, 12.f + float(i)});
        bush.GetComponent<MeshRenderer>()->OwnMesh();
    }

    Graphics& graphics = Service<Graphics>();
    graphics.SetQualityLevel(qualityLevel);
    graphics.SetDrawing(Graphics::Drawing::EveryFrame);
    world.Run(0.5);
    for (auto _ : state)
        world.Step();

    // A rate is the count over the elapsed time, here wall time because of UseRealTime: 600 steps
    // in 2 s show as 300.
    state.counters["fps"] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["triangles"] = graphics.LastFrameCounters().triangles;
    state.counters["draw_calls"] = graphics.LastFrameCounters().drawCalls;
}

BENCHMARK_CAPTURE(DrawStreet, low, 0)
    ->Name("render/street_low")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStreet, high, 2)
    ->Name("render/street_high")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

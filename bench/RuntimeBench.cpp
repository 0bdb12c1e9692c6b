/*
 * Measures two costs of the runtime itself: a frame in a world full of objects that do nothing,
 * and making an object tree from a template that is already loaded.
 */
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace Engine;

struct Scenery : Component {
    float height = 0.f;
    std::string label;
    Ref<Transform> neighbour;

    ENGINE_CLASS(Scenery, Component, height, label, neighbour)
};

void FrameWithIdleObjects(benchmark::State& state) {
    Testing::TestWorld world;
    for (int i = 0; i < state.range(0); ++i)
        SceneObject::Create("Idle").AddComponent<Scenery>();
    // Takes the first frame of the new objects out of the timing.
    world.Step();
    for (auto _ : state)
        world.Step();
}
// The run with 0 objects is the base to subtract from the one with 10,000.
BENCHMARK(FrameWithIdleObjects)->Name("runtime/frame_with_idle_objects")->Arg(0)->Arg(10'000);

void InstantiateTemplate(benchmark::State& state) {
    std::string yaml = "children:\n";
    // 199 parts and their root make the 200 objects. Each part names Part0 as its neighbour, so
    // references are resolved too.
    for (int i = 0; i < 199; ++i)
        yaml += fmt::format("  Part{0}: {{position: [{0}, 0, 0], components: {{Scenery: "
                            "{{height: 2, label: a piece of scenery, neighbour: ../Part0}}}}}}\n",
                            i);

    Testing::TestWorld world;
    world.Types().Add<Scenery>();
    world.AddDocument("big", yaml);
    const auto source = LoadAsset<Template>("big");
    for (auto _ : state) {
        SceneObject& instance = source->Instantiate();
        // Clearing away is not timed, and each round starts without the last instance.
        state.PauseTiming();
        Destroy(instance);
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Name("runtime/instantiate_200_objects")->Unit(benchmark::kMicrosecond);

}  // namespace

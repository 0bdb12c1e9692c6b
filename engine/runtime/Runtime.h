#pragma once

#include "engine/math/RandomSource.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneGraph;
class SceneObject;
class TaskScheduler;

/// Where the engine's own systems take their turn in a frame. In the order in which they come:
enum class FramePhase {
    Input,
    Physics,       ///< In each fixed step, after the components' fixed updates.
    AfterPhysics,  ///< Once, after the frame's fixed steps if any; then come the updates and the tasks.
    Animation,     ///< Then come the late updates.
    Effects,       ///< For what follows the final poses: particles and sound.
    Layout,
    Draw,     ///< Then come the end-of-frame tasks and destruction.
    Cleanup,  ///< Scenes come and go here.
};

/// One run of the game: its objects, tasks, time and services. One exists at a time, and is used from the thread that
/// made it. Game code reaches it through `Time`, `Service` and the scene objects.
class Runtime {
public:
    Runtime(std::shared_ptr<Clock> clock, std::uint64_t seed);
    /// Quits in the normal way: tells every component, destroys the scenes, then what was kept across them, then the
    /// services.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when no game is running.
    static Runtime& Current();
    static bool Exists();

    /// Runs one frame, for the time that the clock has moved since the last.
    void RunFrame();
    /// Advances the virtual clock, and runs one frame.
    void Step(double seconds);

    /// A system is a `Tracked` service that listens here from its constructor.
    Event<>& On(FramePhase phase) { return m_phases.at(static_cast<std::size_t>(phase)); }

    /// Tells every component that the game went to the background or came back.
    void SetApplicationPaused(bool paused);

    /// Asks whoever runs the frames to stop.
    void RequestQuit(int exitCode = 0) { m_exitCode = exitCode; }
    bool IsQuitRequested() const { return m_exitCode.has_value(); }
    int ExitCode() const { return m_exitCode.value_or(0); }

    /// The first half of the destructor, for those who want to see its errors. No frame may follow.
    void Quit();
    bool IsQuitting() const { return m_quitting; }

    /// What `ReportError` has collected since the last call.
    std::vector<std::string> TakeErrors();

    struct Timing {
        float scale = 1.f;
        float delta = 0.f;
        float unscaledDelta = 0.f;
        double game = 0.;
        double real = 0.;
        std::uint64_t frames = 0;
        std::uint64_t fixedSteps = 0;
        bool inFixedStep = false;
    };

    Timing& GetTiming() { return m_timing; }
    const std::shared_ptr<Clock>& GetClock() const { return m_clock; }
    RandomSource& GetRandom() { return m_random; }
    /// A stream of its own for one purpose, seeded from the run's seed and the purpose's name, so that what else draws
    /// (an effect, a particle system, a prop) never moves the draws of that purpose.
    RandomSource& GetRandom(std::string_view purpose);
    SceneGraph& Objects() { return *m_objects; }
    TaskScheduler& Tasks() { return *m_tasks; }

private:
    friend void* Detail::FindService(const std::type_info&);
    friend void Detail::AddService(const std::type_info&, std::shared_ptr<void>);
    friend void ReportError(std::string message);

    void AdvanceTime();
    void RunFixedSteps();
    void RunPhase(FramePhase phase);
    void EndServices();

    std::shared_ptr<Clock> m_clock;
    double m_startSeconds;
    Timing m_timing;
    std::uint64_t m_seed;
    RandomSource m_random;
    std::map<std::string, RandomSource, std::less<>> m_streams;
    std::unique_ptr<SceneGraph> m_objects;
    std::unique_ptr<TaskScheduler> m_tasks;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Cleanup) + 1> m_phases;
    std::optional<int> m_exitCode;
    bool m_quitting = false;

    std::mutex m_mutex;  ///< For the lists below.
    /// In the order of their making, in which they end backwards.
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> m_services;
    /// The one that is found for each type: the latest of that type in `m_services`.
    std::unordered_map<const std::type_info*, void*> m_servicesByType;
    std::vector<std::string> m_errors;
};

/// Reports a fault in the game's code or content. The game goes on; a test or a script fails.
void ReportError(std::string message);
void ReportError(const SceneObject& source, std::string_view message);

}  // namespace Engine

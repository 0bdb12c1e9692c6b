/*
 * Drives the one running game and holds its clock, random streams, objects, tasks, services and
 * kept errors. A frame moves time on, starts new components, then runs phases, updates and tasks
 * in a fixed order. Services and errors are guarded by m_mutex; the frame's own state is not
 * locked here. Shutdown ends the objects first and the services after them.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneGraph.h"
#include "engine/runtime/TaskScheduler.h"

#include <fmt/format.h>

namespace Engine {
namespace {

Runtime* current = nullptr;

/// A fault that repeats every frame must not fill the memory or the console.
constexpr std::size_t MaxKeptErrors = 100;

}  // namespace

Runtime::Runtime(std::shared_ptr<Clock> clock, std::uint64_t seed)
    : m_clock(std::move(clock)), m_startSeconds(m_clock->Seconds()), m_seed(seed), m_random(seed),
      m_objects(std::make_unique<SceneGraph>()), m_tasks(std::make_unique<TaskScheduler>()) {
    // Throwing here leaves the running game in place, because the destructor does not run for an
    // object whose constructor failed.
    if (current)
        throw std::logic_error("a game is running already");
    current = this;
}

Runtime::~Runtime() {
    // Objects go while the services are still there for their handlers. The pointer is cleared
    // last, so that a service can still reach the runtime as it ends.
    Quit();
    EndServices();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("no game is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

// A purpose keeps its stream once made, so draws for one purpose do not shift the numbers of
// another.
RandomSource& Runtime::GetRandom(std::string_view purpose) {
    if (const auto found = m_streams.find(purpose); found != m_streams.end())
        return found->second;
    // FNV-1a of the name, then one draw of a stream on the run's seed plus that hash: neighbouring seeds and names
    // that differ by one letter give unrelated streams.
    std::uint64_t hash = 0xCBF29CE484222325u;
    // The cast keeps the hash the same whether char is signed or not.
    for (const char c : purpose)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    RandomSource mixer{m_seed ^ hash};
    return m_streams.emplace(std::string(purpose), RandomSource{mixer.Bits()}).first->second;
}

void Runtime::Step(double seconds) {
    m_clock->Advance(seconds);
    RunFrame();
}

// The order is a contract with components and tasks: fixed steps come before Update, LateUpdate
// follows the animation phase, and scheduled destruction waits until drawing and the end-of-frame
// tasks are over.
void Runtime::RunFrame() {
    AdvanceTime();
    m_objects->StartNewComponents();
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    RunPhase(FramePhase::AfterPhysics);
    m_objects->Update(Callback::Update);
    m_tasks->Run(TaskPhase::AfterUpdate);
    RunPhase(FramePhase::Animation);
    m_objects->Update(Callback::LateUpdate);
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    m_tasks->Run(TaskPhase::EndOfFrame);
    m_objects->DestroyScheduled();
    RunPhase(FramePhase::Cleanup);
}

void Runtime::AdvanceTime() {
    const double now = m_clock->Seconds() - m_startSeconds;
    // The exchange stores the new time and returns that of the frame before.
    const double elapsed = now - std::exchange(m_timing.real, now);
    // Capped first, then scaled. A 2 second stall at scale 0.5, with a cap shorter than that,
    // moves the game on by half the cap, while unscaledDelta still reads 2.
    const double gameElapsed = std::min(elapsed, double{Time::MaxDeltaTime}) * m_timing.scale;
    m_timing.unscaledDelta = static_cast<float>(elapsed);
    m_timing.delta = static_cast<float>(gameElapsed);
    m_timing.game += gameElapsed;
    ++m_timing.frames;
}

void Runtime::RunFixedSteps() {
    // Comparing a step count times the step length avoids adding up rounding errors. If the step
    // were 0.02, a game time of 0.05 would allow two steps, as a third ends at 0.06. A frame may
    // run several steps or none.
    while (static_cast<double>(m_timing.fixedSteps + 1) * Time::FixedDeltaTime <= m_timing.game) {
        ++m_timing.fixedSteps;
        m_timing.inFixedStep = true;
        m_objects->Update(Callback::FixedUpdate);
        RunPhase(FramePhase::Physics);
        m_tasks->Run(TaskPhase::AfterFixedStep);
        m_timing.inFixedStep = false;
    }
}

void Runtime::RunPhase(FramePhase phase) {
    // The guard is around the whole raise, not each listener: an exception skips the phase's
    // remaining listeners this time.
    Guarded(nullptr, [&] { On(phase).Raise(); });
}

void Runtime::SetApplicationPaused(bool paused) {
    m_objects->ForEachComponent([paused](Component& component) { component.HandleApplicationPause(paused); });
}

void Runtime::Quit() {
    // The destructor calls Quit again after an explicit one; the flag keeps components from being
    // told twice.
    if (!std::exchange(m_quitting, true))
        m_objects->ForEachComponent(&Component::HandleApplicationQuit);
    // Objects that belong to a scene go before those outside one.
    m_objects->DestroyRoots([](int scene) { return scene != SceneGraph::NoScene; });
    // Repeats until nothing is left, as handlers that run during one pass may create further
    // objects.
    while (!m_objects->Objects().empty())
        m_objects->DestroyRoots([](int) { return true; });
}

void Runtime::EndServices() {
    // Services end in the reverse order of being added, so a later one can still use an earlier
    // one. The lock is taken again before each test of the list.
    for (std::unique_lock lock{m_mutex}; !m_services.empty(); lock.lock()) {
        auto [type, service] = std::move(m_services.back());
        m_services.pop_back();
        // While it ends, an earlier one of its type is found, if there is one.
        const auto earlier = std::find_if(m_services.rbegin(), m_services.rend(),
                                          [&](const auto& entry) { return entry.first == type; });
        if (earlier != m_services.rend())
            m_servicesByType[type] = earlier->second.get();
        else
            m_servicesByType.erase(type);
        ++Detail::serviceChanges;
        // The service ends outside the lock, because its destructor may look up services or report
        // errors, and both take this mutex.
        lock.unlock();
        service.reset();
    }
}

std::vector<std::string> Runtime::TakeErrors() {
    const std::lock_guard lock{m_mutex};
    // Taking the errors empties the list, so the same message can be logged and kept again
    // afterwards.
    return std::exchange(m_errors, {});
}

void ReportError(std::string message) {
    // With no game running there is no list to keep the message in, so it is only logged.
    if (!current)
        return Log::Error(message);
    const std::lock_guard lock{current->m_mutex};
    std::vector<std::string>& errors = current->m_errors;
    // A message that is still kept is neither logged nor stored again.
    if (std::ranges::find(errors, message) != errors.end())
        return;
    Log::Error(message);
    // At the limit the newest replaces the last: the first 99 stay, which are the likeliest to
    // show the cause.
    if (errors.size() == MaxKeptErrors)
        errors.pop_back();
    errors.push_back(std::move(message));
}

void ReportError(const SceneObject& source, std::string_view message) {
    ReportError(fmt::format("{}: {}", source.Path(), message));
}

void* Detail::FindService(const std::type_info& type) {
    if (!current)
        return nullptr;
    const std::lock_guard lock{current->m_mutex};
    const auto found = current->m_servicesByType.find(&type);
    return found != current->m_servicesByType.end() ? found->second : nullptr;
}

void Detail::AddService(const std::type_info& type, std::shared_ptr<void> service) {
    Runtime& runtime = Runtime::Current();
    const std::lock_guard lock{runtime.m_mutex};
    // A service that is provided later takes the place of an earlier one.
    runtime.m_servicesByType[&type] = service.get();
    // This list owns the service, while the map holds a bare pointer. A replaced service therefore
    // lives on until EndServices, where it is found again once the later one is taken out.
    runtime.m_services.emplace_back(&type, std::move(service));
    ++Detail::serviceChanges;
}

void Detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("no {} has been provided", ShortClassName(type)));
}

}  // namespace Engine

/*
 * Carries out component searches, and the tasks and delayed calls that a component owns. Searches
 * recurse over transforms, while StartTask, CallLater and CallRepeatedly all pass through Run,
 * which files the handle in one of two lists so that each kind can be stopped apart from the
 * other.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneGraph.h"
#include "engine/runtime/TaskScheduler.h"

#include <fmt/format.h>

namespace Engine {
namespace {

Task CallAfter(float seconds, std::optional<float> interval, std::function<void()> call) {
    // Counted from when a call was due rather than from when it was made, so that the rhythm does not drift.
    for (double due = Time::GameTime() + seconds;; due = std::max(due + *interval, Time::GameTime())) {
        co_await WaitSeconds{due - Time::GameTime()};
        call();
        if (!interval)
            co_return;
    }
}

void StopAll(std::vector<TaskHandle>& tasks) {
    // The list is emptied before anything stops, so the loop walks a copy that no change to the
    // member can disturb.
    for (const TaskHandle& task : std::exchange(tasks, {}))
        task.Stop();
}

}  // namespace

bool ComponentLookup::Visit(Scope scope, Inactive inactive, const std::function<bool(Component&)>& visit) const {
    Transform& transform = m_sceneObject->GetTransform();
    if (visit(transform))
        return true;
    for (const auto& component : m_sceneObject->Components())
        if (visit(*component))
            return true;

    if (scope == Scope::Parents)
        return transform.Parent() && transform.Parent()->Visit(scope, inactive, visit);
    // A skipped child takes its whole branch with it. The object where the search starts is
    // visited even when it is switched off.
    if (scope == Scope::Children)
        return std::ranges::any_of(transform.Children(), [&](const Transform* child) {
            return (inactive == Inactive::Include || child->GetSceneObject().IsActiveSelf()) &&
                   child->Visit(scope, inactive, visit);
        });
    return false;
}

Transform& Component::GetTransform() const {
    return m_sceneObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is stored, as there is no activity to refresh yet.
    if (m_created)
        Runtime::Current().Objects().RefreshActivity(*this);
}

TaskHandle Component::Run(Task task, std::vector<TaskHandle>& list) {
    if (m_destroyed)
        return {};
    // Handles of finished tasks are dropped here, which keeps the list from growing with every
    // call.
    std::erase_if(list, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
    const auto run = Runtime::Current().Tasks().Add(std::move(task), *this);
    // Listed before its first step, so that a task which stops all tasks during that step is found
    // too.
    list.emplace_back(run);
    run->Resume();
    return TaskHandle{run};
}

TaskHandle Component::StartTask(Task task) {
    return m_sceneObject->IsActiveInHierarchy() ? Run(std::move(task), m_tasks) : TaskHandle{};
}

void Component::StopAllTasks() {
    StopAll(m_tasks);
}

TaskHandle Component::CallLater(float seconds, std::function<void()> call) {
    return Run(CallAfter(seconds, std::nullopt, std::move(call)), m_delayedCalls);
}

TaskHandle Component::CallRepeatedly(float firstAfter, float interval, std::function<void()> call) {
    return Run(CallAfter(firstAfter, interval, std::move(call)), m_delayedCalls);
}

void Component::CancelDelayedCalls() {
    StopAll(m_delayedCalls);
}

void Destroy(Component& component) {
    if (&component == &component.GetTransform())
        throw std::invalid_argument("a transform cannot be destroyed without its object");
    Runtime::Current().Objects().ScheduleDestruction(component);
}

void ReportCurrentException(const Component* source) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // within a catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): reported below
    }
    if (source)
        ReportError(source->GetSceneObject(), fmt::format("{}: {}", source->GetClassName(), what));
    else
        ReportError(what);
}

}  // namespace Engine

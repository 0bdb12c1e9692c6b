#pragma once

#include "engine/runtime/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// What the probes of a test have seen, in order.
struct Journal {
    std::vector<std::string> entries;
    /// Runs when that entry is noted.
    std::map<std::string, std::function<void()>> on;

    static void Note(const std::string& entry) {
        Journal& journal = Engine::Service<Journal>();
        journal.entries.push_back(entry);
        if (const auto action = journal.on.extract(entry))
            action.mapped()();
    }

    static void On(std::string entry, std::function<void()> action) {
        Engine::Service<Journal>().on[std::move(entry)] = std::move(action);
    }

    /// The entries since the last call, joined by commas.
    static std::string Take() {
        std::string text;
        for (const std::string& entry : std::exchange(Engine::Service<Journal>().entries, {}))
            text += (text.empty() ? "" : ", ") + entry;
        return text;
    }
};

/// Notes its life cycle under its object's name.
struct Probe : Engine::Component {
    void Note(const std::string& what) const { Journal::Note(GetSceneObject().Name() + ' ' + what); }

    void HandleCreated() override { Note("created"); }
    void HandleEnabled() override { Note("enabled"); }
    void HandleStarted() override { Note("started"); }
    void HandleDisabled() override { Note("disabled"); }
    void HandleDestroyed() override { Note("destroyed"); }
    void HandleApplicationQuit() override { Note("quit"); }
};

/// Also notes every frame.
struct FrameProbe : Probe {
    void HandleFixedUpdate() override { Note("fixed"); }
    void HandleUpdate() override { Note("update"); }

private:
    void HandleLateUpdate() override { Note("late"); }
};

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() { world.Types().Add<Probe, FrameProbe>(); }

    static Engine::SceneObject& Named(std::string_view name) { return *Engine::FindObjectNamed(name); }

    TestWorld world{{.project = "scenes: [levels/first, levels/second, levels/extra]"}};
};

}  // namespace Testing

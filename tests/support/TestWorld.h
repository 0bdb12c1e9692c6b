#pragma once

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "tools/bake/pipeline/MemorySource.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Testing {

inline constexpr double FrameSeconds = 1. / 60.;

/// The root of the repository, for fixtures that are files.
std::filesystem::path SourceFolder();

/// An empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// Makes the folders that lead to it.
    void Write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

/// A running engine on a virtual clock, whose content the test writes in place. Any error that the game reports and the
/// test does not take fails the test.
class TestWorld {
public:
    struct Settings {
        /// Only the engine's basic classes when null; `App::AllClasses()` for the whole game's.
        std::shared_ptr<Engine::TypeRegistry> types;
        /// Puts the game's baked content behind the test's own.
        bool withPack = false;
        /// In place of content/project.yaml.
        std::string project;
        std::shared_ptr<Engine::Clock> clock = Engine::Clock::Virtual();
        std::uint64_t seed = 1;
    };

    TestWorld();
    explicit TestWorld(Settings settings);
    ~TestWorld();

    Engine::Runtime& GetRuntime() { return m_runtime; }
    Engine::TypeRegistry& Types() { return *m_types; }

    void AddDocument(std::string path, std::string_view yaml);
    void AddFile(std::string name, Engine::Bytes bytes);

    /// Makes the object that `yaml` describes.
    Engine::SceneObject& Instantiate(std::string_view yaml, Engine::Transform* parent = nullptr);

    void Step(int frames = 1);
    void Run(double seconds, double frameSeconds = FrameSeconds);
    /// False when `condition` has not held within `timeout` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeout = 30.);

    std::vector<std::string> TakeErrors() { return m_runtime.TakeErrors(); }

private:
    std::shared_ptr<Engine::TypeRegistry> m_types;
    std::shared_ptr<Bake::MemorySource> m_source = std::make_shared<Bake::MemorySource>();
    Engine::Runtime m_runtime;
};

}  // namespace Testing

/*
 * Runs an engine for tests and manages their temporary folders. The constructor provides a Content
 * service that reads from an in-memory source; AddDocument and AddFile go on filling that source,
 * and Instantiate resolves YAML through the service. Step, Run and RunUntil all advance time
 * through Runtime::Step.
 */
#include "tests/support/TestWorld.h"

#include "engine/content/Pack.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/pipeline/Yaml.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

fs::path SourceFolder() {
    return ZEPHON_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "zephon-test-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so `pattern` is the path only after this
    // call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is ignored.
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    fs::create_directories((m_path / name).parent_path());
    std::ofstream{m_path / name, std::ios::binary} << text;
}

TestWorld::TestWorld() : TestWorld(Settings{}) {}

TestWorld::TestWorld(Settings settings)
    : m_types(settings.types ? settings.types : std::make_shared<TypeRegistry>()),
      m_runtime(settings.clock, settings.seed) {
    if (settings.withPack)
        m_source->fallback = std::make_shared<Pack>(Pack::DefaultPath());
    if (settings.project.empty())
        settings.project = AsText(Bake::ReadWholeFile(SourceFolder() / "content/project.yaml"));
    AddDocument("project", settings.project);
    Provide<Content>(std::make_shared<Content>(m_source, m_types));
}

TestWorld::~TestWorld() {
    // Quitting comes first, so that errors reported during the shutdown fail the test as well.
    m_runtime.Quit();
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "the game reported: " << error;
}

void TestWorld::AddDocument(std::string path, std::string_view yaml) {
    Node document = Bake::ParseYaml(yaml, path + ".yaml");
    // A second document with the same path replaces the first.
    m_source->documents.insert_or_assign(std::move(path), std::move(document));
}

void TestWorld::AddFile(std::string name, Bytes bytes) {
    m_source->files.insert_or_assign(std::move(name), std::move(bytes));
}

SceneObject& TestWorld::Instantiate(std::string_view yaml, Transform* parent) {
    const auto asset = Service<Content>().Resolve(Bake::ParseYaml(yaml, "test.yaml"), Wanted::Of<Template>());
    return static_cast<Template&>(*asset).Instantiate(parent);
}

void TestWorld::Step(int frames) {
    Run(frames * FrameSeconds);
}

void TestWorld::Run(double seconds, double frameSeconds) {
    // Rounds to whole frames: 0.6 seconds at 1/60 make 36, and less than half a frame makes none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        m_runtime.Step(frameSeconds);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first step, so one that already holds costs no time. Even
    // a timeout of 0 allows one step.
    for (double waited = 0.; !condition(); waited += FrameSeconds) {
        if (waited > timeout)
            return false;
        Step();
    }
    return true;
}

}  // namespace Testing

/*
 * Sets up one run of the game. The constructor makes the runtime, provides the data folders, the
 * device and the content as services, and then calls helpers that look those services up again.
 * The order matters: the display set-up reads the cache folder from the data folders, and the time
 * servers go into an asset that is loaded by name. Scene 0 is asked for last, when everything it
 * may look up has been provided.
 */
#include "app/Application.h"

#include "core/Register.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "core/util/Logger.h"
#include "engine/Register.h"
#include "engine/content/Content.h"
#include "engine/content/Pack.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralMaterial.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Scenes.h"
#include "game/Register.h"
#include "services/Register.h"
#include "standins/Register.h"
#include "standins/time/LocalTimeService.h"
#include "ui/Register.h"

#include <cstdio>
#include <random>

namespace App {

using namespace Engine;

namespace {

// On the virtual clock the description starts from a default Device, so only the version and the
// options shape it.
Device DescribeDevice(const Options& options, const Clock& clock) {
    // A run on the virtual clock is to repeat on any machine.
    Device device = clock.IsVirtual() ? Device{} : Device::Detect();
    device.AppVersion = Version();
    device.IsInternetReachable = !options.offline;
    return device;
}

void SetUpDisplay(const Options& options) {
    ProceduralMaterial::SetCacheFolder(Service<DataFolders>().Cache / "procedural");
    Service<Window>().SetSize({options.width, options.height});
    Graphics& graphics = Service<Graphics>();
    // The window takes precedence: with both flags set, every frame is drawn. With neither, the
    // drawing mode stays as Graphics has it.
    if (options.window) {
        Service<Window>().Open("ZEPHON", options.fullscreen);
        graphics.SetDrawing(Graphics::Drawing::EveryFrame);
    } else if (options.pictures) {
        graphics.SetDrawing(Graphics::Drawing::OnRequest);
    }
    // Tests whether a size was given and not its value, so a given 0 is passed on too.
    if (options.graphicsMemory)
        graphics.PretendMemorySize(*options.graphicsMemory);
}

/// By itself the logger is silent in a release build, and a save that fails is worth a line in any.
void SendProblemsToConsole() {
    RozuVeviviv::Logger::Current().OnLogWarning.Add(Log::Warning);
    RozuVeviviv::Logger::Current().OnLogError.Add(Log::Error);
}

}  // namespace

// Makes a new registry on each call, so what one caller adds to it does not show up in another's.
std::shared_ptr<TypeRegistry> AllClasses() {
    auto types = std::make_shared<TypeRegistry>();
    RegisterEngineClasses(*types);
    RozuVeviviv::RegisterCoreClasses(*types);
    RozuVeviviv::RegisterUiClasses(*types);
    RozuVeviviv::RegisterServiceClasses(*types);
    QOR::ZEPHON::RegisterGameClasses(*types);
    Standins::RegisterStandinClasses(*types);
    return types;
}

void ChooseTimeServers(const std::vector<std::string>& servers) {
    using RozuVeviviv::ServerDataType;
    auto& list = LoadAsset<RozuVeviviv::TimeManagerBackendAddonConfig>("addons/time")->ServerList;
    for (const std::string& server : servers) {
        // The prefix alone decides. A plain host name has neither prefix and is listed as
        // NTPRuntimeIP.
        const bool isHttp = server.starts_with("http://") || server.starts_with("https://");
        list.push_back({server, isHttp ? ServerDataType::HTTP : ServerDataType::NTPRuntimeIP});
    }
    // Looks at the whole list and not at the argument, so servers that the asset already names
    // also keep the local service from starting.
    if (list.empty()) {
        // The service gets the runtime's own clock, so on a virtual clock the time it is given to
        // serve is virtual as well.
        const auto local = std::make_shared<Standins::LocalTimeService>(Runtime::Current().GetClock());
        list.push_back({Provide<Standins::LocalTimeService>(local).Url(), ServerDataType::HTTP});
    }
}

Application::Application(const Options& options, std::shared_ptr<Clock> clock)
    : m_runtime(std::move(clock), options.seed.value_or(std::random_device{}())) {
    // In a window the game tells the player itself, and quits from there; without one this line is all there is.
    auto folders = std::make_shared<DataFolders>(DataFolders::Find("zephon", options.dataDir));
    // Without a window the throw ends the start, and main prints the text and returns 1. With one,
    // the text is printed and the start goes on.
    if (!folders->Problem.empty()) {
        if (!options.window)
            throw std::runtime_error(folders->Problem);
        std::fprintf(stderr, "zephon: %s\n", folders->Problem.c_str());
    }
    Provide<DataFolders>(folders);
    Provide<Device>(std::make_shared<Device>(DescribeDevice(options, *m_runtime.GetClock())));
    Provide<Content>(std::make_shared<Content>(std::make_shared<Pack>(Pack::DefaultPath()), AllClasses()));
    SetUpDisplay(options);
    SendProblemsToConsole();
    ChooseTimeServers(options.timeServers);

    Service<Scenes>().Load(0);
}

}  // namespace App

#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/render/Graphics.h"
#include "engine/runtime/Service.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Script {

void AddPictureCommands(Player& player) {
    player.AddCommand("shot", [](Player&, Arguments& arguments) {
        const std::string file = arguments.Rest();
        const std::vector<std::uint8_t> png = Engine::Service<Engine::Graphics>().Screenshot().EncodePng();
        std::ofstream out{file, std::ios::binary};
        out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
        if (!out.flush())
            throw Failure("cannot write " + file);
    });

    player.AddObserver([](nlohmann::json& state) {
        const Engine::Gl::Counters counters = Engine::Service<Engine::Graphics>().LastFrameCounters();
        state["lastShot"] = {{"triangles", counters.triangles}, {"drawCalls", counters.drawCalls}};
    });
}

}  // namespace Script

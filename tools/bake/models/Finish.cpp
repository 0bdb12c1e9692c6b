/*
 * Maps the finish names of parameter files to surfaces, and gives the faces of all switched lamps
 * in a mesh one common material.
 */
#include "tools/bake/models/Finish.h"

namespace Bake {

void Decode(const Engine::Node& node, Surface& finish) {
    const std::string& name = node.Text();
    // The material before the '#' is taken as written, and the '#' stays with the colour:
    // "chrome#ffc83d" becomes "chrome" and "#ffc83d". The table below serves only names without a
    // '#'.
    if (const auto hash = name.find('#'); hash != std::string::npos) {
        const auto colour = Engine::Color::Parse(name.substr(hash));
        if (!colour)
            node.Fail("'" + name + "' does not end in a colour");
        finish = {name.substr(0, hash), colour->Rgba()};
        return;
    }

    const std::map<std::string, Surface> named{
        {"paint", Finish::Paint()},
        {"seam", {"paint", Rgb(0x606060)}},
        {"black", Finish::Black()},
        {"trim", Finish::Trim()},
        {"piano", Finish::Piano()},
        {"chrome", Finish::Chrome()},
        {"glass", Finish::Glass()},
        {"white", {"plastic", Rgb(0xf2f2ee)}},
        {"steel", {"chrome", Rgb(0x8d939c)}},
        {"gold", {"chrome", Rgb(0xffc83d)}},
        {"unlit", {"unlit", Rgb(0xffffff)}},
        {"headlamp", {"headlamp", Rgb(0xf2f8ff)}},
        {"brakelamp", {"brakelamp", Rgb(0xff2418)}},
        {"reverselamp", {"reverselamp", Rgb(0xffffff)}},
        {"indicator", {"indicator", Rgb(0xffa51e)}},
    };
    const auto found = named.find(name);
    if (found == named.end())
        node.Fail("there is no finish '" + name + "'");
    finish = found->second;
}

// Edits the mesh it is given and returns that same mesh, so the caller's variable changes too.
Mesh& FixLamps(Mesh& mesh) {
    for (const char* lamp : SwitchedLamps)
        mesh.Rename(lamp, "lamp");
    return mesh;
}

}  // namespace Bake

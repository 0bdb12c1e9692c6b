#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Script {
namespace {

using namespace Engine;

/// The smallest text that a phone's screen shows legibly, as a share of its height.
constexpr float SmallestText = 0.022f;
/// Pixels that two things may share at their edges before one is said to lie over the other.
constexpr float Touching = 2.f;

struct Drawn {
    const SceneObject* object;
    const SceneObject* window;
    int layer;    ///< Grows at each picture that covers the whole screen: a scrim or a backdrop.
    Rect bounds;  ///< In pixels: the ink of a label, the whole of a picture.
    std::string text;
    float pixels = 0.f;
    float inkHeight = 0.f;  ///< In pixels, before any mask.
    bool cut = false;       ///< Runs out of its rectangle, or a mask hides part of it.
};

/// The window that the object belongs to: a popup lies over the screen below it on purpose.
const SceneObject* WindowOf(const SceneObject& object) {
    const SceneObject* window = &object;
    for (const Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
        if (parent->GetSceneObject().Name().ends_with(" Parent"))
            return window;
        window = &parent->GetSceneObject();
    }
    return window;
}

Rect Unclipped(const Placement& placement, Rect local) {
    const Vec2 a = Project(placement.toPixels, local.Min()), b = Project(placement.toPixels, local.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Rect PixelBounds(const Placement& placement, Rect local) {
    return Intersection(placement.clip, Unclipped(placement, local));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - Touching && inner.y >= outer.y - Touching &&
           inner.x + inner.width <= outer.x + outer.width + Touching &&
           inner.y + inner.height <= outer.y + outer.height + Touching;
}

bool Covers(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    return shared.width > Touching && shared.height > Touching;
}

/// What is drawn on the screen now, back to front.
std::vector<Drawn> DrawnWidgets() {
    std::vector<Drawn> drawn;
    const Rect screen = Rect::Between({}, Canvases::ScreenSize());
    int layer = 0;
    for (const Ref<Canvas>& canvas : Service<Canvases>().InOrder())
        canvas->Walk(
            Canvases::ScreenSize(), Canvas::Purpose::Drawing,
            [&](RectTransform& rect, auto widgets, const Placement& placement) {
                for (Widget* widget : widgets) {
                    // A render of the scene or of a model lies on clear pixels all round it.
                    auto* graphic = dynamic_cast<Graphic*>(widget);
                    if (!graphic || dynamic_cast<RawImage*>(graphic) || graphic->color.a * placement.tint.a < 0.05f)
                        continue;
                    Drawn item{&rect.GetSceneObject(), WindowOf(rect.GetSceneObject()), layer,
                               PixelBounds(placement, Rect::Between({}, placement.size))};
                    if (auto* label = dynamic_cast<Text*>(graphic)) {
                        if (label->PlainText().empty())
                            continue;
                        // A list's mask that hides part of an entry scrolled aside hides the whole
                        // of it alike: only a text that outgrows its own rectangle is cut.
                        const Rect ink = Unclipped(placement, label->InkBounds()),
                                   own = Unclipped(placement, Rect::Between({}, placement.size));
                        item.cut = !Inside(ink, own) || (Inside(own, placement.clip) && !Inside(ink, placement.clip));
                        item.bounds = Intersection(placement.clip, ink);
                        item.text = label->PlainText();
                        item.pixels = label->FittedSize() * glm::length(Vec2{placement.toPixels[1]});
                        item.inkHeight = ink.height;
                    }
                    if (item.text.empty() && Inside(screen, item.bounds))
                        item.layer = ++layer;
                    if (HasArea(item.bounds))
                        drawn.push_back(std::move(item));
                }
            });
    return drawn;
}

/// Texts too small to read, texts cut off, texts that run into each other, and texts that something drawn later lies
/// over.
nlohmann::json Legibility(const std::vector<Drawn>& drawn) {
    const float smallest = SmallestText * Canvases::ScreenSize().y;
    nlohmann::json small = nlohmann::json::array(), overlaps = nlohmann::json::array(),
                   covered = nlohmann::json::array(), cut = nlohmann::json::array();
    for (auto label = drawn.begin(); label != drawn.end(); ++label) {
        if (label->text.empty())
            continue;
        if (label->pixels < smallest - 0.5f)
            small.push_back(fmt::format("{} ({:.0f} px)", label->text, label->pixels));
        if (label->cut)
            cut.push_back(label->text);
        for (auto later = label + 1; later != drawn.end(); ++later) {
            if (later->window != label->window || later->layer != label->layer ||
                !Covers(label->bounds, later->bounds) ||
                later->object->GetTransform().IsChildOf(label->object->GetTransform()))
                continue;
            if (!later->text.empty())
                overlaps.push_back(fmt::format("{} / {}", label->text, later->text));
            else
                covered.push_back(fmt::format("{} under {}", label->text, later->object->Path()));
        }
    }
    return {{"small", small}, {"cut", cut}, {"overlaps", overlaps}, {"covered", covered}};
}

/// The texts on the screen that run onto a second line: a line's ink is never as tall as one and a half times its
/// size, two lines' always are.
nlohmann::json Wrapped(const std::vector<Drawn>& drawn) {
    nlohmann::json wrapped = nlohmann::json::array();
    for (const Drawn& label : drawn)
        if (!label.text.empty() && label.inkHeight > 1.5f * label.pixels)
            wrapped.push_back(label.text);
    return wrapped;
}

}  // namespace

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
        const std::vector<Drawn> drawn = DrawnWidgets();
        state["legibility"] = Legibility(drawn);
        state["wrapped"] = Wrapped(drawn);
    });
}

}  // namespace Script

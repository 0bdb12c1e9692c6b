#pragma once

#include "engine/canvas/Placement.h"
#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/LayoutKey.h"

#include <functional>
#include <span>

namespace Engine {

class Camera;

/// The root of an interface. It covers the screen and is drawn over everything else, each object before its children
/// and its later siblings. Its units are scaled so that it is at least 1280 wide and at least 720 high.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    enum class Purpose { Drawing, Touching };
    using Visitor = std::function<void(RectTransform&, std::span<Widget* const>, const Placement&)>;

    int sortingOrder = 0;  ///< Higher ones are in front.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// In camera mode, the canvas also appears in whatever texture this camera renders into.
    Ref<Camera> worldCamera;

    /// Screen pixels per canvas unit.
    static float ScaleFactor();

    /// Happens by itself in every frame, and costs little when nothing has changed.
    void UpdateLayout();
    /// Goes through the active objects from back to front, for a picture of that many pixels. `visit` must leave the
    /// hierarchy alone.
    void Walk(Vec2 pixels, Purpose purpose, const Visitor& visit);

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(Canvas, Component, sortingOrder, renderMode, worldCamera)

private:
    static void Walk(RectTransform& rect, Placement placement, Purpose purpose, const Visitor& visit);

    LayoutKey m_key, m_previousKey;
    std::uint64_t m_lastLayout = 0;  ///< Of `Canvases::counters.layouts`.
    bool m_layingOut = false;
};

/// The enabled canvases: `Service<Canvases>()`.
class Canvases : public Tracked {
public:
    /// Totals since the start.
    struct Counters {
        std::uint64_t layouts = 0;
        std::uint64_t textShapings = 0;
    };

    Canvases();

    /// From back to front.
    std::vector<Ref<Canvas>> InOrder() const;
    /// The size of the screen in pixels.
    static Vec2 ScreenSize();

    Counters counters;

private:
    friend class Canvas;

    void UpdateLayouts() const;

    std::vector<Ref<Canvas>> m_canvases;
};

}  // namespace Engine

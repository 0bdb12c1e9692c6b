#pragma once

#include "engine/runtime/SceneObject.h"

namespace Engine {
class RawImage;
class ScrollView;
class Template;
class Text;
}  // namespace Engine

/// Small components for window templates and scenes.
namespace RozuVeviviv {

/// Moves the scroll view beside it to and fro, starting to the left.
class AutoScrollList : public Engine::Component {
public:
    float AutoMovementSpeedFactor = 0.001f;  ///< Per frame, as a share of the whole way.
    float ScrollPositionTreshold = 0.01f;    ///< How near to an end it turns.

    void HandleCreated() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(AutoScrollList, Engine::Component, AutoMovementSpeedFactor, ScrollPositionTreshold)

private:
    Engine::Ref<Engine::ScrollView> m_scrollRect;
    float m_movementFactor = 0.f;
};

/// Shows a processed copy of the screen in the raw image beside it, until it is disabled.
class BlurImage : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> EffectTemplate;  ///< A camera, with its effect.
    bool AutoBlueOnStart = true;

    /// Takes the copy at the end of this frame.
    void DoEffect() { StartTask(Capture()); }

    void HandleCreated() override;
    void HandleStarted() override;
    void HandleDisabled() override;

    ENGINE_CLASS(BlurImage, Engine::Component, EffectTemplate, AutoBlueOnStart, m_effectDownsampleFactor, DoEffect)

private:
    Engine::Task Capture();

    int m_effectDownsampleFactor = 1;
    Engine::Ref<Engine::RawImage> m_backgroundEffectImage;  ///< Holds the only share in the copy.
};

/// Releases the loading window and ends every pause when its scene starts.
class HideLoadingWindow : public Engine::Component {
public:
    void HandleStarted() override;
};

/// The place for a build's stamp, which a released game leaves empty.
class ShowBuildVersion : public Engine::Component {
public:
    Engine::Ref<Engine::Text> VersionLabel;

    void HandleCreated() override;

    ENGINE_CLASS(ShowBuildVersion, Engine::Component, VersionLabel)
};

}  // namespace RozuVeviviv

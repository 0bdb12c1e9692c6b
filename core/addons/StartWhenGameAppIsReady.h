#pragma once

#include "core/app/GameApp.h"

namespace RozuVeviviv {

/// A component that has nothing to do until the application is ready.
class StartWhenGameAppIsReady : public Engine::Component {
public:
    void HandleCreated() override;
    void HandleStarted() override;

    ENGINE_CLASS(StartWhenGameAppIsReady, Engine::Component)

protected:
    /// Runs once: at the component's start if the application is ready by then, otherwise when it becomes ready.
    virtual void StartImpl() = 0;

private:
    void OnAppReadyEventHandler();

    bool m_hasStarted = false;
};

/// The scene's way to the back-end add-on `T`. Subclasses relay its events and operations, so that content can be
/// wired to them.
template <class T>
class BackendAddonProxy : public StartWhenGameAppIsReady {
public:
    virtual std::string AddonName() const { return std::string(T::ADDON_TOKEN); }

    /// Throws when no add-on has that name; absent when the one that has is no `T`.
    Engine::Ref<T> GetBackendAddon() const {
        return GameApp::Instance()->GetAddon<IBackendAddon>(AddonName()).template As<T>();
    }

    void HandleDestroyed() override { m_theBackendAddon = nullptr; }

protected:
    void StartImpl() override { m_theBackendAddon = GetBackendAddon(); }

    Engine::Ref<T> m_theBackendAddon;
};

}  // namespace RozuVeviviv

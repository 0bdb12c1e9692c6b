/*
 * Lets a component's StartImpl run whether the application becomes ready before or after the
 * component starts.
 */
#include "core/addons/StartWhenGameAppIsReady.h"

namespace RozuVeviviv {

void StartWhenGameAppIsReady::HandleCreated() {
    if (const auto app = GameApp::ValidInstance(); app && !app->IsReady())
        app->OnAppReadyEvent.AddListener(this, &StartWhenGameAppIsReady::OnAppReadyEventHandler);
}

void StartWhenGameAppIsReady::HandleStarted() {
    if (const auto app = GameApp::ValidInstance(); app && app->IsReady())
        OnAppReadyEventHandler();
}

void StartWhenGameAppIsReady::OnAppReadyEventHandler() {
    if (const auto app = GameApp::ValidInstance())
        app->OnAppReadyEvent.RemoveListener(this, &StartWhenGameAppIsReady::OnAppReadyEventHandler);
    // The event and HandleStarted can both lead here; the flag is set before StartImpl, so a
    // second call does nothing.
    if (!std::exchange(m_hasStarted, true))
        StartImpl();
}

}  // namespace RozuVeviviv

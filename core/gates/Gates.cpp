/*
 * Holds up start-up with two gates, each of which keeps a waiting flag set until the player or the
 * system has answered. The first asks for the terms to be accepted and remembers this in the
 * preferences; the second queries a storage permission each time it is built and shows its window
 * unless the permission is already granted. The windows call back into their gates through
 * `WhileAlive`, and choose the language of their labels when they are created.
 */
#include "core/gates/Gates.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace RozuVeviviv {
namespace {

void Translate(Engine::Text& label, const char* english, const char* spanish) {
    // Every language other than Spanish gets the English text.
    label.text = Engine::Service<Engine::Device>().Language == Engine::DeviceLanguage::Spanish ? spanish : english;
}

/// A gate goes with the start-up task, which its window may outlast.
template <class Gate>
std::function<void()> WhileAlive(Gate* gate, void (Gate::*callback)()) {
    // The captured reference is tested at the time of the call, so a tap that comes after the gate
    // has gone does nothing. A raw pointer would dangle there.
    return [gate = Engine::Ref(gate), callback] {
        if (gate)
            std::invoke(callback, *gate);
    };
}

}  // namespace

void COPPAWindow::SetCallBacks(std::function<void()> acceptCallback, std::function<void()> closeCallback) {
    m_acceptCallback = std::move(acceptCallback);
    m_closeCallback = std::move(closeCallback);
}

void COPPAWindow::HandleCreated() {
    Translate(*MessageLabel, "TO PLAY, YOU MUST READ AND ACCEPT OUR:", "PARA JUGAR DEBES LEER Y ACEPTAR NUESTRAS:");
    Translate(*PrivacyPolicyLabel, "* <u>PRIVACY POLICY</u>", "* <u>POLÍTICA DE PRIVACIDAD</u>");
    Translate(*TermOfUselabel, "* <u>TERM OF USE</u>", "* <u>TÉRMINOS DE USO</u>");
    Translate(*CloseAppButtonLabel, "CLOSE APP", "CERRAR APP");
    Translate(*AcceptButtonLabel, "ACCEPT", "ACEPTAR");
}

void Android6PermissionsWindow::HandleCreated() {
    Translate(*TitleLabel, "ANDROID PERMISSIONS", "PERMISOS DE ANDROID");
    Translate(*MessageLabel,
              "ACCEPT THE FOLLOWING PERMISSION TO HAVE A BETTER GAME EXPERIENCE AND IMPROVE THE LOADING TIME.",
              "ACEPTA EL SIGUIENTE PERMISO PARA TENER UNA MEJOR EXPERIENCIA DE JUEGO Y MEJORAR LOS TIEMPOS DE CARGA.");
    Translate(*AcceptButtonLabel, "ACCEPT", "ACEPTAR");
}

// A missing entry reads as 1, so a new player has to wait. `AcceptCallback` stores 0, and from
// then on the gate is open from the start and creates no window.
Wait4COPPA::Wait4COPPA(const Engine::Template& window)
    : m_keepWaiting(Engine::Service<Engine::Preferences>().GetInt(COPPA_TOKEN, 1) == 1) {
    if (!m_keepWaiting)
        return;
    m_COPPAGo = window.Instantiate();
    // `CloseAppCallback` uses no member, so it is passed without the `WhileAlive` wrapper.
    m_COPPAGo->GetComponent<COPPAWindow>()->SetCallBacks(WhileAlive(this, &Wait4COPPA::AcceptCallback),
                                                         CloseAppCallback);
}

void Wait4COPPA::AcceptCallback() {
    m_keepWaiting = false;
    auto& preferences = Engine::Service<Engine::Preferences>();
    preferences.Set(COPPA_TOKEN, 0);
    // Saved at once, so that the acceptance does not depend on a later save.
    preferences.Save();
    Engine::Destroy(m_COPPAGo);
}

void Wait4COPPA::CloseAppCallback() {
    // The waiting flag stays set, so the gate does not open while the application is quitting.
    Engine::Runtime::Current().RequestQuit();
}

Wait4Android6Permissions::Wait4Android6Permissions(std::shared_ptr<Engine::Template> window)
    : m_window(std::move(window)) {
    // Subscribed before the request is made, so that an answer arriving during the call is not
    // missed.
    PermissionBinder::OnIsPermissionGrantedEvent().AddListener(
        this, &Wait4Android6Permissions::OnIsPermissionGrantedEventHandler);
    PermissionBinder::RequestIsPermissionGranted(AndroidPermission::WRITE_EXTERNAL_STORE);
}

void Wait4Android6Permissions::OnIsPermissionGrantedEventHandler(AndroidPermission permission,
                                                                 const std::string& status) {
    // One answer is enough for the gate; another one would put up a second window.
    PermissionBinder::OnIsPermissionGrantedEvent().RemoveListeners(this);
    // Any other permission or status leads to the window, not just an outright refusal.
    if (permission == AndroidPermission::WRITE_EXTERNAL_STORE && status == PermissionBinder::PERMISSION_GRANTED) {
        m_keepWaiting = false;
        return;
    }
    // Kept until the button is tapped, when it is passed on with the request: after such a refusal
    // Android no longer shows its own dialog.
    m_showAppSettings = status == PermissionBinder::DENIED_NEVER_ASK_AGAIN;
    m_windowGo = m_window->Instantiate();
    m_windowGo->GetComponent<Android6PermissionsWindow>()->SetCallBacks(
        WhileAlive(this, &Wait4Android6Permissions::AcceptCallback));
}

void Wait4Android6Permissions::AcceptCallback() {
    // The window stays until the answer comes, and a second tap must not put up a second system dialog.
    if (std::exchange(m_hasAsked, true))
        return;
    // Reached on the first tap only, since `std::exchange` returns the old value: false the first
    // time and true afterwards. The gate therefore subscribes once.
    PermissionBinder::OnGrantPermissionEvent().AddListener(this,
                                                           &Wait4Android6Permissions::OnGrantPermissionEventHandler);
    PermissionBinder::RequestGrantPermission(AndroidPermission::WRITE_EXTERNAL_STORE, m_showAppSettings);
}

// Receives no status and so cannot tell a grant from a refusal: whatever raises the event opens
// the gate.
void Wait4Android6Permissions::OnGrantPermissionEventHandler() {
    m_keepWaiting = false;
    Engine::Destroy(m_windowGo);
    PermissionBinder::OnGrantPermissionEvent().RemoveListeners(this);
}

}  // namespace RozuVeviviv

/*
 * Turns queued notification records into views, one at a time. A window being shown, the timer's
 * tick and the closing of a view each lead to `ProcessPendingNotifications`, which pops a record
 * only when the current window can take it. The new view listens to the manager's close event;
 * closing raises that event, destroys the view and tries the next record.
 */
#include "ui/notifications/NotificationManager.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/content/Template.h"
#include "ui/windows/WindowManager.h"

namespace RozuVeviviv {

void NotificationViewController::Initialize(std::shared_ptr<NotificationData> notificationData,
                                            std::shared_ptr<NotificationConfiguration> notificationCFG,
                                            NotificationManager& notificationMgr) {
    m_notificationData = std::move(notificationData);
    m_notificationCFG = std::move(notificationCFG);
    m_notificationMgr = notificationMgr;
    notificationMgr.OnCloseNotification.AddListener(this, &NotificationViewController::OnNotificationClose);
    InitializeImpl();
}

void NotificationViewController::CloseNotifications() {
    if (m_notificationMgr)
        m_notificationMgr->CloseActiveNotifications();
}

void NotificationViewController::OnNotificationClose(NotificationViewController& notificationViewController) {
    // The event reaches every listening view, and only the one being closed reacts.
    if (&notificationViewController != this)
        return;
    m_notificationMgr->OnCloseNotification.RemoveListener(this, &NotificationViewController::OnNotificationClose);
    OnNotificationCloseImpl();
}

NotificationManager::NotificationManager(WindowManager& windowMgr, Kinds allowedNotifications)
    : m_windowMgr(windowMgr), m_allowedNotifications(std::move(allowedNotifications)) {}

void NotificationManager::Initialize(GameApp& theApp) {
    m_notificationsParent = m_windowMgr->GetNotificationsParent();
    // Until `OnGameStart` has run there is no user data, and `ProcessPendingNotifications` returns
    // early.
    theApp.ListenForGameStart(this, &NotificationManager::OnGameStart);
    theApp.OnAppReadyEvent.AddListener(this, &NotificationManager::OnAppReady);
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->AddNotifier(REFRESH_TIME_INTERVAL, false, this);
}

void NotificationManager::Deinitialize(GameApp& theApp) {
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->RemoveNotifier(REFRESH_TIME_INTERVAL, false, this);
    if (m_windowMgr)
        m_windowMgr->OnWindowShow.RemoveListeners(this);
    theApp.OnAppReadyEvent.RemoveListeners(this);
    theApp.StopListeningForGameStart(this);
}

void NotificationManager::OnAppReady() {
    m_windowMgr->OnWindowShow.AddListener(this, &NotificationManager::OnWindowShow);
}

void NotificationManager::OnWindowShow(Window& window) {
    // A loading window leaves the active notification where it is.
    if (window.Cfg()->WindowType == WindowType::Loading)
        return;
    // This may already put up the next notification, and the call below then finds it active and
    // does nothing. That call is still needed when none was active, as closing then returns at
    // once.
    CloseActiveNotifications();
    if (m_windowMgr->IsReady() && m_windowMgr->CurrentWindow().Get() == &window)
        ProcessPendingNotifications();
}

bool NotificationManager::CanCurrentWindowShowNotification() const {
    const auto window = m_windowMgr->CurrentWindow();
    return !m_activeNotification && !m_windowMgr->CurrentPopup() && window && window->Cfg()->AllowNotifications;
}

void NotificationManager::ProcessPendingNotifications() {
    // Checked before popping, because a popped record has left the saved queue and could not be
    // shown later.
    if (!CanCurrentWindowShowNotification() || !m_uiAddonUserData)
        return;
    const auto record = m_uiAddonUserData->PopNotification();
    if (!record)
        return;
    const auto kind = std::ranges::find_if(
        m_allowedNotifications, [&](const auto& candidate) { return candidate->WillHandleNotification(*record); });
    if (kind != m_allowedNotifications.end() && (*kind)->NotificationTemplate)
        CreateNotification(record, *kind);
}

void NotificationManager::CreateNotification(std::shared_ptr<NotificationData> record,
                                             std::shared_ptr<NotificationConfiguration> configuration) {
    auto& view = configuration->NotificationTemplate->Instantiate(&m_notificationsParent->GetTransform());
    // Set before `Initialize`, so that a view calling `CloseNotifications` from `InitializeImpl`
    // is found as the active one.
    m_activeNotification = view.GetComponent<NotificationViewController>();
    if (m_activeNotification)
        m_activeNotification->Initialize(std::move(record), std::move(configuration), *this);
    else
        Engine::Destroy(view);
}

void NotificationManager::CloseActiveNotifications() {
    // Cleared first: a nested close from a listener then returns at once, and the final call can
    // pass the check for an active notification.
    const auto view = std::exchange(m_activeNotification, nullptr);
    if (!view)
        return;
    // Raised while the view still exists, because its own close hook runs from here.
    OnCloseNotification.Raise(*view);
    Engine::Destroy(view->GetSceneObject());
    ProcessPendingNotifications();
}

}  // namespace RozuVeviviv

#pragma once

#include "core/time/TimeTicker.h"
#include "ui/localization/LocalizableComponent.h"
#include "ui/notifications/NotificationData.h"

namespace RozuVeviviv {

class GameApp;
class NotificationManager;
class Window;
class WindowManager;

/// The view of one notification, from when it appears until it is closed.
class NotificationViewController : public LocalizableComponent {
public:
    void Initialize(std::shared_ptr<NotificationData> notificationData,
                    std::shared_ptr<NotificationConfiguration> notificationCFG, NotificationManager& notificationMgr);
    /// For when the view's time is up, or the player dismisses it.
    void CloseNotifications();

    ENGINE_CLASS(NotificationViewController, LocalizableComponent, CloseNotifications)

protected:
    /// Fills the view from `m_notificationData`.
    virtual void InitializeImpl() = 0;
    virtual void OnNotificationCloseImpl() = 0;

    std::shared_ptr<NotificationData> m_notificationData;
    std::shared_ptr<NotificationConfiguration> m_notificationCFG;
    Engine::Ref<NotificationManager> m_notificationMgr;

private:
    void OnNotificationClose(NotificationViewController& notificationViewController);
};

/// Shows the user's queued notifications one at a time, over windows that allow it and while no popup is open.
/// A record that no kind handles is dropped.
class NotificationManager : public Engine::Tracked, public ITimeTickNotifier {
public:
    static constexpr float REFRESH_TIME_INTERVAL = 5.f;  ///< Game seconds.
    using Kinds = std::vector<std::shared_ptr<NotificationConfiguration>>;
    using NotificationEvent = Engine::Event<NotificationViewController&>;

    NotificationEvent OnCloseNotification;

    NotificationManager(WindowManager& windowMgr, Kinds allowedNotifications);

    void Initialize(GameApp& theApp);
    void Deinitialize(GameApp& theApp);

    /// Closes the one on screen, and shows the next if it may.
    void CloseActiveNotifications();
    const Engine::Ref<NotificationViewController>& ActiveNotification() const { return m_activeNotification; }

    void Tick(float elapsedTime) override { ProcessPendingNotifications(); }

private:
    void OnAppReady();
    void OnGameStart() { m_uiAddonUserData = UIAddonUserData::Current().get(); }
    void OnWindowShow(Window& window);
    bool CanCurrentWindowShowNotification() const;
    void ProcessPendingNotifications();
    void CreateNotification(std::shared_ptr<NotificationData> record,
                            std::shared_ptr<NotificationConfiguration> configuration);

    Engine::Ref<WindowManager> m_windowMgr;
    Engine::Ref<UIAddonUserData> m_uiAddonUserData;
    Engine::Ref<NotificationViewController> m_activeNotification;
    Engine::Ref<Engine::SceneObject> m_notificationsParent;
    Kinds m_allowedNotifications;
};

}  // namespace RozuVeviviv

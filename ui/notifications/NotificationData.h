#pragma once

#include "core/addons/AddonData.h"
#include "core/save/DataClass.h"
#include "engine/content/Asset.h"

namespace Engine {
class Template;
}

namespace RozuVeviviv {

class UIAddonUserData;

/// What a notification has to say. It is saved with the user until it has been shown.
class NotificationData : public DataContainer {
public:
    void Initialize(Engine::Ref<UIAddonUserData> owner) { m_owner = std::move(owner); }

    /// Joins the end of its owner's queue. A record that was made without a user goes nowhere.
    void Send(bool dontRequestSave = false);

    static void DeclareData(DataClass<NotificationData>& saved) {
        saved.Extends<DataContainer>("Notification Data", 3, 0);
    }

protected:
    NotificationData() = default;

private:
    Engine::Ref<UIAddonUserData> m_owner;
};

/// A user's notifications that are still to be shown, the oldest first.
class UIAddonUserData : public AddonUserData {
public:
    std::vector<std::shared_ptr<NotificationData>> PendingNotifications;

    void EnqueueNotification(std::shared_ptr<NotificationData> notificationData);
    /// Null when there is none. Otherwise the removal is saved.
    std::shared_ptr<NotificationData> PopNotification();
    int RemainingNotifications() const { return static_cast<int>(PendingNotifications.size()); }

    /// The current user's, or null.
    static std::shared_ptr<UIAddonUserData> Current();

    static void DeclareData(DataClass<UIAddonUserData>& saved);
};

/// One kind of notification: the class of its records, and the view that shows them.
class NotificationConfiguration : public Engine::Asset {
public:
    std::shared_ptr<Engine::Template> NotificationTemplate;  ///< With a `NotificationViewController` on its root.

    /// A record to be filled and sent to the current user.
    std::shared_ptr<NotificationData> CreateNotification() const;
    /// Only records of exactly the handled class.
    bool WillHandleNotification(const NotificationData& notificationData) const;

    ENGINE_CLASS(NotificationConfiguration, Engine::Asset, NotificationTemplate)

protected:
    virtual const std::type_info& HandledNotificationDataType() const = 0;
    virtual std::shared_ptr<NotificationData> CreateNotificationImpl() const = 0;
};

}  // namespace RozuVeviviv

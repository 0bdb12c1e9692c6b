/*
 * Holds the user's queue of unshown notifications and the steps that fill and empty it. A
 * configuration creates a record bound to the current user, the caller fills and sends it, and the
 * record waits in that user's saved data until it is popped.
 */
#include "ui/notifications/NotificationData.h"

#include "core/app/GameApp.h"
#include "ui/UIBackendAddon.h"

namespace RozuVeviviv {

void NotificationData::Send(bool dontRequestSave) {
    if (!m_owner)
        return;
    // The queue shares ownership, so the record must already be held by a `shared_ptr`.
    m_owner->EnqueueNotification(Engine::SharedFrom(this));
    if (!dontRequestSave)
        RequestSaveGame();
}

void UIAddonUserData::DeclareData(DataClass<UIAddonUserData>& saved) {
    saved.Extends<AddonUserData>("UI Data", 3, 0);
    saved.Child("Pending notifications", &UIAddonUserData::PendingNotifications);
}

std::shared_ptr<UIAddonUserData> UIAddonUserData::Current() {
    return CurrentAddonUserData<UIAddonUserData>(UIBackendAddon::ADDON_TOKEN);
}

void UIAddonUserData::EnqueueNotification(std::shared_ptr<NotificationData> notificationData) {
    PendingNotifications.push_back(std::move(notificationData));
}

std::shared_ptr<NotificationData> UIAddonUserData::PopNotification() {
    if (PendingNotifications.empty())
        return nullptr;
    // Moved out before the erase, which shifts the remaining records forward.
    auto oldest = std::move(PendingNotifications.front());
    PendingNotifications.erase(PendingNotifications.begin());
    RequestSaveGame();
    return oldest;
}

std::shared_ptr<NotificationData> NotificationConfiguration::CreateNotification() const {
    auto record = CreateNotificationImpl();
    // Without a current user the owner is null, and a later `Send` does nothing.
    record->Initialize(UIAddonUserData::Current().get());
    return record;
}

bool NotificationConfiguration::WillHandleNotification(const NotificationData& notificationData) const {
    return typeid(notificationData) == HandledNotificationDataType();
}

}  // namespace RozuVeviviv

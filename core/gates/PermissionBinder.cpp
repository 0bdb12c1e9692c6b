/*
 * Carries permission questions to the Android helper and turns its text answers into events. A
 * request sends the permission's number along with an object name and a handler name, and the
 * answer comes back to ReceiveMessage with that handler name, which decides the event to raise.
 * Asking and listening need no instance, but the answer is addressed to an object that bears
 * GO_NAME_TOKEN.
 */
#include "core/gates/PermissionBinder.h"

#include <charconv>

namespace RozuVeviviv {
namespace {

constexpr char IS_GRANTED_HANDLER[] = "IsPermissionGrantedCallback";
constexpr char GRANT_HANDLER[] = "GrantPermissionCallback";

struct PermissionEvents {
    PermissionBinder::PermissionEvent isGranted;
    PermissionBinder::PermissionEvent grant;
};

// The whole text has to be a number: "0" gives WRITE_EXTERNAL_STORE, while an empty text, "0x" or
// a number too large for an int gives INVALID. A number without an enumerator, such as 7, is
// passed on as it is.
AndroidPermission ParsePermission(std::string_view text) {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    const bool isNumber = error == std::errc{} && end == text.data() + text.size();
    return isNumber ? static_cast<AndroidPermission>(code) : AndroidPermission::INVALID;
}

}  // namespace

IPermissionHelper& AndroidBinder::GetNativeClass() {
    return *Engine::FindFirst<IPermissionHelper>();
}

PermissionBinder::PermissionEvent& PermissionBinder::OnIsPermissionGrantedEvent() {
    return Engine::Service<PermissionEvents>().isGranted;
}

PermissionBinder::PermissionEvent& PermissionBinder::OnGrantPermissionEvent() {
    return Engine::Service<PermissionEvents>().grant;
}

bool PermissionBinder::isSDKLevelHighOrEqualTo(int level) {
    return AndroidBinder::GetNativeClass().isSDKLevelHighOrEqualTo(level);
}

void PermissionBinder::RequestIsPermissionGranted(AndroidPermission permission) {
    AndroidBinder::GetNativeClass().isPermissionGranted(static_cast<int>(permission), GO_NAME_TOKEN,
                                                        IS_GRANTED_HANDLER);
}

void PermissionBinder::RequestGrantPermission(AndroidPermission permission, bool openAppSettings) {
    AndroidBinder::GetNativeClass().grantPermission(static_cast<int>(permission), GO_NAME_TOKEN, GRANT_HANDLER,
                                                    openAppSettings);
}

void PermissionBinder::ReceiveMessage(std::string_view handler, std::string_view message) {
    if (handler == IS_GRANTED_HANDLER)
        IsPermissionGrantedCallback(message);
    else if (handler == GRANT_HANDLER)
        GrantPermissionCallback(message);
}

void PermissionBinder::ProcessMessage(std::string_view message, const PermissionEvent& event) {
    const std::size_t bar = message.find('|');
    // A message without a bar still raises the event, so a listener that waits for an answer gets
    // one.
    if (bar == std::string_view::npos)
        return event.Raise(AndroidPermission::INVALID, "");
    // The result ends at the next bar, if there is one: "0|GRANTED|x" raises WRITE_EXTERNAL_STORE
    // with "GRANTED".
    const std::string_view rest = message.substr(bar + 1);
    event.Raise(ParsePermission(message.substr(0, bar)), std::string(rest.substr(0, rest.find('|'))));
}

}  // namespace RozuVeviviv

/*
 * Supplies the polling conditions of the waits on a request and on another operation, and the
 * error text of a finished thread.
 */
#include "core/util/Waits.h"

#include "core/save/serializer/Routine.h"
#include "engine/platform/HttpRequest.h"

namespace RozuVeviviv {

bool Wait4RequestOrTimeoutInSeconds::KeepWaiting() {
    return !m_httpRequest.IsDone() && Wait4SecondsRealtime::KeepWaiting();
}

bool Wait4OtherTask::KeepWaiting() {
    return m_other.MoveNext();
}

std::string Wait4Thread::ErrorMessage() const {
    if (!Error())
        return {};
    // An exception pointer can't be read directly, so it is rethrown to reach its message.
    try {
        std::rethrow_exception(Error());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace RozuVeviviv

/*
 * Declares how the last server stamp and a user's play totals are saved, and counts sessions and
 * the days played.
 */
#include "core/time/TimeManagerData.h"

namespace RozuVeviviv {

void TimeManagerAddonData::DeclareData(DataClass<TimeManagerAddonData>& saved) {
    saved.Extends<AddonData>("Time Manager Addon Data", 0, 0);
    saved.Value("Last Time stamp", &TimeManagerAddonData::LastServerTimeStamp);
}

void TimeManagerAddonUserData::DeclareData(DataClass<TimeManagerAddonUserData>& saved) {
    saved.Extends<AddonUserData>("Time Manager USER", 0, 1);
    saved.Value("Total Days Played", &TimeManagerAddonUserData::m_totalDaysPlayed).AddedIn(1);
    saved.Value("Last Session Date", &TimeManagerAddonUserData::m_lastSessionDate).AddedIn(1);
    saved.Value("Total Sessions", &TimeManagerAddonUserData::m_totalSessions).AddedIn(1);
    saved.Value("Total Played Time", &TimeManagerAddonUserData::m_totalPlayedTime);
}

void TimeManagerAddonUserData::RegisterNewSession() {
    m_totalSessions += 1;
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // Measures 24 hours from the last counted session, not calendar days. A session 20 hours later
    // adds no day and leaves the date alone, so one 30 hours after the counted session does add a
    // day.
    if (now - m_lastSessionDate > Engine::TimeSpan::FromDays(1)) {
        m_totalDaysPlayed += 1;
        m_lastSessionDate = now;
    }
}

}  // namespace RozuVeviviv

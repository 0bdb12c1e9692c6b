#pragma once

#include "core/addons/AddonData.h"

namespace RozuVeviviv {

class TimeManagerAddonData : public AddonData {
public:
    Engine::DateTime LastServerTimeStamp;  ///< The last time received, in this run or an earlier one.

    static void DeclareData(DataClass<TimeManagerAddonData>& saved);
};

/// How much a user has played.
class TimeManagerAddonUserData : public AddonUserData {
public:
    double TotalDaysPlayed() const { return m_totalDaysPlayed; }
    Engine::DateTime LastSessionDate() const { return m_lastSessionDate; }
    double TotalSessions() const { return m_totalSessions; }
    double TotalPlayedTime() const { return m_totalPlayedTime; }  ///< Seconds.

    /// Counts a day too, when more than one has passed since the last that was counted.
    void RegisterNewSession();
    void AddPlayedTime(double deltaTime) { m_totalPlayedTime += deltaTime; }

    static void DeclareData(DataClass<TimeManagerAddonUserData>& saved);

private:
    double m_totalDaysPlayed = 0;
    Engine::DateTime m_lastSessionDate;
    double m_totalSessions = 0;
    double m_totalPlayedTime = 0;
};

}  // namespace RozuVeviviv

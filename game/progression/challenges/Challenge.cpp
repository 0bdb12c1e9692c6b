/*
 * Runs challenges one at a time and keeps their results in the user data. The manager marks a
 * challenge as in progress and loads it; loading instantiates its template, hands the challenge to
 * the helper found there and fetches or creates its saved record. A timed challenge adds a clock
 * driven by the time manager and stores a better time when it ends. Ending requests a save and
 * raises the finish event but does not unload; that is a separate call on the manager.
 */
#include "game/progression/challenges/Challenge.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"

#include <cmath>
#include <limits>

namespace RozuVeviviv {

std::shared_ptr<ChallengeData> ChallengesAddonUserData::GetChallengeData(const std::string& id) const {
    return ChallengesData.ValueOr(id);
}

void ChallengesAddonUserData::AddChallengeData(const std::string& id, std::shared_ptr<ChallengeData> data) {
    // An existing record wins and the new one is dropped, so saved progress is not overwritten.
    if (!ChallengesData.ContainsKey(id))
        ChallengesData[id] = std::move(data);
}

void ChallengeHelper::InitializeHelper(RozuVeviviv::Challenge& challenge) {
    // Set first, so that Initialize can already use the challenge.
    Challenge = challenge;
    Initialize();
}

void Challenge::HandleLoaded() {
    // The ID is the key of the saved record. A challenge that borrows its name as ID loses touch
    // with that record when it is renamed.
    if (ChallengeID.empty())
        ChallengeID = ChallengeName;
}

void Challenge::LoadChallenge() {
    if (!ChallengesMgr)
        return;
    ChallengeUIData->Challenge = *this;
    ChallengeTemplateInstance = ChallengeTemplate->Instantiate();
    ChallengeHelper = ChallengeTemplateInstance->GetComponent<RozuVeviviv::ChallengeHelper>();
    // The template has to carry a ChallengeHelper; it is not optional here.
    ChallengeHelper->InitializeHelper(*this);
    FetchChallengeData();
}

void Challenge::UnloadChallenge() {
    if (!ChallengesMgr)
        return;
    Engine::Destroy(ChallengeTemplateInstance);
    ChallengeTemplateInstance = nullptr;
    ChallengeHelper = nullptr;
    ChallengeUIData->Challenge = nullptr;
}

void Challenge::EndChallenge() {
    RequestSaveGame();
    OnChallengeFinishEvent.Raise();
}

std::shared_ptr<RewardUnlocker> Challenge::GiveReward() {
    return ChallengeReward->ClaimReward(ChallengeData());
}

const std::shared_ptr<ChallengeData>& Challenge::ChallengeData() {
    if (!m_challengeData)
        FetchChallengeData();
    // Still null when there is no reward or no user data, so callers have to test it.
    return m_challengeData;
}

void Challenge::FetchChallengeData() {
    const auto userData = CurrentAddonUserData<ChallengesAddonUserData>(ChallengesBackendAddon::ADDON_TOKEN);
    if (!ChallengeReward || !userData)
        return;
    auto data = userData->GetChallengeData(ChallengeID);
    if (!data) {
        data = CreateNewChallengeData();
        // Stored at once, so that later fetches under this ID share the same record.
        userData->AddChallengeData(ChallengeID, data);
    }
    m_challengeData = std::move(data);
    ValidateChallengeData();
}

void TimeBasedChallenge::LoadChallenge() {
    Challenge::LoadChallenge();
    m_isClockActive = false;
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->AddNotifier(TIMER_INTERVAL, false, this);
    StartTimer();
}

void TimeBasedChallenge::UnloadChallenge() {
    // Repeats the interval and flag given to AddNotifier in LoadChallenge; change them together.
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->RemoveNotifier(TIMER_INTERVAL, false, this);
    Challenge::UnloadChallenge();
}

void TimeBasedChallenge::StartChallenge() {
    // Restarts the clock that loading already started, so the time between loading and starting
    // does not count.
    StartTimer();
    OnChallengeStartEvent.Raise();
}

void TimeBasedChallenge::EndChallenge() {
    // The reward must be a TimeBasedChallengeReward, or the cast throws std::bad_cast. It receives
    // the time even when there is no saved record.
    dynamic_cast<TimeBasedChallengeReward&>(*ChallengeReward).SetTime(m_clockTime);
    if (const auto& data = ChallengeData()) {
        auto& timed = dynamic_cast<TimeBasedChallengeData&>(*data);
        // A stored 0 means no time yet and becomes infinity, so a first run of 42.5 s is a new
        // best. A later 42.5 s is not, since the comparison is strict.
        const float best = timed.BestTime > 0.f ? timed.BestTime : std::numeric_limits<float>::infinity();
        if (m_clockTime < best) {
            timed.BestTime = m_clockTime;
            OnNewBestTime.Raise();
        }
    }
    StopTimer();
    // Comes after the best time is written, so that the save requested there includes it.
    Challenge::EndChallenge();
}

void TimeBasedChallenge::StartTimer() {
    m_clockTime = 0.f;
    m_clockStart = Engine::Time::GameTime();
    m_isClockActive = true;
}

// Ignores the step it is given and measures from m_clockStart, so rounding does not add up and a
// late tick catches up. The result is cut to whole intervals: if the interval were 0.1 s, 0.37 s
// elapsed would give 3 steps, or 0.3 s.
void TimeBasedChallenge::Tick(float) {
    if (!m_isClockActive)
        return;
    // The small allowance keeps a step whose end falls on this very tick from being lost to rounding.
    const double steps = std::floor((Engine::Time::GameTime() - m_clockStart) / TIMER_INTERVAL + 1e-4);
    m_clockTime = static_cast<float>(steps * TIMER_INTERVAL);
}

// The list is borrowed, not copied, and must outlive the manager. It may be null, but its entries
// may not.
ChallengesManager::ChallengesManager(const std::vector<std::shared_ptr<Challenge>>* challenges)
    : m_challengesList(challenges) {
    if (m_challengesList)
        for (const auto& challenge : *m_challengesList)
            challenge->RegisterChallenge(*this);
}

std::vector<std::shared_ptr<Challenge>> ChallengesManager::Challenges() const {
    return m_challengesList ? *m_challengesList : std::vector<std::shared_ptr<Challenge>>{};
}

bool ChallengesManager::LoadChallenge(const std::shared_ptr<Challenge>& challenge) {
    // Membership is by pointer: an equal copy of a listed challenge is refused.
    if (InProgressChallenge || !challenge || !m_challengesList || std::ranges::count(*m_challengesList, challenge) == 0)
        return false;
    InProgressChallenge = challenge;
    challenge->LoadChallenge();
    // Follows the loading, which is what gives ChallengeUIData its challenge.
    challenge->ChallengeUIData->Go2ChallengeHUD();
    OnChallengeLoadEvent.Raise();
    return true;
}

bool ChallengesManager::UnloadChallenge(const std::shared_ptr<Challenge>& challenge) {
    if (!challenge || challenge != InProgressChallenge)
        return false;
    // Leaves the challenge HUD while ChallengeUIData still has its challenge; the unloading below
    // clears it.
    challenge->ChallengeUIData->Go2GameHUD();
    challenge->UnloadChallenge();
    // ExitActualChallenge passes this very member by reference, so `challenge` may itself be null
    // from here on and must not be used again.
    InProgressChallenge = nullptr;
    OnChallengeUnloadEvent.Raise();
    return true;
}

void ChallengesManager::ExitActualChallenge() {
    if (!InProgressChallenge)
        return;
    // Raised while the challenge is still loaded and in progress, unlike the unload event, which
    // follows once it is cleared.
    OnChallengeExitEvent.Raise();
    UnloadChallenge(InProgressChallenge);
    RequestSaveGame();
}

}  // namespace RozuVeviviv

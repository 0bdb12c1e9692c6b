#pragma once

#include "core/addons/AddonData.h"
#include "core/time/TimeTicker.h"
#include "engine/content/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

/// Challenges: runs that a definition asset describes and a scene template plays out. A manager loads at most one at a
/// time; loading places the template in the scene, switches to the challenge's HUD and binds the user's saved data
/// for it. The game's checkpoint runs are built on these classes.
namespace RozuVeviviv {

class Challenge;
class RewardUnlocker;
class ChallengesManager;

/// What a user keeps of one challenge.
class ChallengeData : public DataContainer {
public:
    static void DeclareData(DataClass<ChallengeData>& saved) { saved.Extends<DataContainer>("Challenge Data", 2, 0); }

protected:
    ChallengeData() = default;
};

class TimeBasedChallengeData : public ChallengeData {
public:
    float BestTime = -1.f;  ///< 0 or less: no run has been finished.

    static void DeclareData(DataClass<TimeBasedChallengeData>& saved) {
        saved.Extends<ChallengeData>("Time Based Challenge Data", 2, 0);
        saved.Value(" Best time ", &TimeBasedChallengeData::BestTime, -1.f);
    }

protected:
    TimeBasedChallengeData() = default;
};

/// Each user's data of every challenge, by challenge ID. The add-on registers the class, so every user has one.
class ChallengesAddonUserData : public AddonUserData {
public:
    Engine::OrderedMap<std::string, std::shared_ptr<ChallengeData>> ChallengesData;

    /// Null when there is none for that ID.
    std::shared_ptr<ChallengeData> GetChallengeData(const std::string& id) const;
    /// Keeps what is there already.
    void AddChallengeData(const std::string& id, std::shared_ptr<ChallengeData> data);

    static void DeclareData(DataClass<ChallengesAddonUserData>& saved) {
        saved.Extends<AddonUserData>("Challenges Data", 2, 0);
        saved.Child("Challenge Datas", &ChallengesAddonUserData::ChallengesData);
    }
};

/// The category of a challenge.
class ChallengeType : public Engine::Asset {
public:
    std::string Name;

    ENGINE_CLASS(ChallengeType, Engine::Asset, Name)
};

/// How the player gets to a challenge's HUD and back.
class ChallengeUIData : public Engine::Asset {
public:
    Engine::Ref<RozuVeviviv::Challenge> Challenge;  ///< The loaded challenge, while one is.

    virtual void Go2ChallengeHUD() = 0;
    virtual void Go2GameHUD() = 0;

    ENGINE_CLASS(ChallengeUIData, Engine::Asset)
};

/// What a run pays.
class ChallengeReward : public Engine::Asset {
public:
    virtual std::shared_ptr<RewardUnlocker> ClaimReward(const std::shared_ptr<ChallengeData>& data) = 0;

    ENGINE_CLASS(ChallengeReward, Engine::Asset)
};

/// A reward that depends on how long the run took.
class TimeBasedChallengeReward : public ChallengeReward {
public:
    float ActualTime = 0.f;  ///< Of the last finished run.

    virtual void SetTime(float newTime) { ActualTime = newTime; }

    ENGINE_CLASS(TimeBasedChallengeReward, ChallengeReward)
};

/// The scene side of a challenge, on its template.
class ChallengeHelper : public Engine::Component {
public:
    Engine::Ref<RozuVeviviv::Challenge> Challenge;

    virtual void InitializeHelper(RozuVeviviv::Challenge& challenge);
    virtual void Initialize() = 0;
    virtual void ResetChallenge() = 0;

    ENGINE_CLASS(ChallengeHelper, Engine::Component)
};

/// A challenge's definition, and its state while it is loaded.
class Challenge : public Engine::Asset {
public:
    Engine::Event<> OnChallengeFinishEvent;
    Engine::Event<> OnChallengeStartEvent;
    std::string ChallengeID;  ///< The challenge's name when left empty.
    std::string ChallengeName;
    std::shared_ptr<RozuVeviviv::ChallengeType> ChallengeCategory;
    std::shared_ptr<RozuVeviviv::ChallengeUIData> ChallengeUIData;
    std::shared_ptr<Engine::Template> ChallengeTemplate;
    std::shared_ptr<RozuVeviviv::ChallengeReward> ChallengeReward;

    Engine::Ref<Engine::SceneObject> ChallengeTemplateInstance;
    Engine::Ref<RozuVeviviv::ChallengeHelper> ChallengeHelper;
    Engine::Ref<ChallengesManager> ChallengesMgr;

    void HandleLoaded() override;

    virtual void RegisterChallenge(ChallengesManager& manager) { ChallengesMgr = manager; }
    virtual void LoadChallenge();
    virtual void ValidateChallengeData() = 0;
    virtual std::shared_ptr<RozuVeviviv::ChallengeData> CreateNewChallengeData() = 0;
    virtual void UnloadChallenge();
    virtual void StartChallenge() { OnChallengeStartEvent.Raise(); }
    virtual void EndChallenge();
    virtual std::shared_ptr<RewardUnlocker> GiveReward();

    /// The current user's data for this challenge, fetched when none is cached yet.
    const std::shared_ptr<RozuVeviviv::ChallengeData>& ChallengeData();

    ENGINE_CLASS(Challenge, Engine::Asset, OnChallengeFinishEvent, OnChallengeStartEvent, ChallengeID, ChallengeName,
                 ChallengeCategory, ChallengeUIData, ChallengeTemplate, ChallengeReward, StartChallenge, EndChallenge)

protected:
    /// The data stays as it was when the challenge pays nothing, or there is no user.
    void FetchChallengeData();

    std::shared_ptr<RozuVeviviv::ChallengeData> m_challengeData;
};

class ITimeBasedChallenge {
public:
    virtual ~ITimeBasedChallenge() = default;

    virtual float ClockTime() const = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
};

/// A challenge against the clock, which keeps the user's best time. The clock runs on game time in steps of
/// `TIMER_INTERVAL`, so it stands still while the game is paused.
class TimeBasedChallenge : public Challenge, public ITimeTickNotifier, public ITimeBasedChallenge {
public:
    static constexpr float TIMER_INTERVAL = 0.05f;

    Engine::Event<> OnNewBestTime;

    bool IsClockActive() const { return m_isClockActive; }

    void LoadChallenge() override;
    void UnloadChallenge() override;
    void StartChallenge() override;
    void EndChallenge() override;

    float ClockTime() const override { return m_clockTime; }
    void StartTimer() override;
    void StopTimer() override { m_isClockActive = false; }
    /// Counts whole steps of the game time since the clock started, not the ticks: the ticker may fire less often
    /// than once per step when frames are long, and each of its ticks reports a single step.
    void Tick(float elapsedTime) override;

    ENGINE_CLASS(TimeBasedChallenge, Challenge, OnNewBestTime)

private:
    float m_clockTime = 0.f;
    bool m_isClockActive = false;
    double m_clockStart = 0.;  ///< The game time at which the clock started.
};

using ChallengeEvent = Engine::Event<>;

/// Runs the configured challenges, one at a time.
class ChallengesManager : public Engine::Object {
public:
    ChallengeEvent OnChallengeLoadEvent;
    ChallengeEvent OnChallengeUnloadEvent;
    ChallengeEvent OnChallengeExitEvent;  ///< While the challenge that is left is still in progress.

    std::shared_ptr<Challenge> InProgressChallenge;

    /// Registers every challenge of the list with this manager.
    explicit ChallengesManager(const std::vector<std::shared_ptr<Challenge>>* challenges);

    std::vector<std::shared_ptr<Challenge>> Challenges() const;
    bool IsAnyChallengeActive() const { return InProgressChallenge != nullptr; }

    /// False while another challenge is in progress, and for one that is not in the list.
    bool LoadChallenge(const std::shared_ptr<Challenge>& challenge);
    /// False unless it is the one in progress.
    bool UnloadChallenge(const std::shared_ptr<Challenge>& challenge);
    /// Leaves the challenge in progress, if any, and saves.
    void ExitActualChallenge();

private:
    const std::vector<std::shared_ptr<Challenge>>* m_challengesList;
};

}  // namespace RozuVeviviv

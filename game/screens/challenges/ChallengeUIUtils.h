#pragma once

#include "engine/canvas/Text.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"

#include <string>

namespace QOR::ZEPHON::UI::Components {

/// How the challenge screens write a run's time and its rewards.
class ChallengeUIUtils {
public:
    static constexpr char HC_TMP_TOKEN[] = "<sprite=\"TextMeshIcons\" index=0>";
    static constexpr char SC_TMP_TOKEN[] = "<sprite=\"TextMeshIcons\" index=1>";

    /// A time in seconds taken apart as the clock shows it.
    struct ChallengeTimeFormat {
        float minutes = 0.f;
        float seconds = 0.f;
        float decimals = 0.f;  ///< Hundredths, 0 to 99.

        explicit ChallengeTimeFormat(float time);
    };

    /// "01:23:46" for 83.456 s; "--:--:--" for a time that is not above 0.
    static std::string GetTimeLabel(float time);
    static std::string GetCurrencyTokenByItemType(ItemType itemType);
    /// The amount and then the currency's icon; `object` is shown only when there is an amount.
    static void SetRewardQuantitySummary(const Gameplay::Challenges::QuantityByItemType& rewardsQuantity,
                                         ItemType itemType, const Engine::Ref<Engine::Text>& label,
                                         const Engine::Ref<Engine::SceneObject>& object);
    /// The soft part, a blank, and the hard part; a currency without an amount leaves its part empty.
    static std::string
    GetRewardSummaryCurrenciesString(const Gameplay::Challenges::QuantityByItemType& rewardsQuantity);
    /// "1,000<sprite…>", the amount grouped and then the icon.
    static std::string QuantityWithToken(std::uint32_t quantity, ItemType itemType);
};

}  // namespace QOR::ZEPHON::UI::Components

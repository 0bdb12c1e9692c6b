/*
 * Turns run times and reward amounts into label text. A time is split into minutes, seconds and
 * hundredths before it is formatted, and an amount is joined to the sprite tag of its currency.
 * The functions are static and keep no state, so they can be called in any order.
 */
#include "game/screens/challenges/ChallengeUIUtils.h"

#include "engine/platform/Format.h"
#include "game/screens/widgets/Icons.h"

#include <algorithm>
#include <cmath>

namespace QOR::ZEPHON::UI::Components {

ChallengeUIUtils::ChallengeTimeFormat::ChallengeTimeFormat(float time) {
    // Minutes are not carried into hours: 3725.25 s gives 62 minutes, 5 seconds and 25 hundredths,
    // shown as 62:05:25.
    minutes = std::floor(time / 60.f);
    const float rest = time - minutes * 60.f;
    seconds = std::floor(rest);
    // The cap keeps a rest such as 0.997 from becoming 99.7, which the two-digit format would
    // round up to 100.
    decimals = std::clamp(rest - seconds, 0.f, 0.99f) * 100.f;
}

std::string ChallengeUIUtils::GetTimeLabel(float time) {
    // Also catches a time that is not a number.
    if (!(time > 0.f))
        return "--:--:--";
    const ChallengeTimeFormat parts(time);
    return Engine::Format(Engine::Culture::Invariant(), "{0:00}:{1:00}:{2:00}", parts.minutes, parts.seconds,
                          parts.decimals);
}

std::string ChallengeUIUtils::GetCurrencyTokenByItemType(ItemType itemType) {
    switch (itemType) {
    case ItemType::HARD_CURRENCY:
        return HC_TMP_TOKEN;
    case ItemType::SOFT_CURRENCY:
        return SC_TMP_TOKEN;
    default:
        // Other item types have no icon, so QuantityWithToken writes their bare amount.
        return {};
    }
}

std::string ChallengeUIUtils::QuantityWithToken(std::uint32_t quantity, ItemType itemType) {
    return Engine::Format("{1}{0}", GetCurrencyTokenByItemType(itemType), Engine::ToString(quantity, "N0"));
}

void ChallengeUIUtils::SetRewardQuantitySummary(const Gameplay::Challenges::QuantityByItemType& rewardsQuantity,
                                                ItemType itemType, const Engine::Ref<Engine::Text>& label,
                                                const Engine::Ref<Engine::SceneObject>& object) {
    // A type missing from the map counts as 0, which hides the object; the label is written even
    // then.
    const std::uint32_t quantity = rewardsQuantity.ValueOr(itemType, 0u);
    Widgets::SetActive(object, quantity != 0);
    Widgets::SetText(label, QuantityWithToken(quantity, itemType));
}

std::string
ChallengeUIUtils::GetRewardSummaryCurrenciesString(const Gameplay::Challenges::QuantityByItemType& rewardsQuantity) {
    const std::uint32_t soft = rewardsQuantity.ValueOr(ItemType::SOFT_CURRENCY, 0u);
    const std::uint32_t hard = rewardsQuantity.ValueOr(ItemType::HARD_CURRENCY, 0u);
    const auto part = [](std::uint32_t amount, const char* token) {
        return amount == 0 ? std::string() : Engine::Format("{0}{1}", Engine::ToString(amount, "N0"), token);
    };
    const std::string softPart = part(soft, SC_TMP_TOKEN);
    const std::string hardPart = part(hard, HC_TMP_TOKEN);
    // The blank is added in every case, so two zero amounts give a lone blank and not an empty
    // string.
    return softPart + " " + hardPart;
}

}  // namespace QOR::ZEPHON::UI::Components

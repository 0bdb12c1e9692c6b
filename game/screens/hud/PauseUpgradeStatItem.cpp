/*
 * Shows one upgrade stat of the current car, either as a level or as being at its maximum.
 * Initialize takes the car and the tweaks, works out the stat's maximum and ends in Translate;
 * DoTranslateImpl then fills icon, groups and labels from those kept values. Another car is not
 * picked up until Initialize runs again.
 */
#include "game/screens/hud/PauseUpgradeStatItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/screens/GameData.h"

namespace QOR::ZEPHON::UI::Widgets {

void PauseUpgradeStatItem::Initialize() {
    const auto slot = CurrentSlot();
    m_carData = slot ? slot->CurrentCarData() : nullptr;
    m_tweaks = FindTweaksData();
    m_maxLevel = m_carData && m_tweaks ? m_tweaks->GetMaxCarStat(m_carData->CarType, UpgradeType) : 0;
    Translate();
}

void PauseUpgradeStatItem::DoTranslateImpl() {
    // Sprites start at 0 for the type of value 1; a type outside the list leaves the icon as it
    // is.
    const int index = static_cast<int>(UpgradeType) - 1;
    if (StatIcon && index >= 0 && index < static_cast<int>(UpgradeSprites.size()))
        StatIcon->sprite = UpgradeSprites[index];
    // Levels are stored from 0 and shown from 1.
    const int value = m_carData ? StatLevel(*m_carData, UpgradeType) + 1 : 1;
    // With a maximum of 5, a stored 4 shows as level 5, while a stored 5 gives 6 > 5 and swaps to
    // the maximum group.
    const bool atMaximum = value > m_maxLevel;
    if (GroupMaxLevelObject)
        GroupMaxLevelObject->SetActive(atMaximum);
    if (GroupLevelObject)
        GroupLevelObject->SetActive(!atMaximum);
    if (StatLevelLabel)
        StatLevelLabel->text = std::to_string(value);
    if (StatNameLabel)
        StatNameLabel->text =
            TranslationMgr->GetString(ZEPHONTweaksData::CarUpgradeRequirement::GetStatName(UpgradeType));
    if (LevelLabel)
        LevelLabel->text = TranslationMgr->GetString("STR_LEVEL");
    if (MaxLevelLabel)
        MaxLevelLabel->text = TranslationMgr->GetString("STR_MAX_LEVEL");
}

}  // namespace QOR::ZEPHON::UI::Widgets

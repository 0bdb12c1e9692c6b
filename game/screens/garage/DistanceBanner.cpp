/*
 * Offers the next car that can be won by distance and writes distances as text in the player's
 * unit. On enabling, and again whenever the unit setting changes, the banner looks up its
 * candidate and shows either the progress bar or the claim part; with nothing to offer it destroys
 * its own scene object. Distances stay in metres up to the moment they are written, so the slider
 * works in metres and its label alone is converted.
 */
#include "game/screens/garage/DistanceBanner.h"

#include "engine/platform/Format.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/M200_GarageWindowViewController.h"
#include "game/screens/popups/P001_SettingsWindowViewController.h"
#include "game/screens/widgets/Icons.h"

#include <limits>

namespace QOR::ZEPHON::UI::Widgets {

namespace {

// Without an app or its settings the answer is false, which means kilometres.
bool InMiles() {
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    const auto cfg = app ? app->GetAppData<ZEPHONAppConfig>() : nullptr;
    return cfg && cfg->Units == DisplayUnits::MpH;
}

}  // namespace

// Despite the name, the result is in kilometres unless the settings ask for miles: 5000 metres
// become 5.0 kilometres or about 3.11 miles.
float DistanceBanner::Convert2Miles(const ZEPHONAppConfig& cfg, double distance) {
    const float metres = static_cast<float>(distance);
    return cfg.Units == DisplayUnits::MpH ? metres * METER2MILE : metres / 1000.f;
}

// The same conversion for callers without the settings at hand; the unit is looked up on each
// call.
float DistanceBanner::Convert2Miles(double distance) {
    const float metres = static_cast<float>(distance);
    return InMiles() ? metres * METER2MILE : metres / 1000.f;
}

std::string DistanceBanner::UnitName() {
    return InMiles() ? "MI" : "KM";
}

// With conversion, 1230 and 5000 metres give "1.23/5.00 KM" or "0.76/3.11 MI". Without it the
// numbers are kept, yet the unit's text still follows the settings, so the caller must have
// converted to that same unit.
std::string DistanceBanner::FormatDistance(float distance, float targetDistance, bool doConvert) {
    if (doConvert) {
        distance = Convert2Miles(distance);
        targetDistance = Convert2Miles(targetDistance);
    }
    return Engine::Format("{0:0.00}/{1:0.00} {2}", distance, targetDistance, UnitName());
}

void DistanceBanner::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    // A change of unit runs the whole setup again, which rewrites the label and also picks the
    // candidate anew.
    Windows::P001_SettingsWindowViewController::unitsChangedEvent.AddUniqueListener(this, &DistanceBanner::Initialize);
    Initialize();
}

void DistanceBanner::HandleDisabled() {
    Windows::P001_SettingsWindowViewController::unitsChangedEvent.RemoveListener(this, &DistanceBanner::Initialize);
    LocalizableComponent::HandleDisabled();
}

void DistanceBanner::Initialize() {
    const auto user = CurrentGameUser();
    const auto slot = CurrentSlot();
    const auto tweaks = FindTweaksData();
    // The object is destroyed and not just hidden, so this banner does not return when the
    // conditions change later.
    if (!user || !slot || !tweaks || !user->UserWillSeeUnlockByKM()) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    const DistanceCandidate candidate = NextCarByDistance(*slot, *tweaks);
    m_candidateCarId = candidate.car;
    const std::uint32_t best = candidate.distance;
    // Whether the car can be claimed is decided by its unlock record, not by comparing the
    // slider's numbers.
    const bool reached = candidate.unlock && candidate.unlock->CanPurchase(PriceType::DISTANCE);
    if (m_candidateCarId == CarType::INVALID) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    if (CarPriceSprite && AvailableCars)
        CarPriceSprite->sprite = AvailableCars->GetSprite4CarType(m_candidateCarId);
    SetActive(PendingParentGo, !reached);
    SetActive(FullfilledParentGo, reached);
    if (!reached && PendingSlider) {
        // The bar runs from the driven distance to the candidate's distance, both in metres;
        // `WriteProgress` reads them back from the slider, so they must be set before it is
        // called.
        PendingSlider->maxValue = static_cast<float>(best);
        PendingSlider->SetValue(static_cast<float>(slot->TotalDistance()));
        WriteProgress();
    }
}

void DistanceBanner::WriteProgress() {
    // The label depends on the slider for its numbers, so without a slider it is left as it is.
    if (PendingSlider)
        SetText(PendingSliderLabel, FormatDistance(PendingSlider->Value(), PendingSlider->maxValue, true));
}

void DistanceBanner::DoTranslateImpl() {
    SetText(DistanceTitleLabel, TranslationMgr->GetString("STR_DISTANCE_BANNER_TITLE"));
    SetText(FreeLabel, TranslationMgr->GetString("STR_FREE_KM_REWARD"));
    SetText(FullfilledDescriptionLabeL, TranslationMgr->GetString("STR_DISTANCE_BANNER_DESCRIPTION_FULLFILL"));
    SetText(ClaimButtonLabel, TranslationMgr->GetString("STR_DISTANCE_BANNER_CLAIM_BUTTON"));
    // A new language brings its own way of writing numbers.
    WriteProgress();
}

void DistanceBanner::OnConfigurationEventHandler(const std::shared_ptr<RozuVeviviv::WindowViewConfiguration>& cfg) {
    // Parameters of another window fail the cast and stay untouched.
    if (const auto garage = std::dynamic_pointer_cast<Windows::M200_GarageWindowViewConfiguration>(cfg))
        garage->SelectedCar = m_candidateCarId;
}

}  // namespace QOR::ZEPHON::UI::Widgets

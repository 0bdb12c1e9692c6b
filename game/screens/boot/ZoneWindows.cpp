/*
 * Builds the zone selection and records the zone that the player picks. The window creates one
 * tile per spawn location and gives each the zone and the current save slot; a click on a tile
 * then writes the zone into that slot. LoadingLevelLink is separate: it puts a level loader into
 * the loading window's configuration.
 */
#include "game/screens/boot/ZoneWindows.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "game/driving/garage/GarageCameraManager.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/screens/boot/BootWindows.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

void M401_GamePlayWindowViewController::OnInitialize() {
    ZEPHONNavigationWindowViewController::OnInitialize();
    if (!GameApp::IsInstanceValid())
        return;
    const auto user = CurrentUser<ZEPHONUser>();
    // Stays null without a user; the tiles are still built, but a click then stores no selection.
    m_theSlot = user ? user->CurrentSlot() : nullptr;
    AddFirstChild(DistanceBannerTemplate, DistanceBannerParentGO);
    if (!AvailableSpawnLocations || !ZoneLoaderTemplate || !ZoneLoaderParentGO)
        return;
    for (const SpawnLocation& location : AvailableSpawnLocations->Locations) {
        Engine::SceneObject& tile = ZoneLoaderTemplate->Instantiate(&ZoneLoaderParentGO->GetTransform());
        if (const auto button = tile.GetComponent<Components::ZoneLoaderButton>()) {
            button->Zone2Load = location;
            button->TheSlot = m_theSlot;
            // Comes after Zone2Load is set, because the tile's translation also fills its images
            // and does nothing while the zone is empty.
            button->DoTranslate(*TranslationMgr);
        }
    }
}

void M401_GamePlayWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    if (const auto rig = Engine::FindFirst<GarageCameraManager>())
        rig->ChangeToZoneSelectionCamera();
}

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Windows::Components {

// Fills pictures and colour as well as texts, so one call refreshes the whole tile. Parts that are
// not assigned are skipped.
void ZoneLoaderButton::DoTranslateImpl() {
    if (!Zone2Load)
        return;
    if (ZoneBackgroundImage)
        ZoneBackgroundImage->color = Zone2Load->LogoBackgroundColor;
    if (ZoneImage)
        ZoneImage->sprite = Zone2Load->LocationSprite;
    if (ZoneIcon)
        ZoneIcon->sprite = Zone2Load->IconSprite;
    if (ZoneName)
        ZoneName->text = TranslationMgr->GetString(Zone2Load->LocationTranslationID);
    if (ZoneDescription)
        ZoneDescription->text = TranslationMgr->GetString(Zone2Load->LocationDescriptionTranslationID);
}

void ZoneLoaderButton::OnClickEventHandler() {
    if (!Zone2Load)
        return;
    // Saved with the next save; the drive reads it from memory.
    if (TheSlot)
        TheSlot->SelectedSpawnLocation = Zone2Load;
    // Sent with or without a slot, so the event does not depend on the selection being stored.
    Analytics::Data::GameStartAnalyticsAction(Zone2Load->ZoneId).Send();
}

// Must run before the loading window handles the configuration, since the window reads
// NextLevelLoader once per showing.
void LoadingLevelLink::Link() {
    if (LoadingConfiguration)
        LoadingConfiguration->NextLevelLoader = LevelLoader;
}

}  // namespace QOR::ZEPHON::UI::Windows::Components

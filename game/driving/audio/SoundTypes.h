/*
 * Enumerations that serve as keys: zones select music or ambience, and sound types are matched
 * against the players' clip lists.
 */
#pragma once

/// The names by which content and code ask for music and sounds.
namespace QOR::ZEPHON {

// Kept apart from `AMBIENT_ZONE` despite the equal names, because `QORAudioProxy::Play` is
// overloaded on the two types.
enum class MUSIC_ZONE { none, Menu, City, Offroad, Airport };
enum class AMBIENT_ZONE { none, Menu, City, Offroad, Airport };

enum class CRASHABLE_SOUND_TYPE {
    None,
    Glass,
    MetalGlassPlastic,
    PlasticWood,
    StreetLamp,
    WoodPlanks,
    WoodBox,
    RewardBox
};

// There is no empty value here: a field initialised with `{}` holds the first entry,
// `snd_UI_topbar_settings`. Inserting an entry renumbers those after it.
enum class UI_SOUND_TYPE {
    snd_UI_topbar_settings,
    snd_UI_topbar_rewards,
    snd_UI_topbar_button_sc,
    snd_UI_topbar_button_hc,
    snd_UI_topbar_back_button,
    snd_UI_leftbar_bundle_button,
    snd_UI_forwards,
    snd_AP_get_reward,
    snd_UI_select_car,
    snd_UI_scroll,
    snd_UI_button_custom,
    snd_UI_button_paint,
    snd_UI_button_rims,
    snd_UI_button_windows,
    snd_UI_zone_city,
    snd_UI_zone_offroad,
    snd_UI_zone_airport,
    snd_AP_toast,
    snd_HUD_pause,
    snd_ambient_garage,
    snd_UI_button_free_roam,
    snd_UI_button_gacha,
    snd_UI_button_claim,
    snd_UI_video_reward,
    snd_UI_box_to_claim,
    snd_UI_card_appearing,
    snd_UI_chest_opening,
};

enum class AudioGroup { MASTER, MUSIC, FX, CAR_FX, GAMEPLAY_FX, GUI };

}  // namespace QOR::ZEPHON

#pragma once

#include "engine/runtime/Component.h"
#include "ui/input/GUIInput.h"

namespace QOR::ZEPHON::UI::Components {

/// Shows an interstitial, when one is ready and allowed, before its navigation button acts. The inputs that it
/// drives have an interstitial kind, so they do not listen to their buttons themselves.
class ShowInterstitialAndAction : public Engine::Component {
public:
    static constexpr double ActionDelay = 1.0;  ///< Real seconds between the advertisement and the action.

    Engine::Ref<RozuVeviviv::InputWindowNavigation> input;
    Engine::Ref<RozuVeviviv::InputBackNavigation> backNav;

    void DoAction();
    std::string GetAdplacementKey() const;
    std::string GetAdplacementKeyNav() const;
    static std::string Placement(RozuVeviviv::InterstitialButton kind);

    ENGINE_CLASS(ShowInterstitialAndAction, Engine::Component, input, backNav, DoAction)

private:
    Engine::Task ActAfterAdvertisement();
    void Act();
};

}  // namespace QOR::ZEPHON::UI::Components

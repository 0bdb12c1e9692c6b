#pragma once

#include "engine/platform/Culture.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { Linux, Android, IPhone, MacOS };

std::string_view PlatformName(RuntimePlatform platform);

/// What the game can ask about the machine it runs on; reached as `Service<Device>()`.
///
/// As constructed it describes one fixed, ordinary device, so that tests and scripted play behave alike
/// everywhere. The real game replaces that with `Detect()`.
struct Device {
    RuntimePlatform Platform = RuntimePlatform::Linux;
    DeviceLanguage Language = DeviceLanguage::English;
    int ProcessorCount = 4;
    int ProcessorFrequency = 2000;  ///< MHz; 0 when the system does not tell.
    int SystemMemorySize = 4096;    ///< MB.
    std::string AppVersion = "1.0.0";

    /// While false, every network request fails, those to this machine included.
    bool IsInternetReachable = true;

    /// Hands an address to the system's browser. Empty on a device that has none.
    std::function<void(const std::string& url)> Browser;
    /// Shakes the device once. Empty on a device that cannot, as a desktop.
    std::function<void()> Vibrator;

    static Device Detect();

    bool IsApple() const { return Platform == RuntimePlatform::IPhone || Platform == RuntimePlatform::MacOS; }
    void OpenURL(const std::string& url) const;
    void Vibrate() const {
        if (Vibrator)
            Vibrator();
    }
};

}  // namespace Engine

/*
 * Fills a Device from the real machine, using environment variables for the language, SDL for
 * processor count and memory, and sysfs for the clock rate. Platform, AppVersion and Vibrator keep
 * their defaults.
 */
#include "engine/platform/Device.h"

#include <SDL_cpuinfo.h>
#include <SDL_misc.h>

#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

DeviceLanguage DetectLanguage() {
    // This is the POSIX order of precedence. An empty variable counts as unset, but the first one
    // with text decides, even if its language turns out Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return DeviceLanguage::English;
}

int DetectProcessorFrequency() {
    // Stays 0 when the file cannot be opened. 3600000 kHz becomes 3600 MHz.
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / 1000;
}

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Linux:
        return "Linux";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "iPhone";
    case RuntimePlatform::MacOS:
        return "macOS";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

Device Device::Detect() {
    Device device;
    device.Language = DetectLanguage();
    device.ProcessorCount = SDL_GetCPUCount();
    device.ProcessorFrequency = DetectProcessorFrequency();
    device.SystemMemorySize = SDL_GetSystemRAM();
    device.Browser = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    return device;
}

void Device::OpenURL(const std::string& url) const {
    if (Browser)
        Browser(url);
}

}  // namespace Engine

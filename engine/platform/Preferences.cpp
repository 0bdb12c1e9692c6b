/*
 * Loads the settings from a JSON file into a map when constructed, and writes the whole map back
 * when something has changed. `Set` and `DeleteKey` touch only memory and mark the change; `Save`
 * and the destructor do the writing.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Service.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

Path PreferencesFile() {
    return Service<DataFolders>().Persistent / "preferences.json";
}

nlohmann::json ReadFile() {
    try {
        // With exceptions off, damaged text parses to a discarded value, which is no object, so
        // the constructor leaves the map empty.
        if (Files().Exists(PreferencesFile()))
            return nlohmann::json::parse(Files().ReadAllText(PreferencesFile()), nullptr, false);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    return {};
}

}  // namespace

Preferences::Preferences() {
    const nlohmann::json stored = ReadFile();
    if (!stored.is_object())
        return;
    // Values of other kinds, such as booleans or lists, are skipped and so vanish from the file at
    // the next write.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer())
            m_values[key] = value.get<int>();
        else if (value.is_number_float())
            m_values[key] = value.get<float>();
        else if (value.is_string())
            m_values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value) {
    m_values[key] = std::move(value);
    m_changed = true;
}

void Preferences::DeleteKey(const std::string& key) {
    m_changed |= m_values.erase(key) > 0;
}

Preferences::~Preferences() {
    // An exception that left a destructor would end the program.
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

bool Preferences::Save() {
    if (!m_changed)
        return true;
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    try {
        // Text that is not valid UTF-8 gets replacement characters here; by default `dump` would
        // throw.
        Files().Replace(PreferencesFile(), stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
    // Cleared only after a successful write, so a failed one is tried again by the next `Save`.
    m_changed = false;
    return true;
}

}  // namespace Engine

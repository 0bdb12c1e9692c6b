/*
 * Prepares the parameters a family works with, and the stamp of who saved and when. SetParameters
 * stores the defaults, which Merge later adds to each context's own.
 */
#include "core/save/serializer/DataSerializerImpl.h"

#include "core/addons/AddonData.h"
#include "core/addons/SerializerBackendAddon.h"

namespace RozuVeviviv {

void SerializerFamily::SetParameters(ContextParameters parameters) {
    m_parameters = std::move(parameters);
    ConflictData = {};
    if (const auto stamp = KeepsStamp() && BackendAddon ? BackendAddon->SerializerAddonConfig() : nullptr) {
        if (const auto installId = FindParameter<std::string>(m_parameters, INSTALL_ID_TOKEN)) {
            stamp->InstallId = *installId;
            stamp->LastUpdated = Engine::DateTime::UtcNow();
        }
        // Without an install id the stamp was left untouched above, so this gives the values
        // already stored; with one, the new ones.
        ConflictData = {stamp->InstallId, stamp->LastUpdated};
    }
    SetParametersImpl();
}

std::vector<std::string> SerializerFamily::GetValidCreateContextParameters() const {
    std::vector<std::string> names = GetValidCreateContextParametersImpl();
    names.insert(names.end(), {NESTED_CHILDS_TOKEN, CONTEXT_TOKEN});
    return names;
}

ContextParameters SerializerFamily::Merge(const std::string& name, ContextParameters parameters) const {
    if (!parameters.emplace(CONTEXT_TOKEN, name).second)
        throw InvalidOperationException("[DataSerializerImpl] - CreateContext: The parameter [context] is reserved");
    // Keys already present are skipped, so the caller's values win over the defaults.
    parameters.insert(m_parameters.begin(), m_parameters.end());
    return parameters;
}

}  // namespace RozuVeviviv

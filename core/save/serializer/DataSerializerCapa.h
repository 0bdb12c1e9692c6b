#pragma once

#include <memory>
#include <vector>

namespace RozuVeviviv {

class SerializationLink;

/// The kinds of link that a child object would like to pass through.
struct ChainPreferences {
    bool base64 = false;
    bool compression = false;
    bool cryptography = false;
};

/// What a serializer can do for child objects: give them contexts of their own, and pass them through links.
class DataSerializerCapa {
public:
    explicit DataSerializerCapa(bool isMultiContextEnabled = false) : IsMultiContextEnabled(isMultiContextEnabled) {}
    virtual ~DataSerializerCapa() = default;

    /// The links of the preferred kinds, in chain order.
    std::vector<std::shared_ptr<SerializationLink>> ChooseLinks(ChainPreferences preferences) const;
    bool WillUseSerializationChain(ChainPreferences preferences) const { return !ChooseLinks(preferences).empty(); }

    bool IsMultiContextEnabled;
    /// A position may be empty. All writes share these objects, so two chained writes must not run at once.
    std::vector<std::shared_ptr<SerializationLink>> ChainData;
};

}  // namespace RozuVeviviv

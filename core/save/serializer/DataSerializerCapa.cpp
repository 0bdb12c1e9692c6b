/*
 * Narrows a serializer's chain to the links that accept a child's preferences; empty positions are
 * dropped, and the links returned are shared, not copied.
 */
#include "core/save/serializer/DataSerializerCapa.h"

#include "core/save/chain/SerializationLink.h"

namespace RozuVeviviv {

std::vector<std::shared_ptr<SerializationLink>> DataSerializerCapa::ChooseLinks(ChainPreferences preferences) const {
    std::vector<std::shared_ptr<SerializationLink>> chosen;
    for (const auto& link : ChainData) {
        if (link && link->WillBeUse(preferences))
            chosen.push_back(link);
    }
    return chosen;
}

}  // namespace RozuVeviviv

/*
 * Completes the description of a data class and answers questions about its token and its
 * ancestry. Complete and IsSameOrSubClass both follow the Base pointers from the class upwards.
 * Complete must run just once, after the members are declared, because it appends to
 * CachedProperties.
 */
#include "core/save/DataClassAttribute.h"

#include "core/save/DataContainerFactory.h"

#include <algorithm>
#include <cxxabi.h>

namespace RozuVeviviv {
namespace {

/// Naming a base further up would compile, and silently lose the members of the classes in between.
bool SkipsABase(const std::type_info& type, const std::type_info& declaredBase) {
#ifdef __GLIBCXX__
    // This type information describes a class with a single, public, non-virtual base; for other
    // shapes the declared base is accepted unchecked.
    if (const auto* singlyDerived = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return *singlyDerived->__base_type != declaredBase;
#endif
    return false;
}

}  // namespace

std::string_view DataClassAttribute::Token(std::uint32_t masterVersion) const {
    return DataContainerFactory::TokenOf(TokenText, masterVersion);
}

bool DataClassAttribute::IsSameOrSubClass(const std::type_info& type) const {
    for (const DataClassAttribute* ancestor = this; ancestor; ancestor = ancestor->Base) {
        if (*ancestor->Type == type)
            return true;
    }
    // The chain ends below DataContainer, which has no description, so it is compared separately.
    return type == typeid(DataContainer);
}

void DataClassAttribute::Complete() {
    if (TokenText.empty() || SkipsABase(*Type, Base ? *Base->Type : typeid(DataContainer)))
        throw UnknownClassDataException(
            "[DataContainerFactory] - FindClassData: You are missing DataClass definition for " +
            Engine::FullClassName(*Type) + " class, or it does not extend its direct base");

    std::vector<const PropertyAttribute*> fields;
    for (const DataClassAttribute* ancestor = this; ancestor; ancestor = ancestor->Base) {
        InheritedCurrentVersion = std::max(InheritedCurrentVersion, ancestor->CurrentVersion);
        // Accessors are listed at once and fields wait until the walk is over. With accessor A and
        // field f over a base with B and g, the order becomes A, B, f, g.
        for (const auto& member : ancestor->OwnProperties)
            (member->IsAccessor ? CachedProperties : fields).push_back(member.get());
    }
    CachedProperties.insert(CachedProperties.end(), fields.begin(), fields.end());
}

}  // namespace RozuVeviviv

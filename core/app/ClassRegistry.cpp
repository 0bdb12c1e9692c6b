/*
 * Creates objects from full class names through the engine's type registry; an unknown name and a
 * class without a maker both throw.
 */
#include "core/app/ClassRegistry.h"

#include "core/save/DataContainer.h"
#include "core/util/Exceptions.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"

namespace RozuVeviviv {

std::shared_ptr<Engine::Object> ClassRegistry::Create(const std::string& name) {
    const Engine::ClassInfo* info = Engine::Service<Engine::Content>().Types().FindByFullName(name);
    if (!info || !info->makeObject)
        throw InvalidProgramException(fmt::format("\"{}\" is not the full name of a class that can be created", name));
    std::shared_ptr<Engine::Object> object = info->makeObject();
    // Data classes get their defaults in this second step; other objects are returned as made.
    if (auto* data = dynamic_cast<DataContainer*>(object.get()))
        data->DefaultInitWithProperties();
    return object;
}

}  // namespace RozuVeviviv

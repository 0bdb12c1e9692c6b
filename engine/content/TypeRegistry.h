#pragma once

#include "engine/content/Binding.h"
#include "engine/content/ContentSource.h"
#include "engine/runtime/Component.h"

#include <any>
#include <deque>
#include <map>
#include <mutex>

namespace Engine {

/// A registered class.
struct ClassInfo {
    std::string fullName;  ///< Namespaces and name, joined by dots.
    std::string name;
    const std::type_info* type;
    const Description* description;
    void (*throwPointer)();  ///< See `Wanted::catches`.

    /// At most one of these is set; neither for a class that cannot be constructed without arguments.
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Object> (*makeObject)() = nullptr;

    /// What a base class wants to know of each class derived from it: the result of its static `Annotate<T>()`.
    std::any annotation;

    /// Whether the class, or a base that has an `ENGINE_CLASS`, has that name.
    bool Answers(std::string_view className) const {
        return name == className || description->IsOrDerivesFrom(className);
    }
};

/// The classes that content can name. Each folder has one function that adds its own; nothing registers itself.
/// In a running game: `Service<Content>().Types()`.
class TypeRegistry {
public:
    /// Makes an asset from a file. An asset that reads its bytes after the call holds the file's keeper, or copies
    /// them where it has none. Throws when they are damaged.
    using FileLoader = std::shared_ptr<Asset> (*)(const ContentSource::File& file);

    TypeRegistry();

    /// Adding a class again does nothing.
    template <std::derived_from<Object>... Classes>
    void Add() {
        (Add(InfoOf<Classes>()), ...);
    }

    /// `extension` has its dot: ".glb".
    void AddFileType(std::string extension, FileLoader loader) { m_fileTypes[std::move(extension)] = loader; }
    FileLoader FindFileType(std::string_view extension) const;

    /// Each of these gives null for a class that is not registered.
    const ClassInfo* FindByFullName(std::string_view fullName) const;
    const ClassInfo* Find(const std::type_info& type) const;

    /// The class that a document names, by its full name or, where only one class has it, by its own.
    const ClassInfo& Require(std::string_view name, const Node& where) const;

    bool IsA(const ClassInfo& info, const Wanted& wanted) const;

    /// In the order in which they were added.
    const std::deque<ClassInfo>& Classes() const { return m_classes; }

private:
    template <class T>
    static ClassInfo InfoOf() {
        ClassInfo info{FullClassName(typeid(T)), ShortClassName(typeid(T)), &typeid(T),
                       &DescriptionOf<typename T::Described>(), [] { throw static_cast<T*>(nullptr); }};
        if constexpr (std::default_initializable<T> && std::derived_from<T, Component>)
            info.makeComponent = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
        else if constexpr (std::default_initializable<T>)
            info.makeObject = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
        if constexpr (requires { T::template Annotate<T>(); })
            info.annotation = T::template Annotate<T>();
        return info;
    }

    void Add(ClassInfo info);

    std::deque<ClassInfo> m_classes;
    std::multimap<std::string, const ClassInfo*, std::less<>> m_byName;  ///< Under both names.
    std::map<const std::type_info*, const ClassInfo*> m_byType;
    std::map<std::string, FileLoader, std::less<>> m_fileTypes;

    mutable std::mutex m_kinshipMutex;
    mutable std::map<std::pair<const ClassInfo*, const std::type_info*>, bool> m_kinship;
};

}  // namespace Engine

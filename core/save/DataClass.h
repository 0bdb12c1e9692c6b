#pragma once

#include "core/save/ChildAttribute.h"
#include "core/save/DataAttribute.h"
#include "core/save/DataContainerFactory.h"

namespace RozuVeviviv {

/// What a data class declares itself to. Every class below DataContainer has a declaration of its own:
///
///     void CarData::DeclareData(DataClass<CarData>& saved) {
///         saved.Extends<DataContainer>("Car Data", 0, 1);
///         saved.Value("Owned", &CarData::Owned);
///         saved.Value("Selected Color", &CarData::SelectedCarColor, CarColorType::INVALID);
///         saved.Value("Kms", &CarData::KMs).AddedIn(1);
///         saved.Child("Owned Colors", &CarData::OwnedColors);
///     }
///
/// Keys and token texts are part of the file format. To add a member, raise the class's current version and mark the
/// member as added in it.
template <class T>
class DataClass {
public:
    /// Names the direct base, the token text, the master version that introduced the class and its data version.
    template <std::derived_from<DataContainer> Base>
    void Extends(std::string tokenText, std::uint32_t addedOnVersion = 0, std::uint32_t currentVersion = 0) {
        static_assert(std::derived_from<T, Base> && !std::same_as<T, Base>);
        if constexpr (!std::same_as<Base, DataContainer>)
            m_class.Base = &DataClass<Base>::FindClassData();
        m_class.TokenText = std::move(tokenText);
        m_class.AddedOnVersion = addedOnVersion;
        m_class.CurrentVersion = currentVersion;
    }

    /// A field that holds a number, flag, text, enumeration, DateTime, Decimal, ShortGuid or block of bytes.
    /// The default given here replaces the field's own initialiser.
    template <SavedValue V>
    DataAttribute& Value(std::string key, V T::* field, std::type_identity_t<V> defaultValue = {}) {
        return Add<ValueMember<V>>(std::move(key), static_cast<V DataContainer::*>(field), std::move(defaultValue));
    }

    /// A value behind a getter and a setter: member functions, or callables that take the object first.
    template <class Get, class Set, SavedValue V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
    DataAttribute& Property(std::string key, Get get, Set set, std::type_identity_t<V> defaultValue = {}) {
        DataAttribute& member = Add<ValueMember<V>>(
            std::move(key), [get](DataContainer& owner) -> V { return std::invoke(get, static_cast<T&>(owner)); },
            [set](DataContainer& owner, V value) { std::invoke(set, static_cast<T&>(owner), std::move(value)); },
            std::move(defaultValue));
        member.IsAccessor = true;
        return member;
    }

    /// A field that is a std::shared_ptr to a data container, a std::vector or an Engine::OrderedMap.
    template <class C>
    ChildAttribute& Child(std::string key, C T::* field) {
        return Add<ChildMember<C>>(std::move(key), static_cast<C DataContainer::*>(field));
    }

    /// The description that T declares, made on first use.
    static const DataClassAttribute& FindClassData() {
        static const DataClassAttribute description = Declare();
        return description;
    }

private:
    DataClass() = default;

    static DataClassAttribute Declare() {
        DataClass saved;
        saved.m_class.Type = &typeid(T);
        if constexpr (std::is_default_constructible_v<T>)
            saved.m_class.Create = []() -> std::shared_ptr<DataContainer> { return MakeData<T>(); };
        T::DeclareData(saved);
        saved.m_class.Complete();
        return std::move(saved.m_class);
    }

    template <class Member, class... Args>
    Member& Add(Args&&... args) {
        auto member = std::make_unique<Member>(std::forward<Args>(args)...);
        Member& added = *member;
        m_class.OwnProperties.push_back(std::move(member));
        return added;
    }

    DataClassAttribute m_class;
};

}  // namespace RozuVeviviv

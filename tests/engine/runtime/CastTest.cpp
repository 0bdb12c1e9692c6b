/*
 * Compares CastTo with dynamic_cast on 153 objects of as many classes, all held as Component
 * pointers. MakeNumbered supplies 150 of them from one template, half deriving from Plain and half
 * from Wheel. Two passes run, with the list reversed after each, so the second meets the classes
 * in the opposite order. The last checks cover a cast to a second base and a null pointer.
 */
#include "engine/runtime/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Testing {
namespace {

using namespace Engine;

struct Steering {
    virtual ~Steering() = default;
    int lock = 30;
};
struct Plain : Component {};
struct Wheel : Component, Steering {};
struct FrontWheel : Wheel {};

/// Many classes, so that they share the places where casts are kept.
template <int N>
struct Numbered : std::conditional_t<N % 2 == 0, Plain, Wheel> {};

template <int... N>
std::vector<std::unique_ptr<Component>> MakeNumbered(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Component>> made;
    (made.push_back(std::make_unique<Numbered<N>>()), ...);
    return made;
}

TEST(Cast, FindsWhatDynamicCastFindsWhateverTheClassesMetBefore) {
    auto components = MakeNumbered(std::make_integer_sequence<int, 150>{});
    components.push_back(std::make_unique<Plain>());
    components.push_back(std::make_unique<Wheel>());
    components.push_back(std::make_unique<FrontWheel>());
    // This stays good through the reversals below, which move the owning pointers and leave the
    // objects where they are.
    const Component* front = components.back().get();
    // Twice over, and back to front, so that each finds its place taken by another class now and then.
    for (int round = 0; round < 2; ++round) {
        for (const auto& component : components) {
            Component* object = component.get();
            EXPECT_EQ(CastTo<Steering>(object), dynamic_cast<Steering*>(object));
            EXPECT_EQ(CastTo<Wheel>(object), dynamic_cast<Wheel*>(object));
            EXPECT_EQ(CastTo<FrontWheel>(object), dynamic_cast<FrontWheel*>(object));
            EXPECT_EQ(CastTo<Plain>(static_cast<const Component*>(object)), dynamic_cast<const Plain*>(object));
        }
        std::ranges::reverse(components);
    }
    // Steering follows Component among Wheel's bases, so the cast must return an address further
    // inside the object. Reading lock through it would give something other than 30 if the pointer
    // had not been adjusted.
    ASSERT_NE(CastTo<Steering>(front), nullptr) << "an interface that is not the first base";
    EXPECT_EQ(CastTo<Steering>(front)->lock, 30);
    EXPECT_EQ(CastTo<Steering>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Testing

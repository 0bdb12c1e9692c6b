#pragma once

#include <mutex>
#include <unordered_set>

namespace Engine {

/// The objects of one kind that hold something on a GPU which is let go of once idle. They may die on any thread,
/// and are let go of on the main one.
template <class T>
class GpuHolders {
public:
    static GpuHolders& All() {
        static GpuHolders all;
        return all;
    }

    void Add(T* holder) {
        const std::scoped_lock lock(m_mutex);
        m_holders.insert(holder);
    }

    void Remove(T* holder) {
        const std::scoped_lock lock(m_mutex);
        m_holders.erase(holder);
    }

    /// Calls `visit` with the holders, which it may read or change, while no other thread can.
    template <class Visit>
    auto With(Visit&& visit) {
        const std::scoped_lock lock(m_mutex);
        return visit(m_holders);
    }

private:
    std::mutex m_mutex;
    std::unordered_set<T*> m_holders;
};

}  // namespace Engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace RozuVeviviv {

/// An operation that runs in steps, on whichever thread advances it. It is a coroutine that ends each step with
/// `co_yield {}` and does nothing before the first MoveNext.
class [[nodiscard]] Routine {
public:
    struct EndOfStep {};

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(EndOfStep) { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    ~Routine() {
        if (m_handle)
            m_handle.destroy();
    }

    /// Runs the next step and passes on what it throws. False once the routine has ended.
    bool MoveNext() {
        if (!m_handle.done())
            m_handle.resume();
        if (const auto error = std::exchange(m_handle.promise().error, nullptr))
            std::rethrow_exception(error);
        return !m_handle.done();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

/// Runs a routine to its end on the calling thread, calling `pause` after every step.
inline void ConsumeIterator(Routine routine, const std::function<void()>& pause = {}) {
    while (routine.MoveNext()) {
        if (pause)
            pause();
    }
}

}  // namespace RozuVeviviv

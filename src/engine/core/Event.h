// Multicast events whose listeners cannot outlive their owners.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

using Action = std::function<void()>;

/// Keeps one listener alive. Destroying or overwriting it silences the listener at once, even in mid-raise.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription old(std::exchange(_link, std::move(other._link)));
        return *this;
    }
    ~Subscription() {
        if (_link) *_link = {.listening = false, .alive = false};
    }

    /// Leaves the event. A raise that has already begun still calls the listener.
    void Unsubscribe() {
        if (_link) _link->listening = false;
    }
    bool IsListening() const { return _link && _link->listening; }

private:
    template <class... Args>
    friend class Event;

    struct Link {
        bool listening = true;
        bool alive = true;
    };

    explicit Subscription(std::shared_ptr<Link> link) : _link(std::move(link)) {}

    std::shared_ptr<Link> _link;
};

/// A raise calls everyone who was listening when it began, in order. A listener may subscribe, unsubscribe, raise
/// again or destroy the event; one that throws is logged and the rest are still called.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener) {
        DropDeparted();
        _entries.push_back(std::make_shared<Entry>(std::move(listener)));
        return Subscription(_entries.back());
    }

    void Raise(Args... args) {
        DropDeparted();
        // The listeners are copied first, as they may change the list or destroy the event. Most events have a
        // listener or two, whose copy stays off the heap.
        constexpr std::size_t Few = 4;
        const std::size_t count = _entries.size();
        if (count <= Few) {
            std::array<std::shared_ptr<Entry>, Few> few;
            std::ranges::copy(_entries, few.begin());
            CallAll(std::span(few.data(), count), args...);
        } else {
            const auto entries = _entries;
            CallAll(entries, args...);
        }
    }

private:
    struct Entry : Subscription::Link {
        explicit Entry(Listener call) : listener(std::move(call)) {}
        Listener listener;
    };

    static void CallAll(std::span<const std::shared_ptr<Entry>> entries, Args&... args) {
        for (const auto& entry : entries) {
            if (entry->alive) Guarded(nullptr, [&] { entry->listener(args...); });
        }
    }

    void DropDeparted() {
        std::erase_if(_entries, [](const auto& entry) { return !entry->listening; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine

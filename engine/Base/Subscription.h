#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps something going, usually a listener, until it is disposed or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end(std::exchange(other.end, nullptr)) {}
    ~Subscription() { Dispose(); }

    Subscription& operator=(Subscription other) noexcept {
        std::swap(end, other.end);
        return *this;
    }

    /// Ends it now. A second call does nothing.
    void Dispose() {
        if (const auto action = std::exchange(end, nullptr))
            action();
    }

    /// Lets it go on for as long as its source lives.
    void Forget() { end = nullptr; }

private:
    std::function<void()> end;
};

/// Subscriptions that end together. After `Dispose` it is empty and can be filled again.
class CompositeDisposable {
public:
    void Add(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    bool IsEmpty() const { return subscriptions.empty(); }

    void Dispose() {
        for (Subscription& subscription : std::exchange(subscriptions, {}))
            subscription.Dispose();
    }

    /// One subscription that stands for all of these.
    Subscription AsOne() && {
        // Forgetting the one must forget them all, and not end them as it lets go of them.
        const std::shared_ptr<CompositeDisposable> all(new CompositeDisposable(std::move(*this)), ForgetAndDelete);
        return Subscription([all] { all->Dispose(); });
    }

private:
    static void ForgetAndDelete(CompositeDisposable* all) {
        for (Subscription& subscription : all->subscriptions)
            subscription.Forget();
        delete all;
    }

    std::vector<Subscription> subscriptions;
};

} // namespace Engine

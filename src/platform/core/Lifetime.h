// Lifetime.h: a liveness token an owner ends when it goes away, and weak watchers that can tell.
#pragma once

#include <memory>

namespace sinkhole {

// Something that can outlive its owner (a tween, a subscription, a routine) keeps a LifetimeWatch
// and checks Alive() before touching the owner.
class LifetimeWatch {
public:
    LifetimeWatch() = default;
    bool Alive() const { return !token_.expired(); }
    // A watch made from no lifetime watches nothing and is never alive.
    bool Empty() const { return empty_; }

private:
    friend class Lifetime;
    explicit LifetimeWatch(std::weak_ptr<int> token) : token_(std::move(token)), empty_(false) {}
    std::weak_ptr<int> token_;
    bool empty_ = true;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<int>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeWatch Watch() const { return LifetimeWatch(token_); }
    bool Ended() const { return token_ == nullptr; }
    // Ends the lifetime: every watch reports not alive from now on.
    void End() { token_.reset(); }

private:
    std::shared_ptr<int> token_;
};

}  // namespace sinkhole

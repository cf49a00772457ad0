// EffectQueue.h: a first-in first-out queue of parked effect objects that allocates only when it grows.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

// A ring over a vector: pushing and popping once warm moves no memory. Objects destroyed by someone
// else while parked are skipped when their turn comes.
class EffectQueue {
public:
    void Push(GameObject& object) {
        if (count_ == items_.size()) Grow();
        items_[(head_ + count_) % items_.size()] = Ref<GameObject>(&object);
        ++count_;
    }
    // The oldest parked object still alive, or null when none is left.
    GameObject* Pop() {
        while (count_ > 0) {
            Ref<GameObject>& slot = items_[head_];
            GameObject* object = slot.Get();
            slot.Reset();
            head_ = (head_ + 1) % items_.size();
            --count_;
            if (object != nullptr) return object;
        }
        return nullptr;
    }
    std::size_t Count() const { return count_; }
    void Reserve(std::size_t capacity) {
        while (items_.size() < capacity) Grow();
    }

private:
    void Grow() {
        std::vector<Ref<GameObject>> bigger(items_.empty() ? 16 : items_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) bigger[i] = items_[(head_ + i) % items_.size()];
        items_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<Ref<GameObject>> items_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace sinkhole

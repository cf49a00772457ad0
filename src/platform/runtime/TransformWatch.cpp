// TransformWatch.cpp: watches linked on their transforms, and the change lists they go on.
#include "platform/runtime/TransformWatch.h"

#include "platform/runtime/Transform.h"

namespace sinkhole {

void TransformWatch::Start(Transform& transform, ChangeList& list) {
    Stop();
    list_ = &list;
    transform_ = &transform;
    next_ = transform.watches_;
    transform.watches_ = this;
    // A watch not listed is now under this transform and every one above it.
    transform.ClearListedUp();
}

void TransformWatch::Stop() {
    if (Listed()) list_->Remove(*this);
    if (transform_ != nullptr) {
        // Follows the pointer that leads to each watch, so the first in the list is unlinked like
        // any other.
        TransformWatch** link = &transform_->watches_;
        while (*link != this) link = &(*link)->next_;
        *link = next_;
    }
    transform_ = nullptr;
    next_ = nullptr;
    list_ = nullptr;
}

void TransformWatch::List() {
    if (Listed() || list_ == nullptr) return;
    list_->Add(*this);
}

void TransformWatch::Unlist() {
    if (!Listed()) return;
    list_->Remove(*this);
    // With the flags above left set, the next move would stop at them and not reach this watch.
    if (transform_ != nullptr) transform_->ClearListedUp();
}

ChangeList::~ChangeList() {
    for (TransformWatch* watch : items_) {
        if (watch != nullptr) watch->slot_ = TransformWatch::kUnlisted;
    }
}

void ChangeList::Add(TransformWatch& watch) {
    watch.slot_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(&watch);
    ++listed_;
}

void ChangeList::Remove(TransformWatch& watch) {
    // Only the last slot can be popped; elsewhere a null keeps the indexes of later watches right.
    // Removing slot 1 of three leaves slot 2 where it was.
    if (watch.slot_ + 1 == items_.size()) {
        items_.pop_back();
    } else {
        items_[watch.slot_] = nullptr;
    }
    watch.slot_ = TransformWatch::kUnlisted;
    --listed_;
    if (listed_ == 0) items_.clear();
}

// Leaves items_ alone, because Take() is looping over it and clears it afterwards.
void ChangeList::Release(TransformWatch& watch) {
    watch.slot_ = TransformWatch::kUnlisted;
    if (watch.transform_ != nullptr) watch.transform_->ClearListedUp();
}

}  // namespace sinkhole

// Button.cpp: listeners, the usable check up the opacity groups, and pointer steps handed to the object's
// handlers.
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace sinkhole::ui {

// Holds the click listeners and passes pointer steps to the handlers beside the button. Ids count
// up from 1 and removal leaves the counter alone, so a stale id cannot hit a later listener. The
// pointer methods neither check IsUsable nor call Click; Click makes that check itself and then
// runs the listeners.
Button::ListenerId Button::AddListener(Listener listener, const void* owner) {
    const ListenerId id = nextId_++;
    listeners_.push_back(Entry{id, owner, std::move(listener)});
    return id;
}

void Button::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

// Null matches too: it drops the listeners that were added without an owner.
void Button::RemoveListenersOf(const void* owner) {
    std::erase_if(listeners_, [owner](const Entry& e) { return e.owner == owner; });
}

bool Button::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // The walk starts at the button's own object, so a group beside the button counts as well as
    // those above it.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (const RectTransform* rect = FindRect(t->Object())) {
            if (rect->Group() && !rect->Group()->interactable) return false;
        }
    }
    return true;
}

void Button::PointerDown() {
    for (const auto& c : Object().Components()) {
        if (auto* handler = dynamic_cast<PointerHandler*>(c.get());
            handler && !c->Destroyed() && c->Enabled()) {
            handler->OnPointerDown();
        }
    }
}

void Button::PointerUp() {
    for (const auto& c : Object().Components()) {
        if (auto* handler = dynamic_cast<PointerHandler*>(c.get());
            handler && !c->Destroyed() && c->Enabled()) {
            handler->OnPointerUp();
        }
    }
}

void Button::PointerCancel() {
    for (const auto& c : Object().Components()) {
        if (auto* handler = dynamic_cast<PointerHandler*>(c.get());
            handler && !c->Destroyed() && c->Enabled()) {
            handler->OnPointerCancel();
        }
    }
}

void Button::Click() {
    if (!IsUsable()) return;
    std::vector<Listener> copy;
    copy.reserve(listeners_.size());
    for (const Entry& e : listeners_) copy.push_back(e.fn);
    for (const Listener& fn : copy) {
        // Calling an empty std::function throws, so a blank listener is skipped.
        if (fn) fn();
    }
}

void Button::OnCreate() {
    if (RectTransform* rect = FindRect(Object())) rect->button_ = this;
}

void Button::OnDestroy() {
    // Another button may have taken the link over; it is then left in place.
    if (RectTransform* rect = FindRect(Object()); rect && rect->button_ == this) rect->button_ = nullptr;
}

}  // namespace sinkhole::ui

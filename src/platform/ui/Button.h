// Button.h: a pressable widget: click listeners, a usable flag, pointer down, up and cancel, clicks over a
// copy of the listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/Component.h"

namespace sinkhole::ui {

// Other parts on a button's object (its animator) that want the raw pointer steps.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    // The press moved too far to be a tap: it ends without a click (and without the click's sound).
    virtual void OnPointerCancel() = 0;
};

class Button : public Component {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    bool interactable = true;

    // Adds a click listener; `owner` (optional) lets RemoveListenersOf drop all of one owner's at once.
    ListenerId AddListener(Listener listener, const void* owner = nullptr);
    void RemoveListener(ListenerId id);
    void RemoveListenersOf(const void* owner);
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Interactable, active and enabled, and no opacity group above makes it unusable.
    bool IsUsable() const;

    // Pointer steps as the widget system sends them; the handlers on the object hear them too.
    void PointerDown();
    void PointerUp();
    void PointerCancel();
    // Runs the listeners over a copy of the list, so a listener may add or remove listeners (the change
    // counts from the next click) or destroy the button. Does nothing when the button is not usable.
    void Click();

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace sinkhole::ui

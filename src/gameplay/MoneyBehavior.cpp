// MoneyBehavior.cpp: a bundle's flight set-up, its release onto the pile and its return to the pool.
#include "gameplay/MoneyBehavior.h"

#include "gameplay/MoneyStack.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace sinkhole {

void MoneyBehavior::Init(double value, MoneyStack* stack, MoneyTicket ticket) {
    MoneyInPlay* money = MoneyInPlay::Of(GetWorld());
    if (money != nullptr) {
        if (ticket_.Valid()) money->Drop(ticket_);  // a bundle reused before its value was handed on
        ticket_ = money->Move(ticket, MoneyState::OnPad) ? ticket : money->Enter(MoneyState::OnPad, value);
    }
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
    if (Collider* collider = GetComponent<Collider>()) collider->SetTrigger(true);
    LeavePile();  // a bundle counts on one pile only
    currentMoneyStack_ = Ref<MoneyStack>(stack);
    value_ = value;
    if (stack != nullptr) stack->AddMoneyToStack();
}

void MoneyBehavior::Active() {
    isCollected_ = false;
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetKinematic(false);
    if (Collider* collider = GetComponent<Collider>()) collider->SetTrigger(false);
    // A pooled bundle left the physics world when it was parked, and with it the rim it passed through.
    IgnoreHoleBorder();
}

MoneyTicket MoneyBehavior::TakeTicket() {
    const MoneyTicket ticket = ticket_;
    ticket_ = {};
    return ticket;
}

void MoneyBehavior::OnDestroy() {
    if (!ticket_.Valid()) return;
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld())) money->Drop(ticket_);
    ticket_ = {};
}

void MoneyBehavior::LeavePile() {
    if (MoneyStack* stack = currentMoneyStack_.Get()) stack->RemoveMoneyFromStack();
    currentMoneyStack_ = nullptr;
}

void MoneyBehavior::OnCollected() {
    Object().SetActive(false);
    LeavePile();
    if (BundlePool* pool = MoneyPool.Get()) {
        pool->ready.push_back(Ref<MoneyBehavior>(this));
    } else {
        GetWorld().Destroy(Object());
    }
}

}  // namespace sinkhole

// Store.h: what the game asks of an in-app purchasing service and the answers it gets back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sinkhole {

enum class StoreProductType { Consumable, NonConsumable };

// A product the game wants to sell, as handed to the store when it initialises.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::NonConsumable;
};

// A product as the store knows it once initialised: its price for this device's storefront.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::NonConsumable;
    std::string title;
    std::string priceText;  // localised, for the player: "$1.99"
    double price = 0.0;  // the same as a number
    std::string currency;  // ISO 4217
    bool availableToPurchase = false;
};

// A bought product handed to the game: `receipt` is the store's JSON text.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    bool restored = false;  // handed back by a restore, not bought now
};

// Complete: the store finishes the transaction. Pending: it stays open and is offered again later (at
// the next initialisation or restore).
enum class PurchaseProcessing { Complete, Pending };

enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, NotInitialised, Busy };
const char* PurchaseFailureName(PurchaseFailure reason);

// Every call arrives on the game's frame, in a later frame update than the call that caused it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) = 0;
    // The purchase waits for the player's payment elsewhere; ProcessPurchase follows when it completes.
    virtual void OnPurchaseDeferred(std::string_view productId) { (void)productId; }
};

class IStore {
public:
    virtual ~IStore() = default;
    // One initialisation at a time; OnInitialized or OnInitializeFailed follows. Open transactions are
    // offered again after a successful one.
    virtual void Initialise(const std::vector<StoreProductDefinition>& products,
                            IStoreListener* listener) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsInitialising() const = 0;
    // Null when not initialised or not a product of this game.
    virtual const StoreProduct* Product(std::string_view id) const = 0;
    virtual void Purchase(std::string_view id) = 0;
    // Every owned non-consumable product goes through ProcessPurchase again.
    virtual void RestorePurchases() = 0;
    // The listener is dropped (its owner goes); answers still on their way are then lost.
    virtual void ForgetListener(const IStoreListener* listener) = 0;
};

}  // namespace sinkhole

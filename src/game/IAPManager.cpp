// IAPManager.cpp: the catalogue, the initialisation retry, purchases, the receipt checks and the grant.
#include "game/IAPManager.h"

#include <charconv>

#include "base/config/ConfigManager.h"
#include "base/data/PurchaseReceipt.h"
#include "game/AnalyticManager.h"
#include "game/EventGlobalManager.h"
#include "game/GameContext.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Sells the configured products through the world's store service and turns confirmed purchases
// into grants. OnStart picks a catalogue, derives the store ids from the package name and asks the
// store to initialise, repeating on a timer until it is ready. A purchase is requested by
// configured product and translated to its store id; the outcome arrives later through the
// listener calls, where ProcessPurchase checks the receipt, grants the product and reports the
// revenue of a new purchase. Buying, prices and receipt checks all need the catalogue and package
// name that OnStart sets.
std::string IAPManager::ReportedPrice(double localizedPrice) {
    // The product is computed in single precision because to_chars picks the shortest text for the
    // type it is given; a double could print a long tail of digits for the same price.
    const float revenue = static_cast<float>(localizedPrice) * RealValueRevenue;
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, revenue);
    if (error != std::errc()) return "0";
    return std::string(text, end);
}

IStore* IAPManager::Store() const {
    return context_ != nullptr ? context_->purchasing : nullptr;
}

void IAPManager::OnStart() {
    context_ = GetWorld().GetService<GameContext>();
    if (const ConfigManager* config = GetWorld().GetService<ConfigManager>()) {
        config_ = &config->IAP;
    } else {
        builtIn_.products.push_back(IapProduct{"NoAds", IapProductName::NoAds, true, "", false, ""});
        config_ = &builtIn_;
    }
    packageName_ = context_ != nullptr ? context_->gameSetting.packageName : "com.quillfox.starter";
    IStore* store = Store();
    if (store == nullptr) {
        log::Info("iap", "no purchasing service in this world: nothing can be bought");
        return;
    }
    if (store->IsInitialised()) return;
    // The product table has to be filled first, since TryInitialise sends its contents with the
    // request.
    BuildProducts();
    TryInitialise();
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "IAPManager";
    // The repeating callback captures this, so it is tied to a lifetime that OnDestroy ends.
    options.lifetime = lifetime_.Watch();
    retry_ = GetWorld().Delayed().Every(
        kInitRetrySeconds, [this] { TryInitialise(); }, options);
}

void IAPManager::OnDestroy() {
    lifetime_.End();
    GetWorld().Delayed().Cancel(retry_);
    // The store was handed this object as its listener, so it must drop that pointer before the
    // object is gone.
    if (IStore* store = Store()) store->ForgetListener(this);
}

// Rebuilds the table from the catalogue. Entries are keyed by store id, so two products with the
// same id become one entry and the later one decides the kind.
void IAPManager::BuildProducts() {
    AllProducts.clear();
    for (const IapProduct& p : config_->products)
        AllProducts[p.GetProductId(packageName_)] =
            p.canBuyOnce ? StoreProductType::NonConsumable : StoreProductType::Consumable;
}

void IAPManager::TryInitialise() {
    IStore* store = Store();
    // The timer stops itself here on the first tick that finds the store ready. This also covers a
    // store that became ready during the first request, before retry_ held the timer's handle.
    if (store == nullptr || store->IsInitialised()) {
        GetWorld().Delayed().Cancel(retry_);
        return;
    }
    if (store->IsInitialising()) return;  // an answer is still to come
    std::vector<StoreProductDefinition> products;
    products.reserve(AllProducts.size());
    for (const auto& [id, type] : AllProducts) products.push_back({id, type});
    ++initRequests_;
    store->Initialise(products, this);
}

bool IAPManager::IsInitialized() const {
    const IStore* store = Store();
    return store != nullptr && store->IsInitialised();
}

std::optional<std::string> IAPManager::GetLocalizedPrice(IapProductName id) const {
    const IapProduct* product = config_ != nullptr ? config_->GetProduct(id) : nullptr;
    // IsInitialized also proves that Store() is not null, which the dereference below relies on.
    if (product == nullptr || !IsInitialized()) return std::nullopt;
    const StoreProduct* p = Store()->Product(product->GetProductId(packageName_));
    if (p == nullptr || !p->availableToPurchase) return std::nullopt;
    return p->priceText;
}

// Only starts a purchase; nothing is granted here, as the result comes back through
// ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred. A missing network is checked first and
// is the one refusal passed on to the player; the others are only logged.
void IAPManager::BuyProduct(IapProductName id) {
    if (!GameManager::NetworkAvailable()) {
        if (context_ != nullptr && context_->showNoInternet) context_->showNoInternet();
        return;
    }
    const IapProduct* product = config_ != nullptr ? config_->GetProduct(id) : nullptr;
    if (product == nullptr || !IsInitialized()) {
        log::Info("iap",
                  "purchase not started: ", product == nullptr ? "no such product" : "store not ready");
        return;
    }
    const std::string storeId = product->GetProductId(packageName_);
    const StoreProduct* p = Store()->Product(storeId);
    if (p == nullptr || !p->availableToPurchase) {
        log::Info("iap", "purchase not started: ", storeId, " is not on sale");
        return;
    }
    Store()->Purchase(storeId);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        log::Info("iap", "restore not started: store not ready");
        return;
    }
    log::Info("iap", "restoring purchases");
    Store()->RestorePurchases();
}

void IAPManager::OnInitialized() {
    log::Info("iap", "store initialised after ", initRequests_, " request(s)");
    GetWorld().Delayed().Cancel(retry_);
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
    log::Info("iap", "store initialisation failed (", reason, "); asked again within ", kInitRetrySeconds,
              " s");
}

void IAPManager::OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) {
    log::Info("iap", "purchase of ", productId, " failed: ", PurchaseFailureName(reason));
}

void IAPManager::OnPurchaseDeferred(std::string_view productId) {
    log::Info("iap", "purchase of ", productId, " waits for its payment");
}

// Reverses GetProductId by building each product's store id and comparing it. The result points
// into the active catalogue, so it must not outlive it.
const IapProduct* IAPManager::ConfiguredProduct(std::string_view storeId) const {
    if (config_ == nullptr) return nullptr;
    for (const IapProduct& p : config_->products)
        if (p.GetProductId(packageName_) == storeId) return &p;
    return nullptr;
}

// Returns Complete only after the grant step has run; every earlier exit returns Pending.
PurchaseProcessing IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    // Read and check everything first: a receipt that fails any check grants nothing and stays open.
    const std::optional<GooglePurchase> receipt = GooglePurchase::FromJson(purchase.receipt);
    if (!receipt) {
        log::Warn("iap", "purchase of ", purchase.productId, " refused: its receipt could not be read");
        return PurchaseProcessing::Pending;
    }
    if (!receipt->HasPayload()) {
        log::Warn("iap", "purchase of ", purchase.productId, " refused: its receipt has no payload");
        return PurchaseProcessing::Pending;
    }
    const JsonData& data = receipt->PayloadData.JsonData;
    const IapProduct* product = ConfiguredProduct(purchase.productId);
    // Two checks in one: the id delivered by the store must be in the catalogue, and the id inside
    // the receipt must be the same one. A receipt for one product therefore cannot unlock another.
    if (product == nullptr || data.productId != purchase.productId) {
        log::Warn("iap", "purchase of ", purchase.productId,
                  " refused: the receipt is not for a product of ours");
        return PurchaseProcessing::Pending;
    }
    if (data.purchaseState == JsonData::kPending) {
        log::Info("iap", "purchase of ", purchase.productId,
                  " is pending: nothing granted until it completes");
        return PurchaseProcessing::Pending;
    }
    // Any state other than purchased stops here; the pending state was split off above only to log
    // it as information instead of a warning.
    if (data.purchaseState != JsonData::kPurchased) {
        log::Warn("iap", "purchase of ", purchase.productId, " refused: purchase state ", data.purchaseState);
        return PurchaseProcessing::Pending;
    }

    const bool newlyOwned = OnPurchaseProductSuccess(*product);
    // A restored product, or one the player already had, is not revenue again.
    if (newlyOwned && !purchase.restored) {
        // The store may no longer know the product. The report then goes out with the price "0"
        // and an empty currency.
        const StoreProduct* sold = Store() != nullptr ? Store()->Product(purchase.productId) : nullptr;
        const std::string price = ReportedPrice(sold != nullptr ? sold->price : 0.0);
        const std::string currency = sold != nullptr ? sold->currency : "";
        if (AnalyticManager* analytics = AnalyticManager::Instance())
            analytics->AttributionLogIapAndroid(receipt->PayloadData.signature, receipt->PayloadData.json,
                                                price, currency);
    }
    return PurchaseProcessing::Complete;
}

// Only NoAds has an ownership flag here. Other products count as new each time, so each purchase
// of them that is not a restore is reported as revenue.
bool IAPManager::OnPurchaseProductSuccess(const IapProduct& product) {
    if (product.id == IapProductName::NoAds) return OnBuyNoAdsOffer();
    return true;
}

bool IAPManager::OnBuyNoAdsOffer() {
    GameManager* game = GameManager::Existing();
    if (game == nullptr || !game->data) return false;
    // Read before the flag is set, because the old value decides the result: true for a first
    // purchase, false for a restore.
    const bool before = game->data->User.PurchasedNoAds;
    game->data->User.PurchasedNoAds = true;
    game->SaveData();
    log::Info("iap", before ? "no ads restored" : "no ads bought: advertisements are off");
    // Sent after saving, and on a restore too, so listeners react in both cases to a flag that is
    // already stored.
    if (EventGlobalManager* events = EventGlobalManager::Instance()) events->OnPurchaseNoAds.Dispatch();
    return !before;
}

}  // namespace sinkhole

// IAPManager.h: the game's side of the in-app purchasing service: the catalogue from the configuration,
// initialisation with its retry, purchases, what a purchase grants and its report for attribution.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/config/IapConfig.h"
#include "game/Singleton.h"
#include "platform/core/Lifetime.h"
#include "platform/sdk/Store.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

struct GameContext;

// Reaches the store through the world's GameContext (`purchasing`) and the products through the world's
// ConfigManager (the built-in catalogue, one no-ads product, without one).
//
// Initialisation is asked at start and then every 10 s until it succeeds, but never again while an
// answer is still to come: a store that answers slowly is not flooded with requests.
//
// Nothing is granted or saved before the receipt was read and its product and purchase state checked. A
// receipt that cannot be read, has no payload, names another product or is still pending grants nothing
// and is left open, so the store offers it again (a pending one comes back when its payment completes).
class IAPManager final : public Singleton<IAPManager>, public IStoreListener {
public:
    static constexpr std::string_view kTypeName = "IAPManager";
    static constexpr float RealValueRevenue = 0.7f;  // share of the price reported as revenue
    static constexpr double kInitRetrySeconds = 10.0;

    // Store product id -> its kind.
    std::map<std::string, StoreProductType> AllProducts;

    void BuyProduct(IapProductName id);
    bool IsInitialized() const;
    // The store's price text for the product, or nothing before initialisation or for an unknown one.
    std::optional<std::string> GetLocalizedPrice(IapProductName id) const;
    // Asks the store for every owned product again (the settings popup's restore button).
    void RestorePurchases();
    // Initialisation requests made so far.
    int InitRequests() const { return initRequests_; }

    // The price reported as revenue: price (single precision) × 0.7 in the shortest text that reads back
    // as the same number, with a point whatever the locale ("1.393" for 1.99).
    static std::string ReportedPrice(double localizedPrice);

    void OnStart() override;
    void OnDestroy() override;

    // IStoreListener
    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason) override;
    void OnPurchaseDeferred(std::string_view productId) override;

private:
    void BuildProducts();
    void TryInitialise();
    const IapProduct* ConfiguredProduct(std::string_view storeId) const;
    // Grants the product; true when it was not owned before.
    bool OnPurchaseProductSuccess(const IapProduct& product);
    bool OnBuyNoAdsOffer();
    IStore* Store() const;

    const GameContext* context_ = nullptr;
    IapConfig builtIn_;
    const IapConfig* config_ = nullptr;
    std::string packageName_;
    DelayedCallHandle retry_;
    Lifetime lifetime_;
    int initRequests_ = 0;
};

}  // namespace sinkhole

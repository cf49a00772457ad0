// IapConfig.h: the products the game sells (iap.json): IapProduct, one per product, and IapConfig.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/config/RawConfig.h"

namespace sinkhole {

enum class IapProductName { None = 0, NoAds = 1, Total = 2 };

struct IapProduct {
    std::string name;  // the asset's own name ("NoAds"); its lower case ends the store id
    IapProductName id = IapProductName::None;
    bool canBuyOnce = true;
    // Display data only.
    std::string globalPrice;
    bool isSaleOff = false;
    std::string originPrice;

    // "<packageName>.<name in lower case>".
    std::string GetProductId(std::string_view packageName) const;
};

struct IapConfig : RawConfig {
    std::vector<IapProduct> products;

    // The last product whose id is `id`, or null.
    const IapProduct* GetProduct(IapProductName id) const;
    // Fills `products` from `data`; a bad entry throws ConfigError naming the file and the place.
    void ReadProducts();
};

}  // namespace sinkhole

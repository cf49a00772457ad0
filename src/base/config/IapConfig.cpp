// IapConfig.cpp: the product list of iap.json and the store ids made from it.
#include "base/config/IapConfig.h"

#include <cctype>

#include "base/config/JsonFields.h"

namespace sinkhole {

// Turns the product list's JSON into records and makes store ids from them. ReadProducts rebuilds
// the list from the loaded data, and GetProduct returns pointers into that list, so a new read
// invalidates them. Lookup goes by id, while the store id comes from the package name and the
// lowercased product name.
std::string IapProduct::GetProductId(std::string_view packageName) const {
    std::string lower;
    lower.reserve(name.size());
    for (const char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return std::string(packageName) + "." + lower;
}

const IapProduct* IapConfig::GetProduct(IapProductName id) const {
    const IapProduct* found = nullptr;
    for (const IapProduct& p : products)
        if (p.id == id) found = &p;
    // With duplicate ids the last entry wins, as the loop does not stop at a match.
    return found;
}

void IapConfig::ReadProducts() {
    products.clear();
    const JsonFields root(sourceFile, data);
    for (const JsonFields& entry : root.ObjectList("products")) {
        IapProduct p;
        p.name = entry.String("name", "");
        if (p.name.empty()) entry.Fail("name", "must name the product");
        // The id defaults to the name, so a product named NoAds needs none.
        const std::string id = entry.String("id", p.name);
        if (id == "NoAds") {
            p.id = IapProductName::NoAds;
        } else {
            entry.Fail("id", "must be a product the game knows (NoAds)");
        }
        p.canBuyOnce = entry.Bool("canBuyOnce", true);
        p.globalPrice = entry.String("globalPrice", "");
        p.isSaleOff = entry.Bool("isSaleOff", false);
        p.originPrice = entry.String("originPrice", "");
        products.push_back(std::move(p));
    }
}

}  // namespace sinkhole

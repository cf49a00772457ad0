// StoreSettings.h: how the simulated store behaves, read from store.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sinkhole {

// What the store answers when a purchase is confirmed (or, with nobody to see the sheet, at once).
enum class StoreAnswer { Purchased, Cancelled, Pending, Failed };
// The receipt handed over with a bought product: well formed, unreadable, or without its payload.
enum class ReceiptForm { Valid, Malformed, NoPayload };

struct StoreProductSettings {
    std::string title = "Product";
    double price = 0.99;
    std::string priceText = "$0.99";
    std::string currency = "USD";
};

struct StoreSettings {
    std::string storeName = "SimulatedStore";
    double initSeconds = 1.0;  // game seconds from the request to its answer
    double initFailure = 0.0;  // chance that one initialisation fails
    StoreAnswer answer = StoreAnswer::Purchased;
    double answerSeconds = 0.5;  // from the confirmation to the answer
    double pendingSeconds = 8.0;  // a pending payment completes after this long
    ReceiptForm receipt = ReceiptForm::Valid;
    std::map<std::string, StoreProductSettings> products;  // by store product id

    // The defaults of <assets>/config/store.json with <dataDir>/store.json laid over them (either may be
    // missing). A bad value throws DataFileError naming the file and the place.
    static StoreSettings Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
};

const char* StoreAnswerName(StoreAnswer answer);

}  // namespace sinkhole

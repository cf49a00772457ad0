// SimulatedStore.h: an in-app purchasing service that behaves like a real store: late or failed
// initialisation, its own purchase sheet, purchased, cancelled, pending or failed answers, and receipts in
// the store's nested JSON form; what the player owns is kept in a file of its own in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/Store.h"
#include "platform/sdk/StoreSettings.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

class Random;

// The purchase sheet on screen, as the sheet draws it.
struct StoreSheetScreen {
    std::string storeName;
    std::string title;
    std::string priceText;
};

// Answers run on real time through the world's delayed calls and reach the listener in a later frame
// update, never inside the caller's stack. Draws (initialisation failures, tokens) come from its own
// random source, seeded from the game's seed.
class SimulatedStore final : public IStore {
public:
    static constexpr const char* kOwnedFileName = "store_owned.json";

    // `folder` holds the owned-products file (empty: kept in memory only).
    SimulatedStore(DelayedCalls& calls, Random& random, StoreSettings settings, std::filesystem::path folder);
    ~SimulatedStore() override;
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    // Someone can see the purchase sheet and answer it (a window). Without one the answer comes from the
    // settings at once, so nothing waits for a tap.
    void SetViewer(bool viewer) { viewer_ = viewer; }
    // The sheet starts covering the game (true) or stops (false); posted like the answers.
    std::function<void(bool covered)> onCover;
    // Milliseconds since the epoch for the receipts (empty: 0).
    std::function<std::int64_t()> nowMillis;
    StoreSettings& Settings() { return settings_; }

    const StoreSheetScreen* Sheet() const { return sheet_ ? &*sheet_ : nullptr; }
    // The sheet's Buy button: the store answers as its settings say. Cancel: the player cancelled.
    bool Confirm();
    bool Cancel();

    // Transactions handed to the game and not finished by it; offered again after the next initialisation.
    std::size_t OpenTransactions() const { return open_.size(); }
    bool Owns(std::string_view productId) const;

    // IStore
    void Initialise(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) override;
    bool IsInitialised() const override { return initialised_; }
    bool IsInitialising() const override { return initialising_; }
    const StoreProduct* Product(std::string_view id) const override;
    void Purchase(std::string_view id) override;
    void RestorePurchases() override;
    void ForgetListener(const IStoreListener* listener) override;

private:
    enum class State { Purchased = 0, Cancelled = 1, Pending = 2 };
    // A transaction handed over and not finished; its receipt is made afresh each time it is handed.
    struct OpenTransaction {
        std::string productId;
        State state = State::Purchased;
    };

    void Post(std::function<void()> call, double seconds = 0.0);
    void Answer(const std::string& id, StoreAnswer answer);
    void Fail(const std::string& id, PurchaseFailure reason);
    void Deliver(const std::string& id, const std::string& transaction, State state);
    void Hand(StorePurchase purchase);
    std::string Receipt(const std::string& id, const std::string& transaction, State state);
    std::string NewToken(int chars);
    void Load();
    void Save() const;

    DelayedCalls& calls_;
    Random& random_;
    StoreSettings settings_;
    std::filesystem::path file_;
    IStoreListener* listener_ = nullptr;
    std::map<std::string, StoreProduct, std::less<>> products_;
    bool initialising_ = false;
    bool initialised_ = false;
    bool viewer_ = false;
    std::optional<StoreSheetScreen> sheet_;
    std::string sheetProduct_;
    bool busy_ = false;  // a purchase is being answered
    std::map<std::string, OpenTransaction> open_;  // by transaction id
    std::map<std::string, std::string, std::less<>> owned_;  // product id -> transaction id
};

}  // namespace sinkhole

// SimulatedStore.cpp: initialisation, the sheet, the answers, receipts and the owned-products file.
#include "platform/sdk/SimulatedStore.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/sdk/PrivateFile.h"
#include "platform/time/Random.h"

namespace sinkhole {
namespace {

using Json = nlohmann::json;

// "com.maker.game.noads" is sold by the package "com.maker.game".
std::string PackageOf(const std::string& productId) {
    // Cuts at the last dot; an id without one counts as its own package.
    const std::size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(0, dot);
}

}  // namespace

const char* PurchaseFailureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::NotInitialised:
            return "NotInitialised";
        case PurchaseFailure::Busy:
            // This text differs from the enumerator's name, so the names cannot be derived from
            // the enum.
            return "ExistingPurchasePending";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "Unknown";
}

// The file is read here and not in Initialise(), so Owns() already answers from saved purchases
// before the store has started. A purchase later runs from Purchase() through the sheet to
// Answer(), Deliver() and Hand(), where the listener decides whether the transaction stays open.
SimulatedStore::SimulatedStore(DelayedCalls& calls, Random& random, StoreSettings settings,
                               std::filesystem::path folder)
    : calls_(calls), random_(random), settings_(std::move(settings)) {
    if (!folder.empty()) file_ = folder / kOwnedFileName;
    Load();
}

// Posted calls capture `this` and must not outlive it, so `calls_` has to be alive here still.
SimulatedStore::~SimulatedStore() {
    calls_.CancelAll(this);
}

void SimulatedStore::Post(std::function<void()> call, double seconds) {
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "SimulatedStore";
    // The store is another app: its answers come on real time, also while the game is paused under it.
    options.clock = TimeKind::Real;
    calls_.After(seconds, std::move(call), options);
}

void SimulatedStore::ForgetListener(const IStoreListener* listener) {
    // Only the current listener is cleared, so an old one saying goodbye late does not cut off its
    // successor. Posted calls read `listener_` when they run and find null after this.
    if (listener_ == listener) listener_ = nullptr;
}

void SimulatedStore::Initialise(const std::vector<StoreProductDefinition>& products,
                                IStoreListener* listener) {
    // The listener is replaced even when the start is not repeated. In that case the new product
    // list is ignored, and once the store has started the new listener gets no OnInitialized().
    listener_ = listener;
    if (initialising_ || initialised_) return;
    initialising_ = true;
    Post(
        [this, products] {
            // Cleared before the failure draw, so Initialise() can be called again after
            // OnInitializeFailed().
            initialising_ = false;
            if (random_.Chance(static_cast<float>(settings_.initFailure))) {
                if (listener_ != nullptr) listener_->OnInitializeFailed("PurchasingUnavailable");
                return;
            }
            initialised_ = true;
            for (const StoreProductDefinition& d : products) {
                const auto known = settings_.products.find(d.id);
                StoreProduct& p = products_[d.id];
                p.id = d.id;
                p.type = d.type;
                // A product missing from the settings is still listed, but as not available:
                // Product() finds it and Purchase() refuses it.
                p.availableToPurchase = known != settings_.products.end();
                if (p.availableToPurchase) {
                    p.title = known->second.title;
                    p.price = known->second.price;
                    p.priceText = known->second.priceText;
                    p.currency = known->second.currency;
                }
            }
            if (listener_ != nullptr) listener_->OnInitialized();
            // Transactions the game did not finish are offered again.
            // Bindings are captured by name (clang before 16 cannot capture a structured binding).
            for (const auto& [id, entry] : open_) {
                // Posted and not handed over in the loop, because Hand() may erase from `open_`
                // while it is being walked. Each transaction comes back in its saved state,
                // pending or purchased.
                Post([this, transaction = id, open = entry] {
                    Hand(StorePurchase{open.productId, transaction,
                                       Receipt(open.productId, transaction, open.state)});
                });
            }
        },
        settings_.initSeconds);
}

// Null means either that the store has not started or that the id was not in the list given to
// Initialise().
const StoreProduct* SimulatedStore::Product(std::string_view id) const {
    if (!initialised_) return nullptr;
    const auto it = products_.find(id);
    return it != products_.end() ? &it->second : nullptr;
}

// Works before the start too. A pending purchase does not count, since Deliver() records ownership
// only for the purchased state.
bool SimulatedStore::Owns(std::string_view productId) const {
    return owned_.find(productId) != owned_.end();
}

void SimulatedStore::Purchase(std::string_view id) {
    // Copied because the posted answers run after the caller's view may be gone.
    const std::string product(id);
    if (!initialised_) return Post([this, product] { Fail(product, PurchaseFailure::NotInitialised); });
    const StoreProduct* p = Product(id);
    if (p == nullptr || !p->availableToPurchase)
        return Post([this, product] { Fail(product, PurchaseFailure::ProductUnavailable); });
    // `busy_` covers the time from the request to the answer, so one purchase runs at a time.
    // Refusals are posted as well, so the listener is never called from inside Purchase().
    if (busy_ || sheet_) return Post([this, product] { Fail(product, PurchaseFailure::Busy); });
    busy_ = true;
    // With nobody to press a button there is no sheet and no onCover; the configured answer comes
    // by itself.
    if (!viewer_) {
        Post([this, product] { Answer(product, settings_.answer); }, settings_.answerSeconds);
        return;
    }
    sheet_ = StoreSheetScreen{settings_.storeName, p->title, p->priceText};
    sheetProduct_ = product;
    Post([this] {
        if (onCover) onCover(true);
    });
}

bool SimulatedStore::Confirm() {
    if (!sheet_) return false;
    // The sheet goes at once but `busy_` stays set until Answer() runs, so a purchase tried in
    // between fails as Busy.
    sheet_.reset();
    Post([this] {
        if (onCover) onCover(false);
    });
    Post([this, product = sheetProduct_] { Answer(product, settings_.answer); }, settings_.answerSeconds);
    return true;
}

bool SimulatedStore::Cancel() {
    if (!sheet_) return false;
    sheet_.reset();
    Post([this] {
        if (onCover) onCover(false);
    });
    // Skips both the configured answer and its delay: the result is Cancelled on the next run of
    // the posted calls.
    Post([this, product = sheetProduct_] { Answer(product, StoreAnswer::Cancelled); });
    return true;
}

void SimulatedStore::Fail(const std::string& id, PurchaseFailure reason) {
    if (listener_ != nullptr) listener_->OnPurchaseFailed(id, reason);
}

void SimulatedStore::Answer(const std::string& id, StoreAnswer answer) {
    // Cleared before the listener is told, so it may start the next purchase from its callback.
    busy_ = false;
    log::Info("store", "purchase answered: ", StoreAnswerName(answer));
    switch (answer) {
        case StoreAnswer::Cancelled:
            return Fail(id, PurchaseFailure::UserCancelled);
        case StoreAnswer::Failed:
            return Fail(id, PurchaseFailure::PaymentDeclined);
        case StoreAnswer::Purchased:
            // "ORD." and 20 digits make an id of 24 characters.
            return Deliver(id, "ORD." + NewToken(20), State::Purchased);
        case StoreAnswer::Pending: {
            // Made once and used for both deliveries, so the game can match the cleared payment to
            // the pending one. Other purchases are possible in the meantime.
            const std::string transaction = "ORD." + NewToken(20);
            if (listener_ != nullptr) listener_->OnPurchaseDeferred(id);
            Deliver(id, transaction, State::Pending);
            // The payment clears later; the same transaction then comes back as purchased.
            Post([this, id, transaction] { Deliver(id, transaction, State::Purchased); },
                 settings_.pendingSeconds);
            return;
        }
    }
}

// The transaction is recorded and saved before the listener sees it; if the game stops during the
// handover, the next Initialise() offers it again. When a pending payment clears, the same key is
// written again with the new state, which reopens it even if the listener had completed it.
void SimulatedStore::Deliver(const std::string& id, const std::string& transaction, State state) {
    StorePurchase purchase{id, transaction, Receipt(id, transaction, state)};
    open_[transaction] = OpenTransaction{id, state};
    // Buying a product again replaces its earlier transaction.
    if (state == State::Purchased) owned_[id] = transaction;
    Save();
    Hand(std::move(purchase));
}

void SimulatedStore::Hand(StorePurchase purchase) {
    // Without a listener the transaction stays in `open_` and waits for a later start.
    if (listener_ == nullptr) return;
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessing::Complete) {
        // For a restored purchase the transaction may no longer be open; erasing an absent key
        // does nothing.
        open_.erase(purchase.transactionId);
        Save();
    }
}

void SimulatedStore::RestorePurchases() {
    if (!initialised_) {
        Post([this] {
            if (listener_ != nullptr) log::Info("store", "restore asked before the store was initialised");
        });
        return;
    }
    // One posted handover per owned product, with the original transaction id and a fresh receipt.
    // The trailing true is set only here. With nothing owned the listener is not called.
    for (const auto& [ownedProduct, ownedTransaction] : owned_) {
        Post([this, product = ownedProduct, transaction = ownedTransaction] {
            Hand(StorePurchase{product, transaction, Receipt(product, transaction, State::Purchased), true});
        });
    }
}

// Takes one draw from the shared random source per character, so a change of length also shifts
// all later draws.
std::string SimulatedStore::NewToken(int chars) {
    static const char kDigits[] = "0123456789abcdef";
    std::string token;
    token.reserve(static_cast<std::size_t>(chars));
    for (int i = 0; i < chars; ++i) token.push_back(kDigits[random_.Range(0, 16)]);
    return token;
}

// Builds the receipt anew at each call: the same transaction keeps its id, but purchaseToken,
// signature and purchaseTime can differ between two handovers. The first two forms return before
// any token is drawn.
std::string SimulatedStore::Receipt(const std::string& id, const std::string& transaction, State state) {
    // The text breaks off inside a nested string, so a JSON parser rejects it.
    if (settings_.receipt == ReceiptForm::Malformed) return "{\"Payload\": \"{\\\"json\\\": ";
    Json outer{{"Store", settings_.storeName}, {"TransactionID", transaction}};
    if (settings_.receipt == ReceiptForm::NoPayload) return outer.dump();
    const Json data{{"orderId", transaction},
                    {"packageName", PackageOf(id)},
                    {"productId", id},
                    {"purchaseState", static_cast<int>(state)},
                    {"purchaseTime", nowMillis ? nowMillis() : std::int64_t{0}},
                    {"purchaseToken", NewToken(32)}};
    // JSON text is nested in JSON text: a reader parses the receipt, then the string in Payload,
    // then the string in json to reach orderId.
    const Json payload{{"json", data.dump()}, {"signature", NewToken(64)}};
    outer["Payload"] = payload.dump();
    return outer.dump();
}

void SimulatedStore::Load() {
    if (file_.empty()) return;
    const std::string text = ReadWholeFile(file_);
    if (text.empty()) return;
    const Json j = Json::parse(text, nullptr, false);
    // Broken text gives a discarded value, which is no object either, so both cases end here.
    if (!j.is_object()) {
        // Kept aside rather than written over, so no record is lost.
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".unreadable", ec);
        log::Warn("store", file_.filename().string(),
                  " could not be read and was set aside: the store starts with nothing owned");
        return;
    }
    // Each section is optional; a missing or wrongly typed one leaves its map empty without
    // failing the load.
    if (const auto owned = j.find("owned"); owned != j.end() && owned->is_object()) {
        for (auto it = owned->begin(); it != owned->end(); ++it)
            if (it->is_string()) owned_[it.key()] = it->get<std::string>();
    }
    if (const auto open = j.find("open"); open != j.end() && open->is_array()) {
        for (const Json& p : *open) {
            // An entry with a missing or wrongly typed field is skipped, and is gone from the file
            // after the next Save().
            if (!p.is_object() || !p.value("productId", Json()).is_string() ||
                !p.value("transactionId", Json()).is_string() ||
                !p.value("state", Json()).is_number_integer())
                continue;
            // Any number other than Pending's is read as Purchased.
            const State state =
                p["state"].get<int>() == static_cast<int>(State::Pending) ? State::Pending : State::Purchased;
            open_[p["transactionId"].get<std::string>()] =
                OpenTransaction{p["productId"].get<std::string>(), state};
        }
    }
}

// Writes both maps whole each time. `owned` is an object from product to transaction, while `open`
// is a list, since one product can have several open transactions.
void SimulatedStore::Save() const {
    if (file_.empty()) return;
    Json owned = Json::object();
    for (const auto& [product, transaction] : owned_) owned[product] = transaction;
    Json open = Json::array();
    for (const auto& [transaction, p] : open_)
        open.push_back({{"productId", p.productId},
                        {"transactionId", transaction},
                        {"state", static_cast<int>(p.state)}});
    const std::string error = WritePrivateFile(file_, Json{{"owned", owned}, {"open", open}}.dump(1));
    // The purchase goes on after a failed write; only the log tells that the file is behind the
    // memory.
    if (!error.empty()) log::Error("store", error);
}

}  // namespace sinkhole

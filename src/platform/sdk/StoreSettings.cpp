// StoreSettings.cpp: reading and checking store.json and its override in the data folder.
#include "platform/sdk/StoreSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/DataFileError.h"
#include "platform/log/Log.h"
#include "platform/sdk/SettingsFile.h"

namespace sinkhole {
namespace {

using Json = nlohmann::json;
// Builds the settings in layers: the struct's own defaults, then the file under the assets folder,
// then the one in the data folder. Load hands one StoreSettings through ApplyFile to Reader::Apply
// for each file, and each read passes the present value as its fallback, so a key a file leaves
// out keeps what the earlier layer gave. Reader carries the file's path only so that an error can
// name both the file and the place in its JSON.
constexpr const char* kFileName = "store.json";

struct Reader {
    std::string file;

    // Both bounds are allowed values. The test asks for "in range" and negates it, so a NaN, which
    // fails every comparison, is refused as well.
    double Number(const Json& j, const std::string& where, const char* key, double value, double lo,
                  double hi) const {
        if (!j.contains(key)) return value;
        const Json& v = j.at(key);
        if (!v.is_number()) throw DataFileError(file, where + "/" + key, "must be a number");
        const double d = v.get<double>();
        if (!(d >= lo && d <= hi))
            throw DataFileError(file, where + "/" + key,
                                "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        return d;
    }
    std::string Text(const Json& j, const std::string& where, const char* key,
                     const std::string& value) const {
        if (!j.contains(key)) return value;
        if (!j.at(key).is_string()) throw DataFileError(file, where + "/" + key, "must be a string");
        return j.at(key).get<std::string>();
    }
    // The position of the text in `names` is cast straight to the enum, so each table must list
    // its names in the enumerators' order: "pending" is at index 2 and becomes
    // StoreAnswer::Pending. Reordering either side alone changes meanings without a compile error.
    template <class E, std::size_t N>
    E Choice(const Json& j, const char* key, E value, const char* const (&names)[N]) const {
        const std::string text = Text(j, "", key, "");
        if (text.empty() && !j.contains(key)) return value;
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) return static_cast<E>(i);
        std::string all;
        for (const char* name : names) all += (all.empty() ? "" : ", ") + std::string(name);
        throw DataFileError(file, std::string("/") + key, "must be one of " + all);
    }

    // Fields are written as they are read, so a bad value further down throws with `s` already
    // partly changed. Load works on a local object, which the exception discards.
    void Apply(const Json& j, StoreSettings& s) const {
        static const char* const kAnswers[] = {"purchased", "cancelled", "pending", "failed"};
        static const char* const kReceipts[] = {"valid", "malformed", "noPayload"};
        if (!j.is_object()) throw DataFileError(file, "", "must be an object");
        s.storeName = Text(j, "", "storeName", s.storeName);
        s.initSeconds = Number(j, "", "initSeconds", s.initSeconds, 0.0, 600.0);
        s.initFailure = Number(j, "", "initFailure", s.initFailure, 0.0, 1.0);
        s.answer = Choice(j, "answer", s.answer, kAnswers);
        s.answerSeconds = Number(j, "", "answerSeconds", s.answerSeconds, 0.0, 600.0);
        s.pendingSeconds = Number(j, "", "pendingSeconds", s.pendingSeconds, 0.0, 86400.0);
        s.receipt = Choice(j, "receipt", s.receipt, kReceipts);
        if (!j.contains("products")) return;
        const Json& products = j.at("products");
        if (!products.is_object()) throw DataFileError(file, "/products", "must be an object");
        for (auto it = products.begin(); it != products.end(); ++it) {
            const std::string where = "/products/" + it.key();
            if (!it->is_object()) throw DataFileError(file, where, "must be an object");
            // The first mention of a product creates it with the struct's defaults; a later file
            // edits the same entry. Price and text are separate: overriding only a price of 1.99
            // with 0.49 leaves priceText at "$1.99".
            StoreProductSettings& p = s.products[it.key()];
            p.title = Text(*it, where, "title", p.title);
            p.price = Number(*it, where, "price", p.price, 0.0, 100000.0);
            p.priceText = Text(*it, where, "priceText", p.priceText);
            p.currency = Text(*it, where, "currency", p.currency);
            if (p.currency.size() != 3)
                throw DataFileError(file, where + "/currency", "must be a 3-letter code");
        }
    }
};

void ApplyFile(const std::filesystem::path& path, StoreSettings& settings) {
    const std::optional<Json> j = ReadSettingsFile(path);
    if (!j) return;
    Reader{path.string()}.Apply(*j, settings);
    log::Info("store", "store settings from ", path.string());
}

}  // namespace

// The spellings match kAnswers above, so a printed name can be put back into the file.
const char* StoreAnswerName(StoreAnswer answer) {
    switch (answer) {
        case StoreAnswer::Purchased:
            return "purchased";
        case StoreAnswer::Cancelled:
            return "cancelled";
        case StoreAnswer::Pending:
            return "pending";
        case StoreAnswer::Failed:
            return "failed";
    }
    return "?";
}

// The order of the two calls makes the data folder win: initSeconds 2 in assets and 0 in the data
// folder gives 0. An empty path skips its layer.
StoreSettings StoreSettings::Load(const std::filesystem::path& assetsDir,
                                  const std::filesystem::path& dataDir) {
    StoreSettings settings;
    if (!assetsDir.empty()) ApplyFile(assetsDir / "config" / kFileName, settings);
    if (!dataDir.empty()) ApplyFile(dataDir / kFileName, settings);
    return settings;
}

}  // namespace sinkhole

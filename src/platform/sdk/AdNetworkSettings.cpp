// AdNetworkSettings.cpp: reading and checking ad_network.json and its override in the data folder.
#include "platform/sdk/AdNetworkSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/DataFileError.h"
#include "platform/log/Log.h"
#include "platform/sdk/SettingsFile.h"

namespace sinkhole {
namespace {

using Json = nlohmann::json;

// Builds the simulated network's settings in layers: built-in values first, then the file in the
// assets, then the one in the data folder. A file changes just the keys it contains, because each
// read passes the current value as its fallback. Values are checked as they are read, and a bad
// one throws DataFileError with the file and a slash-separated place such as
// "/formats/banner/fill". The names in this table stand in AdKind order, since the index of a
// match is also the index into the formats array; a new kind needs its name at the same position.
const char* const kFormatKeys[kAdKindCount] = {"interstitial", "rewarded", "banner", "appOpen"};
constexpr const char* kFileName = "ad_network.json";

struct Reader {
    std::string file;

    // Returns the present value, unchecked, when the key is absent. The bounds are inclusive, and
    // where is the path of the enclosing object, empty for the root, so "initSeconds" is reported
    // as "/initSeconds".
    double Number(const Json& j, const std::string& where, const char* key, double value, double lo,
                  double hi) const {
        if (!j.contains(key)) return value;
        const Json& v = j.at(key);
        if (!v.is_number()) throw DataFileError(file, where + "/" + key, "must be a number");
        const double d = v.get<double>();
        // Written as a negated "inside" test so that a NaN, which fails both comparisons, would be
        // refused as well.
        if (!(d >= lo && d <= hi))
            throw DataFileError(file, where + "/" + key,
                                "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        return d;
    }
    std::string Text(const Json& j, const char* key, const std::string& value) const {
        if (!j.contains(key)) return value;
        if (!j.at(key).is_string()) throw DataFileError(file, std::string("/") + key, "must be a string");
        return j.at(key).get<std::string>();
    }

    // Writes into s as it goes, so a throw can leave it half changed. Load works on a local object
    // that is lost with the exception, so its caller does not see such a mix. Unknown keys at the
    // top level are ignored, unlike unknown names under "formats".
    void Apply(const Json& j, AdNetworkSettings& s) const {
        if (!j.is_object()) throw DataFileError(file, "", "must be an object");
        s.networkName = Text(j, "networkName", s.networkName);
        s.country = Text(j, "country", s.country);
        s.initSeconds = Number(j, "", "initSeconds", s.initSeconds, 0.0, 60.0);
        s.rewardBeforeHidden = Number(j, "", "rewardBeforeHidden", s.rewardBeforeHidden, 0.0, 1.0);
        // The cast drops the fraction after the range check, so 2.7 becomes 2 reports.
        s.rewardReports = static_cast<int>(Number(j, "", "rewardReports", s.rewardReports, 0.0, 100.0));
        s.bannerRefreshSeconds = Number(j, "", "bannerRefreshSeconds", s.bannerRefreshSeconds, 1.0, 3600.0);
        s.bannerHeight = static_cast<float>(Number(j, "", "bannerHeight", s.bannerHeight, 0.0, 300.0));
        if (j.contains("offline")) {
            if (!j.at("offline").is_boolean()) throw DataFileError(file, "/offline", "must be true or false");
            s.offline = j.at("offline").get<bool>();
        }
        if (!j.contains("formats")) return;
        const Json& formats = j.at("formats");
        if (!formats.is_object()) throw DataFileError(file, "/formats", "must be an object");
        for (auto it = formats.begin(); it != formats.end(); ++it) {
            int index = -1;
            for (int i = 0; i < kAdKindCount; ++i)
                if (it.key() == kFormatKeys[i]) index = i;
            const std::string where = "/formats/" + it.key();
            // A misspelt format is an error rather than being skipped, so a typing mistake cannot
            // quietly leave the old values in force.
            if (index < 0)
                throw DataFileError(file, where, "is no ad format (interstitial, rewarded, banner, appOpen)");
            if (!it->is_object()) throw DataFileError(file, where, "must be an object");
            AdFormatSettings& f = s.formats[static_cast<std::size_t>(index)];
            f.fill = Number(*it, where, "fill", f.fill, 0.0, 1.0);
            f.loadSecondsMin = Number(*it, where, "loadSecondsMin", f.loadSecondsMin, 0.0, 600.0);
            f.loadSecondsMax = Number(*it, where, "loadSecondsMax", f.loadSecondsMax, 0.0, 600.0);
            // Compares the merged values, not just those in this file. With the range at 0.5 to
            // 1.5, an override that sets only loadSecondsMin to 2 is refused, and the error names
            // loadSecondsMax even though that file does not contain it.
            if (f.loadSecondsMax < f.loadSecondsMin)
                throw DataFileError(file, where + "/loadSecondsMax", "must not be below loadSecondsMin");
            f.displayFailure = Number(*it, where, "displayFailure", f.displayFailure, 0.0, 1.0);
            f.revenue = Number(*it, where, "revenue", f.revenue, 0.0, 1000.0);
            f.showSeconds = Number(*it, where, "showSeconds", f.showSeconds, 0.0, 600.0);
            f.clickChance = Number(*it, where, "clickChance", f.clickChance, 0.0, 1.0);
        }
    }
};

void ApplyFile(const std::filesystem::path& path, AdNetworkSettings& settings) {
    const std::optional<Json> j = ReadSettingsFile(path);
    // No document means nothing to lay over: the settings stay as they are and no line is logged.
    if (!j) return;
    Reader{path.string()}.Apply(*j, settings);
    log::Info("ads", "ad network settings from ", path.string());
}

}  // namespace

// These names differ from the keys of the settings file: AppOpen is "app_open" here and "appOpen"
// there, so the two are not interchangeable.
const char* AdKindName(AdKind format) {
    switch (format) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
        case AdKind::AppOpen:
            return "app_open";
    }
    return "?";
}

const char* AdErrorName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NoConnection:
            return "NoConnection";
        case AdErrorCode::NotReady:
            return "NotReady";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case AdErrorCode::DisplayFailed:
            return "DisplayFailed";
        case AdErrorCode::NoViewer:
            return "NoViewer";
        case AdErrorCode::NotInitialised:
            return "NotInitialised";
    }
    return "Unknown";
}

AdNetworkSettings AdNetworkSettings::BuiltIn() {
    AdNetworkSettings s;
    // In AdKind order: interstitial 3 seconds, rewarded 5, banner 0 because it has no countdown,
    // app open 2. The other fields keep their member defaults.
    const double show[kAdKindCount] = {3.0, 5.0, 0.0, 2.0};
    for (int i = 0; i < kAdKindCount; ++i) s.formats[static_cast<std::size_t>(i)].showSeconds = show[i];
    return s;
}

AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& assetsDir,
                                          const std::filesystem::path& dataDir) {
    AdNetworkSettings settings = BuiltIn();
    // The order decides who wins: the data folder's file comes second and overrides the assets'
    // file key by key. An empty directory skips its layer, so two empty paths give the built-in
    // values.
    if (!assetsDir.empty()) ApplyFile(assetsDir / "config" / kFileName, settings);
    if (!dataDir.empty()) ApplyFile(dataDir / kFileName, settings);
    return settings;
}

}  // namespace sinkhole

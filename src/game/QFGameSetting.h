// QFGameSetting.h: the build-setting asset (names, versions, store ids; the ad unit ids are
// account settings, read by GameConst), read from data.
#pragma once

#include <filesystem>
#include <string>

namespace sinkhole {

struct QFGameSetting {
    std::string gameName = "Starter";
    std::string gameVersion = "1.0";
    int buildVersion = 0;
    int bundleVersion = 1;
    std::string packageName = "com.quillfox.starter";
    std::string buildPath = "D:/Quillfox Build/";
    std::string appstoreId;
    std::string androidAppId;
    std::string iosAppId;
    std::string analyticsEventPrefix = "qfStarter";
    std::string orientation = "portrait";

    // <data>/config/game_setting.json over the defaults above. A missing file keeps the defaults; a file
    // that is not JSON, or a member of the wrong type, throws ConfigError naming the file and the member.
    static QFGameSetting Load(const std::filesystem::path& file);
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
};

}  // namespace sinkhole

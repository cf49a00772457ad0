// ConfigFixture.h: a private copy of the shipped data folder that a test may edit, and a small economy.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"

namespace sinkhole::testing {

inline std::filesystem::path ShippedDataDir() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
}

// Copies data/config, data/props and data/sounds into a fresh temporary folder, removed again at the end.
class DataCopy {
public:
    DataCopy() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("sinkhole-config-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(root_);
        for (const char* folder : {"config", "props", "sounds"}) {
            std::filesystem::create_directories(root_ / folder);
            std::filesystem::copy(ShippedDataDir() / folder, root_ / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }
    ~DataCopy() { std::filesystem::remove_all(root_); }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Config(const std::string& file) const { return root_ / "config" / file; }

    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(Config(file));
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::json& json) const { WriteText(file, json.dump(2)); }
    void WriteText(const std::string& file, const std::string& text) const {
        std::ofstream out(Config(file), std::ios::trunc);
        out << text;
    }
    // Sets the value at a JSON pointer of one config file.
    void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
        nlohmann::json json = Read(file);
        json[nlohmann::json::json_pointer(pointer)] = value;
        Write(file, json);
    }

private:
    std::filesystem::path root_;
};

// Prices 2, 10, 50 at tiers one to three (q = 25), and `levels` designed records with R = 10 * level.
inline GameConfig SmallEconomy(int levels) {
    GameConfig config;
    config.obstacleSellingPriceCurve.AddKey(1.0f, 2.0f);
    config.obstacleSellingPriceCurve.AddKey(2.0f, 10.0f);
    config.obstacleSellingPriceCurve.AddKey(3.0f, 50.0f);
    auto curve = std::make_shared<tween::Curve>(tween::Curve::Linear(1.0f, 1.0f, 20.0f, 20.0f));
    for (int level = 1; level <= levels; ++level) {
        config.LevelConfigList.emplace_back(level, 10 + level, 2, 1, 0.0, 0.0, 0.0, curve, 10.0 * level, 60,
                                            100.0 * level);
    }
    return config;
}

}  // namespace sinkhole::testing

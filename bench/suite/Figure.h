// Figure.h: one row of the performance table: what was measured, its value, its target and whether it met it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sinkhole::bench {

enum class Verdict { Pass, Miss, Info };

struct Figure {
    std::string name;
    std::string value;  // already formatted with its unit
    std::string target;  // "-" when the figure has no target
    Verdict verdict = Verdict::Info;
};

// A figure checked against an upper bound (`value` must stay at or below `bound`).
Figure AtMost(std::string name, double value, double bound, const char* unit, int decimals = 2);
// A figure checked against a lower bound.
Figure AtLeast(std::string name, double value, double bound, const char* unit, int decimals = 1);
Figure JustShown(std::string name, std::string value);
// A figure that could not be measured (the reason goes where the value would be).
Figure Failed(std::string name, std::string reason, std::string target = "-");

std::string Format(double value, int decimals);

nlohmann::json ToJson(const std::vector<Figure>& figures);
std::vector<Figure> FiguresFromJson(const nlohmann::json& json);

// The table as Markdown, one row per figure.
std::string MarkdownTable(const std::vector<Figure>& figures);

}  // namespace sinkhole::bench

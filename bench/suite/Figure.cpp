// Figure.cpp: formatting the table's rows and carrying them from a measuring process to the suite as JSON.
#include "suite/Figure.h"

#include <algorithm>
#include <cstdio>

namespace sinkhole::bench {

// Turns measured numbers into rows of finished text with a verdict, then carries those rows
// through JSON and into a Markdown table. The verdict is settled when a row is built, from the
// unrounded value, so nothing later has to parse the text again. VerdictText and VerdictOf must
// stay a matched pair, because the word printed in the table is also the one stored in the JSON.
// Text from this formatter is cut at 63 characters.
std::string Format(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

namespace {

std::string WithUnit(double value, const char* unit, int decimals) {
    std::string text = Format(value, decimals);
    // A percent sign or an x joins the number, other units follow a space: 60 with one decimal
    // gives "60.0%", 2 with two decimals gives "2.00 MB". A null or empty unit adds nothing.
    if (unit != nullptr && *unit != '\0')
        text += std::string(unit[0] == '%' || unit[0] == 'x' ? "" : " ") + unit;
    return text;
}

const char* VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass:
            return "pass";
        case Verdict::Miss:
            return "MISS";
        case Verdict::Info:
            return "-";
    }
    return "-";
}

Verdict VerdictOf(const std::string& text) {
    if (text == "pass") return Verdict::Pass;
    if (text == "MISS") return Verdict::Miss;
    // "-" and unknown words both land here, so an unfamiliar verdict counts neither as a pass nor
    // as a miss.
    return Verdict::Info;
}

}  // namespace

Figure AtMost(std::string name, double value, double bound, const char* unit, int decimals) {
    // The comparison uses the full value: 2.004 against 2.0 prints as 2.00 on both sides and is
    // still a miss. A NaN compares false and so misses too.
    return {std::move(name), WithUnit(value, unit, decimals), "<= " + WithUnit(bound, unit, decimals),
            value <= bound ? Verdict::Pass : Verdict::Miss};
}

Figure AtLeast(std::string name, double value, double bound, const char* unit, int decimals) {
    return {std::move(name), WithUnit(value, unit, decimals), ">= " + WithUnit(bound, unit, decimals),
            value >= bound ? Verdict::Pass : Verdict::Miss};
}

Figure JustShown(std::string name, std::string value) {
    return {std::move(name), std::move(value), "-", Verdict::Info};
}

Figure Failed(std::string name, std::string reason, std::string target) {
    return {std::move(name), "not measured: " + std::move(reason), std::move(target), Verdict::Miss};
}

nlohmann::json ToJson(const std::vector<Figure>& figures) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Figure& f : figures) {
        rows.push_back({{"name", f.name},
                        {"value", f.value},
                        {"target", f.target},
                        {"verdict", VerdictText(f.verdict)}});
    }
    return rows;
}

std::vector<Figure> FiguresFromJson(const nlohmann::json& json) {
    std::vector<Figure> figures;
    if (!json.is_array()) return figures;
    for (const nlohmann::json& row : json) {
        // The defaults stand in for missing keys only; a row that is not an object, or a key
        // holding something other than a string, makes value() throw.
        figures.push_back({row.value("name", "?"), row.value("value", "?"), row.value("target", "-"),
                           VerdictOf(row.value("verdict", "-"))});
    }
    return figures;
}

std::string MarkdownTable(const std::vector<Figure>& figures) {
    std::string out = "| figure | value | target | |\n|---|---|---|---|\n";
    for (const Figure& f : figures) {
        out += "| " + f.name + " | " + f.value + " | " + f.target + " | " + VerdictText(f.verdict) + " |\n";
    }
    return out;
}

}  // namespace sinkhole::bench

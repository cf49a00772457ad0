// UiConfig.h: the panel templates the panel manager builds its panels from.
#pragma once

#include <string>
#include <vector>

namespace sinkhole {

class JsonFields;

class UiConfig {
public:
    void ReadFields(const JsonFields& fields);

    std::string sourceFile = "ui.json";
    // Template names; the panel manager searches them by panel id and takes the last match.
    std::vector<std::string> panelInstances;
    // Used only while panels are authored.
    std::string buttonTemplate;
    std::string labelTemplate;
    std::string imageTemplate;
};

}  // namespace sinkhole

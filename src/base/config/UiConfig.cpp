// UiConfig.cpp: reads the panel template list.
#include "base/config/UiConfig.h"

#include "base/config/JsonFields.h"

namespace sinkhole {

void UiConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    panelInstances = f.StringList("panelInstances");
    buttonTemplate = f.String("buttonTemplate", "");
    labelTemplate = f.String("labelTemplate", "");
    imageTemplate = f.String("imageTemplate", "");
}

}  // namespace sinkhole

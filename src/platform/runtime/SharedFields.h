// SharedFields.h: what a template's component reads once from its JSON for all its copies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sinkhole {

// One value per shared field the component gives (a mesh's part list), by field name and the registration
// that read it (a type registered again reads its JSON afresh).
struct SharedFieldValue {
    std::string field;
    std::uint64_t reader = 0;
    std::shared_ptr<const void> value;
};
using SharedFields = std::vector<SharedFieldValue>;

}  // namespace sinkhole

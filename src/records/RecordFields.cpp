#include "records/RecordFields.h"

#include <cmath>

namespace records {

void writeFloat(JsonWriter& writer, float value) {
    // Floats are written with six significant digits; a value no JSON number can hold is written as 0.
    char text[32];
    const int length = std::isfinite(value)
                           ? std::snprintf(text, sizeof text, "%g", static_cast<double>(value))
                           : std::snprintf(text, sizeof text, "0");
    writer.RawValue(text, static_cast<size_t>(length), rapidjson::kNumberType);
}

}  // namespace records

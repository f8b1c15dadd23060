#pragma once
// Where a work's background photo sits behind the picture: offsets as
// fractions of the picture width, a scale and a rotation in degrees. Stored
// as the work's info file.
#include <string>

struct BackgroundPlacement {
    float offsetX = 0.1f;
    float offsetY = 0.1f;
    float scale = 0.8f;
    float rotation = 0.0f;

    bool operator==(const BackgroundPlacement&) const = default;

    std::string saveToJson() const;
    // A text that does not parse gives all four 0; a missing key gives 0.
    static BackgroundPlacement fromJsonText(const std::string& text);
    // The default placement when the file is missing or empty.
    static BackgroundPlacement loadFromFile(const std::string& path);
};

#pragma once
// A photo as the phone's side stores it for the game: a small PNG and, beside it, a larger copy
// whose name ends in "_big.png". The shade makes each photo's bytes its own.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace user_journey {

inline std::string phonePhoto(const std::filesystem::path& folder, const std::string& stem,
                              std::uint8_t shade) {
    constexpr int kSide = 64;
    constexpr int kSquare = 8;
    engine::Image image(kSide, kSide);
    std::uint8_t* bytes = image.data();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t value = (x / kSquare + y / kSquare) % 2 ? shade : 255;
            std::uint8_t* pixel = bytes + (y * kSide + x) * 4;
            pixel[0] = value;
            pixel[1] = value;
            pixel[2] = 255;
            pixel[3] = 255;
        }
    }
    const std::filesystem::path small = folder / (stem + ".png");
    image.saveToFile(small.string(), nullptr);
    image.saveToFile((folder / (stem + "_big.png")).string(), nullptr);
    return small.string();
}

}  // namespace user_journey

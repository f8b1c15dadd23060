#pragma once
// One colouring step of a work's history: who coloured which region, its place
// in the history, whether it belongs to a group fill, and the colours before
// and after.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "colouring/ColourCodes.h"

// Values of `DrawActionInfo::user`.
inline constexpr std::int32_t kLocalUser = 0;
inline constexpr std::int32_t kUnsetUser = -1;
// Values of `DrawActionInfo::group`.
inline constexpr std::int16_t kSingleStep = 0;
inline constexpr std::int16_t kGroupStep = 1;

struct DrawActionInfo {
    std::int32_t user = kUnsetUser;
    std::int32_t index = -1;
    std::int16_t step = 0;
    std::int16_t group = kSingleStep;
    ColorInfo oldcolor;
    ColorInfo newcolor;

    bool operator==(const DrawActionInfo&) const = default;

    void createFromJson(const rapidjson::Value& value);
    std::string saveToJson() const;
};

using DrawActionList = std::vector<DrawActionInfo>;

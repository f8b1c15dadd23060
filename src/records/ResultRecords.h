#pragma once
// The small records that many answers share: a plain result, one number, one uploaded picture's address.
#include <string>
#include <vector>

#include "records/RecordFields.h"

struct ResultData : records::RecordReader<ResultData> {
    int code = 0;
    std::string desc;

    bool operator==(const ResultData&) const = default;
    static const records::RecordFields<ResultData>& fields();
};

struct NumberData : records::RecordReader<NumberData> {
    int num = 0;

    bool operator==(const NumberData&) const = default;
    static const records::RecordFields<NumberData>& fields();
};

struct PictureData : records::RecordReader<PictureData> {
    std::string url;

    bool operator==(const PictureData&) const = default;
    static const records::RecordFields<PictureData>& fields();
};

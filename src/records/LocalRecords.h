#pragma once
// Small records that only local files use: a gallery slot, a downloaded picture's update time, a custom
// colour slot and the placement of a photo background under a work.
#include <string>
#include <vector>

#include "records/ColorInfo.h"
#include "records/RecordFields.h"

struct GalleryData : records::RecordReader<GalleryData>, records::RecordWriter<GalleryData> {
    int slot = 0;
    std::string image;

    bool operator==(const GalleryData&) const = default;
    static const records::RecordFields<GalleryData>& fields();
};

struct DownloadedData : records::RecordReader<DownloadedData>, records::RecordWriter<DownloadedData> {
    std::string pic;
    std::string updatetime;

    bool operator==(const DownloadedData&) const = default;
    static const records::RecordFields<DownloadedData>& fields();
};

struct ColorSlot : records::RecordReader<ColorSlot>, records::RecordWriter<ColorSlot> {
    ColorInfo info;
    ColorInfo info_additional;
    int color1 = 0;
    int color2 = 0;
    int colortype = 0;

    bool operator==(const ColorSlot&) const = default;
    static const records::RecordFields<ColorSlot>& fields();
};

struct WorkBGInfo : records::RecordReader<WorkBGInfo>, records::RecordWriter<WorkBGInfo> {
    float bg_offsetX = 0.0f;
    float bg_offsetY = 0.0f;
    float bg_scale = 0.0f;
    float bg_rotation = 0.0f;

    bool operator==(const WorkBGInfo&) const = default;
    static const records::RecordFields<WorkBGInfo>& fields();
};

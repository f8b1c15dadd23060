/*
 * Builds the member tables for the small local records, each once on first use and then shared by
 * const reference.
 */
#include "records/LocalRecords.h"

const records::RecordFields<GalleryData>& GalleryData::fields() {
    static const records::RecordFields<GalleryData> list{
        {
            RECORD_FIELD(GalleryData, slot),
            RECORD_FIELD(GalleryData, image),
        },
    };
    return list;
}

const records::RecordFields<DownloadedData>& DownloadedData::fields() {
    static const records::RecordFields<DownloadedData> list{
        {
            RECORD_FIELD(DownloadedData, pic),
            RECORD_FIELD(DownloadedData, updatetime),
        },
    };
    return list;
}

// info and info_additional are both ColorInfo records and take one entry each; the members of
// ColorInfo are not repeated here.
const records::RecordFields<ColorSlot>& ColorSlot::fields() {
    static const records::RecordFields<ColorSlot> list{
        {
            RECORD_FIELD(ColorSlot, info),
            RECORD_FIELD(ColorSlot, info_additional),
            RECORD_FIELD(ColorSlot, color1),
            RECORD_FIELD(ColorSlot, color2),
            RECORD_FIELD(ColorSlot, colortype),
        },
    };
    return list;
}

// All four entries are floats that start at 0, bg_scale included, so a default WorkBGInfo has a
// scale of 0 and not 1.
const records::RecordFields<WorkBGInfo>& WorkBGInfo::fields() {
    static const records::RecordFields<WorkBGInfo> list{
        {
            RECORD_FIELD(WorkBGInfo, bg_offsetX),
            RECORD_FIELD(WorkBGInfo, bg_offsetY),
            RECORD_FIELD(WorkBGInfo, bg_scale),
            RECORD_FIELD(WorkBGInfo, bg_rotation),
        },
    };
    return list;
}

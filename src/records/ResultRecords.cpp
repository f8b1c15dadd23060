#include "records/ResultRecords.h"

const records::RecordFields<ResultData>& ResultData::fields() {
    static const records::RecordFields<ResultData> list{
        {
            RECORD_FIELD(ResultData, code),
            RECORD_FIELD(ResultData, desc),
        },
    };
    return list;
}

const records::RecordFields<NumberData>& NumberData::fields() {
    static const records::RecordFields<NumberData> list{
        {
            RECORD_FIELD(NumberData, num),
        },
    };
    return list;
}

const records::RecordFields<PictureData>& PictureData::fields() {
    static const records::RecordFields<PictureData> list{
        {
            RECORD_FIELD(PictureData, url),
        },
    };
    return list;
}

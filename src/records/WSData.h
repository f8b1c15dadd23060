#pragma once
// The frame every websocket message of the service shares: the message number, one record of the
// message's type under "data" and a list of them under "datalist".
#include <vector>

#include "records/RecordFields.h"

template <class Record>
struct WSData : records::RecordReader<WSData<Record>> {
    int requestid = 0;
    Record data;
    std::vector<Record> datalist;

    bool operator==(const WSData&) const = default;

    static const records::RecordFields<WSData>& fields() {
        static const records::RecordFields<WSData> list{{
            RECORD_FIELD(WSData, requestid),
            RECORD_FIELD(WSData, data),
            RECORD_FIELD(WSData, datalist),
        }};
        return list;
    }
};

#pragma once
// Small records that only the data hub keeps: the prepared share and the
// work-id lists of the discovery feed.
#include <string>
#include <vector>

struct ShareData {
    std::string title;
    std::string description;
    std::string link;
    std::string pictureUrl;
    std::string copyText;
};

// The feed's work ids for the sort types 0 to 3, and its album ids for sort type 11.
struct alltypeworklist {
    std::vector<int> sortType0;
    std::vector<int> sortType1;
    std::vector<int> sortType2;
    std::vector<int> sortType3;
    std::vector<int> albums;
};

#include "data/DataLinks.h"

DataLinks& dataLinks() {
    static DataLinks links;
    return links;
}

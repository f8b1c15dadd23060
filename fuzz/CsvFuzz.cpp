// Content tables as the game reads them: quoted fields, separators and line ends in any order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/CsvParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* separators : {",", ",;\t"}) {
        CsvParser parser(separators);
        parser.parseText(text);
        for (unsigned row = 0; row < parser.rowCount() + 1; ++row) {
            for (unsigned column = 0; column < 8; ++column) (void)parser.getData(row, column);
        }
        (void)parser.findColsData(0, "1");
    }
    return 0;
}

/*
 * Turns comma separated text into rows of strings that callers address by column number. Input is
 * split at line breaks before quotes are looked at, so a quoted field cannot span lines.
 */
#include "PictureTable.h"

#include <fstream>

namespace packer {

Row splitCsvLine(const std::string& line) {
    Row fields;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Must come before the closing-quote test: "a""b" in quotes yields a"b.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(current));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    // No comma follows the last field; "a," therefore gives two fields, the second empty.
    fields.push_back(std::move(current));
    return fields;
}

std::vector<Row> readCsvRows(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r") continue;
        if (header) {
            header = false;
            continue;
        }
        rows.push_back(splitCsvLine(line));
    }
    return rows;
}

std::string field(const Row& row, std::size_t column) {
    // Short rows read as empty text.
    return column < row.size() ? row[column] : std::string();
}

}  // namespace packer

/*
 * Turns table text into rows of fields in two passes: parseText cuts the text into lines, then
 * split walks each line and hands every field to advquoted or advplain, depending on its first
 * character. Both return the position of the separator that ended the field, or the line's length,
 * and split goes on one character after it.
 */
#include "data/CsvParser.h"

#include "engine/base/Log.h"
#include "util/Files.h"

CsvParser::CsvParser(std::string separators) : m_separators(std::move(separators)) {}

// The result is 1 even when the read fails, so a caller can notice a failure only by rowCount()
// not growing.
int CsvParser::openFile(const std::string& path) {
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        engine::logError("table {} could not be read", path);
        return 1;
    }
    parseText(std::move(*bytes));
    return 1;
}

void CsvParser::parseText(std::string text) {
    // The text ends at the first NUL byte.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c != '\r') clean += c;
    }
    std::vector<std::string> lines;
    // Lines are cut before quotes are looked at. Empty lines vanish here, so row numbers count
    // only the non-empty lines, not the lines of the file.
    StringSplit(clean, lines, '\n');
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        split(fields, line);
        m_rows.push_back(std::move(fields));
    }
}

const std::string& CsvParser::getData(unsigned row, unsigned column) const {
    static const std::string kEmpty;
    if (row >= m_rows.size() || column >= m_rows[row].size()) return kEmpty;
    return m_rows[row][column];
}

// Rows too short to have the column are passed over, so searching for an empty text does not find
// a missing field.
int CsvParser::findColsData(unsigned column, const std::string& text) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (column < m_rows[row].size() && m_rows[row][column] == text) return static_cast<int>(row);
    }
    return -1;
}

void CsvParser::split(std::vector<std::string>& fields, const std::string& line) const {
    if (line.empty()) return;
    size_t start = 0;
    do {
        std::string field;
        const size_t end =
            line[start] == '"' ? advquoted(line, field, start + 1) : advplain(line, field, start);
        fields.push_back(std::move(field));
        // A separator at the very end adds no empty field: "a," gives one field, while "a,,b"
        // gives three with an empty one in the middle.
        start = end + 1;
    } while (start < line.size());
}

// Starts just after the opening quote. The text "a""b"x, yields a"bx: the doubled quote becomes
// one and the x after the closing quote is kept. Without a closing quote the field takes the rest
// of the line.
size_t CsvParser::advquoted(const std::string& line, std::string& field, size_t position) const {
    field.clear();
    size_t i = position;
    while (i < line.size()) {
        if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                i += 2;
                continue;
            }
            // The quoted part ends; what follows up to the next separator stays.
            const size_t separator = line.find_first_of(m_separators, i + 1);
            const size_t end = separator == std::string::npos ? line.size() : separator;
            field.append(line, i + 1, end - i - 1);
            return end;
        }
        field += line[i];
        ++i;
    }
    return line.size();
}

size_t CsvParser::advplain(const std::string& line, std::string& field, size_t position) const {
    // Each character of m_separators separates on its own; the string is not matched as a whole.
    const size_t separator = line.find_first_of(m_separators, position);
    const size_t end = separator == std::string::npos ? line.size() : separator;
    field = line.substr(position, end - position);
    return end;
}

void CsvParser::StringSplit(const std::string& text, std::vector<std::string>& parts, char character) {
    size_t position = 0;
    while (position < text.size()) {
        while (position < text.size() && text[position] == character) ++position;
        if (position >= text.size()) break;
        const size_t next = text.find(character, position);
        const size_t end = next == std::string::npos ? text.size() : next;
        parts.push_back(text.substr(position, end - position));
        position = end;
    }
}

#pragma once
// Reads one comma-separated table into rows of text fields. It knows nothing
// of a table's meaning: readers ask for a field by row and column and convert
// it themselves. Quoted fields may hold separators and doubled quotes, but
// never a line break.
#include <string>
#include <vector>

class CsvParser {
  public:
    explicit CsvParser(std::string separators = ",");

    // Appends one row per non-empty line of the file (a resource name such as
    // "res/Data/Message.csv" or a plain path). Returns 1; a file that cannot
    // be read is logged and adds no rows.
    int openFile(const std::string& path);
    // The same for text already in memory.
    void parseText(std::string text);

    // The field's text, or the empty text outside the table.
    const std::string& getData(unsigned row, unsigned column) const;
    // The first row whose field in `column` equals `text`, or -1.
    int findColsData(unsigned column, const std::string& text) const;
    size_t rowCount() const { return m_rows.size(); }

    void split(std::vector<std::string>& fields, const std::string& line) const;
    size_t advquoted(const std::string& line, std::string& field, size_t position) const;
    size_t advplain(const std::string& line, std::string& field, size_t position) const;
    // The pieces of `text` between occurrences of `character`, empty pieces skipped.
    static void StringSplit(const std::string& text, std::vector<std::string>& parts, char character);

  private:
    std::string m_separators;
    std::vector<std::vector<std::string>> m_rows;
};

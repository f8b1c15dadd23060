/*
 * Pins down how CsvParser cuts text into rows and fields, and what it answers outside them. Whole
 * texts go through parseText and are read back cell by cell, while single lines go straight to
 * split. Only split shows the exact number of fields, because getData answers an empty string both
 * for an empty field and for a missing one.
 */
#include <gtest/gtest.h>

#include "data/CsvParser.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads at most eight columns of a row and then drops the empty ones at its end, so rows that
// differ only in trailing empty fields compare as equal.
Rows parse(const std::string& text) {
    CsvParser table(",");
    table.parseText(text);
    Rows rows;
    for (unsigned row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> fields;
        for (unsigned column = 0; !table.getData(row, column).empty() || column < 8; ++column) {
            if (column >= 8) break;
            fields.push_back(table.getData(row, column));
        }
        while (!fields.empty() && fields.back().empty()) fields.pop_back();
        rows.push_back(fields);
    }
    return rows;
}

TEST(CsvParser, LinesAndLineEnds) {
    EXPECT_EQ(parse("a,b\r\nc,d\r\n"), parse("a,b\nc,d\n"));
    CsvParser table(",");
    // Empty lines make no rows, so "three" is row 2 although it stands on the sixth line.
    table.parseText("one\n\n\ntwo\n\nthree\n");
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(table.getData(2, 0), "three");

    CsvParser blanks(",");
    blanks.parseText("   \n");
    ASSERT_EQ(blanks.rowCount(), 1u);
    EXPECT_EQ(blanks.getData(0, 0), "   ");

    CsvParser cut(",");
    // The explicit lengths keep the NUL byte in the text. It ends the field list of its line, so
    // "c" stays and ",d" gives no second field.
    cut.parseText(std::string("a,b\nc", 5) + std::string("\0,d\n", 4));
    EXPECT_EQ(cut.rowCount(), 2u);
    EXPECT_EQ(cut.getData(1, 1), "");
}

TEST(CsvParser, QuotingAndEmptyFields) {
    const struct {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"x,\"open, never closed", {"x", "open, never closed"}},
        {"\"ab\"cd,e", {"abcd", "e"}},
        {"a,b,", {"a", "b"}},
        {",b", {"", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
        {"\"\"", {""}},
    };
    // A comma at the end of a line adds no field, yet a lone comma gives one empty field. An
    // unclosed quote takes the rest of the line, commas included, and text after a closing quote
    // joins the same field.
    for (const auto& c : cases) {
        CsvParser table(",");
        std::vector<std::string> fields;
        table.split(fields, c.line);
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

TEST(CsvParser, OutsideTheTableIsEmptyAndColumnsCanBeSearched) {
    CsvParser table(",");
    table.parseText("id,name\n7,seven\n9,nine\n");
    EXPECT_EQ(table.getData(1, 2), "");
    EXPECT_EQ(table.getData(99, 0), "");
    // The answer is a row number that counts the heading as row 0, so "nine" is in row 2.
    EXPECT_EQ(table.findColsData(1, "nine"), 2);
    EXPECT_EQ(table.findColsData(1, "ten"), -1);
    EXPECT_EQ(table.findColsData(5, "nine"), -1);
}

TEST(CsvParser, AMissingFileAddsNoRows) {
    CsvParser table(",");
    EXPECT_EQ(table.openFile("/no/such/table.csv"), 1);
    EXPECT_EQ(table.rowCount(), 0u);
}

}  // namespace

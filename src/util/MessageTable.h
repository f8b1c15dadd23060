#pragma once
// The message texts: every user-visible text is a numbered message. The
// content store fills this table at start-up; everything else reads it
// through getMessage.
#include <map>
#include <string>

class MessageTable {
  public:
    static MessageTable& instance();

    // Column 0 is the first text column, column 1 the second.
    void set(int id, std::string firstLanguage, std::string secondLanguage);
    void clear();
    // 1 picks the second text column; any other value the first.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    // The raw text of the current column, or empty.
    const std::string& raw(int id) const { return rawIn(id, m_language); }
    // The raw text of a column (1 the second, any other value the first), or empty.
    const std::string& rawIn(int id, int language) const;
    bool contains(int id) const;

  private:
    std::map<int, std::string> m_first;
    std::map<int, std::string> m_second;
    int m_language = 0;
};

// The text of a message with every two-character "\n" turned into a line
// break; the empty text for an id that the table lacks.
std::string getMessage(int id);

// Message ids that the shared helpers below the managers use.
namespace msg {
constexpr int Today = 655;
constexpr int Yesterday = 656;
constexpr int DateWithYear = 1053;
constexpr int DateWithoutYear = 1061;
}  // namespace msg

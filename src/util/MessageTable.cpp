/*
 * Holds the message texts of both columns in one shared table, keyed by id, and hands them out by
 * the chosen language.
 */
#include "util/MessageTable.h"

#include "util/Strings.h"

MessageTable& MessageTable::instance() {
    static MessageTable table;
    return table;
}

void MessageTable::set(int id, std::string firstLanguage, std::string secondLanguage) {
    m_first[id] = std::move(firstLanguage);
    m_second[id] = std::move(secondLanguage);
}

void MessageTable::clear() {
    m_first.clear();
    m_second.clear();
}

const std::string& MessageTable::rawIn(int id, int language) const {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const std::string kEmpty;
    const auto& texts = language == 1 ? m_second : m_first;
    const auto found = texts.find(id);
    return found == texts.end() ? kEmpty : found->second;
}

bool MessageTable::contains(int id) const {
    // set writes both maps together, so looking in one is enough.
    return m_first.count(id) != 0;
}

std::string getMessage(int id) {
    std::string text = MessageTable::instance().raw(id);
    string_replace(text, "\\n", "\r\n");
    return text;
}

/*
 * Splits a page's address into tokens and reads them by position: the word at 0, the work id at 1,
 * the listed ids from 2 on. Reading past the last token gives 0.
 */
#include "net/WebCommand.h"

#include "util/Strings.h"

namespace {

// The listed ids follow the command word and the work id.
constexpr std::size_t kFirstListed = 2;

}  // namespace

std::optional<WebCommand> WebCommand::parse(const std::string& text) {
    if (text.find(kScheme) == std::string::npos) return std::nullopt;
    std::string rest = text;
    string_replace(rest, kScheme, "");
    WebCommand command;
    command.tokens = split(rest, "=");
    // word() reads tokens.front(), so one token must exist even when the split gives none.
    if (command.tokens.empty()) command.tokens.emplace_back();
    return command;
}

int WebCommand::number(std::size_t index) const {
    return index < tokens.size() ? ConvertFromString<int>(tokens[index]) : 0;
}

int WebCommand::openerOffset() const {
    for (std::size_t index = kFirstListed; index < tokens.size(); ++index)
        if (number(index) == workId()) return static_cast<int>(index - kFirstListed);
    return -1;
}

// For "paintsworkid=7=5=7=9" the offset is 1, so this gives 7, 9 while listedIds() gives 5, 7, 9.
std::vector<int> WebCommand::swipeIds() const {
    const int offset = openerOffset();
    const std::size_t first = kFirstListed + (offset < 0 ? 0 : static_cast<std::size_t>(offset));
    std::vector<int> ids;
    for (std::size_t index = first; index < tokens.size(); ++index) ids.push_back(number(index));
    return ids;
}

std::vector<int> WebCommand::listedIds() const {
    std::vector<int> ids;
    for (std::size_t index = kFirstListed; index < tokens.size(); ++index) ids.push_back(number(index));
    return ids;
}

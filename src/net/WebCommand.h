#pragma once
// A command that an in-app web page sends by opening an address of the "bvlvdr" scheme: the
// command word and its arguments, the tokens between "=" signs. The page's own scripts decide
// which commands come; the game only reads them.
#include <optional>
#include <string>
#include <vector>

struct WebCommand {
    static constexpr const char* kScheme = "bvlvdr://";

    // Every occurrence of the scheme is taken out and the rest split at "="; nothing without it.
    static std::optional<WebCommand> parse(const std::string& text);

    const std::string& word() const { return tokens.front(); }
    // A token as a decimal number; 0 for a token that is none, or is missing.
    int number(std::size_t index) const;

    // "paintsworkid": the work to open, and the ids a swipe on its page moves through. When the
    // work is listed among the ids, the list starts from it and the offset is its place there.
    int workId() const { return number(1); }
    std::vector<int> swipeIds() const;
    // Every id listed after the work, in the page's order.
    std::vector<int> listedIds() const;
    // The place of the work among the listed ids, or -1 when it is not listed.
    int openerOffset() const;

    std::vector<std::string> tokens;
};

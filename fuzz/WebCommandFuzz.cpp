// Commands that in-app web pages send through their links.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/WebCommand.h"

// Tries the input as a link twice, as it stands and behind the command scheme, so that bytes
// lacking the scheme also get past it. Accepted commands then have their values read, with number
// indexes 0 to 5.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& link : {text, std::string(WebCommand::kScheme) + text}) {
        const auto command = WebCommand::parse(link);
        if (!command) continue;
        (void)command->word();
        for (std::size_t index = 0; index < 6; ++index) (void)command->number(index);
        (void)command->workId();
        (void)command->swipeIds();
        (void)command->openerOffset();
    }
    return 0;
}

#pragma once
// What the game does with the commands of its in-app web pages: open a work's page with its swipe
// list, a user's home page or a painting album's page, show the invitation share, or send the
// experience offset. Any other command word is shown as it is. The handler is installed for the
// web pages when the library loads.
#include <string>

#include "net/WebCommand.h"

// Takes a command address from a web page: dropped while a click is being handled; otherwise
// further commands wait a second and this one runs a moment later. False when it was dropped.
bool receiveWebCommand(const std::string& address);
// Runs a command at once.
void runWebCommand(const std::string& address);

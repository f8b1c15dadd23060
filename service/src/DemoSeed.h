// The demo community that a new database starts with, so that no screen of the game is empty: the
// catalogue, gifts, frames and sign-in awards, a dozen users from several countries with avatars,
// their works with previews, comments, likes, follows, gifts, albums, samples, a launch cover,
// activities in every phase and a room. Everything is drawn from a fixed seed and dated from the day
// of seeding, so that two first starts on the same day give the same community.
#pragma once

#include <string>

namespace service {

class Database;
class FileStore;

// Takes the pictures and demo colourings of the content build under `resFolder` when it holds one;
// otherwise draws a catalogue of its own.
void seedDemoCommunity(Database& db, FileStore& files, long long now, const std::string& adminAccount,
                       const std::string& resFolder, const std::string& robotPassword);

}  // namespace service

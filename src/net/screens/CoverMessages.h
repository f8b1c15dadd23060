#pragma once
// Message ids that the launch cover shows.
namespace msg {

constexpr int SignedInAs = 20030;
constexpr int PlayingOffline = 20031;

}  // namespace msg

#pragma once
// Message ids that the service client and the transport show.
namespace msg {

constexpr int NetworkFailure = 213;
constexpr int LoginUnreachable = 214;
constexpr int RegisterUnreachable = 1670;
constexpr int OnlineColouringUnreachable = 203;
constexpr int NotFound = 404;
constexpr int Loading = 1005;

}  // namespace msg

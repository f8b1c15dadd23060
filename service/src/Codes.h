// The answer codes of the service. The client knows 200, 4000, 4033, 4037, 4038, 4041 and 4043 by
// number; the others only carry their text to the user.
#pragma once

namespace service::code {

constexpr int kOk = 200;
constexpr int kServerError = 500;
constexpr int kLikeMissing = 4000;
constexpr int kBadRequest = 4001;
constexpr int kNotFound = 4004;
constexpr int kAccountTaken = 4005;
constexpr int kWrongLogin = 4006;
constexpr int kNotLoggedIn = 4010;
constexpr int kForbidden = 4030;
constexpr int kLikeExists = 4033;
constexpr int kNotEnoughGold = 4034;
constexpr int kAlreadyDone = 4035;
constexpr int kRoomFull = 4036;
constexpr int kFollowsNobody = 4037;
constexpr int kNoData = 4038;
constexpr int kUploadRefused = 4041;
constexpr int kAlreadyBound = 4043;

}  // namespace service::code

#pragma once
// A user as one row of a list (the UserRow component of the layouts): the avatar, the nickname,
// the painting level's title and the follow button. "Button_user" and "Button_follow" carry the
// user's id in their tags; the own user's row shows no follow button.
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

class UserRow {
  public:
    static void fill(BaseLayer& screen, Widget* row, const UserInfo& user);
    // The title of a user's painting level, as rows and pages show it under the name.
    static std::string levelText(const UserInfo& user);
    // The follow image of a row, which keeps the follow state in its tag.
    static Widget* followImageOf(BaseLayer& screen, Widget* row);
};

/*
 * Writes one user's record into a list row, looking up the widgets by name inside that row so that
 * other rows with the same names stay untouched. A null row is ignored.
 */
#include "ui/UserRow.h"

#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "ui/FollowButton.h"
#include "ui/PictureAddress.h"

std::string UserRow::levelText(const UserInfo& user) {
    return DataManager::getInstance()->CalculatePaintLevelStringByExp(user.exp, true);
}

Widget* UserRow::followImageOf(BaseLayer& screen, Widget* row) {
    return row ? screen.findInUI("Image_guanzhu", row) : nullptr;
}

void UserRow::fill(BaseLayer& screen, Widget* row, const UserInfo& user) {
    if (!row) return;
    if (Widget* button = screen.findInUI("Button_user", row)) button->setTag(user.userid);
    showAvatarAddress(screen.findAs<engine::ui::ImageView>("Image_avar", row), user.avar);
    screen.setTextHelper("name", user.nickname, false, row);
    screen.setTextHelper("level", levelText(user), false, row);
    Widget* follow = screen.findInUI("Button_follow", row);
    const bool own = user.userid == DataManager::getInstance()->userid;
    if (follow) {
        follow->setTag(user.userid);
        // Both settings are written for either case, so a row that showed the own user before gets
        // its button back when it is filled with someone else.
        follow->setVisible(!own);
        follow->setTouchEnabled(!own);
    }
    FollowButton::show(followImageOf(screen, row), user.alreadyfollow);
}

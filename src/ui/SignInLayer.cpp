/*
 * Shows, for each kind of achievement, the sign-in reward the user has reached or the first one
 * still ahead, and sends the sign-in itself. The award steps come from the login data, are grouped
 * by field and become blocks, two to a row. Building a block also adds its reward to the running
 * totals, so the totals are reset before the blocks and shown after them. A block's button carries
 * its field as a tag, which leads a press to the list of all steps of that field.
 */
#include "ui/SignInLayer.h"

#include <set>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "ui/BaseScene.h"
#include "ui/ListRows.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

namespace signmsg {
constexpr int Current = 111;
constexpr int Title = 761;
constexpr int SignedIn = 762;
constexpr int DetailTitle = 765;
constexpr int GotIt = 766;
constexpr int Reward = 770;
constexpr int FieldNameBase = 770;  // + the field: 771 painting level to 776 judging level
constexpr int Experience = 1661;
}  // namespace signmsg

enum AwardType : int { kAwardExperience = 1, kAwardGold = 2 };

constexpr int kBlocksPerRow = 2;
// The second block of a row keeps its button a little in from the row's middle.
constexpr float kSecondBlockButtonX = 6;
constexpr float kCurrentLevelGap = 10;
const char* const kBlockImage = "res/UI/Painting_invite_reward plate01.png";
constexpr engine::Color3B kReachedTint{255, 255, 255};
constexpr engine::Color3B kOpenTint{180, 180, 180};
constexpr engine::Color4B kAwardColour{163, 142, 104, 255};
constexpr engine::Color4B kInvitationLevelColour{248, 115, 109, 255};
constexpr engine::Color4B kLevelColour{51, 51, 51, 255};

// Award steps of a type not listed here are left out of the screen. The switch has no default, so
// a compiler that checks enum switches can point out a field added later.
bool isKnownField(int field) {
    switch (static_cast<SignField>(field)) {
        case SignField::PaintLevel:
        case SignField::LadderLevel:
        case SignField::WealthLevel:
        case SignField::Invitations:
        case SignField::JudgeLevel:
            return true;
    }
    return false;
}

std::string fieldName(int field) {
    return getMessage(signmsg::FieldNameBase + field);
}

std::string today() {
    return get_date_now(0);
}

void colourText(engine::ui::Text* text, engine::Color4B colour) {
    if (text) text->setTextColor(colour);
}

}  // namespace

// Notes today as the day the screen was opened, which is kept apart from signDoneDate, the day a
// sign-in succeeded. The date is saved before the screen is created, so it stands even when
// creation fails; the result may then be null.
SignInLayer* SignInLayer::open() {
    SaveManager* saves = SaveManager::getInstance();
    saves->setting.signDate = today();
    saves->SaveSetting();
    SignInLayer* screen = create();
    if (screen && g_BaseScene) g_BaseScene->addChild(screen);
    if (g_MainLayer) g_MainLayer->initNews();
    return screen;
}

void SignInLayer::initUIData() {
    BaseLayer::initUIData();
    signButton = refTo<engine::ui::Button>("Button_signin");
    totalExperience = refTo<engine::ui::Text>("Text_sign_total_exp");
    totalGold = refTo<engine::ui::Text>("Text_sign_total_diamond");
    goldIcon = refTo<Widget>("Image_total_diamond");
    blockList = refTo<engine::ui::ListView>("ListView_main");
    rowTemplate = refTo<Widget>("Panel_line");
    blockTemplate = refTo<Widget>("Panel_sign_type");
    detailPanel = refTo<Widget>("Panel_detail");
    detailList = refTo<engine::ui::ListView>("ListView_table");
    detailRowTemplate = refTo<Widget>("Panel_table_item");
    experienceLabel = refTo<engine::ui::Text>("Text_sign_total_exptext");
}

// The steps keep the order of the login data. initAwardBlock relies on that order being by rising
// threshold.
std::vector<SignedAward> SignInLayer::stepsOf(int field) const {
    std::vector<SignedAward> steps;
    for (const SignedAward& step : DataManager::getInstance()->loginData.m_signedaward)
        if (step.signed_type == field) steps.push_back(step);
    return steps;
}

void SignInLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    // Bright means that no successful sign-in has been saved for today.
    if (signButton) signButton->setBright(SaveManager::getInstance()->setting.signDoneDate != today());
    setTextHelper("title", getMessage(signmsg::Title));
    setTextHelper("detailtitle", getMessage(signmsg::DetailTitle));
    setTextHelper("iknow", getMessage(signmsg::GotIt));
    if (detailPanel) detailPanel->setVisible(false);
    cleanListView(blockList.get(), rowTemplate.get());
    // Every fill counts from zero; without this a second fill would add the same rewards again.
    golds = 0;
    experience = 0;

    // The set drops repeated fields and sorts them, so the blocks come in field order whatever the
    // order of the login data.
    std::set<int> fields;
    for (const SignedAward& step : DataManager::getInstance()->loginData.m_signedaward)
        if (isKnownField(step.signed_type)) fields.insert(step.signed_type);

    int rowIndex = 0;
    Widget* row = seekListView(blockList.get(), rowIndex, rowTemplate.get());
    auto innerList = [this](Widget* of) {
        return of ? findAs<engine::ui::ListView>("ListView_line", of) : nullptr;
    };
    // The inner list of a row is emptied before its first block is placed, here and again for each
    // later row.
    if (row) cleanListView(innerList(row), nullptr);
    int position = 0;
    for (int field : fields) {
        if (!row) break;
        Widget* block = seekListView(innerList(row), position, blockTemplate.get());
        if (!block) break;
        initAwardBlock(block, field);
        // With three fields, the first two take places 0 and 1 of row 0; the place then returns to
        // 0 and the third opens row 1.
        if (++position == kBlocksPerRow) {
            if (Widget* button = findInUI("Button_sign_detail", block))
                button->setPositionX(kSecondBlockButtonX);
            position = 0;
            row = seekListView(blockList.get(), ++rowIndex, rowTemplate.get());
            if (row) cleanListView(innerList(row), nullptr);
        }
    }

    // Both are hidden first, as an earlier fill may have left them showing, and come back only for
    // a total above zero.
    if (totalGold) totalGold->setVisible(false);
    if (goldIcon) goldIcon->setVisible(false);
    if (golds > 0 && totalGold) {
        totalGold->setVisible(true);
        if (goldIcon) goldIcon->setVisible(true);
        setTextHelper(totalGold.get(), std::to_string(golds));
    }
    if (experience < 1) {
        if (totalExperience) totalExperience->setVisible(false);
        if (experienceLabel) experienceLabel->setVisible(false);
    } else {
        if (totalExperience) totalExperience->setVisible(true);
        if (experienceLabel) experienceLabel->setVisible(true);
        setTextHelper(totalExperience.get(), std::to_string(experience));
        setTextHelper(experienceLabel.get(), getMessage(signmsg::Experience));
    }
    // Laid out last, once all the rows are in and filled.
    layOutListRows(blockList.get());
}

// Gives the user's present standing in the field, in the same unit as the thresholds of its steps,
// so that the two can be compared. Painting and wealth levels are worked out from points; the
// other fields are stored as they are.
int SignInLayer::getThreshold(int field) const {
    DataManager* hub = DataManager::getInstance();
    const auto found = hub->userMap.find(hub->userid);
    // A user missing from the map counts as a default UserInfo, so the screen can still be filled.
    const UserInfo user = found != hub->userMap.end() ? found->second : UserInfo{};
    switch (static_cast<SignField>(field)) {
        case SignField::PaintLevel:
            return hub->CalculatePaintLevelByExp(user.exp);
        case SignField::LadderLevel:
            return user.ladderlevel;
        case SignField::WealthLevel:
            return hub->CalculateRichLevelByExp(user.wealthscore);
        case SignField::Invitations:
            return user.invitecounts;
        case SignField::JudgeLevel:
            return user.judgelevel;
    }
    return 0;
}

// Turns a standing or a threshold into the text shown for it. The judging level has no text of its
// own and gives an empty string, as does an unknown field.
std::string SignInLayer::getSignLevel(int field, int value) const {
    DataManager* hub = DataManager::getInstance();
    switch (static_cast<SignField>(field)) {
        case SignField::PaintLevel:
            return hub->getFullPaintLevelString(value);
        case SignField::LadderLevel:
            return hub->CalculateLadderLevelStringByLevel(value);
        case SignField::WealthLevel:
            return hub->getFullRichLevelString(value);
        case SignField::Invitations:
            return std::to_string(value);
        case SignField::JudgeLevel:
            return {};
    }
    return {};
}

void SignInLayer::initAwardBlock(Widget* block, int field) {
    if (!block) return;
    const int value = getThreshold(field);
    const SignedAward* shown = nullptr;
    bool reached = false;
    // The chosen step is kept as a pointer into this vector, which therefore has to live until the
    // end of the method.
    const std::vector<SignedAward> steps = stepsOf(field);
    // Picks the highest step reached, or the first one if none is. With thresholds 5, 10 and 20, a
    // standing of 12 shows step 10 as reached, while a standing of 3 shows step 5 as open. A
    // standing equal to the threshold counts as reached. The loop stops at the first step beyond
    // the standing, hence the need for rising order.
    for (const SignedAward& step : steps) {
        if (step.threshold <= value) {
            shown = &step;
            reached = true;
        } else {
            if (!reached) shown = &step;
            break;
        }
    }
    auto* button = findAs<engine::ui::Button>("Button_sign_detail", block);
    if (!button) return;
    setTextHelper("award_s", getMessage(signmsg::Reward), false, button);
    button->loadTextures(kBlockImage, kBlockImage, kBlockImage);
    // onButtonClick reads the field back from this tag when the block is pressed.
    button->setTag(field);
    auto* current = findAs<engine::ui::Text>("Text_type_current", button);
    auto* level = findAs<engine::ui::Text>("Text_type", button);
    if (reached) {
        button->setColor(kReachedTint);
        setTextHelper(current, "");
    } else {
        button->setColor(kOpenTint);
        // The user's own standing is shown only beside a step still ahead, where it tells how far
        // there is to go.
        setTextHelper(current, "(" + getMessage(signmsg::Current) + ":" + getSignLevel(field, value) + ")");
    }
    setTextHelper("type_s", fieldName(field), false, button);
    setTextHelper(level, shown ? getSignLevel(field, shown->threshold) : "");
    colourText(findAs<engine::ui::Text>("Text_award", button), kAwardColour);
    // Puts the current standing right after the drawn level text, so the level text must be set
    // before this. For a level at 100 with anchor 0.5, a box 80 wide and 60 of drawn text, the
    // left edge is 100 - 40 + 60 + 10 = 130.
    if (current && level) {
        // The place goes into the text's frame rule, which every later layout of the block applies.
        const float x = level->getPositionX() - level->getAnchorPoint().x * level->getContentSize().width +
                        level->getAutoRenderSize().width + kCurrentLevelGap;
        engine::ui::FrameRule rule = current->getFrameRule();
        rule.left = x;
        current->setFrameRule(rule);
        // Moves the text at once as well, without waiting for a layout. The position is that of
        // the anchor, so the anchor's share of the width is added: 130 becomes 150 for a text 40
        // wide with anchor 0.5.
        current->setPositionX(x + current->getAnchorPoint().x * current->getContentSize().width);
    }
    colourText(level,
               field == static_cast<int>(SignField::Invitations) ? kInvitationLevelColour : kLevelColour);

    // All reward widgets are hidden first, and each kind of reward then shows its own: two texts
    // for experience, one text and the diamond for gold.
    for (const char* name : {"Image_diamond", "Text_award", "Text_award1", "Text_award2"})
        if (Widget* widget = findInUI(name, button)) widget->setVisible(false);
    if (!shown) return;
    const std::string quantity = std::to_string(shown->award_quantity);
    if (shown->award_type == kAwardExperience) {
        setTextHelper("award1", quantity, false, button);
        setTextHelper("award2", getMessage(signmsg::Experience), false, button);
        findInUI("Text_award1", button)->setVisible(true);
        findInUI("Text_award2", button)->setVisible(true);
        // Only the step shown counts towards the total, not the lower ones already passed. If
        // steps 5 and 10 give 10 and 20 experience, a standing of 12 adds 20.
        if (reached) experience += shown->award_quantity;
    } else if (shown->award_type == kAwardGold) {
        setTextHelper("award", quantity, false, button);
        findInUI("Text_award", button)->setVisible(true);
        findInUI("Image_diamond", button)->setVisible(true);
        if (reached) golds += shown->award_quantity;
    }
}

void SignInLayer::showItemDetail(int field) {
    if (!detailPanel) return;
    detailPanel->setVisible(true);
    // Clears the rows of the field looked at before, since the panel is shared by all blocks.
    cleanListView(detailList.get(), detailRowTemplate.get());
    int index = 0;
    for (const SignedAward& step : stepsOf(field)) {
        Widget* row = seekListView(detailList.get(), index++, detailRowTemplate.get());
        if (!row) break;
        setTextHelper("item", fieldName(field) + getSignLevel(field, step.threshold), false, row);
        Widget* gold = findInUI("Image_item_diamond", row);
        // Hidden for each row first, then shown again only if the step pays gold.
        if (gold) gold->setVisible(false);
        if (step.award_type == kAwardExperience) {
            setTextHelper("award", std::to_string(step.award_quantity) + getMessage(signmsg::Experience),
                          false, row);
        } else if (step.award_type == kAwardGold) {
            setTextHelper("award", std::to_string(step.award_quantity), false, row);
            if (gold) gold->setVisible(true);
        }
    }
    layOutListRows(detailList.get());
}

// onHide closes just the detail panel, while onBack goes through the base class's back handling
// for the whole screen.
void SignInLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onHide") {
        if (detailPanel) detailPanel->setVisible(false);
    } else if (name == "onDetail") {
        showItemDetail(button->getTag());
    } else if (name == "onSignIn") {
        signIn();
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

// Sends the sign-in and holds the screen until the answer, so a success is saved even if the user
// has closed the screen by then. On a failure the standard box appears and the saved date stays as
// it was.
void SignInLayer::signIn() {
    // The service decides whether a second sign-in on one day counts, so the button stays live.
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendSigned(); },
        [this] {
            UserStatManager::getInstance()->localExpSyncServerExp();
            SaveManager* saves = SaveManager::getInstance();
            // This is the date initFromLocalData compares with today to decide whether the button
            // is bright.
            saves->setting.signDoneDate = today();
            saves->SaveSetting();
            // The reference reads as null once the screen has closed, which can happen before the
            // answer arrives.
            if (signButton) signButton->setBright(false);
            ShowMessageBox(getMessage(signmsg::SignedIn), "", kBoxNotice);
        },
        {.keepAlive = true});
}

#pragma once
// The own personal data: avatar, nickname, place, sex, birthday and signature, beside the user id
// and the four levels. Each change goes into the own record in the hub at once and then to the
// service; the pickers for place and birthday are the phone's.
#include <functional>
#include <string>
#include <vector>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Text;
}  // namespace engine::ui
struct UserInfo;

// The widgets of one row, by its index in the row table; the avatar row has none.
struct PersonalInfoPoints {
    int index = 0;
    UiRef<engine::ui::Text> value;
    UiRef<Widget> arrow;
};

// The rows of the personal data, in their order.
enum class PersonalRow {
    Avatar = 0,
    Nickname = 1,
    UserId = 2,
    Place = 3,
    Sex = 4,
    Birthday = 5,
    Signature = 6,
    Ladder = 7,
    Painting = 8,
    Wealth = 9,
    Judge = 10,
};

class PersonalLayer : public BaseLayer {
  public:
    static PersonalLayer* create() { return engine::create<PersonalLayer>(); }

    void onEnter() override;
    void onExit() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "PersonalLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return true; }

    // Reloads the avatar from the own record, when signed in.
    void updatePhoto();
    // The avatar, nickname, user id and painting level again, and back to the top.
    void updateinfo();

    // The texts and parts of the date and place rules, for the pickers and the rows.
    static std::string sexText(int sex);
    static void birthForPicker(const std::string& birth, int& year, int& month, int& day);
    static std::string birthFromPicker(int year, int month, int day, int currentYear);
    static bool splitPlace(const std::string& place, std::string& province, std::string& city);

  private:
    PersonalInfoPoints* rowOf(PersonalRow row);
    void setRowValue(PersonalRow row, const std::string& value, bool wrap = false);
    std::string rowValue(PersonalRow row) const;
    std::string paintLevelText() const;
    std::string wealthLevelText() const;
    std::string judgeLevelText() const;
    void editNickname();
    void editPlace();
    void editSex();
    void editBirthday();
    void editSignature();
    void openLeaderboard(int type);
    // Sends the own record's personal data after a change of `row`. The service may refuse the
    // change (a text too long): `restore` then puts the record back and the row shows it again.
    void sendPersonalData(PersonalRow row, std::function<void(UserInfo&)> restore);

    std::string nickname;
    UiRef<engine::ui::ListView> list;
    UiRef<Widget> avatarPanel;
    UiRef<Widget> rowTemplate;
    std::vector<PersonalInfoPoints> rows;
};

extern PersonalLayer* g_PersonalLayer;

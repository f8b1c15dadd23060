#pragma once
// The user's settings page: a profile summary over a menu of saved works, account binding,
// feedback, about and clearing the picture cache. The own home page opens it; the screens that
// some rows open live above the shell, so they hand their openers in here when they are made.
#include <functional>
#include <string>

#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
class Text;
}  // namespace engine::ui

// The menu rows by tag, in the order they are shown.
enum class MoreEntry : int {
    Profile = 0,
    SavedWorks = 3,
    Account = 4,
    Feedback = 5,
    About = 6,
    ClearCache = 7
};

class MoreLayer : public BaseLayer {
  public:
    static MoreLayer* create() { return engine::create<MoreLayer>(); }

    // The personal-data screen that the profile header opens.
    static void setPersonalOpener(std::function<void()> opener);
    // The gallery of saved works.
    static void setGalleryScreen(BaseLayer* screen);
    // The account screen, given its view mode (3 for a bound account, else 0).
    static void setAccountOpener(std::function<void(int mode)> opener);

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "MoreLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }

    void updateNickname(const std::string& nickname);
    void updatePhoto();
    void updateGold();

  private:
    void fillHeader(const UserInfo& user);
    void fillRows(const UserInfo& user);
    void openRow(MoreEntry entry);

    UiRef<engine::ui::ListView> list;
    UiRef<Widget> headerTemplate;
    UiRef<Widget> rowTemplate;
    UiRef<engine::ui::Text> title;
    UiRef<engine::ui::ImageView> goldIcon;
    UiRef<engine::ui::Text> goldText;
    UiRef<engine::ui::Text> nicknameText;
    UiRef<engine::ui::ImageView> boundIcon;
};

extern MoreLayer* g_MoreLayer;

#pragma once
// The linked account. The device account that the game registers by itself can be linked to a
// WeChat or QQ account; on another phone the player then signs in with that account, the service
// hands back the linked account's saved data, the local data takes it over and the launch cover
// signs in anew. The screen shows one of four views: the menu, linking, signing in with a linked
// account, and the card of the account already linked.
#include <string>

#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

enum class AccountView { Menu = 0, Bind = 1, SignIn = 2, Bound = 3 };

// The external accounts, by the service's bind type.
enum class ExternalAccount { WeChat = 1, QQ = 2, Weibo = 3 };

class UserIdManagerLayer : public BaseLayer {
  public:
    static UserIdManagerLayer* create() { return engine::create<UserIdManagerLayer>(); }

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "UserIdManagerLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;

    // Switches the view and fills it again.
    void changeUIMode(AccountView view);
    AccountView getMode() const { return mode; }

    // Asks before signing in with a linked account of a kind.
    void logincontaituserid(ExternalAccount kind);
    // Fetches the saved data linked to the WeChat account; other kinds do nothing.
    void DownLoadDataWhenRelogin(ExternalAccount kind);
    // Takes the fetched data over and offers to sign in with it.
    void reLogin();

    // The account view for the own user: the card when an account is linked, else the menu.
    static AccountView viewForOwnUser();
    // Opens a new account view in `view` over the current screens.
    static UserIdManagerLayer* openNew(AccountView view);

  private:
    void fillMenu();
    void fillBound();
    void showLogos(Widget* panel, bool large);
    void bindChain(ExternalAccount kind);
    void sendBinding(ExternalAccount kind, const std::string& openId);
    void fetchLinkedData(ExternalAccount kind, const std::string& openId);

    AccountView mode = AccountView::Menu;
    bool qqInstalled = false;
    bool wechatInstalled = false;
    // The microblog kind is never offered.
    bool weiboEnabled = false;
    UiRef<Widget> modePanel;
    UiRef<Widget> menuPanel;
    engine::RefPtr<Widget> menuRow;
    UiRef<Widget> boundPanel;
    UiRef<Widget> bindPanel;
    UiRef<Widget> signInPanel;
    UiRef<Widget> headPanel;
    UiRef<engine::ui::ListView> menuList;
};

extern UserIdManagerLayer* g_UserIdManagerLayer;

// What an external login leaves behind for the linked-account card: its picture, fetched from
// `avatarUrl` and kept as a JPEG below the writable folder, and the name it reported.
void keepExternalAccount(const std::string& name, const std::string& avatarUrl);

// The picture to show for the linked account: `fallback` (the user's avatar address) unless the
// saved external picture holds a picture that is not a GIF.
std::string linkedAccountPicture(const std::string& savedPicturePath, const std::string& fallback);

/*
 * Runs the account screen, where the own user is linked to an external account or the game is
 * switched over to the user already linked to one. One class draws all its views, and the stored
 * mode picks which panels show and what a button press does. The registered instance opens from
 * the more screen, while menu rows put new instances over it. Both chains start with an external
 * login, whose name and picture are kept aside for the bound view, and go on through server
 * requests that each start the next step. Linking ends by redrawing this screen as bound;
 * switching replaces the local data and resets the cover.
 */
#include "net/screens/UserIdManagerLayer.h"

#include <array>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/screens/CoverLayer.h"
#include "platform/SDKManager.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

// The registered instance, null until the registration step has run. Views made by openNew are not
// stored here, so a chain started from one of them can find this pointer naming a different
// screen.
UserIdManagerLayer* g_UserIdManagerLayer = nullptr;

namespace {

namespace accountmsg {
// Keys for getMessage. The texts of BoundTo and AccountTaken pass through a replacement of
// "%platform%" before they are shown.
constexpr int ErrorTitle = 18;
constexpr int LoginNoticeTitle = 17;
constexpr int NoticeTitle = 31;
constexpr int NotSignedIn = 210;
constexpr int BindRow = 325;
constexpr int SignInRow = 326;
constexpr int MenuTitle = 327;
constexpr int BindHint = 328;
constexpr int BindWeChat = 329;
constexpr int BindQQ = 330;
constexpr int BindWeibo = 331;
constexpr int SignInHint = 332;
constexpr int SignInTitle = 333;
constexpr int BoundTitle = 334;
constexpr int BoundTo = 335;
constexpr int AccountTaken = 366;
constexpr int Bound = 368;
constexpr int Switched = 369;
constexpr int SignInWeChat = 383;
constexpr int SignInQQ = 384;
constexpr int SignInWeibo = 385;
constexpr int WeChat = 705;
constexpr int Weibo = 706;
constexpr int NoQQToBind = 1095;
constexpr int NoWeChatToBind = 1096;
constexpr int SwitchQuestion = 1514;
constexpr int ExternalLoginFailed = 1587;
constexpr int NoQQToSignIn = 1665;
constexpr int NoWeChatToSignIn = 1667;
}  // namespace accountmsg

// The menu: its message, whether the row shows its arrow and whether it has a line under it.
struct MenuRow {
    int message;
    bool arrow;
    bool line;
};
// The order matters: a row's index becomes its button's tag, and onButtonClick opens the bind view
// for tag 0 and the sign-in view for any other tag.
constexpr std::array<MenuRow, 2> kMenu = {
    {{accountmsg::BindRow, true, true}, {accountmsg::SignInRow, true, true}}};

constexpr int kPageDrawOrder = 30;
// The error code that tells the link request's failure handler to show the account-taken text
// instead of the general error box.
constexpr int kAccountTaken = 4043;
constexpr int kNoUser = -1;
// The external login stores the external picture here, below the writable folder.
constexpr const char* kSavedPicture = "pic/bindhead.jpg";
constexpr const char* kPlaceholderAvatar = "res/UI/white.png";
// A picture whose first bytes name a GIF is not shown; the first this many bytes are looked at.
constexpr std::size_t kPictureHeadBytes = 20;
// The microblog's chains send this open id; the kind is never offered.
constexpr const char* kWeiboOpenId = "debug";

// Besides creating the instance, this step connects it to the rest of the game: the login result
// hook stores the external name and picture, and the opener lets the more screen show a view by
// number without knowing this class.
const ScreenRegistration registration(RegistryStep::Second, 18, "g_UserIdManagerLayer", [] {
    g_UserIdManagerLayer = UserIdManagerLayer::create();
    SDKManager::getInstance()->loginResultHook = keepExternalAccount;
    MoreLayer::setAccountOpener([](int view) {
        // An instance that is already attached is left as it is, so a second request to open
        // neither attaches it twice nor changes its view.
        if (!g_UserIdManagerLayer || g_UserIdManagerLayer->getParent()) return;
        g_UserIdManagerLayer->attachUnlessAttached(kPageDrawOrder);
        // The view is set after attaching because initUIData puts the mode back to the menu; a
        // view chosen before that would be lost.
        g_UserIdManagerLayer->changeUIMode(static_cast<AccountView>(view));
    });
    return g_UserIdManagerLayer;
});

// Gives the name that replaces "%platform%" in the messages. A bind type that matches none of the
// three kinds gives an empty string, which fillBound takes as the sign to leave its text
// unreplaced.
std::string platformName(int bindType) {
    switch (static_cast<ExternalAccount>(bindType)) {
        case ExternalAccount::WeChat:
            return getMessage(accountmsg::WeChat);
        case ExternalAccount::QQ:
            return "QQ";
        case ExternalAccount::Weibo:
            return getMessage(accountmsg::Weibo);
    }
    return {};
}

// Reads the error text at the moment it runs, so it has to be called from the failure itself,
// before another request can change that text.
void showErrorBox() {
    ShowMessageBox(DataManager::getInstance()->lastErrorText, getMessage(accountmsg::ErrorTitle), kBoxNotice);
}

// The failure callback of the external login, shared by linking and signing in.
void showExternalLoginFailed() {
    ShowMessageBox(getMessage(accountmsg::ExternalLoginFailed), getMessage(accountmsg::LoginNoticeTitle),
                   kBoxNotice);
}

}  // namespace

// Runs as the login result hook. It stores the external name at once and the picture later, and
// the bound view reads both from storage rather than from the login.
void keepExternalAccount(const std::string& name, const std::string& avatarUrl) {
    // The external picture comes on its own; the login goes on without waiting for it. Either
    // way the login's callbacks are done with once it has come or failed.
    auto done = [] { SDKManager::getInstance()->setUserCallback(nullptr, nullptr); };
    SaveManager* saves = SaveManager::getInstance();
    // The name is saved before the address is looked at, so it is kept even when there is no
    // picture or the download fails.
    saves->setting.bindname = name;
    saves->SaveSetting();
    if (avatarUrl.empty()) return done();  // no picture to fetch
    ProtocolManager::getInstance()->SendExternalPicture(avatarUrl);
    HTTPManager::getInstance()->setHttpCallback(
        [done, avatarUrl] {
            engine::Image picture;
            std::string error;
            // The cached download is written again as a JPEG at one fixed path, so the bound view
            // needs no address to find it. If loading fails, the second half of the condition is
            // not run and a picture saved earlier stays untouched. Failure is only logged, and the
            // callbacks are released all the same.
            if (!picture.loadFromFile(PictureManager::GetCacheFilePath(avatarUrl), &error) ||
                !picture.saveToFile(engine::writablePath() + kSavedPicture, engine::Image::Format::Jpeg,
                                    &error))
                engine::logError("external picture not kept: {}", error);
            done();
        },
        done, true);
}

// Chooses between the saved external picture and the user's own one. A missing, unreadable or
// empty file gives the fallback, and so does one with "GIF" anywhere in its first bytes: a file
// that begins "GIF89a" is passed over. A file shorter than the examined length is looked at whole.
std::string linkedAccountPicture(const std::string& savedPicturePath, const std::string& fallback) {
    if (!engine::fileExists(savedPicturePath)) return fallback;
    const auto bytes = engine::readFile(savedPicturePath);
    if (!bytes || bytes.value().empty()) return fallback;
    const std::string head = bytes.value().substr(0, kPictureHeadBytes);
    return head.find("GIF") != std::string::npos ? fallback : savedPicturePath;
}

// A bind type of 0 stands for a user with no linked account, who gets the menu; any other value
// leads to the bound view.
AccountView UserIdManagerLayer::viewForOwnUser() {
    return DataManager::getInstance()->GetLocalUserInfo().bindtype != 0 ? AccountView::Bound
                                                                        : AccountView::Menu;
}

// Adds a further instance to the base scene and then sets its view, in that order for the same
// reason as in the registered opener. Returns null when there is no base scene or the screen could
// not be created, so callers must check before using the result.
UserIdManagerLayer* UserIdManagerLayer::openNew(AccountView view) {
    if (!g_BaseScene) return nullptr;
    UserIdManagerLayer* screen = create();
    if (!screen) return nullptr;
    g_BaseScene->addChild(screen, kPageDrawOrder);
    screen->changeUIMode(view);
    return screen;
}

void UserIdManagerLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

// Looks up the panels and sets the texts that do not change with the view. The bind and sign-in
// panels use the same widget names, so each text is set with its panel as the place to search.
void UserIdManagerLayer::initUIData() {
    BaseLayer::initUIData();
    modePanel = refTo<Widget>("Panel_1");
    menuPanel = refTo<Widget>("Panel_2");
    boundPanel = refTo<Widget>("Panel_band");
    bindPanel = refTo<Widget>("Panel_unband");
    signInPanel = refTo<Widget>("Panel_login");
    headPanel = refTo<Widget>("Panel_head");
    menuList = refTo<engine::ui::ListView>("ListView_main");
    // The menu's rows are clones of the row the layout holds, which leaves the list.
    menuRow = findInUI("Panel_usriditem");
    // The row is needed after it leaves the list, since fillMenu clones it on each redraw; menuRow
    // has to go on holding it.
    if (menuRow) menuRow->removeFromParent();
    setTextHelper("weixinbtnname", getMessage(accountmsg::BindWeChat), false, bindPanel.get());
    setTextHelper("qqbtnname", getMessage(accountmsg::BindQQ), false, bindPanel.get());
    setTextHelper("weibobtnname", getMessage(accountmsg::BindWeibo), false, bindPanel.get());
    setTextHelper("weixinbtnname", getMessage(accountmsg::SignInWeChat), false, signInPanel.get());
    setTextHelper("qqbtnname", getMessage(accountmsg::SignInQQ), false, signInPanel.get());
    setTextHelper("weibobtnname", getMessage(accountmsg::SignInWeibo), false, signInPanel.get());
    // The start state is the menu. Whoever wants another view calls changeUIMode after this has
    // run.
    mode = AccountView::Menu;
    qqInstalled = false;
    wechatInstalled = false;
    // While this is false, the microblog button does nothing and its logo is drawn with the unlit
    // image.
    weiboEnabled = false;
}

// Without a UI root only the mode is stored; with one, the screen is redrawn at once.
void UserIdManagerLayer::changeUIMode(AccountView view) {
    mode = view;
    if (getUIRoot()) initFromLocalData();
}

// Draws the current mode from scratch: all five panels are hidden first, then those of the mode
// are shown. It can therefore be run again at any time, and no panel of the previous view stays
// visible.
void UserIdManagerLayer::initFromLocalData() {
    for (Widget* panel :
         {modePanel.get(), menuPanel.get(), boundPanel.get(), bindPanel.get(), signInPanel.get()}) {
        if (panel) panel->setVisible(false);
    }
    // Asked again on each redraw, and before the switch, because showLogos reads these flags.
    // onButtonClick tests the same stored values, so a button agrees with the logo drawn beside
    // it.
    qqInstalled = SDKManager::getInstance()->iphoneQQInstalled();
    wechatInstalled = SDKManager::getInstance()->isWXAppInstalled();
    auto show = [](Widget* panel) {
        if (panel) panel->setVisible(true);
    };
    switch (mode) {
        case AccountView::Menu:
            show(menuPanel.get());
            setTextHelper("layername", getMessage(accountmsg::MenuTitle), false, headPanel.get());
            fillMenu();
            break;
        case AccountView::Bind:
            show(modePanel.get());
            show(bindPanel.get());
            setTextHelper("layername", getMessage(accountmsg::BindRow), false, headPanel.get());
            setTextHelper("unband1", getMessage(accountmsg::BindHint), true, bindPanel.get());
            showLogos(bindPanel.get(), false);
            break;
        case AccountView::SignIn:
            show(modePanel.get());
            show(signInPanel.get());
            setTextHelper("layername", getMessage(accountmsg::SignInTitle), false, headPanel.get());
            setTextHelper("login1", getMessage(accountmsg::SignInHint), true, signInPanel.get());
            showLogos(signInPanel.get(), true);
            break;
        case AccountView::Bound:
            show(modePanel.get());
            show(boundPanel.get());
            setTextHelper("layername", getMessage(accountmsg::BoundTitle), false, headPanel.get());
            fillBound();
            break;
    }
}

// Rebuilds the list from the row template and does nothing if the list or the template was not
// found.
void UserIdManagerLayer::fillMenu() {
    auto* view = menuList.get();
    if (!view || !menuRow) return;
    // Without this, each redraw would add the same rows once more.
    view->removeAllItems();
    for (std::size_t index = 0; index < kMenu.size(); ++index) {
        Widget* row = menuRow->clone();
        row->setVisible(true);
        setTextHelper("left", getMessage(kMenu[index].message), false, row);
        // The tag is all that tells the rows apart later, because the clones share one callback
        // name.
        if (Widget* button = findInUI("Button_useriditem", row)) button->setTag(static_cast<int>(index));
        if (Widget* arrow = findInUI("Image_toggle", row)) arrow->setVisible(kMenu[index].arrow);
        if (Widget* line = findInUI("Panel_line", row)) line->setVisible(kMenu[index].line);
        view->pushBackCustomItem(row);
    }
    // The rows take the list's width when it lays them out; their texts and arrows follow after.
    view->forceDoLayout();
    for (const auto& row : view->getItems()) row->doLayout();
}

// Builds each file name from the logo's name, the size and a "-02" ending for an unlit one. With
// WeChat installed the large logo is "res/UI/weixing_75-75.png"; without it the small one is
// "res/UI/weixing_55-55-02.png".
void UserIdManagerLayer::showLogos(Widget* panel, bool large) {
    struct Logo {
        const char* image;
        const char* name;
        bool lit;
    };
    const std::array<Logo, 3> logos = {{{"Image_wxlogo", "weixing", wechatInstalled},
                                        {"Image_qqlogo", "QQhaoyou", qqInstalled},
                                        {"Image_wblogo", "xinlang", weiboEnabled}}};
    const std::string size = large ? "_75-75" : "_55-55";
    for (const Logo& logo : logos) {
        if (auto* image = findAs<engine::ui::ImageView>(logo.image, panel))
            image->loadTexture(std::string("res/UI/") + logo.name + size + (logo.lit ? "" : "-02") + ".png");
    }
}

void UserIdManagerLayer::fillBound() {
    DataManager* hub = DataManager::getInstance();
    UserInfo user;
    if (hub->isOnlineMode()) {
        user = hub->GetLocalUserInfo();
    } else {
        user.nickname = getMessage(accountmsg::NotSignedIn);
        user.userid = kNoUser;
    }
    Widget* card = boundPanel.get();
    std::string boundTo = getMessage(accountmsg::BoundTo);
    if (const std::string platform = platformName(user.bindtype); !platform.empty())
        string_replace(boundTo, "%platform%", platform);
    setTextHelper("bang1", boundTo, true, card);
    const std::string& boundName = SaveManager::getInstance()->setting.bindname;
    // The name kept from the external login comes before the user's nickname, which is shown only
    // when no such name was saved.
    setTextHelper("nickname", boundName.empty() ? user.nickname : boundName, false, card);
    const std::string picture = user.userid == kNoUser
                                    ? std::string(kPlaceholderAvatar)
                                    : linkedAccountPicture(engine::writablePath() + kSavedPicture, user.avar);
    auto* avatar = findAs<engine::ui::ImageView>("Image_avar", card);
    // Tests whether the path begins with the writable folder, which is the case for the saved
    // external picture. That one is loaded straight from the file; other pictures, such as the
    // user's own or the placeholder, go through showImageAddress.
    if (avatar && picture.rfind(engine::writablePath(), 0) == 0) {
        avatar->loadTexture(picture);
    } else {
        showImageAddress(avatar, picture);
    }
}

// Buttons are told apart by callback name, and the account buttons then by mode: the same button
// links in the bind view, signs in from the sign-in view and does nothing in the other two.
void UserIdManagerLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "OnUserIdItem") {
        openNew(button->getTag() == 0 ? AccountView::Bind : AccountView::SignIn);
    } else if (name == "OnWeiXin" || name == "OnQQ") {
        const bool wechat = name == "OnWeiXin";
        const ExternalAccount kind = wechat ? ExternalAccount::WeChat : ExternalAccount::QQ;
        const bool installed = wechat ? wechatInstalled : qqInstalled;
        if (mode == AccountView::Bind) {
            // A missing app stops the chain here, before any external login is started, with a
            // text that fits the view.
            if (!installed) {
                ShowMessageBox(getMessage(wechat ? accountmsg::NoWeChatToBind : accountmsg::NoQQToBind), "",
                               kBoxNotice);
                return;
            }
            bindChain(kind);
        } else if (mode == AccountView::SignIn) {
            if (!installed) {
                ShowMessageBox(getMessage(wechat ? accountmsg::NoWeChatToSignIn : accountmsg::NoQQToSignIn),
                               "", kBoxNotice);
                return;
            }
            logincontaituserid(kind);
        }
    } else if (name == "OnWeiBo" && weiboEnabled) {
        if (mode == AccountView::Bind) bindChain(ExternalAccount::Weibo);
        if (mode == AccountView::SignIn) logincontaituserid(ExternalAccount::Weibo);
    }
}

// Linking: the external login, the own data sent up, the link itself, then the own record again.
void UserIdManagerLayer::bindChain(ExternalAccount kind) {
    // The microblog has no external login step, so its fixed open id goes straight to the
    // requests.
    if (kind == ExternalAccount::Weibo) return sendBinding(kind, kWeiboOpenId);
    SDKManager* phone = SDKManager::getInstance();
    // The callbacks are set before the login is sent, so they are in place when the answer comes.
    // The open id is read inside the callback because it belongs to the login that has just
    // finished.
    phone->setUserCallback(whileOpen([this, kind] {
                               SDKManager* answered = SDKManager::getInstance();
                               sendBinding(kind, kind == ExternalAccount::WeChat ? answered->GetWXOpenid()
                                                                                 : answered->GetQQOpenid());
                           }),
                           showExternalLoginFailed);
    phone->sendSocialauth(static_cast<int>(kind));
}

// The steps are written last to first, since each lambda captures the one that follows it. They
// run as: send the own data, link, fetch the own record, then bound. A new step must be put
// between the two it belongs to, not simply added at the end.
void UserIdManagerLayer::sendBinding(ExternalAccount kind, const std::string& openId) {
    // Taken once, before the first request, so what is sent up is the data as it stood when
    // linking began.
    const std::string serverData = DataManager::getInstance()->userServerData.saveToJson();
    auto bound = [this] {
        // The more screen is redrawn after the own record has been fetched again, so that it draws
        // from the new state.
        if (g_MoreLayer && g_MoreLayer->getUIRoot()) g_MoreLayer->initFromLocalData();
        ShowMessageBox(getMessage(accountmsg::Bound), "", kBoxNotice);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(whileOpen([this] {
                                               // The chain often runs in a view opened over the
                                               // registered screen. That screen is then removed,
                                               // and this one stays and turns into the bound view.
                                               // The comparison keeps the screen from removing
                                               // itself when it is the registered one.
                                               if (g_UserIdManagerLayer && g_UserIdManagerLayer != this &&
                                                   g_UserIdManagerLayer->getParent())
                                                   g_UserIdManagerLayer->removeFromParent();
                                               changeUIMode(AccountView::Bound);
                                           }),
                                           nullptr);
    };
    auto fetchOwnRecord = [this, bound] {
        const int own = DataManager::getInstance()->userid;
        ScreenRequest::send(
            *this, [own] { ProtocolManager::getInstance()->SendGetUserDetail(own); }, bound);
    };
    auto link = [this, kind, openId, fetchOwnRecord] {
        // The request's own failure box is turned off because the handler below shows one itself;
        // otherwise a failure could bring up two.
        ScreenRequest::send(
            *this,
            [openId, kind] {
                ProtocolManager::getInstance()->SendBingUserID(openId, static_cast<int>(kind));
            },
            fetchOwnRecord, {.showFailureBox = false},
            [kind] {
                DataManager* hub = DataManager::getInstance();
                // Only the account-taken code gets the special text. For QQ, "%platform%" in it
                // becomes "QQ"; other codes show the stored error text.
                if (hub->lastErrorCode != kAccountTaken) return showErrorBox();
                std::string taken = getMessage(accountmsg::AccountTaken);
                string_replace(taken, "%platform%", platformName(static_cast<int>(kind)));
                ShowMessageBox(taken, "", kBoxNotice);
            });
    };
    ScreenRequest::send(
        *this,
        [serverData] { ProtocolManager::getInstance()->SendCollectActions(serverData, std::string()); },
        link);
}

// Asks first, because switching overwrites the local data. The login starts only from the confirm
// callback; the other answer has no callback, so nothing is sent.
void UserIdManagerLayer::logincontaituserid(ExternalAccount kind) {
    ShowMessageBox(getMessage(accountmsg::SwitchQuestion), getMessage(accountmsg::NoticeTitle), kBoxConfirm);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        whileOpen([this, kind] {
            if (kind == ExternalAccount::Weibo) return fetchLinkedData(kind, kWeiboOpenId);
            SDKManager* phone = SDKManager::getInstance();
            phone->setUserCallback(whileOpen([this, kind] {
                                       // Both ways end in fetchLinkedData and differ only in which
                                       // open id they read once the login has answered.
                                       if (kind == ExternalAccount::WeChat) {
                                           DownLoadDataWhenRelogin(kind);
                                       } else {
                                           fetchLinkedData(kind, SDKManager::getInstance()->GetQQOpenid());
                                       }
                                   }),
                                   showExternalLoginFailed);
            phone->sendSocialauth(static_cast<int>(kind));
        }),
        nullptr);
}

// The WeChat step between login and download; a call with any other kind is ignored.
void UserIdManagerLayer::DownLoadDataWhenRelogin(ExternalAccount kind) {
    if (kind != ExternalAccount::WeChat) return;
    fetchLinkedData(kind, SDKManager::getInstance()->GetWXOpenid());
}

// Downloads the data stored for the external account. The local data is replaced only in the
// success callback, so a failed download leaves it as it was.
void UserIdManagerLayer::fetchLinkedData(ExternalAccount kind, const std::string& openId) {
    ScreenRequest::send(
        *this,
        [openId, kind] {
            ProtocolManager::getInstance()->SendDownLoadServerData(openId, static_cast<int>(kind));
        },
        [kind] {
            // The microblog replaces the data and shows the notice but leaves the screens open;
            // the other kinds go on to the full restart in reLogin.
            if (kind == ExternalAccount::Weibo) {
                DataManager::getInstance()->DownLoadAnOverridLocalData();
                ShowMessageBox(getMessage(accountmsg::Switched), "", kBoxNotice);
                return;
            }
            // Called on the registered instance rather than on the view that asked. This makes no
            // difference to the result, as reLogin works only with shared objects and not with its
            // own members.
            if (g_UserIdManagerLayer) g_UserIdManagerLayer->reLogin();
        });
}

// Replaces the local data at once but closes the screens only when the notice is confirmed. If no
// message box exists, it stops after the replacement and the screens stay as they are.
void UserIdManagerLayer::reLogin() {
    DataManager::getInstance()->DownLoadAnOverridLocalData();
    ShowMessageBox(getMessage(accountmsg::Switched), "", kBoxNotice);
    if (!g_MessageBoxLayer) return;
    // The callback captures nothing and checks each global before use, because it removes the very
    // screens it was set from.
    g_MessageBoxLayer->setCallback(
        [] {
            if (g_UserIdManagerLayer && g_UserIdManagerLayer->getParent())
                g_UserIdManagerLayer->removeFromParent();
            if (g_MoreLayer && g_MoreLayer->getParent()) g_MoreLayer->removeFromParent();
            // The per-use views the sign-in started from close too: the game starts over as the
            // linked account.
            if (g_BaseScene) {
                // The views are gathered before any is removed, since removing a child changes the
                // list being walked. The references keep each view alive until the second loop is
                // done.
                std::vector<engine::RefPtr<UserIdManagerLayer>> views;
                for (const auto& child : g_BaseScene->getChildren()) {
                    if (auto* view = dynamic_cast<UserIdManagerLayer*>(child.get())) views.emplace_back(view);
                }
                for (const auto& view : views) view->removeFromParent();
            }
            // The main screen goes back to its find page before the cover is reset, so the restart
            // does not begin over the page the player had left open.
            if (g_MainLayer) g_MainLayer->setMode(static_cast<int>(MainPage::Find));
            if (g_CoverLayer) g_CoverLayer->reset();
        },
        nullptr);
}

#pragma once
// The home of a logged-in user: a page view with four pages (the discovery feed, activities,
// messages and the own home page) over a tab bar of five buttons, the colouring catalogue in the
// middle. The pages belong to screens above this layer, so each registers itself here when it is
// made; a page whose screen does not exist keeps its tab greyed and inert.
#include <array>

#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class PageView;
}  // namespace engine::ui

// What the main screen asks of a screen that fills one of its pages.
class MainPageScreen {
  public:
    virtual ~MainPageScreen() = default;
    // The page has become the shown one.
    virtual void atMainLayerRefresh() = 0;
    // The main screen leaves the page: keep the scroll position for the next return.
    virtual void saveScrollPosition() {}
    // The user moved on: a voice introduction the page plays stops.
    virtual void stopPlayVoice() {}
    // The page hides the drawer it shows over its list (the own page's works sort panel) ...
    virtual void clearLookModeLayer() {}
    // ... and shows it again, closed, when the page comes to the front on a tab that has one.
    virtual void showLookModeLayer() {}
    // Whether the page's own red point for news shows, kept for when the page is next shown.
    virtual void showNewsPoint(bool /*shown*/) {}
};

enum class MainPage { Find = 0, Activity = 1, Message = 2, Own = 3 };
inline constexpr int kMainPageCount = 4;

class MainLayer : public BaseLayer {
  public:
    static MainLayer* create() { return engine::create<MainLayer>(); }

    // The screen shown on a page; set by that screen's registration, null when it does not exist.
    static void setPageScreen(MainPage page, BaseLayer* screen);
    static BaseLayer* pageScreen(MainPage page);
    // The colouring catalogue that the middle button opens; null until it exists.
    static void setCatalogueScreen(BaseLayer* screen);
    static BaseLayer* getCatalogueScreen();

    using BaseLayer::addChild;
    void addChild(engine::Node* child) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "MainLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Asks whether to sign in again (the buttons that need the service, while offline); OK leaves
    // the main screen for the start of the login.
    static void reLogin();
    // What OK of the sign-in question does after the main screen has gone: the screens above this
    // layer (the personal data, the launch cover) set it.
    static void setLoginRestart(LayerCallback restart);
    // Empties the writable folder of pictures, saved works and gallery, and starts the settings anew.
    static void clearCache();

    void setMode(int page);
    void initNews();
    int currentPage() const { return page; }

  private:
    void addAllPages();
    void onPageChanged();
    void selectTab(Widget* tab);
    void paintTabs();
    void openCatalogue();
    void bounceCatalogueButton();
    // Every page but the own one hides the own page's sort panel.
    void clearLookModeLayer();
    MainPageScreen* screenOf(MainPage which) const;
    // The button of a page tab, null for a page without one.
    engine::ui::Button* tabOf(int pageIndex) const;

    std::array<UiRef<engine::ui::Button>, 5> tabs;
    UiRef<engine::ui::Layout> container;
    UiRef<engine::ui::PageView> pageView;
    int page = 0;
    bool announced = false;
    // Where the catalogue button rests, kept across its bounce.
    engine::Vec2 catalogueButtonCentre{0, 0};
};

extern MainLayer* g_MainLayer;

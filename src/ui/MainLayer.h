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

    // Asks whether to sign in again (the buttons that need the service, while offline); OK asks for
    // the login data again.
    static void reLogin();

    void setMode(int page);
    void initNews();
    int currentPage() const { return page; }

  private:
    void addAllPages();
    void onPageChanged();
    void selectTab(Widget* tab);
    void paintTabs();
    void openCatalogue();
    // The button of a page tab, null for a page without one.
    engine::ui::Button* tabOf(int pageIndex) const;

    std::array<UiRef<engine::ui::Button>, 5> tabs;
    UiRef<engine::ui::Layout> container;
    UiRef<engine::ui::PageView> pageView;
    int page = 0;
    bool announced = false;
};

extern MainLayer* g_MainLayer;

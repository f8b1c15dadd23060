#pragma once
// Pages side by side, one filling the view at a time. A drag snaps to the nearest page, a flick to
// the next one in its direction; every settled turn fires the turning event, whether a finger or
// the code started it.
#include <functional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine::ui {

enum class PageEventType { Turning };

class PageView : public ScrollView {
  public:
    using PageCallback = std::function<void(Widget* sender, PageEventType type)>;
    // The designer event number of a turn.
    static constexpr int kTurningEvent = 0;

    static PageView* create() { return engine::create<PageView>(); }
    bool init() override;
    std::string_view getDescription() const override { return "PageView"; }

    // Children added to a page view are its pages.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    // Without cleanup a page keeps its listeners and actions, to be added again later.
    void removePageAtIndex(int index, bool cleanup = true);
    void removeAllPages(bool cleanup = true);
    const std::vector<RefPtr<Widget>>& getPages() const { return pages; }
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages.size()); }

    int getCurrentPageIndex() const { return currentPage; }
    // Scrolls to a page over `seconds` (0.3 by default); the turn event fires when it settles.
    void scrollToPage(int index, float seconds = 0.3f);
    // Shows a page at once; the turn event fires too.
    void setCurrentPageIndex(int index) { scrollToPage(index, 0); }

    void addPageEventListener(PageCallback callback) { pageCallback = std::move(callback); }
    void doLayout() override;
    void update(float delta) override;

  protected:
    Widget* createCloneInstance() const override { return PageView::create(); }
    void copySpecialProperties(const Widget& source) override;
    void copyClonedWidgetChildren(const Widget& source) override;
    void onContentSizeChanged() override;
    void onDragReleased() override;

  private:
    void turned();

    std::vector<RefPtr<Widget>> pages;
    PageCallback pageCallback;
    int currentPage = 0;
    bool turning = false;
};

}  // namespace engine::ui

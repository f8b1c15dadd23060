#pragma once
// The works found for a search text, as work cards that page ten at a time. A text that is a
// picture's name finds that picture's works; any other text goes to the service as it is, which
// matches it against picture ids and work descriptions. The search screen holds this list in its
// panel and tells it what to search; it never stands in the base scene by itself.
#include <string>

#include "data/RefreshTarget.h"
#include "ui/BaseLayer.h"
#include "ui/PagedList.h"

class SearchWorkLayer : public BaseLayer, public RefreshTarget {
  public:
    static SearchWorkLayer* create() { return engine::create<SearchWorkLayer>(); }

    void doLayout() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SearchWorkLayer"; }
    void initUIData() override;
    void initFromLocalData() override;

    // Searches from the first page; the list shows itself and fades in when the answer came.
    void SearchWorkAndUpdateList(const std::string& text);
    // Sends one page of the search for a text.
    static void searchWorkIdWorkNameWorkDesc(const std::string& text, int page);

    RefreshKind refreshKind() const override { return RefreshKind::SearchWork; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return true; }
    void markForRefresh() override {}
    bool showsWork(int workId) const override { return cards.rowOf(workId) != nullptr; }
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;
    void updateGiftByWorkId(int workId) override;
    void updateGuanming(int workId) override;

    const PagedList& cardList() const { return cards; }
    const std::string& searchText() const { return text; }

  private:
    void requestPage(int page);
    void showNoData(bool searching);
    // The work's frame over its picture, which the frame may raise.
    void showFrame(Widget* card, int frameId);

    PagedList cards;
    std::string text;
    float pictureTop = 0;
    // Which search the last answer belongs to, so that a slow answer of an older text is dropped.
    int searchNumber = 0;
    RefreshRegistration refreshRegistration{this};
};

extern SearchWorkLayer* g_SearchWorkLayer;

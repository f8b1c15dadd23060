#pragma once
// A list of ids (works, users, comments, activities) that the service hands out page by page. Pulled
// down it asks for page 0 again and replaces its rows; pulled up it asks for the next page and
// appends; the service's no-more-data answer (code 4038) ends it, and the foot then says so. While
// it holds no rows it shows one of three looks: loading, empty or failed (with a retry button).
// Rows are reused: a row hidden for reuse gets back everything its template had (texts, pictures,
// tags, visibility) before it is filled again, so nothing of an earlier id shows through.
//
// A screen composes one: it sets it up in initUIData, sends the page's request in `load`, and
// answers with `pageLoaded` or `pageFailed`:
//
//     works.attach(*this, {.row = "Panel_workcard",
//                          .load = [this](int page) { requestPage(page); },
//                          .fill = [this](Widget* row, int id) { WorkCard::fill(*this, row, id); }});
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}
class PullRefresh;

class PagedList {
  public:
    enum class Look { Rows, Loading, Empty, Failed };

    // The service's answer when a page holds nothing more.
    static constexpr int kNoMoreDataCode = 4038;
    // The foot's text once the last page is in.
    static constexpr int kEndMessage = 623;

    struct Setup {
        std::string list = "ListView_main";
        // The row template's name; the first row of that name in the list is the template.
        std::string row;
        // Sends the request for a page (0 first); answer with pageLoaded or pageFailed.
        std::function<void(int page)> load;
        // Fills a row, freshly reset to its template, for one id.
        std::function<void(Widget* row, int id)> fill;
        int endMessage = kEndMessage;
    };

    PagedList();
    ~PagedList();
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    // Binds the list of the screen's current layout; call from initUIData. Keeps the ids shown.
    void attach(BaseLayer& screen, Setup setup);

    // Asks for page 0 without a pull: the loading look while there are no rows yet.
    void reload();
    // Asks for the next page, as a pull-up does; nothing once the list has ended.
    void loadMore();
    // The asked page's ids arrived: page 0 replaces the rows, later pages append (ids already
    // shown are skipped). An empty page 0 shows the empty look.
    void pageLoaded(const std::vector<int>& pageIds);
    // The asked page failed with the service's code; 4038 ends the list.
    void pageFailed(int errorCode);
    // Shows kept ids again (a tab that comes back), with their paging state.
    void show(const std::vector<int>& keptIds, int nextPageToAsk, bool hasEnded);
    // Fills the rows again from the ids shown (after the layout was rebuilt).
    void refill();
    // The list was resized (a screen fitted its layout to a page): back to the top.
    void onListSizeChanged();

    // Takes the looks' buttons ("onRetry"); returns whether the click was the list's.
    bool onClick(const std::string& callbackName);

    // The row that shows an id, null when none does or the layout is gone.
    Widget* rowOf(int id) const;
    const std::vector<int>& ids() const { return shownIds; }
    int nextPage() const { return pageToAsk; }
    bool hasEnded() const { return ended; }
    bool isLoading() const { return loading; }
    Look look() const { return currentLook; }
    engine::ui::ListView* listView() const;
    // The notice codes of the last answer, for tests and screens that report them elsewhere.
    int lastNotice() const { return notice; }

  private:
    void request(int page, bool pulled);
    void fillFrom(std::size_t first);
    void hideRows();
    void setLook(Look look);
    void setFootText(int messageId);
    void finishPull(int code);

    BaseLayer* screen = nullptr;
    Setup setup;
    std::unique_ptr<PullRefresh> pull;
    UiRef<engine::ui::ListView> list;
    UiRef<Widget> rowTemplate;
    engine::RefPtr<Widget> pristine;
    std::vector<int> shownIds;
    std::vector<UiRef<Widget>> rows;
    int pageToAsk = 0;
    int askedPage = 0;
    bool loading = false;
    bool ended = false;
    Look currentLook = Look::Rows;
    int notice = 0;
};

// Puts a reused row back to its template's state: properties, texts, pictures and tags, child by
// child; marks added while it was shown (a download spinner) go, and its queued pictures are
// withdrawn.
void resetRowFrom(Widget* row, const Widget* model);

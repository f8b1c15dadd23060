#pragma once
// Pull down to refresh and pull up to load more, on one list view. The list's head row
// ("Panel_freshhead") rests just above the list's top edge; pulling the content down by its height
// turns its arrow and reads "release", and the bounce that follows starts the refresh and holds the
// head in sight until the screen says the load is done. The foot row ("Panel_under") works the same
// way at the end. The state of each half is its text: pull, release, loading, pull again.
#include <functional>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "engine/widgets/ScrollView.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class Text;
}  // namespace engine::ui

// Message ids of the head's and foot's state texts; the states are recognised by these texts.
namespace pullmsg {
constexpr int PullToRefresh = 94;
constexpr int ReleaseToRefresh = 95;
constexpr int PullToLoad = 96;
constexpr int ReleaseToLoad = 97;
constexpr int Loading = 98;
constexpr int LastRefresh = 200064;
}  // namespace pullmsg

class PullRefresh {
  public:
    using Hook = std::function<void()>;

    // Finds the head and foot rows in `list` and shows their pull texts; a half whose switch is
    // off, or whose widgets are missing, never starts a load.
    PullRefresh(const BaseLayer& screen, engine::ui::ListView* list, bool head, bool under, Hook onHead,
                Hook onUnder);

    // Looks the head, foot and spacer rows up again, for a screen that builds them anew with its
    // rows; their texts are left as the new rows have them.
    void findRows();

    // Feeds the list's scroll events; events of other lists are ignored by the caller.
    void onListEvent(engine::ui::ScrollEventType type);

    // The head's load has answered. Returns whether the head was loading (the screen then shows
    // its notice); the gesture may start again either way.
    bool headDone();
    // The same for the foot; `toEnd` scrolls the list to its end (after a failure or the last page).
    bool underDone(bool toEnd);
    // Shows the head loading without a pull (a reload the screen starts itself).
    void showHeadLoading();

    // Puts the head row back above the list's top edge, and the foot of a short list below its
    // bottom edge, after the list or its rows changed size, unless a pull or a load holds it in sight.
    void settle();

    // Keeps the foot at the list's bottom on a short list by sizing the spacer row "Panel_space",
    // then settles the head.
    void setUnderSpace();

    bool isRefreshing() const { return refreshing; }
    engine::ui::ListView* list() const { return listView.get(); }
    // Where the content's top rests: the head row lies above the list's top edge.
    float restingTop() const;
    // Where the content's bottom rests: below the list's bottom edge by the foot row when the rows
    // leave the list partly empty, so that the foot shows only while pulled up; 0 otherwise.
    float restingBottom() const;

  private:
    bool inList(const UiRef<Widget>& row) const;
    bool headReady() const;
    bool underReady() const;
    void turn(Widget* icon, float from);
    std::string stateOf(const UiRef<engine::ui::Text>& text) const;

    const BaseLayer* owner;
    UiRef<engine::ui::ListView> listView;
    UiRef<Widget> headPanel;
    UiRef<engine::ui::Text> headText;
    UiRef<engine::ui::Text> headDateText;
    UiRef<Widget> headIcon;
    UiRef<Widget> underPanel;
    UiRef<engine::ui::Text> underText;
    UiRef<Widget> underIcon;
    UiRef<Widget> spacer;
    std::vector<engine::RefPtr<Widget>> keptRows;
    bool headRefreshEnabled = false;
    bool underRefreshEnabled = false;
    bool refreshing = false;
    // The last setUnderSpace found the rows shorter than the list and put the foot below its edge.
    bool footBelowEdge = false;
    Hook headHook;
    Hook underHook;
};

// The last-refresh line: its label, then today's date and the time of day.
std::string lastRefreshLine();

#include "ui/PagedList.h"

#include <algorithm>

#include "data/PictureManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/FloatingNotice.h"
#include "ui/PullRefresh.h"
#include "util/MessageTable.h"

namespace {

constexpr const char* kLoadingLook = "Panel_loading";
constexpr const char* kEmptyLook = "Panel_empty";
constexpr const char* kFailedLook = "Panel_failed";
constexpr const char* kFoot = "Panel_under";
constexpr const char* kRetry = "onRetry";

std::vector<Widget*> widgetChildren(const engine::Node& node) {
    std::vector<Widget*> found;
    for (const auto& child : const_cast<engine::Node&>(node).getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get())) found.push_back(widget);
    }
    return found;
}

void resetTree(Widget* row, const Widget* model) {
    while (engine::Node* mark = row->getChildByTag(PictureManager::kLoadingMarkTag)) mark->removeFromParent();
    row->stopAllActions();
    row->copyFrom(*model, false);
    // Children pair up by name, the n-th of a name with the n-th of that name, not by place: a row
    // that raised one child's draw order has its children sorted anew, and a pairing by place would
    // copy one widget's name and look onto another.
    std::vector<Widget*> modelChildren = widgetChildren(*model);
    for (Widget* child : widgetChildren(*row)) {
        auto match =
            std::find_if(modelChildren.begin(), modelChildren.end(), [child](const Widget* candidate) {
                return candidate && candidate->getName() == child->getName();
            });
        if (match == modelChildren.end()) continue;
        resetTree(child, *match);
        *match = nullptr;
    }
}

}  // namespace

void resetRowFrom(Widget* row, const Widget* model) {
    if (!row || !model) return;
    PictureManager::getInstance()->removeChildImageView(row);
    resetTree(row, model);
}

PagedList::PagedList() = default;
PagedList::~PagedList() = default;

engine::ui::ListView* PagedList::listView() const {
    return list.get();
}

void PagedList::attach(BaseLayer& owner, Setup given) {
    screen = &owner;
    setup = std::move(given);
    list = owner.refTo<engine::ui::ListView>(setup.list);
    rows.clear();
    pristine = nullptr;
    engine::ui::ListView* view = list.get();
    if (!view) return;
    rowTemplate = owner.refTo<Widget>(setup.row, view);
    if (Widget* model = rowTemplate.get()) {
        // The template stays hidden in the list as the model every row is reset to.
        pristine = model->clone();
        pristine->setVisible(false);
        model->setVisible(false);
    }
    pull = std::make_unique<PullRefresh>(
        owner, view, true, true, [this] { request(0, true); }, [this] { request(pageToAsk, true); });
    view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
        if (pull) pull->onListEvent(type);
    });
    refill();
}

void PagedList::refill() {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const UiRef<Widget>& row) { return !row; }),
               rows.end());
    hideRows();
    fillFrom(0);
    if (loading && askedPage == 0 && shownIds.empty()) {
        setLook(Look::Loading);
    } else {
        setLook(currentLook == Look::Rows || !shownIds.empty() ? Look::Rows : currentLook);
    }
    setFootText(ended ? setup.endMessage : pullmsg::PullToLoad);
}

void PagedList::reload() {
    request(0, false);
}

void PagedList::loadMore() {
    if (ended) return;
    request(pageToAsk, false);
}

void PagedList::request(int page, bool pulled) {
    // A pull while a load runs waits for that load's answer, which ends the pull too.
    if (loading) return;
    if (page > 0 && ended) {
        finishPull(kNoMoreData);
        return;
    }
    loading = true;
    askedPage = page;
    if (page == 0 && shownIds.empty() && !pulled) setLook(Look::Loading);
    if (setup.load) setup.load(page);
}

void PagedList::pageLoaded(const std::vector<int>& pageIds) {
    loading = false;
    std::size_t first = 0;
    if (askedPage == 0) {
        shownIds.clear();
        ended = false;
        hideRows();
    } else {
        first = shownIds.size();
    }
    for (int id : pageIds) {
        if (std::find(shownIds.begin(), shownIds.end(), id) == shownIds.end()) shownIds.push_back(id);
    }
    pageToAsk = askedPage + 1;
    fillFrom(first);
    setLook(shownIds.empty() ? Look::Empty : Look::Rows);
    finishPull(askedPage == 0 ? kRefreshDone : kLoadDone);
    setFootText(pullmsg::PullToLoad);
    // A new first page is read from its top.
    if (engine::ui::ListView* view = list.get(); view && askedPage == 0) view->jumpToTop();
}

void PagedList::pageFailed(int errorCode) {
    loading = false;
    if (errorCode == kNoMoreDataCode) {
        ended = true;
        if (askedPage == 0) {
            shownIds.clear();
            hideRows();
            pageToAsk = 0;
            setLook(Look::Empty);
        }
        finishPull(kNoMoreData);
        setFootText(setup.endMessage);
        return;
    }
    if (askedPage == 0 && shownIds.empty()) setLook(Look::Failed);
    finishPull(askedPage == 0 ? kRefreshFailed : kLoadFailed);
}

void PagedList::show(const std::vector<int>& keptIds, int nextPageToAsk, bool hasEnded) {
    // What a load of the ids shown before brings is of no use now.
    loading = false;
    shownIds.clear();
    for (int id : keptIds) {
        if (std::find(shownIds.begin(), shownIds.end(), id) == shownIds.end()) shownIds.push_back(id);
    }
    pageToAsk = nextPageToAsk;
    ended = hasEnded;
    hideRows();
    fillFrom(0);
    setLook(shownIds.empty() && hasEnded ? Look::Empty : Look::Rows);
    setFootText(ended ? setup.endMessage : pullmsg::PullToLoad);
    if (engine::ui::ListView* view = list.get()) view->jumpToTop();
}

void PagedList::onListSizeChanged() {
    if (pull) pull->settle();
    if (engine::ui::ListView* view = list.get()) view->jumpToTop();
}

bool PagedList::onClick(const std::string& callbackName) {
    if (callbackName != kRetry) return false;
    reload();
    return true;
}

Widget* PagedList::rowOf(int id) const {
    const auto found = std::find(shownIds.begin(), shownIds.end(), id);
    if (found == shownIds.end()) return nullptr;
    const auto index = static_cast<std::size_t>(found - shownIds.begin());
    return index < rows.size() ? rows[index].get() : nullptr;
}

void PagedList::hideRows() {
    for (const UiRef<Widget>& row : rows) {
        if (Widget* widget = row.get()) {
            widget->setVisible(false);
            PictureManager::getInstance()->removeChildImageView(widget);
        }
    }
}

void PagedList::fillFrom(std::size_t first) {
    engine::ui::ListView* view = list.get();
    if (!view || !pristine || !screen) return;
    for (std::size_t index = first; index < shownIds.size(); ++index) {
        Widget* row = index < rows.size() ? rows[index].get() : nullptr;
        if (!row) {
            // A new row goes right after the row before it (or the template), ahead of the foot.
            Widget* before = index > 0 && index - 1 < rows.size() ? rows[index - 1].get() : rowTemplate.get();
            row = pristine->clone();
            view->insertCustomItem(row, before ? view->getIndex(before) + 1 : 0);
            if (index < rows.size()) {
                rows[index] = UiRef<Widget>(screen, row);
            } else {
                rows.emplace_back(screen, row);
            }
        }
        resetRowFrom(row, pristine.get());
        // The model may have been taken before its screen was first laid out, so the row's parts
        // take their places from their rules again before the row is filled.
        row->doLayout();
        row->setVisible(true);
        if (setup.fill) setup.fill(row, shownIds[index]);
    }
    if (pull) pull->setUnderSpace();
    view->requestDoLayout();
    view->forceDoLayout();
    if (pull) pull->settle();
}

void PagedList::setLook(Look look) {
    currentLook = look;
    engine::ui::ListView* view = list.get();
    if (!view || !screen) return;
    const std::pair<const char*, Look> looks[] = {
        {kLoadingLook, Look::Loading}, {kEmptyLook, Look::Empty}, {kFailedLook, Look::Failed}};
    for (const auto& [name, shownLook] : looks) {
        if (Widget* panel = screen->findInUI(name, view)) panel->setVisible(look == shownLook);
    }
    if (Widget* foot = screen->findInUI(kFoot, view)) foot->setVisible(look == Look::Rows);
    view->forceDoLayout();
    if (pull) pull->settle();
}

void PagedList::setFootText(int messageId) {
    engine::ui::ListView* view = list.get();
    if (!view || !screen) return;
    if (auto* text = screen->findAs<engine::ui::Text>("Text_undermes", view))
        text->setString(getMessage(messageId));
}

void PagedList::finishPull(int code) {
    notice = 0;
    if (!pull || !screen) return;
    const bool wasPulled =
        askedPage == 0 ? pull->headDone() : pull->underDone(code == kLoadFailed || code == kNoMoreData);
    // A head and a foot can both be waiting when a pull came during another load.
    if (askedPage == 0) pull->underDone(false);
    if (wasPulled) {
        notice = code;
        screen->setSuspensionFrame(code);
    }
}

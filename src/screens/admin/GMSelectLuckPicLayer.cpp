#include "screens/admin/GMSelectLuckPicLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "screens/admin/ScaledRows.h"

GMSelectLuckPicLayer* g_GMSelectLuckPicLayer = nullptr;

namespace {

constexpr int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysPerRow = 7;
constexpr float kDayWidth = 50.0f;

}  // namespace

void GMSelectLuckPicLayer::initUIData() {
    BaseLayer::initUIData();
    dateList = refTo<engine::ui::ListView>("ListView_date");
    dayTemplate = findInUI("Panel_dateitem");
    weekTemplate = findInUI("Panel_datehor");
    for (Widget* kept : {dayTemplate.get(), weekTemplate.get()}) {
        if (kept) kept->removeFromParent();
    }
}

void GMSelectLuckPicLayer::initFromLocalData() {
    year = kCalendarYear;
    month = 1;
    updateListDate(month);
}

void GMSelectLuckPicLayer::updateListDate(int shown) {
    if (!dateList || !dayTemplate || !weekTemplate || shown < 1 || shown > 12) return;
    dateList->removeAllItems();
    setTextHelper("ListDate", std::to_string(year) + "-" + std::to_string(shown));
    const float listWidth = dateList->getContentSize().width;
    Widget* row = nullptr;
    const int days = kDaysInMonth[shown - 1];
    for (int day = 1; day <= days; ++day) {
        const int column = (day - 1) % kDaysPerRow;
        if (column == 0) {
            dateList->pushBackCustomItem(
                admin_rows::makeScaledRow(*weekTemplate, listWidth, kDayWidth * kDaysPerRow, row));
        }
        Widget* cell = admin_rows::addCell(*dayTemplate, row, kDayWidth * static_cast<float>(column));
        if (auto* button = findAs<engine::ui::Button>("Button_listdate", cell)) {
            button->setTitleText(std::to_string(day));
            button->setTag(day - 1);
        }
    }
    dateList->jumpToTop();
}

void GMSelectLuckPicLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "OnDateL") {
        if (--month < 1) {
            month = 1;
            return;
        }
        updateListDate(month);
    } else if (name == "OnDateR") {
        if (++month > 12) {
            month = 12;
            return;
        }
        updateListDate(month);
    }
    // The day buttons ("OnDateListDate") choose nothing yet.
}

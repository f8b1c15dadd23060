/*
 * Fills two lists, provinces and the cities of one province, and reports the chosen pair to the
 * opener's callback. showLayerWith passes to open, which stores the names and callback, builds the
 * province rows and then calls initCityListWithProvince for the city rows. Taps arrive in
 * onButtonClick, which updates the province and city fields and the row tints; confirming hands
 * those two fields to the callback. The lists and row templates come from initUIData, so it has to
 * run before rows can be built.
 */
#include "ui/CitySelectLayer.h"

#include "data/AssetManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "ui/BaseScene.h"
#include "ui/ListRows.h"
#include "ui/ScreenRegistry.h"

CitySelectLayer* g_CitySelectLayer = nullptr;

namespace {

constexpr engine::Color3B kSelectedRow{180, 180, 180};
constexpr engine::Color3B kOtherRow{255, 255, 255};
constexpr float kScrollSeconds = 0.3f;
constexpr double kFullPercent = 100.0;

const ScreenRegistration registration(RegistryStep::Second, 41, "g_CitySelectLayer",
                                      [] { return g_CitySelectLayer = CitySelectLayer::create(); });

// Scrolls a vertical list so that `percent` of its scrollable height lies above the view.
void scrollToPercent(engine::ui::ListView* list, double percent) {
    if (!list) return;
    const float spare = list->getInnerContainerSize().height - list->getContentSize().height;
    // A list that fits its view has nothing to scroll, and a negative spare height would give a
    // wrong position.
    if (spare <= 0) return;
    const float fromTop = static_cast<float>(spare * percent / kFullPercent);
    // The position runs from -spare at the top to 0 at the bottom. With 1000 of content in a view
    // of 400, spare is 600, and 50 percent gives -600 + 300 = -300.
    list->scrollToPosition({0, -spare + fromTop}, kScrollSeconds);
}

// Tints every shown row's button of a list, the one given darker.
void markRow(engine::ui::ListView* list, const char* buttonName, const Widget* selected,
             const BaseLayer& layer) {
    if (!list) return;
    // Buttons are compared by pointer, not by title, so at most the tapped one is darkened. Rows
    // without such a button are passed over.
    for (const auto& row : list->getItems())
        if (Widget* button = layer.findInUI(buttonName, row.get()))
            button->setColor(button == selected ? kSelectedRow : kOtherRow);
}

}  // namespace

void initCityListWithProvince(const std::string& province, const std::string& city) {
    // Does nothing while the registry's picker has not been created.
    if (g_CitySelectLayer) g_CitySelectLayer->initCityListWithProvince(province, city);
}

void CitySelectLayer::showLayerWith(Selection callback, const std::string& province,
                                    const std::string& city) {
    // Without a picker the request is dropped and the callback is never run.
    if (g_CitySelectLayer) g_CitySelectLayer->open(std::move(callback), province, city);
}

void CitySelectLayer::initUIData() {
    BaseLayer::initUIData();
    provinceList = refTo<engine::ui::ListView>("ListView_province");
    cityList = refTo<engine::ui::ListView>("ListView_city");
    provinceTemplate = refTo<Widget>("Panel_province");
    cityTemplate = refTo<Widget>("Panel_city");
}

void CitySelectLayer::open(Selection callback, const std::string& provinceName, const std::string& cityName) {
    province = provinceName;
    city = cityName;
    // Replaces the callback of any earlier opening, so only the latest opener is told of the
    // choice.
    selection = std::move(callback);
    provinceRows = 0;
    attachUnlessAttached();
    cleanListView(provinceList.get(), provinceTemplate.get());
    cleanListView(cityList.get(), cityTemplate.get());

    const auto provinces = AssetManager::getInstance()->getProvinceList();
    double percent = 0;
    for (const auto& [name, info] : provinces) {
        Widget* row = seekListView(provinceList.get(), provinceRows, provinceTemplate.get());
        auto* button = row ? findAs<engine::ui::Button>("Button_province", row) : nullptr;
        // A row that cannot be made or lacks its button ends the filling; provinceRows then holds
        // the number of rows completed.
        if (!button) break;
        button->setTitleText(name);
        if (name == province) {
            button->setColor(kSelectedRow);
            // The row's index as a share of all provinces: the fourth of 20 gives 3 * 100 / 20 =
            // 15 percent. If no name matches, percent stays 0 and the list scrolls to its top.
            percent = provinceRows * kFullPercent / static_cast<double>(provinces.size());
        } else {
            button->setColor(kOtherRow);
        }
        ++provinceRows;
    }
    layOutListRows(provinceList.get());
    scrollToPercent(provinceList.get(), percent);
    initCityListWithProvince(province, city);
}

// Works from its parameters and leaves the province and city fields alone. A call from outside
// therefore changes the cities on show, but not the pair that confirming reports.
void CitySelectLayer::initCityListWithProvince(const std::string& provinceName, const std::string& cityName) {
    cityRows = 0;
    cleanListView(cityList.get(), cityTemplate.get());
    const auto cities = AssetManager::getInstance()->getCityList(provinceName);
    double percent = 0;
    for (const auto& entry : cities) {
        Widget* row = seekListView(cityList.get(), cityRows, cityTemplate.get());
        auto* button = row ? findAs<engine::ui::Button>("Button_city", row) : nullptr;
        // Stops as the province list does, keeping the rows filled so far.
        if (!button) break;
        button->setTitleText(entry.name);
        if (entry.name == cityName) {
            button->setColor(kSelectedRow);
            percent = cityRows * kFullPercent / static_cast<double>(cities.size());
        } else {
            button->setColor(kOtherRow);
        }
        ++cityRows;
    }
    layOutListRows(cityList.get());
    scrollToPercent(cityList.get(), percent);
}

void CitySelectLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    auto* titled = dynamic_cast<engine::ui::Button*>(button);
    if (name == "onSelectCompelete") {
        // The callback may release this layer, so a reference is held until removeFromParent has
        // returned.
        engine::RefPtr<CitySelectLayer> keep(this);
        // The callback gets copies, so its arguments keep their values even if it changes the
        // fields. The city is empty if none was picked since the province last changed.
        if (selection) selection(std::string(province), std::string(city));
        removeFromParent();
    } else if (name == "onProvinceClick" && titled) {
        const std::string chosen = titled->getTitleText();
        if (chosen != province) {
            province = chosen;
            // A city of the former province must not be reported together with the new one.
            city.clear();
        }
        initCityListWithProvince(province, "");
        markRow(provinceList.get(), "Button_province", button, *this);
    } else if (name == "onCityClick" && titled) {
        city = titled->getTitleText();
        // Only the tints change; the rows are not rebuilt, so the list stays where the user
        // scrolled it.
        markRow(cityList.get(), "Button_city", button, *this);
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

#pragma once
// The city picker: the provinces and, beside them, the cities of the chosen province, from the
// content tables. The user picks a province, then a city, and confirms; the opener receives both
// names. The selected row of each list is tinted.
#include <functional>
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class CitySelectLayer : public BaseLayer {
  public:
    using Selection = std::function<void(const std::string& province, const std::string& city)>;

    static CitySelectLayer* create() { return engine::create<CitySelectLayer>(); }
    // Opens the registry's picker with `province` and `city` marked.
    static void showLayerWith(Selection callback, const std::string& province, const std::string& city);

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "CitySelectLayer"; }
    void initUIData() override;
    bool isBackClickable() const override { return true; }

    void initCityListWithProvince(const std::string& province, const std::string& city);
    const std::string& selectedProvince() const { return province; }
    const std::string& selectedCity() const { return city; }

  private:
    void open(Selection callback, const std::string& province, const std::string& city);

    UiRef<engine::ui::ListView> provinceList, cityList;
    UiRef<Widget> provinceTemplate, cityTemplate;
    Selection selection;
    std::string province;
    std::string city;
    int provinceRows = 0;
    int cityRows = 0;
};

extern CitySelectLayer* g_CitySelectLayer;

// The free form of CitySelectLayer::initCityListWithProvince, on the registry's picker.
void initCityListWithProvince(const std::string& province, const std::string& city);

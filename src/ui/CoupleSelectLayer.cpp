#include "ui/CoupleSelectLayer.h"

#include "ui/BaseScene.h"

namespace {
constexpr int kPopUpDrawOrder = 90;
}  // namespace

CoupleSelectLayer* CoupleSelectLayer::showLayerWith(std::function<void()> first, std::function<void()> second,
                                                    const std::string& firstText,
                                                    const std::string& secondText,
                                                    const std::string& cancelText) {
    if (!g_BaseScene) return nullptr;
    CoupleSelectLayer* popUp = create();
    if (!popUp) return nullptr;
    popUp->firstChoice = std::move(first);
    popUp->secondChoice = std::move(second);
    popUp->firstLabel = firstText;
    popUp->secondLabel = secondText;
    popUp->cancelLabel = cancelText;
    g_BaseScene->addChild(popUp, kPopUpDrawOrder);
    return popUp;
}

void CoupleSelectLayer::initFromLocalData() {
    setTextHelper("first", firstLabel);
    setTextHelper("second", secondLabel);
    setTextHelper("cancel", cancelLabel);
}

void CoupleSelectLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    // The pop-up leaves before the choice runs, so that a choice may open another one.
    engine::RefPtr<CoupleSelectLayer> self(this);
    std::function<void()> chosen = name == "onFirst"    ? firstChoice
                                   : name == "onSecond" ? secondChoice
                                                        : nullptr;
    if (getParent()) removeFromParent();
    if (chosen) chosen();
}

/*
 * Offers two choices in one shared pop-up and runs the callback of the one tapped. showLayerWith
 * attaches the pop-up, stores both callbacks and writes the captions into the texts that
 * initUIData looked up. onButtonClick then selects a stored callback by the button's callback name
 * and passes it to choose, which runs it and closes the pop-up.
 */
#include "ui/CoupleSelectLayer.h"

#include "engine/scene/RefPtr.h"
#include "engine/widgets/Text.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

CoupleSelectLayer* g_CoupleSelectLayer = nullptr;

namespace {

constexpr int kChoiceHeading = 1012;

const ScreenRegistration registration(RegistryStep::Second, 40, "g_CoupleSelectLayer",
                                      [] { return g_CoupleSelectLayer = CoupleSelectLayer::create(); });

}  // namespace

void CoupleSelectLayer::showLayerWith(LayerCallback first, LayerCallback second, const std::string& firstText,
                                      const std::string& secondText, const std::string& cancelText) {
    CoupleSelectLayer* popup = g_CoupleSelectLayer;
    // With no pop-up created yet, the call has no effect and both callbacks are dropped.
    if (!popup) return;
    // On top of every other screen, entering again if it was open lower down.
    popup->detachThenAttach();
    popup->firstChoice = std::move(first);
    popup->secondChoice = std::move(second);
    popup->setTextHelper(popup->firstTitle.get(), firstText);
    popup->setTextHelper(popup->secondTitle.get(), secondText);
    popup->setTextHelper(popup->cancelTitle.get(), cancelText);
}

void CoupleSelectLayer::initUIData() {
    BaseLayer::initUIData();
    firstTitle = refTo<engine::ui::Text>("Text_firsttitle");
    secondTitle = refTo<engine::ui::Text>("Text_secondtitle");
    cancelTitle = refTo<engine::ui::Text>("Text_cancel");
    // The heading comes from the message table and is set here once, while the three captions
    // change with each opening.
    setTextHelper("competitionwork", getMessage(kChoiceHeading));
}

void CoupleSelectLayer::choose(const LayerCallback& choice) {
    // Keeps the layer alive through the callback, since its members are still used afterwards.
    engine::RefPtr<CoupleSelectLayer> keep(this);
    // A copy runs, since the choice may open the pop-up again with other callbacks; the pop-up
    // opened that way stays.
    const LayerCallback running = choice;
    const unsigned opening = uiGeneration();
    runCallback(running);
    // A generation that differs from the one read before the callback means the pop-up was opened
    // anew, and removing it would close that new opening.
    if (uiGeneration() == opening) removeFromParent();
}

void CoupleSelectLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onFirstClick") {
        choose(firstChoice);
    } else if (name == "onSecondClick") {
        choose(secondChoice);
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

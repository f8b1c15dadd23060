#include "screens/activities/SelectJoinActivityPicLayer.h"

#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "screens/activities/ActivityMessageLayer.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

SelectJoinActivityPicLayer* g_SelectJoinActivityPicLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 30, "g_SelectJoinActivityPicLayer", [] {
    return g_SelectJoinActivityPicLayer = SelectJoinActivityPicLayer::create();
});

constexpr int kPicturesPerRow = 2;
// The right-hand card of a row is pulled left so that the two cards keep the grid's gap.
constexpr float kRightCardX = -18.0f;
// The mark sits in the chosen card's bottom right corner.
constexpr float kMarkInset = 20.0f;

}  // namespace

std::vector<int> joinablePictures(const ActivityData& activity) {
    std::vector<int> pictures;
    for (int id : activity.rule_picids)
        if (id > 0) pictures.push_back(id);
    return pictures;
}

void SelectJoinActivityPicLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void SelectJoinActivityPicLayer::initUIData() {
    BaseLayer::initUIData();
    pictureList = refTo<engine::ui::ListView>("ListView_piclist");
    rowTemplate = refTo<Widget>("Panel_twopicitem");
    itemTemplate = refTo<Widget>("Panel_picdetail");
    selectionMark = findAs<engine::ui::ImageView>("Image_selected");
    if (selectionMark) selectionMark->removeFromParent();
    setTextHelper("selectpic", getMessage(activitymsg::ChoosePicture), true);
}

void SelectJoinActivityPicLayer::initFromLocalData() {
    engine::ui::ListView* list = pictureList.get();
    cleanListView(list, rowTemplate.get());
    setTextHelper("title", activity.competition_name);
    const std::vector<int> pictures = joinablePictures(activity);
    Widget* firstButton = nullptr;
    Widget* row = nullptr;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (index % kPicturesPerRow == 0) {
            row = seekListView(list, static_cast<int>(index / kPicturesPerRow), rowTemplate.get());
            if (auto* inner = findAs<engine::ui::ListView>("ListView_twopicitem", row))
                for (const auto& item : inner->getItems()) item->setVisible(false);
        }
        auto* inner = findAs<engine::ui::ListView>("ListView_twopicitem", row);
        Widget* item = seekListView(inner, static_cast<int>(index % kPicturesPerRow), itemTemplate.get());
        if (!item) continue;
        if (index % kPicturesPerRow == 1) setLaidOutLeft(findInUI("Panel_bg", item), kRightCardX);
        const PictureServerData picture =
            AssetManager::getInstance()->getPictureData(std::to_string(pictures[index]));
        showImageAddress(findAs<engine::ui::ImageView>("Image_picdetail", item), picture.m_url);
        Widget* button = findInUI("Button_picidetail", item);
        if (button) button->setTag(pictures[index]);
        if (index == 0) firstButton = button;
        if (inner) inner->forceDoLayout();
    }
    // An activity without a picture to colour offers nothing to start.
    if (Widget* start = findInUI("Button_startdraw")) start->setEnabled(!pictures.empty());
    selectedPicture = pictures.empty() ? 0 : pictures.front();
    if (firstButton) setPicSelected(firstButton);
    if (list) list->forceDoLayout();
}

void SelectJoinActivityPicLayer::setPicSelected(Widget* button) {
    engine::ui::ImageView* mark = selectionMark.get();
    if (!mark || !button) return;
    if (mark->getParent()) mark->removeFromParent();
    mark->setVisible(true);
    button->addChild(mark);
    mark->setPosition({button->getContentSize().width - kMarkInset, kMarkInset});
}

void SelectJoinActivityPicLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelectPic") {
        selectedPicture = button->getTag();
        setPicSelected(button);
    } else if (name == "onToDrawLayer") {
        startWithSelectedPicture();
    }
}

void SelectJoinActivityPicLayer::startWithSelectedPicture() {
    if (selectedPicture <= 0) return;
    const std::string picture = std::to_string(selectedPicture);
    for (const RecentDrawData& recent : SaveManager::getInstance()->setting.recentDraw) {
        if (recent.image != picture) continue;
        // Coloured before: the player chooses between that colouring and a new one.
        if (!g_ActivityMessageLayer) return;
        g_ActivityMessageLayer->setActivity(activity);
        g_ActivityMessageLayer->setPictureId(selectedPicture);
        g_ActivityMessageLayer->attachUnlessAttached();
        return;
    }
    joinAndStartColouring(activity, selectedPicture);
    removeFromParent();
}

/*
 * Puts a room's picture into a row, either as a canvas with the room's steps replayed or as the
 * catalogue's preview. `showRoomPicture` decides by whether the region data is present, and
 * `refreshRoomPicture` later finds the view by name and updates it according to its type.
 */
#include "screens/social/RoomPicture.h"

#include <string>

#include "colouring/CanvasHistory.h"
#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/PictureAddress.h"

namespace {

constexpr const char* kPictureName = "Image_pic";
// Under the row's other children, which show over the picture.
constexpr int kBehindSiblings = -1;

void showColouring(CanvasImageView* view, int pictureId, const DrawActionList_net& actions) {
    view->initPicture(std::to_string(pictureId));
    view->setCanvas(getCanvasByActions(DrawManager::getActionFromNetAction(actions)));
}

// Searches depth first and returns the first match, or null. The start node's own name is not
// compared, only those of its descendants.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (engine::Node* found = findNamed(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

void showRoomPicture(engine::ui::ImageView* slot, int pictureId, const DrawActionList_net& actions) {
    if (!slot) return;
    const std::string picture = std::to_string(pictureId);
    if (!DrawManager::getInstance().checkDrawDataExist(picture)) {
        // Without region data a canvas has nothing to draw: the catalogue's preview stands in.
        showImageAddress(slot, AssetManager::getInstance()->getPictureData(picture).m_url);
        return;
    }
    CanvasImageView* view = CanvasImageView::createFromImageView(slot);
    if (!view) return;
    view->setLocalZOrder(kBehindSiblings);
    view->enableCanvas();
    showColouring(view, pictureId, actions);
}

void refreshRoomPicture(engine::Node* row, int pictureId, const DrawActionList_net& actions) {
    engine::Node* found = findNamed(row, kPictureName);
    if (auto* view = dynamic_cast<CanvasImageView*>(found)) {
        // A canvas is reused and only given the new picture and steps. A plain image view goes
        // through the full choice again, so a row that began with the preview can change to a
        // canvas once the region data has arrived.
        showColouring(view, pictureId, actions);
    } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(found)) {
        showRoomPicture(image, pictureId, actions);
    }
}

float textWidth(const engine::ui::Text* text) {
    constexpr float kWordSpace = 8.0f;
    // A text 40 wide gives 48. A missing text gives 0, without the word space.
    return text ? text->getAutoRenderSize().width + kWordSpace : 0.0f;
}

/*
 * Builds a canvas view for a stored work, fits it into the holder and then loads the background
 * and colours into it. Both null returns come before the holder is touched, so a failed call
 * leaves it without a new child.
 */
#include "colouring/SavedWorkView.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "engine/widgets/Widget.h"

CanvasImageView* showSavedWork(engine::ui::Widget* holder, const std::string& pictureId,
                               const WorkPaths& files, int textureSide) {
    if (!holder || !WorkPaths::isDecimalId(pictureId)) return nullptr;
    CanvasImageView* view = CanvasImageView::createFromPic(pictureId, textureSide, textureSide);
    if (!view) return nullptr;
    view->setName("Image_canvas");
    const engine::Size size = holder->getContentSize();
    const engine::Size own = view->getContentSize();
    // The smaller ratio keeps the whole view inside the holder: a 100 x 100 view in a 300 x 200
    // holder is scaled by 2. An empty view keeps its scale, as there is nothing to divide by.
    if (own.width > 0 && own.height > 0)
        view->setScale(std::min(size.width / own.width, size.height / own.height));
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition({size.width / 2, size.height / 2});
    holder->addChild(view);
    view->setBackgroundPlacement(DrawManager::loadBGInfoFromFile(files.info));
    view->loadBackgroudTexture(files.background);
    view->enableCanvas();
    view->setCanvas(DrawManager::loadCanvasFromFile(files.canvas));
    return view;
}

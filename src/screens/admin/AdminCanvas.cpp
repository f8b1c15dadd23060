#include "screens/admin/AdminCanvas.h"

#include "colouring/CanvasHistory.h"
#include "colouring/CanvasImageView.h"
#include "colouring/WorkFiles.h"
#include "engine/io/Base64.h"

namespace admin_canvas {

CanvasMap decode(const std::string& base64, bool asActions) {
    const std::optional<std::string> bytes = engine::base64Decode(base64);
    if (!bytes) return {};
    if (asActions) return getCanvasByActions(workfiles::loadActionFromMemory(*bytes));
    return workfiles::loadCanvasFromMemory(*bytes);
}

void show(CanvasImageView* view, const std::string& pictureId, const CanvasMap& canvas, int side) {
    if (!view) return;
    // The view keeps the size it is shown at, whatever the size of its texture.
    const float shownWidth = view->getContentSize().width * view->getScaleX();
    view->resizeTexture(side, side);
    if (shownWidth > 0) view->setScale(shownWidth / static_cast<float>(side));
    view->enableCanvas();
    view->initPicture(pictureId);
    view->setColor({255, 255, 255});
    view->setCanvas(canvas);
}

}  // namespace admin_canvas

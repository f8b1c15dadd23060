/*
 * Shows one picture, loaded from a path or taken from an existing texture, at the widget's content
 * size. Both ways fill image, which draw passes to drawUiImage with either the slice or the
 * program.
 */
#include "engine/widgets/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& path) {
    ImageView* view = create();
    if (view) view->loadTexture(path);
    return view;
}

void ImageView::loadTexture(const std::string& path) {
    image = loadUiImage(path);
    // A slice that is already set wins over the one that comes with the picture.
    if (image.slice && !slice) slice = image.slice;
    if (image && adaptToImage) setContentSize(image.size);
}

void ImageView::setTexture(Texture2D* texture) {
    // Cleared first, so a null texture leaves the view without a picture.
    image = {};
    if (!texture) return;
    image.texture = texture;
    image.path = texture->getPath();
    image.size = texture->getContentSize();
    if (adaptToImage) setContentSize(image.size);
}

void ImageView::draw(Renderer& renderer, const glm::mat4& transform) {
    if (program) {
        // With a program the slice is left out, even when scale9 is on.
        drawUiImage(renderer, transform, *this, image, getContentSize(), std::nullopt, {255, 255, 255, 255},
                    program.get());
        return;
    }
    drawUiImage(renderer, transform, *this, image, getContentSize(), scale9 ? slice : std::nullopt);
}

void ImageView::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const ImageView*>(&widget);
    if (!source) return;
    image = source->image;
    slice = source->slice;
    scale9 = source->scale9;
    adaptToImage = source->adaptToImage;
    program = source->program;
}

}  // namespace engine::ui

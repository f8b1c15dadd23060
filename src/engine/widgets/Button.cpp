/*
 * Draws a button from up to three pictures and keeps an optional title label sized to match it.
 * The look is worked out from the widget's state on each draw, so a change of state needs no
 * reloading. The title label is created by the first title setter that needs it, and placeTitle
 * fits it again whenever the button's size changes. Slice, scale9 and title alignment are plain
 * stored settings that work whether they are set before or after the pictures or title.
 */
#include "engine/widgets/Button.h"

#include "engine/text/FontCache.h"

namespace engine::ui {

namespace {

// Without a pressed picture the pressed look is the normal one at this brightness.
constexpr uint8_t kPressedShade = 200;
// About half of 255, for a button that has no disabled picture.
constexpr uint8_t kDisabledOpacity = 128;
constexpr float kDefaultTitleSize = 28;
constexpr int kTitleOrder = 0;

}  // namespace

Button* Button::create(const std::string& normalPath, const std::string& pressedPath,
                       const std::string& disabledPath) {
    Button* button = create();
    if (button) button->loadTextures(normalPath, pressedPath, disabledPath);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normalPath, const std::string& pressedPath,
                          const std::string& disabledPath) {
    loadTextureNormal(normalPath);
    loadTexturePressed(pressedPath);
    loadTextureDisabled(disabledPath);
}

void Button::loadTextureNormal(const std::string& path) {
    normal = loadUiImage(path);
    // Insets already known are kept, so setCapInsets wins even when it is called before the
    // picture is loaded.
    if (!slice) slice = normal.slice;
    // The picture gives the button its size only while it has no width; a size set earlier stays.
    if (normal && getContentSize().width <= 0) setContentSize(normal.size);
}

void Button::loadTexturePressed(const std::string& path) {
    pressed = loadUiImage(path);
}
void Button::loadTextureDisabled(const std::string& path) {
    disabled = loadUiImage(path);
}
void Button::setCapInsets(const Insets& insets) {
    slice = insets;
}

void Button::setTitleText(const std::string& text) {
    if (!title) {
        title = Label::create("", kDefaultTitleSize, getContentSize(), titleAlign, titleVertical);
        if (!title) return;
        title->setAnchorPoint({0, 0});
        title->setTextColor({51, 51, 51, 255});
        // Above the pictures, below any child the layout gives the button.
        addChild(title.get(), kTitleOrder);
    }
    title->setString(text);
    placeTitle();
}

std::string Button::getTitleText() const {
    return title ? title->getString() : std::string();
}

void Button::setTitleFontSize(float points) {
    // An empty title creates the label, so the size is not lost and applies to text set later.
    if (!title) setTitleText("");
    if (!title) return;
    title->setFontSize(points);
    placeTitle();
}

void Button::setTitleColor(Color4B colour) {
    if (!title) setTitleText("");
    if (title) title->setTextColor(colour);
}

void Button::setTitleBold(bool bold) {
    if (!title) setTitleText("");
    if (title) title->setFontName(bold ? FontCache::kBoldName : "");
}

void Button::setTitleAlignment(TextHAlignment align, TextVAlignment vertical) {
    titleAlign = align;
    titleVertical = vertical;
    if (title) title->setAlignment(align, vertical);
}

// The label spans the whole button, so its own alignment places the text and long titles wrap at
// the button's width.
void Button::placeTitle() {
    if (!title) return;
    title->setDimensions(getContentSize());
    title->setPosition(0, 0);
}

void Button::onContentSizeChanged() {
    placeTitle();
    Widget::onContentSizeChanged();
}

Size Button::getNaturalSize() const {
    // Without a normal picture the current size is the best answer available.
    return normal ? normal.size : getContentSize();
}

int Button::getLook() const {
    // Checked first, so a disabled button never looks pressed, even while it is highlighted.
    if (!isEnabled() || !isBright()) return 2;
    return isHighlighted() ? 1 : 0;
}

void Button::draw(Renderer& renderer, const glm::mat4& transform) {
    const Size size = getContentSize();
    // With scale9 off the insets are only ignored for drawing, and they apply again once it is
    // switched on.
    const std::optional<Insets> cut = scale9 ? slice : std::nullopt;
    switch (getLook()) {
        case 1:
            if (pressed) {
                drawUiImage(renderer, transform, *this, pressed, size, cut);
            } else {
                drawUiImage(renderer, transform, *this, normal, size, cut,
                            {kPressedShade, kPressedShade, kPressedShade, 255});
            }
            break;
        case 2:
            if (disabled) {
                drawUiImage(renderer, transform, *this, disabled, size, cut);
            } else {
                drawUiImage(renderer, transform, *this, normal, size, cut, {255, 255, 255, kDisabledOpacity});
            }
            break;
        default:
            drawUiImage(renderer, transform, *this, normal, size, cut);
            break;
    }
}

void Button::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const Button*>(&widget);
    if (!source) return;
    // Assigned directly instead of through the load methods, which would read the pictures again
    // and might set the size.
    normal = source->normal;
    pressed = source->pressed;
    disabled = source->disabled;
    slice = source->slice;
    scale9 = source->scale9;
    // Has to precede setTitleText, which creates the label with these alignments.
    titleAlign = source->titleAlign;
    titleVertical = source->titleVertical;
    // The text and style are copied into this button's own label, so later changes to one title
    // leave the other alone.
    if (source->title) {
        setTitleText(source->title->getString());
        title->setFontName(source->title->getFontName());
        title->setFontSize(source->title->getFontSize());
        title->setTextColor(source->title->getTextColor());
        title->setAlignment(titleAlign, titleVertical);
        placeTitle();
    }
}

}  // namespace engine::ui

/*
 * Wraps a label and keeps the widget's content size and the label's dimensions in step. Setters
 * that alter the text's measure write to the label and then call relayout(), which fits either the
 * widget to the text or the label to the widget's box, as adaptToText says. The label is made in
 * init(), so the methods that use it need init() to have succeeded.
 */
#include "engine/widgets/Text.h"

#include "engine/text/FontCache.h"

namespace engine::ui {

Text* Text::create(const std::string& value, float fontSize) {
    Text* text = create();
    if (!text) return nullptr;
    text->setFontSize(fontSize);
    text->setString(value);
    return text;
}

bool Text::init() {
    if (!Widget::init()) return false;
    label = Label::create("", 28);
    if (!label) return false;
    label->setAnchorPoint({0, 0});
    label->setTextColor({51, 51, 51, 255});
    addChild(label.get());
    return true;
}

void Text::setString(const std::string& value) {
    // An unchanged string costs no new layout.
    if (value == label->getString()) return;
    label->setString(value);
    relayout();
}

void Text::setFontSize(float points) {
    label->setFontSize(points);
    relayout();
}

void Text::setBold(bool value) {
    bold = value;
    label->setFontName(value ? FontCache::kBoldName : "");
    relayout();
}

void Text::setTextHorizontalAlignment(TextHAlignment align) {
    label->setHorizontalAlignment(align);
}
void Text::setTextVerticalAlignment(TextVAlignment align) {
    label->setVerticalAlignment(align);
}

void Text::setTextAreaSize(Size size) {
    // Cleared before the resize, because a relayout triggered by it would otherwise put the text's
    // own size back.
    adaptToText = false;
    setContentSize(size);
    relayout();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    adaptToText = ignore;
    relayout();
}

void Text::onContentSizeChanged() {
    // relayout() sets the content size itself; the flag stops that from starting another relayout
    // inside the first.
    if (!relaying) relayout();
    Widget::onContentSizeChanged();
}

void Text::relayout() {
    relaying = true;
    if (adaptToText) {
        // Empty dimensions lift the wrap width, so the size measured next is the text's own.
        label->setDimensions({});
        setContentSize(label->getTextSize());
    } else {
        const Size area = getContentSize();
        // A text area without height grows downward with its text.
        label->setDimensions({area.width, 0});
        if (area.height <= 0) setContentSize({area.width, label->getTextSize().height});
        label->setDimensions(getContentSize());
    }
    label->setPosition(0, 0);
    relaying = false;
}

void Text::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const Text*>(&widget);
    if (!source) return;
    // Copied first, since the resize below may run relayout(), which reads it. The label is then
    // written directly, so the relayout() at the end serves all its changes together.
    adaptToText = source->adaptToText;
    bold = source->bold;
    label->setFontName(source->label->getFontName());
    label->setFontSize(source->label->getFontSize());
    label->setTextColor(source->label->getTextColor());
    label->setAlignment(source->label->getHorizontalAlignment(), source->label->getVerticalAlignment());
    label->setString(source->label->getString());
    // The base copy took the size while this text still fitted its own (empty) string; a text area
    // keeps the source's box, so a cloned row wraps and aligns its texts as the template does.
    if (!adaptToText) setContentSize(source->getContentSize());
    relayout();
}

}  // namespace engine::ui

/*
 * Lays out an HTML page at the view's width, paints it into one texture and shows that as a single
 * tall image inside the scroll view. Loading from a file or from a string ends in loadHTMLString,
 * which keeps the source text and asks for a paint. A later change of content size paints again if
 * the width differs. Taps go the other way, from world space to page space, where the page is
 * asked for a link.
 */
#include "engine/widgets/WebView.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "engine/widgets/Lookups.h"

namespace engine::ui {

namespace {

// Pages are small documents; anything larger is refused.
constexpr std::uintmax_t kPageReadCap = 4u * 1024u * 1024u;

}  // namespace

bool WebView::init() {
    if (!ScrollView::init()) return false;
    page = std::make_unique<HtmlPage>();
    surface = ImageView::create();
    if (!surface) return false;
    surface->ignoreContentAdaptWithSize(false);
    ScrollView::addChild(surface.get());
    setDirection(ScrollDirection::Vertical);
    return true;
}

bool WebView::loadHTMLString(const std::string& text) {
    html = text;
    page = std::make_unique<HtmlPage>();
    if (!page->load(html)) return false;
    // No paintable width equals 0, so the new page is painted even if the view has kept its width.
    renderedWidth = 0;
    render();
    return true;
}

bool WebView::loadFile(const std::string& resourceName) {
    auto bytes = readFile(resourcePath(resourceName), kPageReadCap);
    if (!bytes) {
        reportMissingLookup(LookupKind::Image, resourceName, getName());
        return false;
    }
    return loadHTMLString(bytes.value());
}

void WebView::onContentSizeChanged() {
    ScrollView::onContentSizeChanged();
    if (!html.empty()) render();
}

void WebView::render() {
    const Size view = getContentSize();
    const int width = static_cast<int>(view.width);
    // A view without a width yet paints nothing; the size change that gives it one calls back
    // here. Widths are compared as whole pixels, so going from 320.2 to 320.7 keeps the old
    // texture.
    if (width <= 0 || width == renderedWidth) return;
    renderedWidth = width;
    const int height = page->layout(width);
    const RgbaImage painted = page->paint();
    if (painted.pixels.empty()) return;
    Image image(painted.width, painted.height);
    std::copy(painted.pixels.begin(), painted.pixels.end(), image.data());
    surface->setTexture(Texture2D::createFromImage(image, {}));
    surface->setContentSize({static_cast<float>(painted.width), static_cast<float>(height)});
    setInnerContainerSize({view.width, static_cast<float>(height)});
    // A page shorter than the view starts at its top.
    surface->setPosition(0, getInnerContainerSize().height - static_cast<float>(height));
    jumpToTop();
}

void WebView::tappedAt(Vec2 worldPoint) {
    const Vec2 local = surface->convertToNodeSpace(worldPoint);
    // Node space counts up from the bottom, the page down from its top: on a surface 900 high, a
    // local y of 850 is page y 50.
    const Vec2 pagePoint(local.x, surface->getContentSize().height - local.y);
    if (auto link = linkAt(pagePoint); link && linkCallback) {
        // The callback may remove this view, so a reference is held until it returns.
        RefPtr<Widget> self(this);
        linkCallback(this, *link);
    }
}

void WebView::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base handler runs, because that ends the touch.
    const bool tapped = isTouching() && !isDragging();
    ScrollView::onTouchEnded(touch, event);
    if (tapped) tappedAt(touch->getLocation());
}

void WebView::copySpecialProperties(const Widget& widget) {
    ScrollView::copySpecialProperties(widget);
    const auto* source = dynamic_cast<const WebView*>(&widget);
    if (!source) return;
    linkCallback = source->linkCallback;
    if (!source->html.empty()) loadHTMLString(source->html);
}

}  // namespace engine::ui

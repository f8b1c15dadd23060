/*
 * Lays out HTML with litehtml and paints it into RGBA pixels with SDL when PINTAVO_HAVE_LITEHTML
 * is defined; otherwise a Container with the same interface gives empty results. HtmlPage forwards
 * to its Container, which both owns the document and implements the callbacks litehtml uses to
 * measure text, load pictures and draw. The order is load, then layout at a width, then paint or
 * linkAt, since both rely on the positions that layout computed. The drawing callbacks write to
 * target, which is set only while paint runs.
 */
#include "engine/widgets/HtmlPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/text/FontCache.h"

#ifdef PINTAVO_HAVE_LITEHTML
#include <litehtml/litehtml.h>
#endif

namespace engine::ui {

namespace {

constexpr int kDefaultFontSize = 28;
// Weights from here up take the bold face: CSS bold (700) does, normal (400) does not.
constexpr int kBoldWeight = 600;

// The page's own styles cascade over these rules. The body size equals kDefaultFontSize; keep the
// two in step, or text outside the body's rule is sized differently.
constexpr const char* kMasterStyleSheet = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, aside, main { display: block; }
head, script, style, title, link, meta, noscript, template { display: none; }
html { color: #333333; background-color: #FFFFFF; }
body { margin: 24px; font-size: 28px; line-height: 1.4; }
li { display: list-item; }
ul, ol { margin: 16px 0; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
p { margin: 16px 0; }
h1 { font-size: 40px; font-weight: bold; margin: 24px 0 16px 0; }
h2 { font-size: 34px; font-weight: bold; margin: 24px 0 16px 0; }
h3, h4, h5, h6 { font-size: 28px; font-weight: bold; margin: 16px 0 8px 0; }
b, strong, th { font-weight: bold; }
i, em, cite { font-style: italic; }
small { font-size: 22px; }
a { color: #4C74B1; text-decoration: underline; }
hr { border-top: 1px solid #E7E5E0; margin: 16px 0; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; } td, th { display: table-cell; padding: 4px; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
img { display: inline-block; }
br { display: block; }
pre, code { font-family: monospace; white-space: pre; }
center { text-align: center; }
)css";

// Frees the surface at the end of the scope, so the early returns below need no cleanup. It owns a
// raw pointer, so a copy would free the same surface twice.
struct Surface {
    SDL_Surface* surface = nullptr;
    ~Surface() {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

// Points outside the image give 0. In an image 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) *
// 4 = 48, and the bytes FF 80 00 FF there read as 0xFF8000FF.
std::uint32_t RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return (std::uint32_t{pixels[at]} << 24) | (std::uint32_t{pixels[at + 1]} << 16) |
           (std::uint32_t{pixels[at + 2]} << 8) | pixels[at + 3];
}

#ifdef PINTAVO_HAVE_LITEHTML

// Draws into an RGBA surface with SDL and SDL_ttf; litehtml calls it for every box and run.
class HtmlPage::Container final : public litehtml::document_container {
  public:
    ~Container() {
        // The document goes first: its teardown calls delete_font on this container, so fonts must
        // still exist.
        document.reset();
        for (auto& [key, image] : images) SDL_FreeSurface(image);
    }

    bool load(std::string_view html) {
        // Tested before parsing, with the same empty name and cache that create_font uses for
        // normal weights; without a face the text would have no size.
        if (!FontCache::getInstance()->getFont("", kDefaultFontSize)) {
            logError("web view: no font to lay out a page with");
            return false;
        }
        context.load_master_stylesheet(kMasterStyleSheet);
        // createFromString reads up to a terminating zero, which a string_view does not promise,
        // hence the copy.
        const std::string text(html);
        document = litehtml::document::createFromString(text.c_str(), this, &context);
        return document != nullptr;
    }

    int layout(int width) {
        if (!document) return 0;
        // Set before render, because litehtml asks for the width through get_client_rect and
        // get_media_features.
        clientWidth = width;
        document->render(width);
        return document->height();
    }

    RgbaImage paint() {
        RgbaImage image;
        if (!document) return image;
        // At least one pixel each way, so that an empty page or one not yet laid out still gives a
        // valid surface.
        image.width = std::max(1, clientWidth);
        image.height = std::max(1, document->height());
        // RGBA32 means the bytes lie in the order R, G, B, A on any processor, which is the order
        // RgbaImage::pixel reads.
        Surface canvas{
            SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32)};
        if (!canvas.surface) return {};
        // Opaque white underneath, so what the page leaves unpainted comes out white and not
        // transparent.
        SDL_FillRect(canvas.surface, nullptr, SDL_MapRGBA(canvas.surface->format, 255, 255, 255, 255));
        target = canvas.surface;
        litehtml::position clip(0, 0, image.width, image.height);
        document->draw(reinterpret_cast<litehtml::uint_ptr>(canvas.surface), 0, 0, &clip);
        target = nullptr;
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        // Copied row by row because SDL may pad its rows: pitch is the distance between them in
        // bytes and can exceed width * 4.
        for (int row = 0; row < image.height; ++row) {
            const auto* source =
                static_cast<const std::uint8_t*>(canvas.surface->pixels) + row * canvas.surface->pitch;
            std::copy_n(source, image.width * 4,
                        image.pixels.data() + static_cast<std::size_t>(row) * image.width * 4);
        }
        return image;
    }

    // Plays a mouse move, press and release at the point and lets litehtml find the link. A hit
    // calls on_anchor_click, which fills clicked before on_lbutton_up returns. The reset
    // beforehand keeps the previous tap's address from being returned for a miss.
    std::optional<std::string> linkAt(int x, int y) {
        if (!document) return std::nullopt;
        clicked.reset();
        litehtml::position::vector redraw;
        document->on_mouse_over(x, y, x, y, redraw);
        document->on_lbutton_down(x, y, x, y, redraw);
        document->on_lbutton_up(x, y, x, y, redraw);
        return clicked;
    }

    std::string pageTitle;
    int clientWidth = 0;

    // --- fonts ------------------------------------------------------------------------
    struct Font {
        TTF_Font* main = nullptr;
        TTF_Font* fallback = nullptr;
        bool underline = false;
        int ascent = 0;
    };

    // Size, weight and underline decide the result; the family name and the style are not used.
    // The returned handle is the address of the Font record, and litehtml passes it back to
    // text_width, draw_text and delete_font.
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override {
        // The engine's font cache owns the faces; the page only borrows them.
        auto font = std::make_unique<Font>();
        FontCache* cache = FontCache::getInstance();
        font->main =
            static_cast<TTF_Font*>(cache->getFont(weight >= kBoldWeight ? FontCache::kBoldName : "", size));
        font->fallback = static_cast<TTF_Font*>(cache->getFallbackFont(size));
        font->underline = (decoration & litehtml::font_decoration_underline) != 0;
        // Handle 0 is not in fonts, so text_width measures such text as 0 and draw_text skips it.
        if (!font->main) return 0;
        font->ascent = TTF_FontAscent(font->main);
        if (metrics) {
            metrics->ascent = font->ascent;
            // SDL_ttf gives the descent as a negative number below the baseline, while litehtml
            // wants a positive one.
            metrics->descent = -TTF_FontDescent(font->main);
            metrics->height = TTF_FontLineSkip(font->main);
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            // The top of the letter x above the baseline; without that glyph, half the size, so 14
            // for 28.
            metrics->x_height = TTF_GlyphMetrics32(font->main, 'x', &minX, &maxX, &minY, &maxY, &advance) == 0
                                    ? maxY
                                    : size / 2;
            // Underlined text has its spaces drawn too, or the line would break between words.
            metrics->draw_spaces = font->underline;
        }
        // Taken before the move, which leaves font empty. Moving the unique_ptr into the map does
        // not move the record, so the address stays valid as a handle.
        auto handle = reinterpret_cast<litehtml::uint_ptr>(font.get());
        fonts.emplace(handle, std::move(font));
        return handle;
    }

    // Frees the record alone; the faces in it belong to FontCache.
    void delete_font(litehtml::uint_ptr handle) override { fonts.erase(handle); }

    // Runs of text that one face can draw: Latin in the main face, the rest in the fallback.
    template <typename Visit>
    void forEachRun(const char* text, Font& font, Visit visit) {
        // Collects characters while the face stays the same and hands them to visit when it
        // changes. If the main face lacks Chinese, "Hi中文!" gives three visits: "Hi" in main, "中文"
        // in fallback, "!" in main.
        std::string run;
        TTF_Font* runFace = nullptr;
        const char* cursor = text;
        while (*cursor) {
            const char* start = cursor;
            const Uint32 codepoint = decode(cursor);
            TTF_Font* face = font.main;
            // The fallback is taken only if it really has the character; one that both faces lack
            // stays in main and does not split the run.
            if (font.fallback && !TTF_GlyphIsProvided32(font.main, codepoint) &&
                TTF_GlyphIsProvided32(font.fallback, codepoint)) {
                face = font.fallback;
            }
            if (face != runFace && !run.empty()) {
                visit(runFace, run);
                run.clear();
            }
            runFace = face;
            run.append(start, cursor);
        }
        // The loop hands over a run when the face changes, so the last one is still waiting here.
        if (!run.empty()) visit(runFace, run);
    }

    // Reads one UTF-8 character and moves the cursor past it. For E4 B8 AD the lead gives 4, then
    // 4 << 6 | 0x38 is 0x138, then 0x138 << 6 | 0x2D is 0x4E2D. A zero byte is no continuation
    // byte, so a sequence cut short ends the loop before the terminator is passed.
    static Uint32 decode(const char*& cursor) {
        const auto lead = static_cast<unsigned char>(*cursor++);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        Uint32 codepoint = extra == 3   ? lead & 0x07
                           : extra == 2 ? lead & 0x0F
                           : extra == 1 ? lead & 0x1F
                                        : lead;
        while (extra-- > 0 && (static_cast<unsigned char>(*cursor) & 0xC0) == 0x80) {
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(*cursor++) & 0x3F);
        }
        return codepoint;
    }

    // Measures with the same runs and faces that draw_text uses; if the two split text
    // differently, words would no longer fit the places layout gave them.
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        auto found = fonts.find(handle);
        if (found == fonts.end() || !found->second->main) return 0;
        int total = 0;
        forEachRun(text, *found->second, [&](TTF_Font* face, const std::string& run) {
            int width = 0, height = 0;
            if (TTF_SizeUTF8(face, run.c_str(), &width, &height) == 0) total += width;
        });
        return total;
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color colour, const litehtml::position& pos) override {
        auto found = fonts.find(handle);
        if (!target || found == fonts.end() || !found->second->main) return;
        Font& font = *found->second;
        int x = pos.x;
        const SDL_Color ink{colour.red, colour.green, colour.blue, colour.alpha};
        forEachRun(text, font, [&](TTF_Font* face, const std::string& run) {
            Surface glyphs{TTF_RenderUTF8_Blended(face, run.c_str(), ink)};
            // A run that cannot be rendered is left out, and x does not advance for it.
            if (!glyphs.surface) return;
            // A fallback face has its own ascent; both share the line's baseline.
            SDL_Rect place{x, pos.y + font.ascent - TTF_FontAscent(face), glyphs.surface->w,
                           glyphs.surface->h};
            SDL_BlitSurface(glyphs.surface, nullptr, target, &place);
            x += glyphs.surface->w;
        });
        // x has moved past the last run, so x - pos.x is the width really drawn. The line sits two
        // pixels below the baseline.
        if (font.underline) fill({pos.x, pos.y + font.ascent + 2, x - pos.x, 1}, colour);
    }

    // Points and pixels are one to one here, so a 12pt font is laid out as 12 pixels.
    int pt_to_px(int points) const override { return points; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Inter"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        // Half the marker box, but at least 4, and centred: a box 10 wide gives a square of 5, set
        // in by (10 - 5) / 2 = 2.
        const int size = std::max(4, marker.pos.width / 2);
        fill({marker.pos.x + (marker.pos.width - size) / 2, marker.pos.y + (marker.pos.height - size) / 2,
              size, size},
             marker.color);
    }

    // --- pictures: only the game's own resources -------------------------------------
    SDL_Surface* image(const std::string& source) {
        // Keyed by the source as the page writes it. Failures are stored as null too, so a missing
        // or refused picture is not tried again at each size query or draw.
        auto found = images.find(source);
        if (found != images.end()) return found->second;
        SDL_Surface* loaded = nullptr;
        // Sources without this prefix, web addresses among them, are not opened and stay null.
        if (source.starts_with("res/")) {
            SDL_Surface* raw = IMG_Load(resourcePath(source).string().c_str());
            if (raw) {
                loaded = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(raw);
            }
        }
        images.emplace(source, loaded);
        return loaded;
    }

    void load_image(const litehtml::tchar_t* source, const litehtml::tchar_t*, bool) override {
        image(source);
    }
    void get_image_size(const litehtml::tchar_t* source, const litehtml::tchar_t*,
                        litehtml::size& size) override {
        SDL_Surface* picture = image(source);
        // A picture that did not load takes up no space of its own.
        size.width = picture ? picture->w : 0;
        size.height = picture ? picture->h : 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override {
        const litehtml::position& box = background.clip_box;
        // The colour goes down first, so it shows through the transparent parts of the picture.
        if (background.color.alpha > 0) fill({box.x, box.y, box.width, box.height}, background.color);
        if (background.image.empty() || !target) return;
        SDL_Surface* picture = image(background.image);
        if (!picture) return;
        SDL_Rect place{background.position_x, background.position_y, background.image_size.width,
                       background.image_size.height};
        SDL_Rect clipRect{box.x, box.y, box.width, box.height};
        // The picture may be larger than its box or start outside it, so drawing is limited to the
        // box. The clip is lifted afterwards, or later drawing would be cut to this box as well.
        SDL_SetClipRect(target, &clipRect);
        SDL_BlitScaled(picture, nullptr, target, &place);
        SDL_SetClipRect(target, nullptr);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        // Top and bottom run the full width and are drawn first, so the left and right borders
        // cover them at the corners.
        if (borders.top.width > 0) fill({box.x, box.y, box.width, borders.top.width}, borders.top.color);
        if (borders.bottom.width > 0)
            fill({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width},
                 borders.bottom.color);
        if (borders.left.width > 0) fill({box.x, box.y, borders.left.width, box.height}, borders.left.color);
        if (borders.right.width > 0)
            fill({box.right() - borders.right.width, box.y, borders.right.width, box.height},
                 borders.right.color);
    }

    // Blends a colour over a rectangle of the page.
    void fill(SDL_Rect rect, const litehtml::web_color& colour) {
        if (!target || colour.alpha == 0) return;
        // SDL_FillRect overwrites pixels, alpha included, so the colour goes onto a patch that is
        // then blended over the page. The blit takes its size from the patch and only its position
        // from rect.
        Surface patch{SDL_CreateRGBSurfaceWithFormat(0, std::max(1, rect.w), std::max(1, rect.h), 32,
                                                     SDL_PIXELFORMAT_RGBA32)};
        if (!patch.surface) return;
        SDL_FillRect(patch.surface, nullptr,
                     SDL_MapRGBA(patch.surface->format, colour.red, colour.green, colour.blue, colour.alpha));
        SDL_SetSurfaceBlendMode(patch.surface, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(patch.surface, nullptr, target, &rect);
    }

    void set_caption(const litehtml::tchar_t* caption) override { pageTitle = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Records the address and follows nothing; linkAt hands it to the caller.
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
        clicked = url ? url : "";
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) {
            // Works byte by byte; the cast matters because std::toupper is undefined for negative
            // values, which bytes above 0x7F are where char is signed.
            for (char& character : text)
                character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        } else if (transform == litehtml::text_transform_lowercase) {
            for (char& character : text)
                character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        }
    }
    // Style sheets from outside are never fetched: a page brings its styles inline.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override {
        // The height is 0 because it is a result of layout, not a given.
        client = litehtml::position(0, 0, clientWidth, 0);
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = clientWidth;
        media.height = media.device_height = 0;
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture.clear();
    }

    // The document is parsed with a pointer to context, so context is declared first and outlives
    // it.
    litehtml::context context;
    litehtml::document::ptr document;
    SDL_Surface* target = nullptr;
    std::map<litehtml::uint_ptr, std::unique_ptr<Font>> fonts;
    std::map<std::string, SDL_Surface*> images;
    // Empty means no link was hit; an empty string means a link without an address.
    std::optional<std::string> clicked;
};

#else

// Without litehtml a page shows nothing; the build reports the missing library.
class HtmlPage::Container {
  public:
    bool load(std::string_view) { return false; }
    // Keeps the width, so HtmlPage::width() still answers, and returns a height of 0.
    int layout(int width) { return clientWidth = width, 0; }
    RgbaImage paint() { return {}; }
    std::optional<std::string> linkAt(int, int) { return std::nullopt; }
    std::string pageTitle;
    int clientWidth = 0;
};

#endif

HtmlPage::HtmlPage() : container(std::make_unique<Container>()) {}
// Defined here because unique_ptr needs the complete Container to delete it, and the header only
// declares it.
HtmlPage::~HtmlPage() = default;

std::string_view HtmlPage::masterStyleSheet() {
#ifdef PINTAVO_HAVE_LITEHTML
    return kMasterStyleSheet;
#else
    return {};
#endif
}

bool HtmlPage::load(std::string_view html) {
    return container->load(html);
}
int HtmlPage::layout(int width) {
    return container->layout(width);
}
int HtmlPage::width() const {
    return container->clientWidth;
}
int HtmlPage::height() const {
#ifdef PINTAVO_HAVE_LITEHTML
    // There is no document until load succeeds, so the height is 0 before that.
    return container->document ? container->document->height() : 0;
#else
    return 0;
#endif
}
RgbaImage HtmlPage::paint() const {
    return container->paint();
}
std::optional<std::string> HtmlPage::linkAt(int x, int y) {
    return container->linkAt(x, y);
}
const std::string& HtmlPage::title() const {
    return container->pageTitle;
}

}  // namespace engine::ui

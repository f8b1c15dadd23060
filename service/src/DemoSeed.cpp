/*
 * Fills a new database and file store with a demo community that looks lived in. The outside entry
 * point first writes the fixed tables and frames, then settles a list of pictures, imported when
 * there are some and drawn here otherwise. Users come next, and their ids and the ids of their
 * works feed the later steps: follows, gifts, albums, contests, activities and rooms. Images are
 * drawn in memory, saved through the file store, and the text it returns goes into the rows. One
 * seeded generator runs through the whole pass, so the order of its calls decides the outcome.
 */
#include "DemoSeed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Codec.h"
#include "ContentImport.h"
#include "Database.h"
#include "FileStore.h"
#include "Picture.h"
#include "Rows.h"
#include "WorkFiles.h"

namespace service {

namespace {

constexpr long long kDay = 86400;
constexpr long long kHour = 3600;
// Works are drawn once at this size, and the two smaller previews are scaled down from that
// picture rather than drawn again.
constexpr int kBigPreview = 640;
constexpr int kMiddlePreview = 480;
constexpr int kSmallPreview = 150;
constexpr int kAvatarSize = 150;
constexpr int kBigAvatarSize = 480;
constexpr int kThumbnailSize = 240;

// A small deterministic generator (the minimal standard one), so that every seeding is the same.
class Dice {
  public:
    // Seed 0 is replaced by 1, because 0 times the multiplier is 0 and the generator would never
    // leave it.
    explicit Dice(unsigned seed) : state(seed ? seed : 1) {}
    unsigned next() {
        // The product is taken in 64 bits, since a 32-bit state times 16807 can overflow 32 bits
        // before the remainder is taken. Seed 8 gives 134456 as its first number.
        state = static_cast<unsigned>((static_cast<unsigned long long>(state) * 16807ULL) % 2147483647ULL);
        return state;
    }
    // Gives 0 to limit - 1 and uses up one number. The limit must be above 0, as it is the divisor
    // of a remainder; a list size passed here therefore means a list that is not empty.
    int below(int limit) { return static_cast<int>(next() % static_cast<unsigned>(limit)); }
    // Gives 0 up to 0.99999 in steps of 0.00001, so 1 is not reached.
    double unit() { return (next() % 100000) / 100000.0; }

  private:
    unsigned state;
};

// The entries of the table below are filled by position, so a field moved here has to move there
// too.
struct Person {
    const char* account;
    const char* nickname;
    const char* place;
    const char* signature;
    int sex;
    // Ground of the avatar; renderAvatar derives its lighter and darker tones from it.
    Colour colour;
};

// A person's place in this table sets their gold, experience, level, friends and ladder history,
// so reordering reshuffles the community. Later steps reach for the person at place 8 directly, so
// at least nine entries are needed.
const std::array<Person, 12> kPeople = {{
    {"demo_amara", "Amara Okafor", "Lagos, Nigeria", "Colour is my morning coffee.", 2, {233, 149, 41}},
    {"demo_lukas", "Lukas Brandt", "Hamburg, Germany", "Harbour blues and brick reds.", 1, {76, 116, 177}},
    {"demo_sofia", "Sofia Marquez", "Oaxaca, Mexico", "Every petal gets its own shade.", 2, {223, 48, 49}},
    {"demo_haruto", "Haruto Sato", "Kyoto, Japan", "Quiet gradients, calm evenings.", 1, {90, 160, 120}},
    {"demo_priya", "Priya Raman", "Chennai, India", "More gold, always more gold.", 2, {200, 120, 190}},
    {"demo_mateo", "Mateo Rossi", "Bologna, Italy", "Terracotta forever.", 1, {190, 90, 60}},
    {"demo_ingrid",
     "Ingrid Solberg",
     "Bergen, Norway",
     "Northern lights in every picture.",
     2,
     {70, 170, 190}},
    {"demo_chenwei", "Chen Wei", "Chengdu, China", "Ink first, colour second.", 1, {120, 100, 180}},
    {"demo_fatima", "Fatima Zahra", "Fes, Morocco", "Tiles, patterns and patience.", 2, {40, 130, 150}},
    {"demo_liam", "Liam O'Brien", "Galway, Ireland", "Forty shades of green, at least.", 1, {80, 150, 60}},
    {"demo_ana", "Ana Ferreira", "Recife, Brazil", "Carnival colours all year.", 2, {240, 180, 40}},
    {"demo_noah", "Noah Kim", "Busan, South Korea", "Soft pastels and sea glass.", 1, {150, 190, 220}},
}};

struct PictureEntry {
    int picid;
    const char* name;
    int motif;
};

// Imported pictures are given a motif by their place modulo 4, which matches the four values here.
// A further motif needs that number raised and a case in drawMotif.
enum Motif { kSunburst, kFlower, kMosaic, kLandscape };

// Used when the content import yields nothing. The activity plans name pictures by their place
// here, up to place 11, and the number also seeds the line art, so a changed number changes the
// drawing.
const std::array<PictureEntry, 12> kPictures = {{
    {1001, "Sunburst", kSunburst},
    {1002, "Garden Rose", kFlower},
    {1003, "Tile Mosaic", kMosaic},
    {1004, "Mountain Lake", kLandscape},
    {1005, "Mandala", kSunburst},
    {1006, "Daisy Field", kFlower},
    {1007, "Quilt", kMosaic},
    {1008, "Sunset Hills", kLandscape},
    {1009, "Compass Star", kSunburst},
    {1010, "Lotus", kFlower},
    {1011, "Stained Glass", kMosaic},
    {1012, "Harbour", kLandscape},
}};

const std::array<const char*, 12> kDescriptions = {
    "Morning light",        "First try with gradients", "Sea and sand",    "For my grandmother",
    "Late night colouring", "Autumn palette",           "Bright and bold", "Calm blues",
    "A gift for a friend",  "Summer festival",          "Rainy day",       "Golden hour",
};

const std::array<const char*, 10> kComments = {
    "Beautiful colours!",      "The gradient on this is perfect.",
    "I love the warm tones.",  "How did you pick this palette?",
    "This makes me happy.",    "Stunning work, as always.",
    "The contrast is lovely.", "Saving this for inspiration!",
    "So calm and balanced.",   "Wow, the details!",
};

Colour mix(Colour a, Colour b, double share) {
    // The 8-bit values widen to int before the subtraction, so going from light to dark works. The
    // share must stay within 0 to 1 for the result to fit a byte, and the fraction is cut off: 233
    // towards 51 at 0.35 is 233 - 63.7 = 169.3, stored as 169.
    auto channel = [&](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * share); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// A palette of five pleasant colours around a base colour.
std::array<Colour, 5> palette(Dice& dice) {
    // The motifs pick colours by place: the last one is the ground of the sunburst and is blended
    // into the flower's ground and the landscape's sky. Reordering a row changes the look of the
    // works.
    static const std::array<std::array<Colour, 5>, 6> palettes = {{
        {{{233, 149, 41}, {246, 214, 140}, {76, 116, 177}, {223, 48, 49}, {250, 246, 236}}},
        {{{38, 70, 83}, {42, 157, 143}, {233, 196, 106}, {244, 162, 97}, {231, 111, 81}}},
        {{{255, 190, 11}, {251, 86, 7}, {255, 0, 110}, {131, 56, 236}, {58, 134, 255}}},
        {{{141, 153, 174}, {237, 242, 244}, {239, 35, 60}, {217, 4, 41}, {43, 45, 66}}},
        {{{96, 108, 56}, {40, 54, 24}, {254, 250, 224}, {221, 161, 94}, {188, 108, 37}}},
        {{{205, 180, 219}, {255, 200, 221}, {255, 175, 204}, {189, 224, 254}, {162, 210, 255}}},
    }};
    // Takes exactly one number from the dice.
    return palettes[dice.below(static_cast<int>(palettes.size()))];
}

const Colour kInk = {51, 51, 51};
const Colour kPaper = {250, 248, 244};

// Coordinates are shares of the side, with 0 to 1 across the picture, so one drawing fits any
// size. Later shapes cover earlier ones, so the calls run from back to front. The dice are local:
// the same motif and seed give the same shapes whatever the colours.
void drawMotif(Picture& picture, int motif, const std::array<Colour, 5>& colours, unsigned seed) {
    Dice dice(seed);
    switch (motif) {
        case kSunburst: {
            picture.fillRectangle(0, 0, 1, 1, colours[4]);
            // An even count, 12 to 20, so that the two alternating ray colours still alternate
            // where the circle closes.
            int rays = 12 + 2 * dice.below(5);
            for (int ray = 0; ray < rays; ++ray) {
                // A ray fills half of its sector and leaves the ground showing in the other half:
                // with 12 rays, 15 degrees of ray and then 15 degrees of ground. The rays have
                // length 1, which passes the corners at about 0.71 from the centre.
                double a0 = 2 * M_PI * ray / rays, a1 = 2 * M_PI * (ray + 0.5) / rays;
                picture.fillTriangle(0.5, 0.5, 0.5 + std::cos(a0), 0.5 + std::sin(a0), 0.5 + std::cos(a1),
                                     0.5 + std::sin(a1), colours[ray % 2 ? 1 : 3]);
            }
            for (int ring = 0; ring < 4; ++ring) {
                // Largest disc first, with radii 0.34, 0.265, 0.19 and 0.115, so each smaller one
                // leaves a ring of the one before. The innermost takes the colour of the outermost
                // again.
                picture.fillCircle(0.5, 0.5, 0.34 - ring * 0.075, colours[ring % 3]);
            }
            break;
        }
        case kFlower: {
            picture.fillRectangle(0, 0, 1, 1, mix(colours[4], colours[1], 0.3));
            // Gives 6 to 9 petals. With an odd count the first and the last petal are neighbours
            // in the same colour.
            int petals = 6 + dice.below(4);
            for (int petal = 0; petal < petals; ++petal) {
                double angle = 2 * M_PI * petal / petals;
                picture.fillCircle(0.5 + 0.22 * std::cos(angle), 0.5 + 0.22 * std::sin(angle), 0.15,
                                   colours[petal % 2 ? 0 : 3]);
            }
            // Drawn after the petals: they begin 0.07 from the centre, so this disc of radius 0.12
            // covers their inner ends.
            picture.fillCircle(0.5, 0.5, 0.12, colours[2]);
            picture.fillCircle(0.5, 0.5, 0.05, colours[1]);
            for (int corner = 0; corner < 4; ++corner) {
                // The low bit of the counter picks left or right and the high bit top or bottom,
                // so 0 to 3 visits the four corners.
                picture.fillCircle(corner % 2 ? 0.9 : 0.1, corner / 2 ? 0.9 : 0.1, 0.07, colours[2]);
            }
            break;
        }
        case kMosaic: {
            int cells = 4 + dice.below(3);
            double size = 1.0 / cells;
            for (int row = 0; row < cells; ++row) {
                for (int column = 0; column < cells; ++column) {
                    // The roll shifts the cell by 0 or 1 place in the palette, which breaks up the
                    // plain diagonal stripes that row + column alone would give.
                    Colour base = colours[(row + column + dice.below(2)) % 5];
                    picture.fillRectangle(column * size, row * size, (column + 1) * size, (row + 1) * size,
                                          base);
                    // Circles and triangles alternate like the squares of a chessboard.
                    if ((row + column) % 2 == 0) {
                        picture.fillCircle((column + 0.5) * size, (row + 0.5) * size, size * 0.32,
                                           colours[(row * 2 + column + 1) % 5]);
                    } else {
                        picture.fillTriangle(column * size, (row + 1) * size, (column + 0.5) * size,
                                             row * size, (column + 1) * size, (row + 1) * size,
                                             colours[(row + column * 3) % 5]);
                    }
                }
            }
            break;
        }
        // Draws the landscape, and also serves any motif number without a case of its own, so the
        // picture is never left empty.
        default: {
            picture.fillRectangle(0, 0, 1, 0.62, mix(colours[4], colours[2], 0.45));
            picture.fillCircle(0.72 - 0.3 * dice.unit(), 0.24, 0.1, colours[1]);
            // The feet of both mountains lie at 0.7, below the horizon at 0.62; the foreground
            // drawn next covers them, so the mountains seem to stand behind it.
            picture.fillTriangle(-0.1, 0.7, 0.3, 0.25, 0.7, 0.7, colours[2]);
            picture.fillTriangle(0.35, 0.7, 0.72, 0.32, 1.1, 0.7, mix(colours[2], kInk, 0.25));
            picture.fillRectangle(0, 0.62, 1, 1, colours[0]);
            // This circle and the next have their centres below the lower edge, so just their tops
            // show, both rising to 0.7, as two low hills.
            picture.fillCircle(0.2, 1.05, 0.35, colours[3]);
            picture.fillCircle(0.85, 1.1, 0.4, mix(colours[3], colours[0], 0.5));
            break;
        }
    }
}

struct Previews {
    // Filled by position in the order big, middle, small, while storeWorkFiles is handed small,
    // middle, big. Keep the two orders apart when changing either side; the types are alike, so a
    // mix-up would still compile.
    std::string big, middle, small;
};

Previews renderWork(int motif, const std::array<Colour, 5>& colours, unsigned seed) {
    Picture picture(kBigPreview, kBigPreview, kPaper);
    drawMotif(picture, motif, colours, seed);
    // The outline comes before the scaling, so all three previews carry it.
    picture.outline(kInk);
    return {picture.png(), picture.scaled(kMiddlePreview).png(), picture.scaled(kSmallPreview).png()};
}

Picture renderLineArt(int size, int motif, unsigned seed) {
    // Five light greys, 6 steps apart, stand in for a palette, so drawMotif can be used unchanged
    // and the shapes stay nearly white.
    std::array<Colour, 5> shades = {
        {{250, 250, 250}, {244, 244, 244}, {238, 238, 238}, {232, 232, 232}, {226, 226, 226}}};
    Picture picture(size, size, kPaper);
    drawMotif(picture, motif, shades, seed);
    picture.outline(kInk);
    return picture;
}

Picture renderAvatar(int size, const Person& person, unsigned seed) {
    // Just one roll is used, for the dark patch on the head. Seed 1 gives 16807, which is odd, so
    // the patch is drawn; seed 8 gives 134456, which is even, so it is not.
    Dice dice(seed);
    Picture picture(size, size, person.colour);
    Colour light = mix(person.colour, {255, 255, 255}, 0.55);
    Colour dark = mix(person.colour, kInk, 0.35);
    // The head reaches down to 0.62 and the shoulders, a circle centred below the edge, start at
    // 0.60, so the two overlap and leave no gap.
    picture.fillCircle(0.5, 0.42, 0.2, light);
    picture.fillCircle(0.5, 1.02, 0.42, light);
    picture.fillRing(0.5, 0.5, 0.47, 0.6, dark);
    if (dice.below(2)) picture.fillCircle(0.5, 0.3, 0.12, dark);
    return picture;
}

// The looks a work can be framed in, in the order of the frame list.
enum FrameLook { kPlainFrame, kWoodFrame, kGoldFrame, kPrintFrame };

// The colour that marks the clear middle of a frame overlay; no band pixel is drawn in it.
const Colour kClearMiddle = {1, 2, 3};

// A square frame: a band of the given share of the side round a middle of the given colour. Wood has
// grain running along each side and mitred corners, gold a raised bevel, a print a white border.
Picture renderFrame(int size, FrameLook look, double band, Colour middle) {
    Picture picture(size, size, middle);
    // The share is cut to whole pixels: 640 at 0.042 gives 26, and 128 at 0.13 gives 16. At least
    // 2 keeps the outer edge line and the inner shadow line on separate pixels.
    const int width = std::max(2, static_cast<int>(size * band));
    const Colour woodDark = {120, 78, 44}, woodLight = {184, 132, 84};
    const Colour goldDark = {150, 108, 36}, goldLight = {250, 218, 128};
    const Colour print = {252, 251, 248}, printEdge = {214, 210, 204};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Depth into the band from the outer edge, and the position along the nearest side.
            const int depths[4] = {y, size - 1 - y, x, size - 1 - x};
            int side = 0;
            // Sides are 0 top, 1 bottom, 2 left, 3 right. The smallest depth wins, which splits
            // each corner along its diagonal and so makes the mitre. On the diagonal itself the
            // strict comparison leaves the pixel to the top or bottom side.
            for (int index = 1; index < 4; ++index) {
                if (depths[index] < depths[side]) side = index;
            }
            const int depth = depths[side];
            // Pixels deeper than the band keep the middle colour that the picture was filled with.
            if (depth >= width) continue;
            const double along = side < 2 ? x : y;
            // Measured at the centre of the pixel, so t stays strictly between 0 and 1 and the
            // bevel is the same from both edges.
            const double t = (depth + 0.5) / width;
            Colour colour = print;
            switch (look) {
                case kWoodFrame: {
                    // The depth term repeats about every 7 pixels and makes lines along the side;
                    // the inner waves bend them slowly. Adding the side number shifts the bend so
                    // that the four sides differ. The grain lies in 0 to 1, so the share below
                    // stays between 0.25 and 0.85.
                    const double grain =
                        0.5 + 0.5 * std::sin(depth * 0.9 + std::sin(along * 0.021 + side) * 2.6 +
                                             std::sin(along * 0.11) * 0.4);
                    colour = mix(woodDark, woodLight, 0.25 + 0.6 * grain);
                    break;
                }
                case kGoldFrame:
                    // Brightest halfway into the band and dark at both edges. With a width of 26,
                    // depth 0 gets a share of about 0.04 and depths 12 and 13 about 0.96.
                    colour = mix(goldDark, goldLight, 1.0 - std::abs(2.0 * t - 1.0));
                    break;
                case kPlainFrame:
                case kPrintFrame:
                    // Both looks are a pale band with a slightly darker outermost pixel; they
                    // differ in the shadow line below, which the plain one goes without.
                    colour = depth == 0 ? printEdge : print;
                    break;
            }
            // A thin shadow line where the band meets the work.
            if (depth == width - 1 && look != kPlainFrame) colour = mix(colour, kInk, 0.45);
            picture.set(x, y, colour);
        }
    }
    return picture;
}

void seedFrames(Database& db, FileStore& files) {
    // At 640 pixels the big band is 26 wide, or about 21 of the 520 points. The margin on each
    // side is (520 - 480) / 2 = 20 points, so a centred work is overlapped by about one point and
    // shows no gap.
    constexpr int kBigFrameSide = 640, kSmallFrameSide = 128;
    // The big overlay sits round a work shown at 480 of its 520 points: a band of about 4 %.
    constexpr double kBigBand = 0.042, kSmallBand = 0.13;
    const std::array<std::pair<const char*, FrameLook>, 4> frames = {
        {{"Plain", kPlainFrame}, {"Wood", kWoodFrame}, {"Gold", kGoldFrame}, {"Polaroid", kPrintFrame}}};
    // The place in the list becomes the id, from 0, and the file stem, while idx counts from 1.
    // Inserting a frame in the middle would renumber those after it.
    for (int index = 0; index < static_cast<int>(frames.size()); ++index) {
        const auto& [name, look] = frames[static_cast<std::size_t>(index)];
        const std::string stem = std::string("frame") + std::to_string(index);
        const std::string small = files.storeNamed(
            "frames", stem + "_s.png", renderFrame(kSmallFrameSide, look, kSmallBand, kPaper).png());
        // A plain work has no overlay.
        const std::string big =
            look == kPlainFrame
                ? std::string()
                : files.storeNamed(
                      "frames", stem + "_b.png",
                      renderFrame(kBigFrameSide, look, kBigBand, kClearMiddle).png(kClearMiddle));
        // The statement is a temporary that lives to the end of this expression, and with()
        // returns a reference to it. Chaining is fine, but keeping that reference for a later line
        // would leave it dangling. Values are bound in the order of the question marks.
        db.prepare(
              "INSERT INTO frames (id, idx, name, width, height, small, big) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .with(index, index + 1, name, kBigFrameSide, kBigFrameSide, small, big)
            .run();
    }
}

void seedTables(Database& db) {
    // Ids are places in this list, counted from 1. The gift loop draws ids 1 to 5 and the bags
    // hold ids 1 and 2, so new kinds belong at the end.
    const std::array<std::tuple<const char*, int, int, int, int>, 7> gifts = {{
        {"Rose", 5, 2, 1, 1},
        {"Paintbrush", 10, 5, 2, 2},
        {"Star", 20, 10, 4, 4},
        {"Rainbow", 50, 25, 10, 10},
        {"Crown", 100, 50, 20, 20},
        {"Trophy", 200, 100, 40, 40},
        {"Diamond", 500, 250, 100, 100},
    }};
    int id = 0;
    for (const auto& [name, price, exp, wealth, score] : gifts) {
        ++id;
        db.prepare(
              "INSERT INTO gift_kinds (id, name, diamond, type, exp, wealth_score, gift_score, image) VALUES "
              "(?, ?, ?, 0, ?, ?, ?, ?)")
            .with(id, name, price, exp, wealth, score, "gift0" + std::to_string(id) + ".png")
            .run();
    }
    // Sign-in award steps per field of standing (1 painting level, 2 ladder level, 3 wealth level,
    // 5 invitations, 6 judging level), each in ascending thresholds; award type 1 is experience, 2 gold.
    struct AwardStep {
        int field, threshold, type, quantity;
    };
    // The row id is the place plus 1, so a step inserted in the middle shifts the ids after it.
    const std::array<AwardStep, 10> steps = {{{1, 1, 1, 10},
                                              {1, 5, 1, 20},
                                              {2, 1, 2, 5},
                                              {2, 3, 2, 10},
                                              {3, 1, 1, 10},
                                              {3, 5, 2, 20},
                                              {5, 1, 2, 10},
                                              {5, 5, 2, 50},
                                              {6, 1, 1, 10},
                                              {6, 3, 1, 20}}};
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        const AwardStep& step = steps[static_cast<std::size_t>(index)];
        db.prepare(
              "INSERT INTO signed_awards (id, signed_type, threshold, award_type, award_quantity) VALUES (?, "
              "?, "
              "?, ?, ?)")
            .with(index + 1, step.field, step.threshold, step.type, step.quantity)
            .run();
    }
}

void seedCatalogue(Database& db, FileStore& files, long long now) {
    std::vector<std::string> ids;
    for (const auto& picture : kPictures) {
        // The picture number is the seed, so a picture gets the same line art in each seeding and
        // does not use the shared dice.
        Picture art = renderLineArt(kBigPreview, picture.motif, static_cast<unsigned>(picture.picid));
        // Scaled from the full drawing and encoded apart from it. This one file fills both the
        // small and the middle address of the row; the full drawing fills the big one.
        std::string thumbnail = art.scaled(kThumbnailSize).png();
        std::string big = art.png();
        std::string stem = "p" + std::to_string(picture.picid);
        std::string small = files.store("pictures", stem, ".png", thumbnail);
        std::string large = files.store("pictures", stem + "_big", ".png", big);
        db.prepare(
              "INSERT INTO pictures (picid, zh_name, en_name, s_url, m_url, b_url, updatetime) VALUES (?, ?, "
              "?, ?, ?, ?, ?)")
            .with(picture.picid, picture.name, picture.name, small, small, large, timeText(now))
            .run();
        ids.push_back(std::to_string(picture.picid));
    }
    // Joins the picture numbers of places from up to, but not including, to; a range past the end
    // is cut short. A bar is put before each number but the first: join(0, 4) gives
    // 1001|1002|1003|1004.
    auto join = [&](size_t from, size_t to) {
        std::string text;
        for (size_t index = from; index < to && index < ids.size(); ++index)
            text += (text.empty() ? "" : "|") + ids[index];
        return text;
    };
    // The half-open ranges meet without overlap and cover the twelve generated pictures; a longer
    // picture table needs them extended.
    const std::array<std::tuple<const char*, size_t, size_t>, 3> catalogues = {
        {{"Patterns", 0, 4}, {"Nature", 4, 8}, {"Places", 8, 12}}};
    int id = 0;
    for (const auto& [name, from, to] : catalogues) {
        ++id;
        db.prepare(
              "INSERT INTO catalogues (id, catalogid, catalogtype, catalogname, catalogname_en, subpicid, "
              "description) "
              "VALUES (?, ?, 0, ?, ?, ?, ?)")
            .with(id, id, name, name, join(from, to), std::string("Pictures of ") + name)
            .run();
    }
}

// A picture the demo works colour: one of the content build's, or a generated one.
struct SeedPicture {
    int picid;
    // Matters just when there are no colourings: makeWork then draws this motif.
    int motif;
    // Finished colourings from the content import, empty for a generated picture.
    std::vector<DemoColouring> colourings;
};

struct SeedWork {
    Previews previews;
    std::string canvas;  // empty: the work has no colouring file of its own
    // Becomes the cover colour of the work's row: the last palette colour for a drawn work, the
    // paper colour for an imported colouring.
    Colour ground;
};

SeedWork makeWork(const SeedPicture& picture, int number, Dice& dice) {
    // The palette and the seed are taken before the choice below, so a call uses two dice numbers
    // either way. Moving them into the drawing branch would shift the later rolls, such as upload
    // times and likes, whenever colourings are present.
    auto colours = palette(dice);
    unsigned seed = dice.next();
    if (!picture.colourings.empty()) {
        // Wraps round, so any count of colourings serves any number: with three colourings, number
        // 4 takes the one at place 1.
        const DemoColouring& colouring = picture.colourings[number % picture.colourings.size()];
        return {{colouring.big, colouring.middle, colouring.small}, colouring.canvas, kPaper};
    }
    return {renderWork(picture.motif, colours, seed), std::string(), colours[4]};
}

// Stores a work's files; a work without a colouring of its own keeps its big preview as its file.
WorkFiles storeSeedWork(FileStore& files, long long owner, const SeedWork& work) {
    // The big preview may be passed twice, once as the work's file and once as its preview. The
    // caller leaves canvasinfo empty in that case.
    return storeWorkFiles(files, "works", owner, work.canvas.empty() ? work.previews.big : work.canvas,
                          work.previews.small, work.previews.middle, work.previews.big);
}

}  // namespace

// Expects freshly created tables, because later steps rely on ids that count from 1, such as
// activity 4 in the ladder log. The one password given is used for the administrator and is also
// passed on to the robot import.
void seedDemoCommunity(Database& db, FileStore& files, long long now, const std::string& adminAccount,
                       const std::string& resFolder, const std::string& robotPassword) {
    // One stream serves the whole function. A roll added or removed anywhere changes the picks
    // after it, though not the salts and passwords, which come from randomHex.
    Dice dice(20261229);
    // Rounds down to the start of the day: 1000000 % 86400 is 49600, so today is 950400. Most
    // dates below are offsets from it and so do not depend on the hour of seeding.
    long long today = now - now % kDay;
    seedTables(db);
    seedFrames(db, files);
    std::vector<SeedPicture> pictures;
    for (auto& imported : importContent(db, files, resFolder)) {
        // The size is read before the new entry is added, so motifs run 0, 1, 2, 3, 0 and so on.
        // The colourings hold whole images as text, so they are moved rather than copied.
        pictures.push_back(
            {imported.picid, static_cast<int>(pictures.size() % 4), std::move(imported.colourings)});
    }
    // After this the list is no longer empty, which pictureAt needs for its remainder. It does not
    // grow again either, so the references pictureAt hands out stay valid.
    if (pictures.empty()) {
        seedCatalogue(db, files, now);
        for (const auto& picture : kPictures) pictures.push_back({picture.picid, picture.motif, {}});
    }
    auto pictureAt = [&](size_t index) -> const SeedPicture& { return pictures[index % pictures.size()]; };

    // Users: the demo people, then the administrator. Nobody knows the people's passwords; the
    // administrator signs in with the device password of the settings, as the back stage does.
    std::vector<long long> users;
    for (size_t index = 0; index < kPeople.size(); ++index) {
        const Person& person = kPeople[index];
        // The password is a random text that is digested in this one expression and kept nowhere,
        // so just the salt and the digest reach the table.
        std::string salt = randomHex(16);
        db.prepare(
              "INSERT INTO users (account, salt, password, nickname, golds, exp, sex, place, signature, "
              "level, "
              "wealthscore, created, last_online) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .with(person.account, salt, passwordDigest(randomHex(16), salt), person.nickname,
                  200 + 37 * (long long)index, 500 + 173 * (long long)((index * 7) % 12), person.sex,
                  person.place, person.signature,
                  std::to_string(2 + index % 6) + "-" + std::to_string(1 + index % 3), 0, today - 30 * kDay,
                  timeText(today - (long long)index * kHour))
            .run();
        // Read before the avatar insert below, which would replace the last id with its own.
        long long userId = db.lastInsertId();
        users.push_back(userId);
        // The name joins the user id with the first 12 digits of a digest of the account, so it is
        // the same whenever both are the same.
        std::string stem = "u" + std::to_string(userId) + "_" +
                           sha1Hex(std::string(person.account) + "avatar").substr(0, 12);
        Picture big = renderAvatar(kBigAvatarSize, person, 7 * index + 1);
        std::string avatar = files.storeNamed("avatars", stem + ".png", big.scaled(kAvatarSize).png());
        // The result is not kept: the tables hold just the small avatar. The big one has the same
        // stem plus _big, which is how its name follows from the small one.
        files.storeNamed("avatars", stem + "_big.png", big.png());
        db.prepare("INSERT INTO avatars (userid, url) VALUES (?, ?)").with(userId, avatar).run();
        db.prepare("UPDATE users SET avar = ? WHERE id = ?").with(avatar, userId).run();
    }
    {
        // The administrator's id is not added to the users list, so the account gets no follows,
        // friends, works or gifts below.
        std::string salt = randomHex(16);
        db.prepare(
              "INSERT INTO users (account, salt, password, nickname, golds, is_admin, level, created) VALUES "
              "(?, ?, ?, "
              "'Pintavo Team', 1000, 1, '9-3', ?)")
            .with(adminAccount, salt, passwordDigest(robotPassword, salt), today - 60 * kDay)
            .run();
    }

    // Follows: each person follows the next three, and a few follow back.
    for (size_t index = 0; index < users.size(); ++index) {
        for (size_t step = 1; step <= 3; ++step) {
            // The place wraps round, so the last of the twelve follows the people at places 0, 1
            // and 2. The three follows are dated 11, 12 and 13 days before today.
            db.prepare("INSERT OR IGNORE INTO follows (follower, followee, time, unread) VALUES (?, ?, ?, 0)")
                .with(users[index], users[(index + step) % users.size()],
                      today - (long long)(10 + step) * kDay)
                .run();
        }
    }

    // Friends: each person is a friend of the next two, and a few requests await an answer.
    for (size_t index = 0; index < users.size(); ++index) {
        for (size_t step = 1; step <= 2; ++step) {
            // The numbered parameters are used twice, so two values make two rows, one in each
            // direction. With twelve people each one ends up with four friends: the two after and
            // the two before.
            db.prepare("INSERT OR IGNORE INTO friends (userid, friendid) VALUES (?1, ?2), (?2, ?1)")
                .with(users[index], users[(index + step) % users.size()])
                .run();
        }
    }
    // Places 6, 7 and 8 apply to places 0, 1 and 2. Six apart is outside the reach of the friend
    // loop above, so no request goes to someone who is already a friend. The second test skips a
    // request whose applicant would not exist.
    for (size_t index = 0; index < 3 && index + 6 < users.size(); ++index) {
        db.prepare("INSERT INTO friend_applications (applicant, target, time) VALUES (?, ?, ?)")
            .with(users[index + 6], users[index], today - (long long)(index + 1) * kHour)
            .run();
    }

    // Works: three or four per person, spread over the last two weeks.
    std::vector<long long> works;
    for (size_t index = 0; index < users.size(); ++index) {
        int count = 3 + static_cast<int>(index % 2);
        for (int number = 0; number < count; ++number) {
            // Steps of 7 spread one person's works over the list: with twelve pictures, person 0
            // gets places 0, 7 and 2.
            const SeedPicture& picture = pictureAt(index + number * 7);
            SeedWork work = makeWork(picture, number + static_cast<int>(index), dice);
            WorkFiles stored = storeSeedWork(files, users[index], work);
            // The last hour taken off keeps the upload before today's start even when both rolls
            // are 0; the earliest is 13 days and 20 hours back.
            long long uploaded =
                today - (long long)dice.below(14) * kDay - (long long)dice.below(20) * kHour - kHour;
            db.prepare(
                  "INSERT INTO works (ownerid, picid, mdesc, canvasfile, canvasinfo, preview, preview_m, "
                  "preview_big, uploadtime, covercolor, gmscore) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .with(users[index], std::to_string(picture.picid),
                      kDescriptions[(index + number) % kDescriptions.size()], stored.canvasfile,
                      work.canvas.empty() ? std::string() : base64Encode(work.canvas), stored.preview,
                      stored.preview_m, stored.preview_big, uploaded,
                      (long long)((work.ground.red << 16) | (work.ground.green << 8) | work.ground.blue),
                      (long long)dice.below(100))
                .run();
            // The twelve people yield 42 works, stored in the order of their owners. Later steps
            // index this list, among them the launch cover, which takes place 4.
            works.push_back(db.lastInsertId());
        }
    }

    // Likes and comments from other people; older works gathered more of them.
    for (size_t index = 0; index < works.size(); ++index) {
        long long owner = db.scalar("SELECT ownerid FROM works WHERE id = ?", 0, works[index]);
        long long uploaded = db.scalar("SELECT uploadtime FROM works WHERE id = ?", 0, works[index]);
        // The number of tries, 2 to 9, not of likes: a pick that hits the owner is skipped, and a
        // repeated liker is ignored where the table forbids the pair.
        int likes = 2 + dice.below(8);
        for (int like = 0; like < likes; ++like) {
            long long liker = users[dice.below(static_cast<int>(users.size()))];
            if (liker == owner) continue;
            db.prepare("INSERT OR IGNORE INTO likes (workid, userid, time, unread) VALUES (?, ?, ?, 0)")
                .with(works[index], liker, uploaded + (long long)(like + 1) * kHour)
                .run();
        }
        int comments = dice.below(4);
        for (int number = 0; number < comments; ++number) {
            long long author = users[dice.below(static_cast<int>(users.size()))];
            if (author == owner) continue;
            db.prepare("INSERT INTO comments (workid, userid, content, time, unread) VALUES (?, ?, ?, ?, 0)")
                .with(works[index], author, kComments[dice.below(static_cast<int>(kComments.size()))],
                      uploaded + (long long)(number + 2) * kHour)
                .run();
        }
    }

    // Gifts: a handful of givers, the biggest giver of a work holds its naming.
    for (int gift = 0; gift < 24; ++gift) {
        long long workId = works[dice.below(static_cast<int>(works.size()))];
        long long owner = db.scalar("SELECT ownerid FROM works WHERE id = ?", 0, workId);
        long long sender = users[dice.below(static_cast<int>(users.size()))];
        if (sender == owner) continue;
        // Gifts come from ids 1 to 5, so the two dearest kinds are not given here.
        long long giftId = 1 + dice.below(5), count = 1 + dice.below(3);
        long long sent = db.scalar("SELECT uploadtime FROM works WHERE id = ?", 0, workId) +
                         (long long)(gift % 5 + 1) * kHour;
        db.prepare(
              "INSERT INTO gift_log (sender, workid, giftid, count, comment, time) VALUES (?, ?, ?, ?, ?, ?)")
            .with(sender, workId, giftId, count, "For you!", sent)
            .run();
        // A gift also shows up as a comment of type 1 whose extra_info holds the kind and the
        // count, such as 3|2 for two of kind 3.
        db.prepare(
              "INSERT INTO comments (workid, userid, content, time, type, extra_info, unread) VALUES (?, ?, "
              "'For you!', ?, 1, ?, 0)")
            .with(workId, sender, sent, std::to_string(giftId) + "|" + std::to_string(count))
            .run();
        // Uses the exp column of the kind: two stars give 10 * 2 = 20, added to both the sender's
        // wealth and the work's gift score.
        long long exp = db.scalar("SELECT exp FROM gift_kinds WHERE id = ?", 0, giftId) * count;
        db.prepare("UPDATE users SET wealthscore = wealthscore + ? WHERE id = ?").with(exp, sender).run();
        db.prepare("UPDATE works SET gift_score = gift_score + ? WHERE id = ?").with(exp, workId).run();
        // Runs after the gift is logged, so the new gift counts and at least one sender is found.
        // Totals are compared by exp times count, and on a tie the sender whose first gift has the
        // lower id wins.
        long long holder = db.scalar(
            "SELECT g.sender FROM gift_log g JOIN gift_kinds k ON k.id = g.giftid WHERE g.workid = ? GROUP "
            "BY g.sender "
            "ORDER BY SUM(g.count * k.exp) DESC, MIN(g.id) LIMIT 1",
            0, workId);
        db.prepare(
              "UPDATE works SET namingid = ?, namingcontent = 'Named with love', namingtime = ? WHERE id = ?")
            .with(holder, timeText(sent), workId)
            .run();
    }
    for (long long userId : users) {
        // Plain question marks are bound one by one, so the user id is passed twice. Each person
        // gets three gifts of kind 1 and one of kind 2.
        db.prepare("INSERT INTO bags (userid, giftid, count) VALUES (?, 1, 3), (?, 2, 1)")
            .with(userId, userId)
            .run();
    }

    // The launch cover, albums and samples.
    db.prepare("UPDATE works SET islaunchcover = 1, cover_desc = 'Colour the day' WHERE id = ?")
        .with(works[4])
        .run();
    const std::array<std::pair<const char*, const char*>, 6> albums = {{
        {"Warm Colours", "Works glowing in reds, oranges and golds"},
        {"Calm Blues", "Quiet works for a slow evening"},
        {"Editor's Picks", "Favourites of the Pintavo team"},
        {"Garden Days", "Flowers, leaves and sunny paths"},
        {"Night Lights", "Deep skies and glowing windows"},
        {"Soft Pastels", "Gentle colours, lightly laid"},
    }};
    for (size_t index = 0; index < albums.size(); ++index) {
        long long first = works[(index * 7) % works.size()];
        // Kept as a named object because its column is read later. The row is there once step()
        // has run, so that call must stay before the read.
        Statement work = db.prepare("SELECT preview_m FROM works WHERE id = ?");
        work.with(first);
        work.step();
        db.prepare("INSERT INTO albums (name, description, preview) VALUES (?, ?, ?)")
            .with(albums[index].first, albums[index].second, work.text(0))
            .run();
        long long albumId = db.lastInsertId();
        for (int member = 0; member < 5; ++member) {
            // Members lie three places apart from the album's first work, so album 1 holds places
            // 7, 10, 13, 16 and 19. The first member is also the one whose preview the album
            // shows.
            db.prepare("INSERT OR IGNORE INTO album_works (albumid, workid) VALUES (?, ?)")
                .with(albumId, works[(index * 7 + member * 3) % works.size()])
                .run();
        }
    }
    for (size_t index = 0; index < 6; ++index) {
        long long workId = works[index * 6 % works.size()];
        Statement work = db.prepare(
            "SELECT w.picid, w.canvasfile, w.ownerid, u.nickname FROM works w JOIN users u ON u.id = "
            "w.ownerid WHERE w.id = ?");
        work.with(workId);
        work.step();
        db.prepare(
              "INSERT INTO samples (workid, picid, sample_type, author, canvasfile, ownerid, updatetime) "
              "VALUES (?, ?, 2, ?, ?, ?, ?)")
            .with(workId, work.text(0), work.text(3), work.text(1), work.integer(2), today - kDay)
            .run();
    }

    // Six earlier ladder contests: each demo person climbed, slipped or sat one out now and then. They
    // were held in the settled autumn event, the fourth one seeded below.
    constexpr long long kLadderRounds = 6;
    // Relies on activity ids counting from 1 and on the fourth place in the plans below; moving
    // that plan means changing this number.
    constexpr long long kLadderEvent = 4;
    for (size_t index = 0; index < users.size(); ++index) {
        long long level = 1;
        for (long long round = 1; round <= kLadderRounds; ++round) {
            // A contest sat out leaves no row, and the level carries over to the next one.
            if ((static_cast<long long>(index) + round) % 4 == 0) continue;
            const long long before = level;
            const long long step = (static_cast<long long>(index) * 3 + round) % 3;
            // The level stays within 1 to 8. Person 0 holds 1 in round 1, cannot fall below it in
            // round 2, rises to 2 in round 3, sits out round 4, falls to 1 in round 5 and ends at
            // 2.
            if (step == 0 && level < 8) ++level;
            if (step == 2 && level > 1) --level;
            // Taken from the levels and not from the step, so a move stopped at either end is
            // logged as 0, no change; 1 is up and 2 is down.
            const long long change = level > before ? 1 : level < before ? 2 : 0;
            db.prepare(
                  "INSERT INTO ladder_log (userid, round, competitionid, workid, change_type, level_before, "
                  "level_after, rank, defeat_rate, time) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?)")
                .with(users[index], round, kLadderEvent, change, before, level,
                      1 + (static_cast<long long>(index) + round) % 9,
                      (static_cast<long long>(index) * 17 + round * 13) % 100,
                      now - (kLadderRounds - round + 30) * kDay)
                .run();
        }
        // The same value as level_after in the person's last row, which keeps the profile and the
        // log in agreement.
        db.prepare("UPDATE users SET ladderlevel = ? WHERE id = ?").with(level, users[index]).run();
    }

    // Activities, one in each phase, the last a PK of two pictures.
    struct ActivityPlan {
        const char* name;
        const char* subtitle;
        // Above 0 means not yet started, and such a plan gets no entries below.
        long long startOffset;  // days from today
        int isPk;
        // Resolved through pictureAt, so a place beyond a short imported list wraps round instead
        // of failing.
        std::vector<size_t> pictures;  // places in the picture list
        // Last in the struct with a default, so the plans that are not judged can leave it out.
        int ruleJudge = 0;             // 0 not judged, 1 blind, 2 visible
    };
    const std::array<ActivityPlan, 5> plans = {{
        {"Spring Garden", "Flowers in full bloom", 3, 0, {1, 5, 9}},
        {"Ocean Week", "Everything blue and deep", -2, 0, {3, 11}},
        {"Picture Duel", "Two pictures, one winner", -1, 1, {0, 2}},
        {"Autumn Leaves", "Warm reds and golds", -20, 0, {7}},
        // Running and judged in the open: new players can join it and judge its entries.
        {"Night Lights", "Glowing colours after dark", -3, 0, {4, 6, 8}, 2},
    }};
    for (const auto& plan : plans) {
        // An activity runs for 7 days and is judged for 9, both from its start. With an offset of
        // -3 it ends in 4 days and judging in 6; with -20 it ended 13 days ago and judging 11 days
        // ago, yet its destroy date is still 20 days ahead.
        long long start = today + plan.startOffset * kDay;
        std::vector<std::string> sides;
        std::string ruleText;
        for (size_t place : plan.pictures) {
            sides.push_back(std::to_string(pictureAt(place).picid));
            // Builds a text such as 1001|1003. The cover update further down cuts the first number
            // off at the first bar, so the first picture of a plan is also its cover until there
            // are entries.
            ruleText += (ruleText.empty() ? "" : "|") + sides.back();
        }
        db.prepare(
              "INSERT INTO activities (name, title, subtitle, description, detail, is_pk, rule_picids, "
              "award_describe, "
              "previewdate, startdate, enddate, judgestart, judgeend, destroydate, rule_judge) VALUES (?, ?, "
              "?, "
              "?, ?, ?, "
              "?, ?, ?, ?, ?, "
              "?, ?, ?, ?)")
            .with(plan.name, plan.name, plan.subtitle,
                  std::string("Colour for ") + plan.name + " and win gold.",
                  "Upload a work of one of the activity's pictures while it runs. Judges like or pass "
                  "entries; the "
                  "most liked entries win.",
                  plan.isPk, ruleText, "First place: 100 gold|Places 2 to 3: 50 gold|Places 4 to 10: 20 gold",
                  start - 7 * kDay, start, start + 7 * kDay, start, start + 9 * kDay, start + 40 * kDay,
                  plan.ruleJudge)
            .run();
        long long activityId = db.lastInsertId();
        // The ranges and gold repeat the award text stored above: place 1, places 2 to 3 and
        // places 4 to 10. Change both together.
        db.prepare(
              "INSERT INTO activity_awards (activityid, range_start, range_end, diamond, exp) VALUES (?, 1, "
              "1, 100, 50), "
              "(?, 2, 3, 50, 25), (?, 4, 10, 20, 10)")
            .with(activityId, activityId, activityId)
            .run();
        if (plan.startOffset > 0) continue;
        // Entries of the running and the ended activities.
        for (size_t index = 0; index < users.size(); index += 2) {
            // In a PK, people at places 2, 6 and 10 enter with the second picture and those at 0,
            // 4 and 8 with the first. Entries to the other activities use the first picture of the
            // plan.
            size_t side = plan.isPk && index % 4 == 2 && plan.pictures.size() > 1 ? 1 : 0;
            const SeedPicture& picture = pictureAt(plan.pictures[side]);
            SeedWork work = makeWork(picture, static_cast<int>(index / 2 + 1), dice);
            WorkFiles stored = storeSeedWork(files, users[index], work);
            db.prepare(
                  "INSERT INTO works (ownerid, picid, mdesc, canvasfile, canvasinfo, preview, preview_m, "
                  "preview_big, uploadtime, activity_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .with(users[index], std::to_string(picture.picid), std::string("My entry for ") + plan.name,
                      stored.canvasfile, work.canvas.empty() ? std::string() : base64Encode(work.canvas),
                      stored.preview, stored.preview_m, stored.preview_big,
                      start + (long long)(index + 1) * kHour, activityId)
                .run();
            long long entry = db.lastInsertId();
            // Judges sit 1, 4, 7 and 10 places after the entrant. With twelve people none of these
            // is the entrant; the test below matters for a shorter list.
            for (size_t judge = 1; judge < users.size(); judge += 3) {
                long long judgeId = users[(index + judge) % users.size()];
                if (judgeId == users[index]) continue;
                db.prepare(
                      "INSERT OR IGNORE INTO judgements (userid, workid, liked, time) VALUES (?, ?, ?, ?)")
                    .with(judgeId, entry, (long long)((index + judge) % 3 != 0),
                          start + (long long)(index + 2) * kHour)
                    .run();
            }
        }
        if (plan.isPk) {
            for (size_t index = 0; index < users.size(); ++index) {
                // Every third person, from place 0, backs the last side and the rest back the
                // first, which gives 4 against 8.
                db.prepare("INSERT INTO pk_supports (activityid, userid, picid) VALUES (?, ?, ?)")
                    .with(activityId, users[index], sides[index % 3 ? 0 : sides.size() - 1])
                    .run();
            }
            db.prepare(
                  "INSERT INTO pk_comments (activityid, userid, content, time) VALUES (?, ?, 'The first "
                  "picture "
                  "all the way!', ?), "
                  "(?, ?, 'The second one has more to colour.', ?)")
                .with(activityId, users[1], start + kHour, activityId, users[8], start + 2 * kHour)
                .run();
        }
    }

    // Each activity's cover is its first entry's colouring, or its first picture before it has entries.
    db.prepare(
          "UPDATE activities SET coverimage = COALESCE((SELECT preview_big FROM works WHERE "
          "works.activity_id "
          "= activities.id ORDER BY works.id LIMIT 1), (SELECT b_url FROM pictures WHERE pictures.picid = "
          "CAST(substr(rule_picids, 1, instr(rule_picids || '|', '|') - 1) AS INTEGER)), '')")
        .run();

    // A public room with two players and a few steps.
    db.prepare("INSERT INTO rooms (picid, creator, ispublic, createtime) VALUES (1003, ?, 1, ?)")
        .with(users[2], now - kHour)
        .run();
    // Taken before the members are added, as their insert may change the last id. The variable is
    // reused for the second room below.
    long long roomId = db.lastInsertId();
    db.prepare("INSERT INTO room_members (roomid, userid) VALUES (?, ?), (?, ?)")
        .with(roomId, users[2], roomId, users[5])
        .run();

    // An open room of the lotus mandala with two players, its host listed second, and a first few
    // petals coloured.
    db.prepare("INSERT INTO rooms (picid, creator, ispublic, createtime) VALUES (101, ?, 1, ?)")
        .with(users[1], now - 2 * kHour)
        .run();
    roomId = db.lastInsertId();
    // The order counts twice: members are inserted in it, and the steps below pick the player from
    // it. The host, at place 1, therefore makes the odd steps and so the first one.
    const long long lotusPlayers[] = {users[3], users[1]};
    for (long long player : lotusPlayers) {
        db.prepare("INSERT INTO room_members (roomid, userid, last_draw_time) VALUES (?, ?, ?)")
            .with(roomId, player, now - kHour)
            .run();
    }
    constexpr int kLotusSteps = 12;
    constexpr int kWarmColours[] = {101, 102, 103, 104, 105, 106};
    for (int step = 1; step <= kLotusSteps; ++step) {
        db.prepare(
              "INSERT INTO room_actions (roomid, step, userid, pos_x, pos_y, new_colortype, new_color, "
              "new_color_additional, old_colortype, old_color, old_color_additional) VALUES (?, ?, ?, ?, 0, "
              "0, ?, "
              "0, 0, 0, 0)")
            .with(roomId, step, lotusPlayers[step % 2], step, kWarmColours[step % 6])
            .run();
    }

    importRobots(db, resFolder, robotPassword, now);
    // Written last, so if anything above throws, this key is not set by the failed run.
    db.prepare("INSERT INTO settings (key, value) VALUES ('seeded', ?)").with(timeText(now)).run();
}

}  // namespace service

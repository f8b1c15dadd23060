// The picture packer: rasterises each picture's SVG line art, prepares it with
// the game's own PackManager and writes what the game and the local service
// load: the line art under res/Draw/, the group image under res/Data/Group/,
// the region-data zip and previews under res/drawdata/, seeded colourings
// under res/demo/, and a manifest of catalogue records. Pictures whose inputs
// did not change since the last run are taken from the cache.
#include "PictureTable.h"

#include "colouring/ImageFile.h"
#include "colouring/PackManager.h"
#include "colouring/RegionData.h"
#include "colouring/RegionPreview.h"
#include "engine/io/Paths.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program. It is passed on to the spawned converter, which so
// runs with the packer's own environment.
extern char** environ;

namespace fs = std::filesystem;
using namespace packer;

namespace {

// Raise when the output for unchanged inputs changes, so that caches are rebuilt.
constexpr std::string_view kPackerVersion = "packer-6";
constexpr int kPictureSide = 850;
constexpr int kMediumPreview = 320;
constexpr int kBigPreview = 640;
// All are smaller than kPictureSide, so the demo images are only ever scaled down from the
// full-size rendering.
constexpr int kDemoSizes[] = {640, 480, 150};
// A catalogue's banner is the middle band of its cover picture's calmest colouring.
constexpr int kBannerWidth = 640;
// Half of kBannerWidth. The banner is cut from a picture scaled to that width, so this must not
// exceed the height of the scaled picture.
constexpr int kBannerHeight = 320;
constexpr int kDemoColourings = 3;
constexpr int kColoursPerDemo = 6;
constexpr std::uint32_t kInkColour = 0xFF333333;
// Twelve hexadecimal digits keep 48 of the 64 bits, which makes for shorter preview names.
// Changing it changes every hash, and with that every stamp and preview name.
constexpr std::size_t kHashDigits = 12;
// Exclusive bound, used only for the inspection report: a region of 39 pixels counts as small, one
// of 40 does not.
constexpr int kSmallRegion = 40;
// Palette groups left out of the demo colourings.
constexpr int kSpectrumGroup = 4;
constexpr int kLineGroup = 7;
constexpr int kNeonGroup = 9;
constexpr unsigned kMaxWorkers = 2;

// The command line after parsing. Tables, art, out and cache are required; palette and inspect may
// stay empty, and an empty path is how the rest of the code sees that they were not given.
struct Options {
    fs::path tables;
    std::vector<fs::path> art;
    fs::path out;
    fs::path cache;
    fs::path palette;
    fs::path inspect;  // when set, false-colour region images and region sizes go here
};

// The code comes from the palette table and goes into the demo listings. In rgba the red sits in
// the lowest byte and alpha in the highest, so 0xE99529 as ordinary RRGGBB is held as 0xFF2995E9.
struct PaletteColour {
    int code = 0;
    std::uint32_t rgba = 0;
};

// Nothing means the file could not be opened; an empty file gives an empty string instead, so
// callers can tell the two apart.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes to a neighbouring ".part" file and renames it over the target, so a reader finds either
// the old content or the whole new one. The temporary has to be in the same folder, because a
// rename does not work across file systems.
bool writeFileBeside(const fs::path& path, const void* data, std::size_t size) {
    const fs::path temporary = path.string() + ".part";
    {
        // The inner scope closes the stream before the rename. The explicit flush brings out write
        // errors, such as a full disk, while they can still be returned.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

bool writeText(const fs::path& path, const std::string& text) {
    return writeFileBeside(path, text.data(), text.size());
}

// 64-bit FNV-1a; enough to tell changed inputs apart, not a security measure.
struct Hasher {
    std::uint64_t state = 1469598103934665603ULL;
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            state ^= c;
            state *= 1099511628211ULL;
        }
        // Ends each item with a byte that cannot occur in UTF-8 text, so the split between items
        // counts too: "ab" then "c" hashes differently from "a" then "bc".
        add8(0xFF);
    }
    void add8(unsigned char c) {
        state ^= c;
        state *= 1099511628211ULL;
    }
    std::string hex() const {
        // Sixteen digits and the closing zero.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state));
        return std::string(text).substr(0, kHashDigits);
    }
};

// Nine digits at most keep the value within a 32-bit int, so the later atoi calls on the id cannot
// overflow. Signs, spaces and the empty string are refused.
bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Lower-case letters, digits, "_" and "-" only. With no dot or slash allowed, a source name cannot
// lead out of the art folders when a path is built from it.
bool isPlainName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Runs rsvg-convert without a shell, so no name can turn into a command.
bool rasterise(const fs::path& svg, const fs::path& png) {
    std::vector<std::string> words{"rsvg-convert",
                                   "-w",
                                   std::to_string(kPictureSide),
                                   "-h",
                                   std::to_string(kPictureSide),
                                   "-f",
                                   "png",
                                   "-o",
                                   png.string(),
                                   svg.string()};
    // These pointers refer to the characters held in words, so words must not change or go away
    // before the spawn. The array has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The spawn functions return an error number directly, 0 for success. The "p" variant looks
    // the program up in PATH.
    if (posix_spawnp(&child, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waiting collects the exit status and also keeps finished children from piling up as zombies.
    // Only a normal exit with status 0 counts; death by a signal is a failure.
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads "x_y" pairs separated by "|": "120_45|300_200" gives (120, 45) and (300, 200). An item
// without "_" is skipped, and a part that is not a number becomes 0 through atoi.
std::vector<std::pair<int, int>> parsePoints(const std::string& text) {
    std::vector<std::pair<int, int>> points;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, '|')) {
        const auto cut = item.find('_');
        if (cut == std::string::npos) continue;
        points.emplace_back(std::atoi(item.substr(0, cut).c_str()), std::atoi(item.substr(cut + 1).c_str()));
    }
    return points;
}

// Splits at "|" and drops empty items, so "a||b" gives two entries and an empty text gives none.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, '|')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Column 0 is the code, columns 1 to 6 are two RGB triples and column 8 is the group. The result
// is never empty, which seededColourings relies on when it takes a remainder by the palette's
// size.
std::vector<PaletteColour> loadPalette(const fs::path& path) {
    std::vector<PaletteColour> colours;
    for (const Row& row : readCsvRows(path)) {
        const int group = std::atoi(field(row, 8).c_str());
        if (group <= 0) continue;
        // The demo colourings keep to the calmer groups: no line colours, pure spectrum hues or neons.
        if (group == kLineGroup || group == kSpectrumGroup || group == kNeonGroup) continue;
        int channels[6];
        // The mask keeps each channel to one byte, so a value out of range cannot spill into its
        // neighbours when the channels are shifted together.
        for (int c = 0; c < 6; ++c) channels[c] = std::atoi(field(row, 1 + c).c_str()) & 0xFF;
        // Gradient colours would need the canvas shaders; the previews take flat colours only.
        if (channels[0] != channels[3] || channels[1] != channels[4] || channels[2] != channels[5]) continue;
        colours.push_back(
            {std::atoi(field(row, 0).c_str()), 0xFF000000u | static_cast<std::uint32_t>(channels[2]) << 16 |
                                                   static_cast<std::uint32_t>(channels[1]) << 8 |
                                                   static_cast<std::uint32_t>(channels[0])});
    }
    if (colours.empty()) {
        // Without the palette table the previews still look right; their codes are then 0.
        for (std::uint32_t rgb : {0xE99529u, 0x4C74B1u, 0xDF3031u, 0x6FB38Fu, 0xF2C14Eu, 0x8E6BB8u, 0xF28C8Cu,
                                  0x5FB7D4u, 0xA7C957u, 0xF6B17Au}) {
            // The constants above are in RRGGBB order; red and blue change places here to match
            // the layout of PaletteColour.
            const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            colours.push_back({0, 0xFF000000u | b << 16 | g << 8 | r});
        }
    }
    return colours;
}

// Turns the stored layout back into ordinary RRGGBB by printing the lowest byte first: 0xFF2995E9
// becomes "e99529". Alpha is dropped.
std::string rgbHex(std::uint32_t rgba) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", rgba & 0xFF, (rgba >> 8) & 0xFF, (rgba >> 16) & 0xFF);
    return text;
}

// Builds the archive under a temporary name and renames it once it is complete, as writeFileBeside
// does. Members are pairs of a name and its bytes.
bool writeZip(const fs::path& path,
              const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& members) {
    const fs::path temporary = path.string() + ".part";
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, bytes] : members) {
        // The last argument, 0, tells libzip not to free the buffer. It does not copy the bytes
        // either and reads them only in zip_close, so members must stay alive and unchanged until
        // then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // A successful zip_file_add takes over the source; after a failed one it still belongs
            // to the caller and has to be freed here.
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it must still be discarded to release it.
        zip_discard(archive);
        return false;
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    return !renameError;
}

// A few pleasant colourings per picture, the same on every run: regions of one group share a
// colour, and the largest region (the ground) stays light.
std::vector<std::map<int, PaletteColour>> seededColourings(int pictureId, const PackManager& packer,
                                                           const std::vector<PaletteColour>& palette) {
    std::vector<std::map<int, PaletteColour>> colourings;
    // Finds the region with the most pixels; among equals the first one in usage order wins. It is
    // later left out of the colourings, so the renderer gets no colour for it.
    int ground = -1, groundSize = 0;
    for (const auto& entry : packer.usage()) {
        if (entry.pixelCount > groundSize) {
            groundSize = entry.pixelCount;
            ground = entry.region;
        }
    }
    // Turns the group lists round, from region to group key, so that the loop below can look up a
    // region's group directly.
    std::map<int, std::int32_t> groupOf;
    for (const auto& [key, members] : packer.groups()) {
        for (int region : members) groupOf[region] = key;
    }
    for (int k = 0; k < kDemoColourings; ++k) {
        // The seed depends only on the picture and the colouring's number: picture 12 with k = 1
        // gives 12 * 17 + 7919 = 8123. The standard fixes the output of mt19937 but not that of
        // its distributions, hence the plain remainders below.
        std::mt19937 random(static_cast<std::uint32_t>(pictureId * 17 + k * 7919));
        const std::size_t start = random() % palette.size();
        // Between 1 and 3. With ten palette colours, a start of 8 and a stride of 3, the chosen
        // indices are 8, 1, 4, 7, 0 and 3. A short palette simply repeats colours.
        const std::size_t stride = 1 + random() % 3;
        std::vector<PaletteColour> chosen;
        for (int c = 0; c < kColoursPerDemo; ++c)
            chosen.push_back(palette[(start + c * stride) % palette.size()]);
        std::map<std::int32_t, PaletteColour> byGroup;
        std::map<int, PaletteColour> colouring;
        for (const auto& entry : packer.usage()) {
            if (entry.region == ground) continue;
            auto group = groupOf.find(entry.region);
            if (group != groupOf.end()) {
                // The first region met of a group draws the colour, and the others reuse it
                // without drawing. The sequence of draws therefore follows the order of usage(),
                // and a change in that order changes the demo pictures.
                auto [slot, added] = byGroup.try_emplace(group->second);
                if (added) slot->second = chosen[random() % chosen.size()];
                colouring[entry.region] = slot->second;
            } else {
                colouring[entry.region] = chosen[random() % chosen.size()];
            }
        }
        colourings.push_back(std::move(colouring));
    }
    return colourings;
}

// A region image in random colours, to see leaks and specks, and a line of region sizes.
void inspect(const fs::path& folder, const std::string& id, const PackManager& packer, std::ostream& log) {
    std::map<int, std::uint32_t> colours;
    // A fixed seed, so unchanged regions keep their colours from one run to the next and two
    // inspection images can be compared.
    std::mt19937 random(1);
    int small = 0;
    std::string where;
    for (const auto& entry : packer.usage()) {
        // The last OR lifts each channel to at least 64, which keeps every region visible against
        // the black ink.
        colours[entry.region] = 0xFF000000u | (random() & 0xFFFFFF) | 0x404040u;
        if (entry.pixelCount >= kSmallRegion) continue;
        // All small regions are counted, but only the first six are listed, as position and pixel
        // count.
        if (++small <= 6)
            where += " " + std::to_string(entry.x) + "_" + std::to_string(entry.y - 1) + ":" +
                     std::to_string(entry.pixelCount);
    }
    saveImageFile((folder / (id + "_regions.png")).string(),
                  renderRegionPreview(packer.indexImage(), colours, 0xFF000000u, kPictureSide),
                  ImageFormat::Png);
    log << "picture " << id << ": " << packer.regionCount() << " regions, " << small << " under "
        << kSmallRegion << " pixels" << where << ", " << packer.groups().size() << " groups\n";
}

// One row of the picture table with its results. main fills in row and id; packPicture sets the
// hash, the region count and the transparent regions, either from a fresh run or from the stamp;
// manifest then reads them all.
struct Picture {
    Row row;
    std::string id;
    std::string hash;
    int regions = 0;
    std::vector<int> transparent;
};

// Packs one picture; the result is what the manifest needs. Problems are printed and give false.
// The colouring whose colours, weighted by the area they cover, are the least saturated: a banner
// heads a whole catalogue and should not shout.
std::size_t calmestColouring(const std::vector<std::map<int, PaletteColour>>& colourings,
                             const PackManager& packer) {
    std::size_t calmest = 0;
    // Saturation never exceeds 1, so the first colouring always replaces this starting value.
    double lowest = 2.0;
    for (std::size_t k = 0; k < colourings.size(); ++k) {
        double weighted = 0, area = 0;
        for (const auto& entry : packer.usage()) {
            auto colour = colourings[k].find(entry.region);
            // The ground has no entry in the colouring, so it counts neither towards the sum nor
            // towards the area.
            if (colour == colourings[k].end()) continue;
            const double red = (colour->second.rgba & 0xFF) / 255.0,
                         green = ((colour->second.rgba >> 8) & 0xFF) / 255.0,
                         blue = ((colour->second.rgba >> 16) & 0xFF) / 255.0;
            const double high = std::max({red, green, blue}), low = std::min({red, green, blue});
            // Saturation as in HSV, with black taken as 0 to avoid a division by zero. With 300
            // pixels at 0.8 and 100 at 0.4 the average is (240 + 40) / 400 = 0.7.
            weighted += (high > 0 ? (high - low) / high : 0) * entry.pixelCount;
            area += entry.pixelCount;
        }
        const double saturation = area > 0 ? weighted / area : 0;
        // The strict comparison keeps the earlier colouring on a tie, so the choice is the same on
        // every run.
        if (saturation < lowest) {
            lowest = saturation;
            calmest = k;
        }
    }
    return calmest;
}

bool packPicture(const Options& options, const std::vector<PaletteColour>& palette, Picture& picture,
                 const std::string& paletteText, std::ostream& log) {
    // Both texts become parts of file names below, so they are checked before any path is built.
    const std::string source = field(picture.row, kSource);
    if (!isDecimal(picture.id) || !isPlainName(source)) {
        log << "picture row '" << picture.id << "': id must be decimal and source a plain name\n";
        return false;
    }
    fs::path svg, groupSvg;
    // The first folder holding a file wins, so the order of the --art options matters. The line
    // art and the group drawing are looked up separately and may come from different folders. The
    // group drawing is optional.
    for (const auto& folder : options.art) {
        if (svg.empty() && fs::exists(folder / (source + ".svg"))) svg = folder / (source + ".svg");
        if (groupSvg.empty() && fs::exists(folder / (source + "_group.svg")))
            groupSvg = folder / (source + "_group.svg");
    }
    if (svg.empty()) {
        log << "picture " << picture.id << ": no line art named " << source << ".svg\n";
        return false;
    }
    // Everything that shapes the output goes into the hash: packer version, both drawings, the
    // whole table row and the palette text. An edit to any column, even the title, therefore gives
    // the picture a new hash and a new packing.
    Hasher hasher;
    hasher.add(kPackerVersion);
    hasher.add(*readFile(svg));
    hasher.add(groupSvg.empty() ? std::string() : readFile(groupSvg).value_or(""));
    for (const auto& column : picture.row) hasher.add(column);
    hasher.add(paletteText);
    picture.hash = hasher.hex();

    const fs::path drawFolder = options.out / "Draw";
    const fs::path groupFolder = options.out / "Data" / "Group";
    const fs::path dataFolder = options.out / "drawdata";
    const fs::path demoFolder = options.out / "demo";
    for (const auto& folder : {drawFolder, groupFolder, dataFolder, demoFolder, options.cache})
        fs::create_directories(folder);
    const fs::path zipPath = dataFolder / (picture.id + ".zip");
    const fs::path stampPath = options.cache / (picture.id + ".stamp");
    const std::string stem = picture.id + "_";
    // A matching stamp is not enough on its own: outputs may have been deleted since, so a few of
    // them are checked here and below before the cached result is taken.
    const bool outputsThere = fs::exists(zipPath) && fs::exists(drawFolder / (picture.id + ".png"));
    if (auto stamp = readFile(stampPath); stamp && outputsThere) {
        // Reads the fields in the order in which the end of this function writes them: hash,
        // region count, then the transparent regions up to the end of the line.
        std::istringstream cached(*stamp);
        std::string hash;
        cached >> hash >> picture.regions;
        int region = 0;
        while (cached >> region) picture.transparent.push_back(region);
        // The medium preview carries the hash in its name, so finding it shows that the previews
        // on disk belong to these inputs.
        if (hash == picture.hash && fs::exists(dataFolder / (stem + hash + "_m.png")) &&
            fs::exists(demoFolder / (picture.id + "_banner.jpg")))
            return true;
        // The regions read from an outdated stamp must go, or the window points found below would
        // be added to them.
        picture.transparent.clear();
    }

    const fs::path linePng = drawFolder / (picture.id + ".png");
    const fs::path groupPng = groupFolder / ("Group_" + picture.id + ".png");
    // Both images have to be in place before initPicture, which is given only the id and not the
    // paths.
    if (!rasterise(svg, linePng)) {
        log << "picture " << picture.id << ": rsvg-convert failed on " << svg << "\n";
        return false;
    }
    std::error_code ignored;
    // Without this, the group image of an earlier run would live on after its SVG was removed from
    // the art. It is usually not there, so the error is ignored.
    fs::remove(groupPng, ignored);
    if (!groupSvg.empty() && !rasterise(groupSvg, groupPng)) {
        log << "picture " << picture.id << ": rsvg-convert failed on " << groupSvg << "\n";
        return false;
    }
    PackManager packer;
    if (!packer.initPicture(picture.id, true)) {
        log << "picture " << picture.id << ": preparation failed\n";
        return false;
    }
    picture.regions = packer.regionCount();
    if (!options.inspect.empty()) inspect(options.inspect, picture.id, packer, log);
    // Both limits are inclusive. An empty maximum reads as 0 and so refuses any picture that has
    // regions.
    const int low = std::atoi(field(picture.row, kMinRegions).c_str());
    const int high = std::atoi(field(picture.row, kMaxRegions).c_str());
    if (picture.regions < low || picture.regions > high) {
        log << "picture " << picture.id << ": " << picture.regions << " regions, outside " << low << " to "
            << high << "\n";
        return false;
    }
    const PixelImage& index = packer.indexImage();
    // Each window point stands for the region it falls in, whose number goes into the manifest as
    // transparent. The bounds are tested first because at() is only called for pixels inside the
    // image. Two points in the same region list it twice.
    for (auto [x, row] : parsePoints(field(picture.row, kWindowPoints))) {
        if (!index.contains(x, row) || regiondata::coverageOf(index.at(x, row)) == 0) {
            log << "picture " << picture.id << ": window point " << x << "_" << row
                << " is not in a region\n";
            return false;
        }
        picture.transparent.push_back(static_cast<int>(regiondata::regionOf(index.at(x, row))));
    }

    const regiondata::PictureUsage usage{std::atoi(picture.id.c_str()), packer.usage()};
    if (!writeZip(zipPath,
                  {{std::string(regiondata::kDrawMember), regiondata::writeDrawBin(index)},
                   {std::string(regiondata::kGroupMember),
                    regiondata::writeGroupBin(packer.regionCount(), packer.groups())},
                   {std::string(regiondata::kUsageMember), regiondata::writeIndexUsageBin({usage})}})) {
        log << "picture " << picture.id << ": cannot write " << zipPath << "\n";
        return false;
    }

    // Blank previews for the catalogue, named by content so that caches notice a change.
    const std::map<int, std::uint32_t> none;
    const std::string previewStem = stem + picture.hash;
    // From here on saved gathers the results. The && chains stop at the first failure, so later
    // files are not written, and a single message after the loop reports it.
    bool saved =
        saveImageFile((dataFolder / (previewStem + "_m.png")).string(),
                      renderRegionPreview(index, none, kInkColour, kMediumPreview), ImageFormat::Png) &&
        saveImageFile((dataFolder / (previewStem + "_big.png")).string(),
                      renderRegionPreview(index, none, kInkColour, kBigPreview), ImageFormat::Png);

    // Depends only on the id, the regions and the palette, so repacking unchanged inputs gives the
    // same demos.
    const auto colourings = seededColourings(usage.pictureId, packer, palette);
    const std::size_t bannerColouring = calmestColouring(colourings, packer);
    for (std::size_t k = 0; k < colourings.size(); ++k) {
        std::map<int, std::uint32_t> colours;
        // The listing puts the same colours into text, one line per coloured region; the ground is
        // missing from it.
        std::string listing = "# region code rrggbb\n";
        for (const auto& [region, colour] : colourings[k]) {
            colours[region] = colour.rgba;
            listing +=
                std::to_string(region) + " " + std::to_string(colour.code) + " " + rgbHex(colour.rgba) + "\n";
        }
        // Numbered from 1, so picture 12 gets 12_1_640.jpg, 12_1_480.jpg and so on, with 12_1.txt
        // beside them.
        const std::string demoStem = picture.id + "_" + std::to_string(k + 1);
        // Rendered once at full size and then scaled for each use.
        const PixelImage full = renderRegionPreview(index, colours, kInkColour, kPictureSide);
        if (!options.inspect.empty() && k == 0) {
            saveImageFile((options.inspect / (picture.id + "_coloured.png")).string(), full,
                          ImageFormat::Png);
        }
        for (int size : kDemoSizes) {
            saved = saved &&
                    saveImageFile((demoFolder / (demoStem + "_" + std::to_string(size) + ".jpg")).string(),
                                  scaleImage(full, size), ImageFormat::Jpeg);
        }
        if (k == bannerColouring) {
            const PixelImage square = scaleImage(full, kBannerWidth);
            PixelImage banner(kBannerWidth, kBannerHeight);
            // Equal parts are cut off above and below: for a height of 640 the band starts at row
            // 160 and ends with row 479. Rows are copied one at a time, with the source offset
            // counted in the source's own width.
            const int top = (square.height - kBannerHeight) / 2;
            for (int row = 0; row < kBannerHeight; ++row)
                std::copy_n(square.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * square.width,
                            kBannerWidth,
                            banner.pixels.begin() + static_cast<std::ptrdiff_t>(row) * kBannerWidth);
            saved = saved && saveImageFile((demoFolder / (picture.id + "_banner.jpg")).string(), banner,
                                           ImageFormat::Jpeg);
        }
        saved = saved && writeText(demoFolder / (demoStem + ".txt"), listing);
    }
    if (!saved) {
        log << "picture " << picture.id << ": cannot write its previews\n";
        return false;
    }
    // The stamp is written last, after all other outputs have succeeded, so a picture that fails
    // halfway is not recorded as done and is packed again next time.
    std::string stamp = picture.hash + " " + std::to_string(picture.regions);
    for (int region : picture.transparent) stamp += " " + std::to_string(region);
    return writeText(stampPath, stamp + "\n");
}

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The length is passed explicitly, so the writer does not depend on a closing zero.
void writeMember(Writer& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeMember(Writer& writer, const char* key, int value) {
    writer.Key(key);
    writer.Int(value);
}

// Builds the JSON from the catalogue rows and the packed pictures, in table order. The hash,
// region count and transparent regions come from packPicture, so all workers must have finished
// first.
std::string manifest(const std::vector<Row>& catalogues, const std::vector<Picture>& pictures) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("m_taginfo");
    writer.StartArray();
    for (const Row& row : catalogues) {
        writer.StartObject();
        writeMember(writer, "catalogid", std::atoi(field(row, kCatalogueId).c_str()));
        writeMember(writer, "catalogtype", std::atoi(field(row, kCatalogueType).c_str()));
        writeMember(writer, "displayRule", field(row, kDisplayRule));
        writeMember(writer, "subcatalogid", field(row, kSubCatalogues));
        writeMember(writer, "subpicid", field(row, kSubPictures));
        writeMember(writer, "catalogname", field(row, kCatalogueName));
        writeMember(writer, "desc", field(row, kCatalogueDescription));
        const std::string cover = field(row, kCatalogueCover);
        // Must match the banner name that packPicture uses; the cover column holds the id of a
        // picture. A catalogue without a cover gets empty addresses.
        const std::string banner = cover.empty() ? std::string() : "demo/" + cover + "_banner.jpg";
        writeMember(writer, "url", banner);
        writeMember(writer, "urlbig", banner);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("m_picinfo");
    writer.StartArray();
    for (const Picture& picture : pictures) {
        const Row& row = picture.row;
        // The same stem as the preview files in packPicture; the two have to change together.
        const std::string stem = "drawdata/" + picture.id + "_" + picture.hash;
        writer.StartObject();
        writeMember(writer, "picid", std::atoi(picture.id.c_str()));
        writeMember(writer, "zh_name", field(row, kTitle));
        writeMember(writer, "catalogid", std::atoi(field(row, kCatalogue).c_str()));
        writeMember(writer, "m_url", stem + "_m.png");
        writeMember(writer, "b_url", stem + "_big.png");
        writeMember(writer, "d_url", "drawdata/" + picture.id + ".zip");
        // Holds the content hash, not a time: it changes when the picture's inputs do.
        writeMember(writer, "updatetime", picture.hash);
        writeMember(writer, "w", std::atoi(field(row, kWidth).c_str()));
        writeMember(writer, "h", std::atoi(field(row, kHeight).c_str()));
        writeMember(writer, "uploadLimit", std::atoi(field(row, kUploadLimit).c_str()));
        // Only the exact text "true" gives 1; other spellings such as "True" or "1" give 0.
        writeMember(writer, "isnew", field(row, kIsNew) == "true" ? 1 : 0);
        writeMember(writer, "bonusrange", field(row, kBonusRange));
        writeMember(writer, "backgroudMode", std::atoi(field(row, kBackgroundMode).c_str()));
        writeMember(writer, "regions", picture.regions);
        writer.Key("TransparentIndexes");
        writer.StartArray();
        for (int region : picture.transparent) writer.Int(region);
        writer.EndArray();
        writer.Key("buttonPos");
        writer.StartArray();
        for (const auto& item : splitList(field(row, kButtonPositions))) writer.String(item.c_str());
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Takes the words in pairs of flag and value. --art may be repeated and adds a folder each time;
// for the other flags the last value stands. An unknown flag or a missing required option gives
// nothing, and main then prints the usage.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const fs::path value = argv[i + 1];
        if (flag == "--tables")
            options.tables = value;
        else if (flag == "--art")
            options.art.push_back(value);
        else if (flag == "--out")
            options.out = value;
        else if (flag == "--cache")
            options.cache = value;
        else if (flag == "--palette")
            options.palette = value;
        else if (flag == "--inspect")
            options.inspect = value;
        else
            return std::nullopt;
    }
    if (options.tables.empty() || options.art.empty() || options.out.empty() || options.cache.empty())
        return std::nullopt;
    return options;
}

}  // namespace

// Exit codes are 2 for a wrong command line, 1 when a picture or the manifest failed or the table
// gave no pictures, and 0 otherwise.
int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: pintavo-packer --tables DIR --art DIR [--art DIR] --out RES --cache DIR "
                     "[--palette CSV] [--inspect DIR]\n";
        return 2;
    }
    // Set before the workers start, since PackManager is handed only picture ids and the packer's
    // images lie under this folder.
    engine::setResourceRoot(options->out);
    // The raw text goes into the picture hashes, while the parsed colours serve the demos. A
    // missing palette file counts as an empty text.
    const std::string paletteText = options->palette.empty() ? "" : readFile(options->palette).value_or("");
    const auto palette = loadPalette(options->palette);
    std::vector<Picture> pictures;
    bool ok = true;
    for (const Row& row : readCsvRows(options->tables / "Picture.csv")) {
        // Rows of kind "test" are left out of both the packing and the manifest.
        if (field(row, kKind) != "test") pictures.push_back(Picture{row, field(row, kPictureId)});
    }
    // The shared folders exist before the workers start, so that they never race to make them.
    for (const char* folder : {"Draw", "Data/Group", "drawdata", "demo"})
        fs::create_directories(options->out / folder);
    fs::create_directories(options->cache);
    if (!options->inspect.empty()) fs::create_directories(options->inspect);
    // Pictures are independent, so a few workers share them; each reports when its picture is done.
    std::atomic<std::size_t> next{0};
    // Workers only ever set this to false, so the order in which pictures finish does not matter.
    std::atomic<bool> allPacked{true};
    std::mutex reporting;
    auto work = [&] {
        // The atomic increment hands out each index once, so no two workers touch the same
        // Picture. The vector was filled beforehand and must not grow while they run.
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            std::ostringstream log;
            if (!packPicture(*options, palette, pictures[i], paletteText, log)) allPacked = false;
            // Messages are gathered per picture and printed under the lock, so lines from two
            // workers do not mix. The packing itself runs outside it.
            const std::lock_guard lock(reporting);
            std::cerr << log.str();
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into 1,
    // and 8 into 2.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work);
    // After the joins no worker is running, so allPacked and the pictures can be read without a
    // lock.
    for (auto& thread : threads) thread.join();
    ok = allPacked;
    if (pictures.empty()) {
        std::cerr << "no pictures in " << options->tables / "Picture.csv"
                  << "\n";
        return 1;
    }
    const auto catalogues = readCsvRows(options->tables / "Catalogue.csv");
    if (!writeText(options->out / "drawdata" / "pictures.json", manifest(catalogues, pictures))) ok = false;
    return ok ? 0 : 1;
}

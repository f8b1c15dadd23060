#pragma once
// The picture and catalogue tables as the packer reads them: plain comma
// separated rows with one header line, fields taken by position.
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

using Row = std::vector<std::string>;

// Splits one line; a field may be quoted, with a doubled quote standing for one quote.
Row splitCsvLine(const std::string& line);
// Every non-empty line after the header; an unreadable file gives no rows.
std::vector<Row> readCsvRows(const std::filesystem::path& path);
std::string field(const Row& row, std::size_t column);

// Columns of assets/tables/Picture.csv. The positions the game's picture table
// fixes (id, catalogue, test marker, pack name, scale) are kept; the others
// carry the picture's catalogue record and what the packer checks.
enum PictureColumn : std::size_t {
    kRowNumber = 0,
    kPictureId = 1,
    kTitle = 2,
    kKind = 3,
    kWidth = 4,
    kHeight = 5,
    kCatalogue = 6,
    kUploadLimit = 7,
    kIsNew = 8,
    kMinRegions = 9,
    kMaxRegions = 10,
    kBackgroundMode = 11,
    kBonusRange = 12,
    kWindowPoints = 13,
    kButtonPositions = 14,
    kHasGroups = 15,
    kSource = 16,
    kPackName = 18,
    kScale = 19,
    kDescription = 20,
};

enum CatalogueColumn : std::size_t {
    kCatalogueId = 0,
    kCatalogueType = 1,
    kDisplayRule = 2,
    kSubCatalogues = 3,
    kSubPictures = 4,
    kCatalogueName = 5,
    kCatalogueDescription = 6,
    kCatalogueCover = 7,  // the picture whose coloured banner stands for the catalogue
};

}  // namespace packer

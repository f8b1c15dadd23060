#pragma once
// Message ids that the local-data code shows or builds texts from.
namespace msg {

constexpr int ErrorTitle = 18;
constexpr int UpdateTitle = 31;
constexpr int LevelSuffix = 112;
constexpr int GroupTipContent = 261;
constexpr int GroupTipTitle = 242;
constexpr int DefaultCoverOwner = 619;
constexpr int You = 657;
constexpr int DefaultCoverDescription = 710;
constexpr int DownloadsLeft = 715;
constexpr int LadderLevelFirst = 729;  // levels 0 and 1; 730 to 735 for levels 2 to 7
constexpr int LadderLevelOther = 736;
constexpr int PaintLevelTitleBase = 1516;
constexpr int RichLevelTitleBase = 1522;
constexpr int JudgeLevelTitleBase = 1588;
constexpr int UpdateNewVersion = 30001;
constexpr int UpdateTablesOnly = 30002;
constexpr int UpdateProgress = 30003;
constexpr int UpdateFailed = 30004;
constexpr int UpdateFailureDetail = 30006;
constexpr int PictureTitleBase = 100000;
constexpr int CatalogueNameBase = 110000;
constexpr int PaletteGroupNameBase = 120000;
constexpr int BrushNameBase = 129999;  // + table row, so the first row is 130000
constexpr int ServiceErrorBase = 500000;

}  // namespace msg

// The content store's questions about the login data: catalogues, pictures,
// gift types and work frames, and the cached copy of the login data.
#include <algorithm>
#include <cstdlib>

#include "data/AssetManager.h"
#include "data/CsvParser.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "util/Clock.h"
#include "util/Files.h"
#include "util/Json.h"
#include "util/Strings.h"

namespace {

constexpr char kHiddenRule[] = "gm";
constexpr char kLoginDataFile[] = "LoginData.bin";
constexpr int kDefaultPictureSide = 850;
constexpr int kDefaultUploadLimit = 80;
constexpr size_t kBonusNumberLength = 7;
constexpr size_t kCommitChoices = 4;
// Splits 32-bit draws into four equal blocks: 4 * 1073741823 = 4294967292 values, 0 to 4294967291.
// The four values above are drawn again, since they would favour one choice.
constexpr std::uint32_t kLargestFairDraw = 4294967291u;
constexpr std::uint32_t kDrawsPerChoice = 1073741823u;

const LoginData& loginData() {
    return DataManager::getInstance()->loginData;
}

}  // namespace

// An empty or unfamiliar rule counts as visible; only an exact match hides a catalogue.
int AssetManager::isCatelogVisible(const CatelogServerData& catalogue) const {
    return catalogue.displayRule == kHiddenRule ? 0 : 1;
}

std::vector<CatelogServerData> AssetManager::getTopCatelogList() const {
    std::vector<CatelogServerData> result;
    for (const CatelogServerData& catalogue : loginData().m_taginfo) {
        if (catalogue.catalogtype == 0 && isCatelogVisible(catalogue)) result.push_back(catalogue);
    }
    return result;
}

// Ids come as text such as "12|5" and the result keeps that order, 12 before 5. They are compared
// as text, so "05" finds nothing, and a repeated id returns its catalogue twice.
std::vector<CatelogServerData> AssetManager::getSubCatelogList(const CatelogServerData& catalogue) const {
    std::vector<CatelogServerData> result;
    if (catalogue.subcatalogid.empty()) return result;
    for (const std::string& piece : split(catalogue.subcatalogid, "|")) {
        for (const CatelogServerData& candidate : loginData().m_taginfo) {
            if (to_string(candidate.catalogid) == piece && isCatelogVisible(candidate))
                result.push_back(candidate);
        }
    }
    return result;
}

std::vector<PictureServerData> AssetManager::getSubPictureList(const CatelogServerData& catalogue,
                                                               bool onlyWithDrawData) const {
    std::vector<PictureServerData> result;
    if (catalogue.subpicid.empty()) return result;
    for (const std::string& piece : split(catalogue.subpicid, "|")) {
        for (const PictureServerData& picture : loginData().m_picinfo) {
            if (to_string(picture.picid) != piece) continue;
            // Looks on disk for each match, so the answer changes as drawing archives come and go.
            if (onlyWithDrawData && !drawDataExists(piece)) continue;
            result.push_back(picture);
        }
    }
    return result;
}

bool AssetManager::drawDataExists(const std::string& picid) {
    return engine::fileExists(engine::writablePath() + "drawdata/" + picid + ".zip");
}

PictureServerData AssetManager::getPictureData(const std::string& picid) const {
    for (const PictureServerData& picture : loginData().m_picinfo) {
        if (to_string(picture.picid) == picid) return picture;
    }
    // An unknown id gets usable sizes instead of an error, so a caller cannot tell from w and h
    // whether the picture exists.
    PictureServerData fallback;
    fallback.w = kDefaultPictureSide;
    fallback.h = kDefaultPictureSide;
    fallback.uploadLimit = kDefaultUploadLimit;
    return fallback;
}

int AssetManager::getPictureByName(const std::string& name) const {
    for (const PictureServerData& picture : loginData().m_picinfo) {
        if (picture.zh_name == name) return picture.picid;
    }
    return 0;
}

// Each number in bonusrange has to be closed by an underscore, because only text before one is
// read: "10_25_" gives 10 and 25, while "10_25" gives just 10.
std::vector<int> AssetManager::getBonusVecotrByPic(int picid) const {
    std::vector<int> result;
    for (const PictureServerData& picture : loginData().m_picinfo) {
        if (picture.picid != picid) continue;
        size_t start = 0;
        size_t end = 0;
        while ((end = picture.bonusrange.find('_', start)) != std::string::npos) {
            // A number longer than the field's width is cut to it rather than read past it.
            const std::string number =
                picture.bonusrange.substr(start, std::min(end - start, kBonusNumberLength));
            result.push_back(std::atoi(number.c_str()));
            start = end + 1;
        }
    }
    return result;
}

// 3 of 3 gives 1 and 2 of 3 gives 0. A total of 0 counts as unfinished, as does a hook that is not
// set.
int AssetManager::calculateBouusStatusByPicId(int picid) const {
    if (!dataLinks().bonusSteps) return 0;
    int total = 0;
    const int done = dataLinks().bonusSteps(picid, total);
    return total != 0 && done == total ? 1 : 0;
}

// A non-empty text for the picture wins. Otherwise one of the first four rows is drawn, whichever
// picture it belongs to; an empty table gives an empty string.
std::string AssetManager::getCommitContentByPicture(int picid) const {
    for (const CommitContent& row : m_commitTexts) {
        if (row.picid == picid && !row.text.empty()) return row.text;
    }
    const size_t choices = std::min(kCommitChoices, m_commitTexts.size());
    if (choices == 0) return std::string();
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(Random::engine()());
    } while (draw > kLargestFairDraw);
    // The division yields 0 to 3, and the cap keeps the index inside a shorter table: a draw of
    // 2147483646 gives 2, which becomes 1 when there are two rows.
    return m_commitTexts[std::min<size_t>(draw / kDrawsPerChoice, choices - 1)].text;
}

// The gift look-ups below read this copy, not the login data, so it has to be rebuilt after new
// login data arrives. Gifts that are not active are dropped here and cannot be found afterwards.
void AssetManager::syncGiftTypeDetail() {
    m_giftTypes.clear();
    for (const GiftData& gift : loginData().m_giftinfo) {
        if (gift.active == 1) m_giftTypes.push_back(gift);
    }
}

std::vector<GiftData> AssetManager::getGiftTypeDetail(int type) const {
    if (type == -1) return m_giftTypes;
    std::vector<GiftData> result;
    for (const GiftData& gift : m_giftTypes) {
        if (gift.type == type) result.push_back(gift);
    }
    return result;
}

GiftData AssetManager::getGiftDetailByGiftId(int id) const {
    for (const GiftData& gift : m_giftTypes) {
        if (gift.id == id) return gift;
    }
    // An inactive id ends here just like an unknown one. The flag is set to 1 all the same, so it
    // does not prove that a gift was found.
    GiftData fallback;
    fallback.active = 1;
    return fallback;
}

void AssetManager::syncWorkFramInfo() {
    // An empty list from the login leaves the frames already held in place.
    if (!loginData().m_frameinfo.empty()) m_workFrames = loginData().m_frameinfo;
}

FrameInfo AssetManager::getWorkFramebyId(int id) const {
    for (const FrameInfo& frame : m_workFrames) {
        if (frame.id == id) return frame;
    }
    return FrameInfo();
}

FrameInfo AssetManager::FindWorkFramebyIndex(const std::vector<FrameInfo>& frames, int index) {
    for (const FrameInfo& frame : frames) {
        if (frame.index == index) return frame;
    }
    return FrameInfo();
}

// Collects frames by index from 1 up to their number: indices 3, 1, 2 come out as 1, 2, 3. Of
// equal indices only the first is kept, and an index outside that range, such as 0, is not
// returned.
std::vector<FrameInfo> AssetManager::sortWorkFramebyIndex(const std::vector<FrameInfo>& frames) {
    std::vector<FrameInfo> result;
    for (int index = 1; index <= static_cast<int>(frames.size()); ++index) {
        const auto found = std::find_if(frames.begin(), frames.end(),
                                        [&](const FrameInfo& frame) { return frame.index == index; });
        if (found != frames.end()) result.push_back(*found);
    }
    return result;
}

// Each of the three bits sets or clears its own mark: flags 5 = 4 + 1 turns attention and gift on
// and common off. Earlier marks are overwritten, and the setting is saved at once.
void AssetManager::syncPushData(int flags) {
    LocalSetting& setting = SaveManager::getInstance()->setting;
    setting.isGetNewAttntion = (flags & 1) ? 1 : 0;
    setting.isGetNewCommon = (flags & 2) ? 1 : 0;
    setting.isGetNewGift = (flags & 4) ? 1 : 0;
    SaveManager::getInstance()->SaveSetting();
}

void AssetManager::savePictureData() {
    const std::string path = engine::writablePath() + kLoginDataFile;
    const engine::IoStatus status = engine::replaceFile(path, loginData().saveToJson());
    if (!status) engine::logError("{}", status.error());
}

void AssetManager::loadPictureData() {
    const std::optional<std::string> text = readWholeFile(engine::writablePath() + kLoginDataFile);
    if (!text) return;
    rapidjson::Document document;
    parseJson(document, *text);
    // Filled apart and then moved in, so no field of the earlier login data survives. When there
    // is no file, that earlier data stays.
    LoginData stored;
    stored.createFromJson(document);
    DataManager::getInstance()->loginData = std::move(stored);
}

std::vector<CityInfo> AssetManager::getCityList(const std::string& province) const {
    const auto found = m_provinces.find(province);
    return found == m_provinces.end() ? std::vector<CityInfo>() : found->second.children;
}

// Both maps keep what they had if the file is missing, cannot be parsed or has no countrys array.
void AssetManager::initCitys() {
    const std::optional<std::string> text = readWholeFile("res/Data/zh_CN.json");
    if (!text) return;
    rapidjson::Document document;
    if (!parseJson(document, *text) || !document.IsObject()) return;
    const auto countries = document.FindMember("countrys");
    if (countries == document.MemberEnd() || !countries->value.IsArray()) return;
    for (const auto& element : countries->value.GetArray()) {
        CountryInfo country;
        country.createFromJson(element);
        m_countries[country.name] = country;
        // Every country is stored, but only one with code 1 supplies provinces, so getCityList
        // finds no cities for the others.
        if (country.code != 1) continue;
        for (const ProvinceInfo& province : country.children) m_provinces[province.name] = province;
    }
}

std::string AssetManager::packFolder() {
    return engine::writablePath() + "dlc/";
}

// The first match in catalogue order wins; without one the result is a default record.
PictureInfoData AssetManager::getPicture(const std::string& name) const {
    for (const auto& [catalogue, pictures] : picturesByCatalogue) {
        for (const PictureInfoData& picture : pictures) {
            if (picture.name == name) return picture;
        }
    }
    return PictureInfoData();
}

std::string AssetManager::getPictureNameById(const std::string& name) const {
    return getPicture(name).title;
}

// The table has 16 entries, so 17 gives entry 1 and -1 gives entry 15: -1 % 16 is -1, and adding
// 16 before the second remainder brings it into range.
Color3B AssetManager::getCatelogColorByIndex(int index) {
    static constexpr Color3B kColours[] = {
        {253, 197, 68},  {164, 210, 101}, {94, 210, 246},  {244, 173, 96},  {245, 174, 194}, {103, 183, 163},
        {255, 173, 133}, {149, 85, 155},  {255, 133, 133}, {102, 225, 133}, {98, 121, 192},  {255, 136, 192},
        {118, 153, 117}, {253, 197, 68},  {164, 210, 101}, {176, 128, 180},
    };
    constexpr int kCount = static_cast<int>(std::size(kColours));
    // A negative index counts from the end, so that every index names a colour.
    return kColours[((index % kCount) + kCount) % kCount];
}

int AssetManager::getAchievementCurScore() const {
    int sum = 0;
    for (const AchievementData& saved : SaveManager::getInstance()->setting.achieventList) {
        if (saved.progress >= 100) sum += saved.score;
    }
    return sum;
}

// Rows without isVisible count from the start, flagged ones only once the saved list has them at
// 100. With plain rows of 10 and 20 and a flagged one of 50, the total is 30 at first and 80
// afterwards.
int AssetManager::getAchievementTotalScore() const {
    int sum = 0;
    for (const AchievementInfo& row : m_achievements) {
        if (!row.isVisible) sum += row.score;
    }
    for (const AchievementData& saved : SaveManager::getInstance()->setting.achieventList) {
        if (saved.isVisible && saved.progress >= 100) sum += saved.score;
    }
    return sum;
}

void AssetManager::loadLuckTables() {
    m_luckPictures.clear();
    CsvParser table(",");
    table.openFile("res/Data/SelectLuckPictrue.csv");
    constexpr unsigned kBonusPairs = 5;
    for (unsigned row = 2; row < table.rowCount(); ++row) {
        TodayLuckPic entry;
        entry.index = std::atoi(table.getData(row, 0).c_str());
        entry.date = table.getData(row, 1);
        entry.picid = std::atoi(table.getData(row, 2).c_str());
        // Pair n sits in columns 3 + 2n and 4 + 2n, so pair 0 reads 3 and 4 and pair 4 reads 11
        // and 12. An empty cell becomes 0 and its pair is still added, so each bonusList has five
        // entries.
        for (unsigned pair = 0; pair < kBonusPairs; ++pair) {
            LuckBouns bonus;
            bonus.bounsitem = std::atoi(table.getData(row, 3 + pair * 2).c_str());
            bonus.probability = std::atoi(table.getData(row, 4 + pair * 2).c_str());
            entry.bonusList.push_back(bonus);
        }
        m_luckPictures.push_back(std::move(entry));
    }
}

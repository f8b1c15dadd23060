// Upload and download requests: a finished work with its previews, a user's line drawing, the
// administrator's sample and preview uploads, a room's preview, and the raw downloads into the caches.
#include "data/DataManager.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/ResultRecords.h"
#include "records/WorkRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendUpLoadWork", "UpLoadWork.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUpLoadWork},
    {"SendUploadLinedraft", "UploadLinedraft.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadLinedraft},
    {"SendUploadPreview", "UploadPreview.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadPreview},
    {"SendUploadSample", "UploadSample.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepUploadSample},
    {"SendReUpLoadworksPreview", "ReUpLoadworksPreview.php", RequestForm::Upload, ServerRoot::Files,
     &ProtocolManager::RepReUpLoadworksPreview},
    {"SendPicture", "", RequestForm::RawDownload, ServerRoot::Files, nullptr},
    {"SendDrawData", "", RequestForm::RawDownload, ServerRoot::Files, nullptr},
    {"SendVoice", "", RequestForm::RawDownload, ServerRoot::Files, nullptr},
    {"SendExternalPicture", "", RequestForm::RawDownload, ServerRoot::Files, nullptr},
};

// The preview slots of a re-upload: small, middle and large.
constexpr int kSmallPreview = 0;
constexpr int kMiddlePreview = 1;
constexpr int kLargePreview = 2;

}  // namespace

std::span<const RequestRow> transferRequestRows() {
    return kRows;
}

void ProtocolManager::SendUpLoadWork(const std::string& workFilePath, const std::string& pictureId,
                                     const std::string& description, int competitionId, int frameType) {
    sendUpload("SendUpLoadWork", workFilePath,
               FormFields()
                   .add("picid", pictureId)
                   .add("competitionid", competitionId)
                   .add("mdesc", description)
                   .add("vipframe", frameType),
               true);
}

void ProtocolManager::SendUploadLinedraft(const std::string& drawingPath, const std::string& description) {
    sendUpload("SendUploadLinedraft", drawingPath, FormFields().add("desc", description), false);
}

void ProtocolManager::SendUploadPreview(const std::string& imagePath, int roomId) {
    sendUpload("SendUploadPreview", imagePath, FormFields().add("gameid", roomId), false);
}

void ProtocolManager::SendUploadSample(const std::string& pictureId, const std::string& filePath,
                                       int sampleType, const std::string& author) {
    sendUpload("SendUploadSample", filePath,
               FormFields().add("picid", pictureId).add("sampletype", sampleType).add("author", author),
               false);
}

void ProtocolManager::SendReUpLoadworksPreview(int workId, const std::string& smallPath,
                                               const std::string& largePath, const std::string& middlePath) {
    auto& previews = HTTPManager::getInstance()->previewFiles;
    previews.clear();
    previews[kSmallPreview] = smallPath;
    if (!middlePath.empty()) previews[kMiddlePreview] = middlePath;
    previews[kLargePreview] = largePath;
    sendUpload("SendReUpLoadworksPreview", std::string(), FormFields().add("workid", workId), true);
}

void ProtocolManager::SendPicture(const std::string& path) {
    sendDownload("SendPicture", path);
}

void ProtocolManager::SendDrawData(const std::string& path) {
    sendDownload("SendDrawData", path);
}

void ProtocolManager::SendVoice(const std::string& path) {
    sendDownload("SendVoice", path);
}

void ProtocolManager::SendExternalPicture(const std::string& address) {
    sendDownloadFrom("SendExternalPicture", address);
}

bool ProtocolManager::RepUpLoadWork(const rapidjson::Document& document) {
    UploadWorkResult result;
    result.createFromJson(document);
    DataManager::getInstance()->uploadResult = std::move(result);
    return true;
}

bool ProtocolManager::RepUploadLinedraft(const rapidjson::Document& document) {
    PictureData picture;
    picture.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUploadPreview(const rapidjson::Document& document) {
    PictureData picture;
    picture.createFromJson(document);
    DataManager::getInstance()->uploadedPreviewUrl = picture.url;
    return true;
}

bool ProtocolManager::RepUploadSample(const rapidjson::Document& document) {
    PictureData picture;
    picture.createFromJson(document);
    return true;
}

bool ProtocolManager::RepReUpLoadworksPreview(const rapidjson::Document& document) {
    return readConfirmation(document);
}

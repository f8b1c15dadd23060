#include "data/UpdateManager.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/UserStatManager.h"
#include "engine/base/MainQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/net/Downloader.h"
#include "net/ProtocolManager.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr char kStorageFolder[] = "dlc/";
constexpr char kUpgradePath[] = "Upgrade/data/";
constexpr char kTablesPackage[] = "csvdata.zip";
constexpr char kTablesPrefix[] = "csvzip_";
constexpr int kAssetRoot = 3;
constexpr double kBytesPerMegabyte = 1048576.0;

bool samePackage(const AssetsZipInfo& a, const AssetsZipInfo& b) {
    return a.v == b.v && a.n == b.n && a.c == b.c && a.s == b.s;
}

}  // namespace

UpdateManager* UpdateManager::getInstance() {
    static UpdateManager* instance = new UpdateManager();
    return instance;
}

std::string UpdateManager::storageFolder() const {
    std::string folder = engine::writablePath() + kStorageFolder;
    if (!engine::folderExists(folder)) (void)engine::createFolders(folder);
    return folder;
}

bool UpdateManager::isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

void UpdateManager::setUserCallback(std::function<void()> first, std::function<void()> second) {
    m_firstUserCallback = std::move(first);
    m_secondUserCallback = std::move(second);
}

void UpdateManager::GetUpdateAssetsDwonloadInfo() {
    // The download thread reads the list: it stays as it is until that thread has ended.
    if (m_running) return;
    m_list.clear();
    m_totalCount = 0;
    m_totalSize = 0;
    const LocalAssetsUpdateInfo& offered = DataManager::getInstance()->assetsUpdateInfo;
    const LocalAssetsUpdateInfo& installed = UserStatManager::getInstance()->installedAssets;
    const std::string root = ProtocolManager::getInstance()->GetServerUrl(kAssetRoot) + kUpgradePath;
    const std::string folder = storageFolder();
    for (const AssetsZipInfo& package : offered.assetsziplist) {
        const bool present =
            std::any_of(installed.assetsziplist.begin(), installed.assetsziplist.end(),
                        [&](const AssetsZipInfo& done) { return samePackage(done, package); });
        if (present) continue;
        // A name that would leave the folder is not a package of ours.
        if (!isPlainFileName(package.n)) continue;
        m_list.push_back({root + package.n, folder + package.n, package.v});
        m_totalCount += package.c;
        m_totalSize += package.s;
    }
    if (!offered.csvzip.empty() && offered.csvzip != installed.csvzip) {
        m_list.push_back({root + kTablesPackage, folder + kTablesPackage, kTablesPrefix + offered.csvzip});
    }
}

void UpdateManager::showNewVersionMsg(int messageId) {
    std::string text = getMessage(messageId);
    string_replace(text, "%count%", to_string(m_totalCount));
    char size[32];
    std::snprintf(size, sizeof size, "%0.1lf", m_totalSize / kBytesPerMegabyte);
    string_replace(text, "%size%", size);
    if (m_presenter) m_presenter->showBox(text, getMessage(msg::UpdateTitle), kBoxModeConfirm, 1, nullptr);
}

void UpdateManager::CreateThreadtoUpdate() {
    if (m_running) return;
    m_running = true;
    m_failedThisRun = false;
    m_bytesSoFar = 0;
    m_currentFileBytes = 0;
    std::thread([this] { UpdateAsync(); }).detach();
}

void UpdateManager::UpdateAsync() {
    // Only reads the list; every report of a file runs on the main thread before the next file
    // starts, so the file's byte count is reset there.
    for (size_t index = 0; index < m_list.size(); ++index) {
        const Dwonloadinfo entry = m_list[index];
        downloadSync(entry.url, entry.storagePath, entry.customId);
    }
    engine::postToMain([this] { threadEnded(); });
}

namespace {

engine::net::DownloadCallbacks reportsTo(UpdateManager& updates, const std::string& url,
                                         const std::string& storagePath, const std::string& customId) {
    engine::net::DownloadCallbacks callbacks;
    callbacks.progress = [&updates, url, customId](long long received, long long total) {
        updates.onProgress(static_cast<double>(total), static_cast<double>(received), url, customId);
    };
    callbacks.error = [&updates, customId](const std::string& reason) { updates.onError(customId, reason); };
    callbacks.success = [&updates, url, storagePath, customId] {
        updates.onSuccess(url, storagePath, customId);
    };
    return callbacks;
}

}  // namespace

void UpdateManager::downloadSync(const std::string& url, const std::string& storagePath,
                                 const std::string& customId) {
    engine::net::Downloader::downloadSync(url, storagePath, reportsTo(*this, url, storagePath, customId));
}

void UpdateManager::downloadAsync(const std::string& url, const std::string& storagePath,
                                  const std::string& customId) {
    engine::net::Downloader::download(url, storagePath, reportsTo(*this, url, storagePath, customId));
}

void UpdateManager::threadEnded() {
    m_running = false;
    if (m_retryWaiting) {
        m_retryWaiting = false;
        retry();
    }
}

std::string UpdateManager::progressText(int percent) const {
    std::string text = getMessage(msg::UpdateProgress);
    string_replace(text, "%percent%", to_string(percent));
    return text;
}

void UpdateManager::onProgress(double, double now, const std::string&, const std::string&) {
    m_bytesSoFar += now - m_currentFileBytes;
    m_currentFileBytes = now;
    if (!m_presenter || !m_presenter->isBoxShown()) return;
    double percent = m_totalSize > 0 ? m_bytesSoFar * 100.0 / m_totalSize : 0.0;
    percent = std::clamp(percent, 0.0, 100.0);
    m_presenter->setBoxTexts(getMessage(msg::UpdateTitle), progressText(static_cast<int>(percent)));
}

void UpdateManager::onSuccess(const std::string&, const std::string&, const std::string& customId) {
    m_currentFileBytes = 0;
    const bool tables = customId.find(kTablesPrefix) != std::string::npos;
    UserStatManager& stats = *UserStatManager::getInstance();
    if (!tables) {
        for (const AssetsZipInfo& package : DataManager::getInstance()->assetsUpdateInfo.assetsziplist) {
            if (package.v != customId) continue;
            stats.installedAssets.assetsziplist.push_back(package);
            break;
        }
        stats.SaveLocalAssetsUpdateInfo();
        if (m_list.empty() || customId != m_list.back().customId) return;
    } else {
        std::string version = customId;
        string_replace(version, kTablesPrefix, "");
        stats.installedAssets.csvzip = version;
        stats.SaveLocalAssetsUpdateInfo();
    }
    // Only a run in which every file arrived completes the update.
    if (!m_failedThisRun) onUpdateFinalCompletion();
}

void UpdateManager::onError(const std::string&, const std::string&) {
    m_currentFileBytes = 0;
    m_failedThisRun = true;
    if (m_presenter && m_presenter->isBoxShown()) {
        m_presenter->removeBox();
        std::string text = getMessage(msg::UpdateFailed);
        string_replace(text, "%error%", getMessage(msg::UpdateFailureDetail));
        m_presenter->showBox(text, getMessage(msg::UpdateTitle), kBoxModeConfirm, 0, [this] { retry(); });
    }
}

void UpdateManager::onUpdateFinalCompletion() {
    AssetManager::getInstance()->init();
    if (m_presenter) {
        if (m_presenter->isBoxShown()) m_presenter->removeBox();
        m_presenter->continueLogin();
    }
}

void UpdateManager::retry() {
    // The list is not rebuilt under a running chain: the retry waits for its end.
    if (m_running) {
        m_retryWaiting = true;
        return;
    }
    GetUpdateAssetsDwonloadInfo();
    if (m_presenter)
        m_presenter->showBox(progressText(0), getMessage(msg::UpdateTitle), kBoxModeText, 0, nullptr);
    CreateThreadtoUpdate();
}

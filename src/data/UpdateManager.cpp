#include "data/UpdateManager.h"

#include <algorithm>
#include <cstdio>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/UserStatManager.h"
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
    m_next = 0;
    downloadNext();
}

void UpdateManager::downloadNext() {
    if (m_next >= m_list.size()) {
        m_running = false;
        if (m_retryWaiting) {
            m_retryWaiting = false;
            retry();
        }
        return;
    }
    const Dwonloadinfo entry = m_list[m_next];
    m_currentFileBytes = 0;
    engine::net::DownloadCallbacks callbacks;
    callbacks.progress = [this, entry](long long received, long long total) {
        onProgress(static_cast<double>(total), static_cast<double>(received), entry.url, entry.customId);
    };
    callbacks.error = [this, entry](const std::string& reason) { onError(entry.customId, reason); };
    callbacks.success = [this, entry] { onSuccess(entry.url, entry.storagePath, entry.customId); };
    engine::net::Downloader::download(entry.url, entry.storagePath, std::move(callbacks));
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
    const bool tables = customId.find(kTablesPrefix) != std::string::npos;
    UserStatManager& stats = *UserStatManager::getInstance();
    if (!tables) {
        for (const AssetsZipInfo& package : DataManager::getInstance()->assetsUpdateInfo.assetsziplist) {
            if (package.v != customId) continue;
            stats.installedAssets.assetsziplist.push_back(package);
            break;
        }
        stats.SaveLocalAssetsUpdateInfo();
    } else {
        std::string version = customId;
        string_replace(version, kTablesPrefix, "");
        stats.installedAssets.csvzip = version;
        stats.SaveLocalAssetsUpdateInfo();
    }
    entryDone(true);
}

void UpdateManager::onError(const std::string&, const std::string&) {
    m_failedThisRun = true;
    if (m_presenter && m_presenter->isBoxShown()) {
        m_presenter->removeBox();
        std::string text = getMessage(msg::UpdateFailed);
        string_replace(text, "%error%", getMessage(msg::UpdateFailureDetail));
        m_presenter->showBox(text, getMessage(msg::UpdateTitle), kBoxModeConfirm, 0, [this] { retry(); });
    }
    entryDone(false);
}

void UpdateManager::entryDone(bool succeeded) {
    const bool last = m_next + 1 >= m_list.size();
    ++m_next;
    // Only a run in which every file arrived completes the update.
    if (last && succeeded && !m_failedThisRun) {
        m_running = false;
        onUpdateFinalCompletion();
        return;
    }
    downloadNext();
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

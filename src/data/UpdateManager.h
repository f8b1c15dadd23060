#pragma once
// Brings the asset packages up to date after login: compares the packages
// and the table version of the login answer with what is installed, tells
// the user how much there is, downloads the missing files one after another
// into "dlc/" of the writable folder on a thread of its own, with the progress
// in the message box, and once every file has arrived reads the content tables
// again and goes on with the login. All state changes and screen work happen
// on the main thread, where the downloader reports.
#include <functional>
#include <string>
#include <vector>

#include "records/LoginRecords.h"

struct Dwonloadinfo {
    std::string url;
    std::string storagePath;
    std::string customId;
};

// The message box and the launch cover as the update sees them.
class UpdatePresenter {
  public:
    virtual ~UpdatePresenter() = default;
    // A box with OK and cancel; `onOk` runs on OK.
    virtual void showBox(const std::string& content, const std::string& title, int mode, int flag,
                         std::function<void()> onOk) = 0;
    virtual bool isBoxShown() const = 0;
    virtual void setBoxTexts(const std::string& title, const std::string& content) = 0;
    virtual void removeBox() = 0;
    // The launch cover goes on with its login.
    virtual void continueLogin() = 0;
};

class UpdateManager {
  public:
    static constexpr int kBoxModeConfirm = 1;
    static constexpr int kBoxModeText = 5;

    static UpdateManager* getInstance();

    void setPresenter(UpdatePresenter* presenter) { m_presenter = presenter; }
    void setUserCallback(std::function<void()> first, std::function<void()> second);

    void GetUpdateAssetsDwonloadInfo();
    void showNewVersionMsg(int messageId);
    // Starts a thread that downloads the listed files one after another in list order; nothing
    // when a run is under way.
    void CreateThreadtoUpdate();
    // The download thread's walk through the list. The list is not rebuilt while it runs.
    void UpdateAsync();
    // One file, reported to onProgress, onSuccess and onError. The synchronous form returns once
    // the file has arrived or failed and must not run on the main thread.
    void downloadSync(const std::string& url, const std::string& storagePath, const std::string& customId);
    void downloadAsync(const std::string& url, const std::string& storagePath, const std::string& customId);
    void onProgress(double total, double now, const std::string& url, const std::string& customId);
    void onSuccess(const std::string& url, const std::string& storagePath, const std::string& customId);
    void onError(const std::string& customId, const std::string& reason);
    void onUpdateFinalCompletion();
    void onUpdateError() {}
    // The error box's OK: builds the list again from what is still missing and starts over.
    void retry();

    const std::vector<Dwonloadinfo>& downloadList() const { return m_list; }
    int totalCount() const { return m_totalCount; }
    int totalSize() const { return m_totalSize; }
    std::string storageFolder() const;
    // A run lasts from CreateThreadtoUpdate until its thread has ended (as the main thread hears).
    bool isRunning() const { return m_running; }

    // A package name goes into a path: only a plain file name is accepted.
    static bool isPlainFileName(const std::string& name);

  private:
    UpdateManager() = default;
    void threadEnded();
    std::string progressText(int percent) const;

    UpdatePresenter* m_presenter = nullptr;
    std::function<void()> m_firstUserCallback;
    std::function<void()> m_secondUserCallback;
    std::vector<Dwonloadinfo> m_list;
    int m_totalCount = 0;
    int m_totalSize = 0;
    double m_bytesSoFar = 0;
    double m_currentFileBytes = 0;
    bool m_running = false;
    bool m_failedThisRun = false;
    bool m_retryWaiting = false;
};

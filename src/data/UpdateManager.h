#pragma once
// Brings the asset packages up to date after login: compares the packages
// and the table version of the login answer with what is installed, tells
// the user how much there is, downloads the missing files one after another
// into "dlc/" of the writable folder with the progress in the message box,
// and once every file has arrived reads the content tables again and goes on
// with the login.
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
    // Starts the downloads, one after another in list order.
    void CreateThreadtoUpdate();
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
    bool isRunning() const { return m_running; }

    // A package name goes into a path: only a plain file name is accepted.
    static bool isPlainFileName(const std::string& name);

  private:
    UpdateManager() = default;
    void downloadNext();
    void entryDone(bool succeeded);
    std::string progressText(int percent) const;

    UpdatePresenter* m_presenter = nullptr;
    std::function<void()> m_firstUserCallback;
    std::function<void()> m_secondUserCallback;
    std::vector<Dwonloadinfo> m_list;
    int m_totalCount = 0;
    int m_totalSize = 0;
    double m_bytesSoFar = 0;
    double m_currentFileBytes = 0;
    size_t m_next = 0;
    bool m_running = false;
    bool m_failedThisRun = false;
    bool m_retryWaiting = false;
};

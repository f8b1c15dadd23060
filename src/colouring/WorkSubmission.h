#pragma once
// Publishes the open work: saves it with its three previews, keeps the minimum
// interval between two uploads, and sends the history with the previews and the
// background photo in one upload. The screens around it (the submit dialog, the
// pause menu) show the boxes; this class only decides and sends.
#include <functional>
#include <map>
#include <string>

struct WorkPaths;
struct UploadWorkResult;

// The share targets of a work. The submit dialog offers the first three and saves the choice in
// "defaultShareType"; the work viewer offers QQ zone as well.
enum ShareTarget : int {
    kShareNone = 0,
    kShareMicroblog = 1,
    kShareChat = 2,
    kShareTimeline = 3,
    kShareQQ = 4,
    kShareQZone = 5
};

class WorkSubmission {
  public:
    static WorkSubmission& shared();

    // Seconds that must pass after a successful upload before the next one.
    static constexpr int kMinimumInterval = 60;
    // Message numbers of the boxes the screens show for the outcomes below.
    static constexpr int kTooSoonMessage = 614;
    static constexpr int kUploadFailedMessage = 613;
    static constexpr int kServerErrorTitle = 18;
    // The service's error code whose own text is shown in place of the generic failure.
    static constexpr int kServerExplainsError = 4041;

    enum class Start {
        Ready,        // saved; the dialog may open
        TooSoon,      // within the interval after the last upload
        NotSaved,     // the work could not be written, so it is not sent either
        NothingOpen,  // no own work is open (none at all, or one opened for replay)
    };

    // Saves the open work with its previews and notes the time of the attempt
    // (`now`, seconds), also when the interval refuses it.
    Start begin(int now);

    enum class Result { Uploaded, Failed };
    // Sends the work with the description and the frame id chosen in the dialog;
    // `done` runs on the main thread when the service has answered. A failure
    // leaves the local work and "lastUploadWorkTime" as they were.
    void upload(const std::string& description, int frameType, std::function<void(Result)> done);

    // The files of the upload by slot: 0 to 2 the previews at 150, 480 and 640
    // pixels in `folder`; 3 and 4 the background photo and its placement, only
    // when the photo is a readable picture.
    static std::map<int, std::string> uploadFiles(const std::string& folder, const WorkPaths& paths);

    // The text of the failure box for the last upload: the service's own for
    // `kServerExplainsError`, else empty (the screen then shows `kUploadFailedMessage`).
    static std::string failureText();

    // The reward box's text for an upload's answer: the experience, gold or gift it brought, with
    // `giftName` for a gift; empty for a reward kind the game does not know.
    static std::string rewardText(const UploadWorkResult& answer, const std::string& giftName);
    static constexpr int kRewardTitle = 191;

    // Only the microblog, the two WeChat targets and QQ zone share anything.
    static bool sharesSomething(int type);
    static bool needsWeChat(int type) { return type == kShareChat || type == kShareTimeline; }
    // The message shown when the share's preview upload fails.
    static int shareFailureMessage(int type);
    // The service files a share's preview under the negative picture id; 0 without one.
    static int shareGameId(const std::string& pictureId);
    static constexpr int kNoWeChatMessage = 1653;
    static constexpr int kShareTitle = 17;

    int commitTime() const { return lastAttempt; }
    void reset() { lastAttempt = 0; }

  private:
    WorkSubmission() = default;
    void markActivityWorkSubmitted();

    int lastAttempt = 0;
};

#pragma once
// The system notifications of the message centre. The service hands each notification out once;
// the game keeps every one it received in the local settings (oldest first, at most 1000) and the
// system list shows them newest first, twenty at a time. A row may carry a bonus button (collect a
// competition award, or open the giver of a gift) and a detail button (the competition, the work,
// the user, or a notice's command).
#include <cstddef>
#include <string>
#include <vector>

#include "records/CommentRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class CommonWorkMessLayer;

// One system row on screen: its place in the run that built it, the notification and the row.
struct LoacalSystemData {
    int position = 0;
    int unused = 0;
    SystemNotifyData notify;
    UiRef<Widget> row;
};

namespace systemnotices {

inline constexpr std::size_t kStoreLimit = 1000;
inline constexpr int kRowsPerRun = 20;

// Kinds of notification, by notify_type.
enum Kind { Plain = 0, Competition = 1, Gift = 2, AboutUser = 3 };

// Adds the answer's notifications, which come newest first, to the end of the store (oldest first),
// dropping the oldest entries beyond the limit.
void merge(std::vector<SystemNotifyData>& store, const std::vector<SystemNotifyData>& answer);
// A competition notice with an award to collect.
bool hasAward(const SystemNotifyData& notify);
// What a row's body shows.
std::string bodyText(const SystemNotifyData& notify);
// The work a gift notice or a "commmdetail|ID" command opens; 0 when none.
int workIdOf(const std::string& text);

}  // namespace systemnotices

class SystemNotices {
  public:
    explicit SystemNotices(CommonWorkMessLayer& screen) : screen(screen) {}

    // Set-up of the row template's two buttons.
    void prepareTemplate(Widget* rowTemplate);
    // Forgets the shown rows (the list is being rebuilt).
    void reset() { rows.clear(); }
    // Builds up to twenty more rows from the store; returns how many it built.
    int initSystemMessageLayer(engine::ui::ListView* list, Widget* rowTemplate);
    bool allShown() const;
    const std::vector<LoacalSystemData>& shown() const { return rows; }

    void onBonus(int notifyId);
    void onDetail(int notifyId);
    // Runs a plain notice's command ("commonme", "commmdetail|ID").
    void runCommand(const std::string& url);

    LoacalSystemData getLocalSystemDataByNotifyId(int notifyId) const;
    static SystemNotifyData getSaveManagerSystemDataByNotifyId(int notifyId);

  private:
    void fillRow(Widget* row, const SystemNotifyData& notify);
    void collectAward(int notifyId);

    CommonWorkMessLayer& screen;
    std::vector<LoacalSystemData> rows;
};

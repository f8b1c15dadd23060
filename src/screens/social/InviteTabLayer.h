#pragma once
// The base of the invitation tabs that list users of their own (the friends and the recent
// invitations): three tab captions, the new-application badge, and rows with an invite button, or the
// mark of a user who plays in the room or is already invited.
#include <functional>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

struct InviteTabNames {
    const char* list;
    const char* row;
    const char* empty;
};

class InviteTabLayer : public BaseLayer {
  public:
    explicit InviteTabLayer(InviteTabNames names) : names(names) {}

    void onEnter() override;
    void initUIData() override;
    bool isBackClickable() const override { return false; }

  protected:
    // Builds one row per user, in the order given, and shows the empty text when there is none.
    void fillRows(const std::vector<UserInfo>& users);
    // Takes this tab out and opens another in its place unless that one is open already;
    // `opened` runs once it is open (a screen's requests answer only while it is open).
    void switchTo(BaseLayer* tab, const std::function<void()>& opened = nullptr);

  private:
    InviteTabNames names;
    UiRef<engine::ui::ListView> list;
    UiRef<Widget> emptyText;
    engine::RefPtr<Widget> rowTemplate, inviteTemplate, statusTemplate;
};

// Opens the invitation search in place of a tab, emptied and then filled with suggestions; false
// when it is open already.
bool openInviteSearch();

#pragma once
// The daily sign-in: one block per field of standing (painting, ladder, wealth, invitations,
// judging) with the award step the user has reached or the next one, the experience and gold a
// sign-in brings, the list of all steps of a field, and the sign-in button. Made per opening.
#include <string>
#include <vector>

#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class Button;
class ListView;
class Text;
}  // namespace engine::ui

// The fields of standing that award steps are counted in.
enum class SignField : int {
    PaintLevel = 1,
    LadderLevel = 2,
    WealthLevel = 3,
    Invitations = 5,
    JudgeLevel = 6
};

class SignInLayer : public BaseLayer {
  public:
    static SignInLayer* create() { return engine::create<SignInLayer>(); }
    // What the own home page's sign-in button does: marks today's opening, saves the settings,
    // adds a new sign-in screen to the base scene and lets the main screen clear its red point.
    static SignInLayer* open();

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SignInLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return true; }

    int getThreshold(int field) const;
    std::string getSignLevel(int field, int value) const;
    void initAwardBlock(Widget* block, int field);
    void showItemDetail(int field);

    int goldSum() const { return golds; }
    int experienceSum() const { return experience; }

  private:
    void signIn();
    std::vector<SignedAward> stepsOf(int field) const;

    UiRef<engine::ui::Button> signButton;
    UiRef<engine::ui::Text> totalExperience, totalGold, experienceLabel;
    UiRef<Widget> goldIcon;
    UiRef<engine::ui::ListView> blockList, detailList;
    UiRef<Widget> rowTemplate, blockTemplate, detailPanel, detailRowTemplate;
    int golds = 0;
    int experience = 0;
};

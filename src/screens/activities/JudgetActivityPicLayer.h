#pragma once
// Judging an activity's entries one picture at a time. The service hands out one entry; the player
// passes it over or likes it by swiping the picture to a side or with a button, the judgement goes
// back to the service, a reward it grants is announced and paid, and the next entry follows. The
// buttons only scroll the page view: the judgement leaves from the page turn that the scroll makes.
#include "records/ActivityRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class PageView;
enum class PageEventType;
}  // namespace engine::ui

// The judging state that the picture's tag carries.
inline constexpr int kJudgeWaiting = 10000;
inline constexpr int kJudgeSent = 1;

// The pages of the judging view.
enum class JudgePage { Pass = 0, Rest = 1, Like = 2 };
// What the service's like type means.
enum class JudgeLikeType { Like = 0, Pass = 1 };

class JudgetActivityPicLayer : public BaseLayer {
  public:
    static JudgetActivityPicLayer* create() { return engine::create<JudgetActivityPicLayer>(); }

    std::string getLayerName() const override { return "JudgetActivityPicLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void onEnter() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    void initLogicData() override { initlogicdata(); }
    void initlogicdata() { busy = false; }
    void initUIData() override;
    void initFromLocalData() override;

    // Set by the opener before the screen is added.
    void setActivity(const ActivityData& record) { activity = record; }
    const ActivityData& getActivity() const { return activity; }
    bool isBusy() const { return busy; }
    // Whether swiping and the two judging buttons take touches.
    bool acceptsJudgements() const;

    void getJugetWork();
    void changeLightStatus(bool on);
    void JudgetPic(int liketype);
    void onPageViewEvent(Widget* sender, engine::ui::PageEventType type);
    void onJudgeWorkLoaded();
    void onJudgeLikeDone();

  private:
    void enableJudging(bool on);
    void showEntry();
    void showPicture();
    void startJudgement(JudgePage page, const char* animation);

    ActivityData activity;
    bool busy = false;
    UiRef<Widget> mainPanel;
    UiRef<engine::ui::ImageView> picture;
    UiRef<Widget> ladderFrame;
    UiRef<Widget> plainFrame;
    UiRef<engine::ui::ImageView> leftLight;
    UiRef<engine::ui::ImageView> rightLight;
    UiRef<Widget> tips;
    UiRef<engine::ui::PageView> pages;
    UiRef<Widget> nothingLeft;
    UiRef<Widget> skipButton;
    UiRef<Widget> likeButton;
    UiRef<Widget> ladderGroup;
};

extern JudgetActivityPicLayer* g_JudgetActivityPicLayer;

// Opens the judging screen for an activity once the service has handed out a first entry.
void openJudging(const ActivityData& activity);

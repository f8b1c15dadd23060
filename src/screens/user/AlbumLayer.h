#pragma once
// A user's avatar photos: the grid (AlbumLayer), three to a line with an add tile first on the own
// album, and the full-size pager with its two small menus (LookAlbumLayer): set as avatar or
// delete on the own album, save to the phone on another user's.
#include <string>

#include "data/RefreshTarget.h"
#include "ui/RuntimeLayer.h"

class AlbumLayer : public RuntimeLayer, public RefreshTarget {
  public:
    static AlbumLayer* create() { return engine::create<AlbumLayer>(); }

    void onEnter() override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    std::string getLayerName() const override { return "AlbumLayer"; }
    void initLogicData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }

    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    void initPhotos();

    RefreshKind refreshKind() const override { return RefreshKind::Album; }
    bool isAttached() const override { return getParent() != nullptr && isOpen(); }
    int shownUserId() const override { return userId; }
    void markForRefresh() override { needsRefresh = true; }

  private:
    RefreshRegistration registration{this};
    int userId = 0;
    int avatarIndex = -1;
};

// The add tile's answer, shared by the album and the home page: the photo panel for a new avatar,
// the re-login prompt while offline, or the full-album notice.
void addAvatarPhoto(int photoCount);
// Routes the touches of a screen's click buttons to its touch handler too (pressed looks, long
// presses).
void routeClickTouches(BaseLayer& screen, const std::string& callbackType, Widget* widget);
// Opens the own or another user's album page over the current screens.
AlbumLayer* openAvatarAlbum(int userId);

enum class LookAlbumMode { OwnMenu = 0, OtherMenu = 1, Pager = 2 };

class LookAlbumLayer : public BaseLayer {
  public:
    static LookAlbumLayer* create() { return engine::create<LookAlbumLayer>(); }

    void update(float delta) override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    std::string getLayerName() const override { return "LookAlbumLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    bool isFullScreenLayer() const override { return false; }
    bool isBackClickable() const override { return true; }

    // The pager over the photo at `index` of the user's list.
    static LookAlbumLayer* openPager(int userId, int index);

    void initBigPhotos();
    void openMenu();
    LookAlbumMode getMode() const { return mode; }
    int getIndex() const { return index; }

  private:
    bool ownAlbum() const;
    bool showsCurrentAvatar() const;
    void showMenuButton();
    void setAsAvatar();
    void deletePhoto();
    void saveToPhone();
    void afterPhotoChange();
    std::string shownAddress() const;

    LookAlbumMode mode = LookAlbumMode::Pager;
    int userId = 0;
    int index = 0;
    int touchSecond = 0;
    bool touching = false;
    engine::Vec2 touchStart{0, 0};
    engine::Vec2 touchNow{0, 0};
    engine::RefPtr<LookAlbumLayer> pager;
    engine::RefPtr<Widget> pageTemplate;
    bool tapCloses = true;
};

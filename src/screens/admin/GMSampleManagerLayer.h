#pragma once
// The back stage's sample management: the samples of one catalogue's pictures, a page per picture,
// four to a row, each drawn from its colouring with its type, author or owner and a delete button;
// a dialog uploads a new sample colouring from a file with an author and a type, for a picture
// chosen in menus, and previews the file before it is sent.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/LoginRecords.h"
#include "records/WorkRecords.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
namespace engine::ui {
class Button;
class ListView;
class PageView;
}  // namespace engine::ui

class GMSampleManagerLayer : public BaseLayer {
  public:
    static GMSampleManagerLayer* create() { return engine::create<GMSampleManagerLayer>(); }

    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "GMSampleManagerLayer"; }
    void initLogicData() override { catalogueIndex = 0; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void initMenuListFromLacalData(Widget* layout, const std::vector<std::string>& texts, int baseTag);
    // Closes the open menus.
    void updateUI();
    void updatebyCatalogIndex(int index);
    void updaPicMenuListameCatalogIndex(int index);
    void initPageByIndex(int page);
    void showYulan();
    // Asks for the samples of a picture and keeps the answer, without drawing it.
    void reqData(const std::string& pictureId);
    // Takes the hub's samples and groups them under their picture.
    void initPage();
    void initMenuListUIData() {}
    void delSampleByindex() {}
    void updateMenuListByTag(int tag, engine::ui::Button* a, engine::ui::Button* b);

    // The samples of the last answer, as the screen keeps them.
    void setSamples(std::vector<Sampleinfo> answer) { samples = std::move(answer); }
    const std::vector<Sampleinfo>& shownSamples() const { return samples; }
    const std::vector<PictureServerData>& pagePictures() const { return pictures; }
    int currentCatalogue() const { return catalogueIndex; }
    const std::string& uploadPictureId() const { return uploadPicture; }
    int uploadSampleType() const { return sampleType; }
    int currentPage() const;

  private:
    // The ids a delete button stands for, kept with its cell so that a later answer cannot change
    // which sample it deletes.
    struct CellIds {
        int page = 0;
        int sampleid = 0;
        int workid = 0;
    };

    // Asks for the samples of the current page's picture and draws that page with the answer.
    void refreshCurrentPage();
    void chooseFromMenu(engine::ui::Button* button);
    void openDialog();
    void upload();
    void confirmDelete(Widget* button);
    int menuOf(const Widget* button) const;
    std::vector<std::string> pictureNames(const std::vector<PictureServerData>& list) const;

    UiRef<Widget> leftButton;
    UiRef<Widget> rightButton;
    UiRef<Widget> commitPanel;
    engine::RefPtr<Widget> cellTemplate;
    engine::RefPtr<Widget> rowTemplate;
    engine::RefPtr<Widget> pageTemplate;
    engine::RefPtr<Widget> listTemplate;
    UiRef<engine::ui::PageView> pageView;
    UiRef<Widget> menuPanels[4];
    engine::RefPtr<Widget> menuRowTemplates[4];
    UiRef<Widget> authorBox;
    UiRef<Widget> filePathBox;
    UiRef<Widget> previewPanel;
    UiRef<CanvasImageView> previewView;
    std::vector<UiRef<Widget>> menuLists;
    std::vector<engine::ui::Button*> pictureButtons;
    int catalogueIndex = 0;
    int rememberedPage = 0;
    CellIds deleting;
    std::vector<Sampleinfo> samples;
    std::map<std::string, std::vector<Sampleinfo>> samplesByPicture;
    std::vector<PictureServerData> pictures;
    std::vector<UiRef<engine::ui::ListView>> pageLists;
    std::map<const Widget*, CellIds> cellIds;
    // The pictures the dialog's picture menu lists: those of the catalogue chosen in the dialog.
    std::vector<PictureServerData> dialogPictures;
    std::string uploadPicture;
    std::string filePath;
    int sampleType = 0;
    std::string author;
};

extern GMSampleManagerLayer* g_GMSampleManagerLayer;

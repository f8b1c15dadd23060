#include "screens/user/SubmmitUserPictureLayer.h"

#include "data/screens/CatalogListLayer.h"
#include "engine/io/Files.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/PhotoLayer.h"
#include "screens/user/RowGeometry.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

SubmmitUserPictureLayer* g_SubmmitUserPictureLayer = nullptr;

namespace {

namespace drawingmsg {
constexpr int FailureTitle = 18;
constexpr int DoneTitle = 240;
constexpr int NoPicture = 1671;
constexpr int NotesTitle = 1673;
constexpr int NoteOne = 1674;
constexpr int NoteTwo = 1675;
constexpr int NoteThree = 1676;
constexpr int Sent = 1678;
}  // namespace drawingmsg

constexpr int kLongestDescription = 300;
// The description reads at caption size, the smallest the game uses.
constexpr float kDescriptionFontSize = 22.0f;
constexpr float kNoteGap = 6.0f;
constexpr const char* kPlaceholderPicture = "res/UI/Painting_23_but_XGT_S.png";
constexpr const char* kWhite = "res/UI/white.png";

const ScreenRegistration registration(RegistryStep::Second, 39, "g_SubmmitUserPictureLayer", [] {
    g_SubmmitUserPictureLayer = SubmmitUserPictureLayer::create();
    CatalogListLayer::setSubmitDrawingScreen(g_SubmmitUserPictureLayer);
    return g_SubmmitUserPictureLayer;
});

}  // namespace

void SubmmitUserPictureLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void SubmmitUserPictureLayer::initUIData() {
    BaseLayer::initUIData();
    if (auto* box = findAs<engine::ui::EditBox>("EditBox_multiinput")) {
        box->setText("");
        box->setMaxLength(kLongestDescription);
        box->setFontSize(kDescriptionFontSize);
    }
    setTextHelper("inputmes_1", getMessage(drawingmsg::NotesTitle));
    setTextHelper("inputmes_2_1", getMessage(drawingmsg::NoteOne), true);
    setTextHelper("inputmes_3_1", getMessage(drawingmsg::NoteTwo), true);
    setTextHelper("inputmes_4_1", getMessage(drawingmsg::NoteThree), true);
    // Each numbered note takes the lines it needs and the next one starts under it.
    auto fitNote = [this](const char* text) {
        auto* note = findAs<engine::ui::Text>(text);
        if (note) row_geometry::setHeight(note, note->getAutoRenderSize().height);
        return note;
    };
    auto stackUnder = [this](engine::ui::Text* above, const char* number, const char* text) {
        Widget* label = findInUI(number);
        Widget* note = findInUI(text);
        if (!above || !label || !note) return;
        const float top =
            above->getFrameRule().top.value_or(0.0f) + above->getContentSize().height + kNoteGap;
        row_geometry::setTop(label, top);
        row_geometry::setTop(note, top);
    };
    engine::ui::Text* first = fitNote("Text_inputmes_2_1");
    engine::ui::Text* second = fitNote("Text_inputmes_3_1");
    engine::ui::Text* third = fitNote("Text_inputmes_4_1");
    stackUnder(first, "Text_inputmes_3_0", "Text_inputmes_3_1");
    stackUnder(second, "Text_inputmes_4_0", "Text_inputmes_4_1");
    if (Widget* notes = findInUI("Panel_notes")) {
        if (third)
            row_geometry::setHeight(
                notes, third->getFrameRule().top.value_or(0.0f) + third->getContentSize().height);
        notes->doLayout();
    }
}

void SubmmitUserPictureLayer::initFromLocalData() {
    pictureChosen = false;
    path.clear();
}

void SubmmitUserPictureLayer::updataPic(const std::string& photoPath) {
    if (photoPath.empty() || !engine::fileExists(photoPath)) return;
    pictureChosen = true;
    if (auto* picture = findAs<engine::ui::ImageView>("Image_pic")) {
        picture->loadTexture(kWhite);
        picture->loadTexture(photoPath);
        picture->setVisible(true);
    }
    if (auto* placeholder = findInUI("Image_picdefault")) placeholder->setVisible(false);
    path = photoPath;
}

void SubmmitUserPictureLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "OnSelectPic") {
        if (g_PhotoLayer) g_PhotoLayer->setPurpose(PhotoPurpose::LineDrawing);
        SDKManager::getInstance()->openPhoto();
    } else if (name == "onSubCommitPic") {
        submit();
    }
}

void SubmmitUserPictureLayer::submit() {
    if (!pictureChosen) {
        ShowMessageBox(getMessage(drawingmsg::NoPicture), getMessage(drawingmsg::FailureTitle));
        return;
    }
    const std::string photo = path;
    const std::string description = getTextField("multiinput");
    ScreenRequest::send(
        *this,
        [photo, description] { ProtocolManager::getInstance()->SendUploadLinedraft(photo, description); },
        [this] {
            ShowMessageBox(getMessage(drawingmsg::Sent), getMessage(drawingmsg::DoneTitle));
            if (!g_MessageBoxLayer) return;
            g_MessageBoxLayer->setCallback(
                whileOpen([this] {
                    // A sent drawing leaves the screen empty for the next one.
                    initFromLocalData();
                    initUIData();
                    if (auto* placeholder = findAs<engine::ui::ImageView>("Image_picdefault")) {
                        placeholder->loadTexture(kPlaceholderPicture);
                        placeholder->setVisible(true);
                    }
                    if (auto* picture = findInUI("Image_pic")) picture->setVisible(false);
                }),
                nullptr);
        });
}

#pragma once
// The back stage as the administrator reaches it: the game started against the local service,
// its launch cover settled, then the back-stage scene entered under a chosen account.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/SaveManager.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "screens/admin/GMBackStage.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "support/GameDriver.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace admin_support {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 900;
constexpr const char* kAdministrator = "TrialStatue";

class BackStageTest : public ::testing::Test {
  protected:
    // Starts the game, lets its launch cover settle, and enters the back stage as `account`.
    void enterBackStage(const std::string& account) {
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.stepUntil(
            [this] {
                return driver.isShown("Button_start") && engine::net::HttpClient::transfersInFlight() == 0;
            },
            kAnswerFrames));
        SaveManager::getInstance()->setting.UserAccount = account;
        if (!g_GMBackStageScene) {
            ASSERT_TRUE(initGMLayers());
        }
        engine::Director::getInstance()->replaceScene(g_GMBackStageScene);
        driver.step(2);
    }

    static bool boxShown() { return g_MessageBoxLayer && g_MessageBoxLayer->getParent(); }
    static engine::ui::ListView* reviewList() {
        return g_GMUserSubmmitLayer ? g_GMUserSubmmitLayer->findAs<engine::ui::ListView>("ListView_main")
                                    : nullptr;
    }
    static size_t rows() { return reviewList() ? reviewList()->getItems().size() : 0; }
    bool reviewReady() const { return !driver.isShown("Panel_connet") && rows() > 0; }

    // Lets every answer on its way arrive, as the administrator waits for the loading overlay.
    void settle() {
        ASSERT_TRUE(driver.stepUntil([] { return engine::net::HttpClient::transfersInFlight() == 0; },
                                     kAnswerFrames));
        driver.step(5);
    }

    // Taps the menu open and chooses the item whose title is message `text`.
    void chooseMode(int text) {
        settle();
        ASSERT_TRUE(driver.tap("Button_first"));
        driver.step(2);
        auto* menu = g_GMUserSubmmitLayer->findAs<engine::ui::ListView>("ListView_menu");
        ASSERT_TRUE(menu && menu->isVisible());
        for (const auto& row : menu->getItems()) {
            auto* button = row->find<engine::ui::Button>("Button_btn");
            if (button && button->getTitleText() == getMessage(text)) {
                driver.tapAt(button->convertToWorldSpace(
                    {button->getContentSize().width / 2, button->getContentSize().height / 2}));
                driver.step(2);
                return;
            }
        }
        FAIL() << "no menu item " << text;
    }

    // Taps a widget at its centre.
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver.tapAt(widget->convertToWorldSpace(
            {widget->getContentSize().width / 2, widget->getContentSize().height / 2}));
        driver.step(2);
    }

    // Taps the cell of the shown work at `index` to open its detail.
    void openDetail(int index) {
        engine::ui::Widget* detailButton = nullptr;
        std::function<void(engine::Node*)> seek = [&](engine::Node* node) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            if (widget && widget->getName() == "Button_detail" && widget->getTag() == 100 + index)
                detailButton = widget;
            for (const auto& child : node->getChildren()) seek(child.get());
        };
        seek(reviewList());
        tapWidget(detailButton);
    }

    // Enters the back stage as the administrator and waits for the review to fill.
    void enterAsAdministrator() {
        enterBackStage(kAdministrator);
        ASSERT_TRUE(driver.stepUntil([this] { return reviewReady(); }, kAnswerFrames))
            << "the review never filled";
        settle();
    }

    LocalService service;
    GameDriver driver;
};

}  // namespace admin_support

#pragma once
// The set-up that the activity journeys share: a signed-in game against the local service, an
// activity page opened by id as a list row would, and waits for answers and pictures.
#include <gtest/gtest.h>

#include <string>

#include "data/PictureManager.h"
#include "records/ActivityRecords.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "support/GameDriver.h"
#include "util/Clock.h"

namespace activity_journey {

inline constexpr int kAnswerFrames = 600;
inline constexpr int kSettleFrames = 90;
// Long enough for the pictures in sight to arrive from the service.
inline constexpr int kPictureFrames = 1200;

// The demo community's activities, in the order it seeds them.
enum DemoActivity { Preview = 1, Playing = 2, PkPlaying = 3, Settled = 4, JudgedPlaying = 5 };

// Steps until the pictures asked for have arrived, so that a screenshot shows them.
inline void waitForPictures(testing_support::GameDriver& driver) {
    driver.stepUntil(
        [] {
            PictureManager* pictures = PictureManager::getInstance();
            return pictures->queue().empty() && pictures->currentTask().address.empty();
        },
        kPictureFrames);
    driver.step(2);
}

class ActivityJourney : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
        ASSERT_NE(g_ActivityDetailLayer, nullptr);
    }
    void TearDown() override { Clock::reset(); }

    // Opens the page with only the activity's id, as an opener that has a list row would.
    void open(int activityId) {
        if (g_ActivityDetailLayer->getParent()) g_ActivityDetailLayer->removeFromParent();
        ActivityData record;
        record.competitionid = activityId;
        g_ActivityDetailLayer->setActivity(record);
        g_ActivityDetailLayer->attachUnlessAttached();
    }
    // Waits until the service's record is shown, and the page's requests have settled.
    bool showsActivity(const std::string& name) {
        const bool named = driver.stepUntil(
            [&] { return g_ActivityDetailLayer->getTextHelper("title") == name; }, kAnswerFrames);
        driver.step(kSettleFrames);
        return named;
    }

    testing_support::LocalService service;
    testing_support::GameDriver driver;
};

}  // namespace activity_journey

// The natives the phone's side calls, called as a real JVM would: texts cross as Java strings and
// the place lists come back as Java string arrays.
#include <gtest/gtest.h>
#include <jni.h>

#include "engine/base/MainQueue.h"
#include "engine/java/JniBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "support/JavaMachine.h"

extern "C" {
// These declarations are written out by hand and must match the definitions. C linkage keeps
// parameter types out of the symbol, so a wrong list would still link and pass bad arguments. The
// names spell out the Java class and method, which is how a JVM finds them.
void Java_AppActivity_datePickerCallback(JNIEnv*, jclass, jint, jint, jint);
void Java_com_brisvel_quillmeadows_CityPickerActivity_cityPickerCallback(JNIEnv*, jclass, jstring, jstring);
jobjectArray Java_com_brisvel_quillmeadows_CityPickerActivity_getCityListWithProvince(JNIEnv*, jclass,
                                                                                      jstring);
void Java_com_brisvel_quillmeadows_UMShareActivity_loginAuthCallBack(JNIEnv*, jclass, jint, jstring, jstring,
                                                                     jstring, jstring);
void Java_EngineActivity_openPhotoBack(JNIEnv*, jclass, jstring);
void Java_com_brisvel_quillmeadows_AudioRecorder_nativeOnPlayComplete(JNIEnv*, jclass);
}

namespace {

class JavaNatives : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null environment.
        ASSERT_NE(testing_support::javaMachine(PINTAVO_JAVA_CLASSES), nullptr);
        // A JNI environment belongs to the thread it was obtained on, so the natives are called
        // from this same thread.
        env = static_cast<JNIEnv*>(testing_support::javaEnvironment());
        ASSERT_NE(env, nullptr);
    }
    jstring text(const std::string& value) {
        return static_cast<jstring>(engine::java::javaFromUtf8(env, value));
    }
    JNIEnv* env = nullptr;
};

TEST_F(JavaNatives, PickerAndPhotoResultsReachTheirCallbacks) {
    SDKManager* sdk = SDKManager::getInstance();
    int picked = 0;
    // The date is packed into one number so that swapped parts would show: 2024, 5, 17 gives
    // 20240000 + 500 + 17 = 20240517.
    sdk->callDatePicker(2000, 1, 1,
                        [&](int year, int month, int day) { picked = year * 10000 + month * 100 + day; });
    Java_AppActivity_datePickerCallback(env, nullptr, 2024, 5, 17);
    EXPECT_EQ(picked, 0) << "the answer waits for the main thread";
    engine::drainMainQueue();
    EXPECT_EQ(picked, 20240517);

    std::string place;
    sdk->callCityPicker(
        "", "", [&](const std::string& province, const std::string& city) { place = province + "/" + city; });
    // The texts hold a two-byte and a three-byte UTF-8 character, so a conversion that handled
    // only ASCII would fail here.
    Java_com_brisvel_quillmeadows_CityPickerActivity_cityPickerCallback(env, nullptr, text("Hé"), text("城"));
    engine::drainMainQueue();
    EXPECT_EQ(place, "Hé/城") << "texts cross in UTF-8 both ways";

    std::string photo;
    sdk->photoResultHook = [&](const std::string& path) { photo = path; };
    Java_EngineActivity_openPhotoBack(env, nullptr, text("/tmp/photo.jpg"));
    engine::drainMainQueue();
    EXPECT_EQ(photo, "/tmp/photo.jpg");
    // The hook refers to a local string while the manager outlives the test, so it is cleared
    // before that string goes.
    sdk->photoResultHook = nullptr;

    // This native answers its caller directly, so no queue is drained. An unknown province gives
    // an empty array, not null, and the caller can take its length without a check.
    jobjectArray none = Java_com_brisvel_quillmeadows_CityPickerActivity_getCityListWithProvince(
        env, nullptr, text("Nowhere"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(env->GetArrayLength(none), 0) << "a province the table lacks has no cities";
}

TEST_F(JavaNatives, LoginResultsStoreTheOpenIdAndRunTheCallbacks) {
    SDKManager* sdk = SDKManager::getInstance();
    int succeeded = 0;
    int failed = 0;
    // The first callback is for success, the second for failure. The native's first number picks
    // between them: 1 runs success, 0 runs failure.
    sdk->setUserCallback([&] { ++succeeded; }, [&] { ++failed; });
    Java_com_brisvel_quillmeadows_UMShareActivity_loginAuthCallBack(env, nullptr, 1, text("QQ"),
                                                                    text("open-7"), text("Mei"), text(""));
    engine::drainMainQueue();
    EXPECT_EQ(sdk->GetQQOpenid(), "open-7");
    EXPECT_EQ(succeeded, 1);
    // The callbacks are set again for the second login, so the test does not depend on whether
    // they survive the first.
    sdk->setUserCallback([&] { ++succeeded; }, [&] { ++failed; });
    Java_com_brisvel_quillmeadows_UMShareActivity_loginAuthCallBack(env, nullptr, 0, text(""), text(""),
                                                                    text(""), text(""));
    engine::drainMainQueue();
    EXPECT_EQ(failed, 1);
}

TEST_F(JavaNatives, AnEndedPlaybackIsAnnouncedToTheVoiceScreens) {
    int heard = 0;
    auto* listener = engine::EventListenerCustom::create(AudioManager::kPlayCompleteEvent,
                                                         [&](engine::EventCustom*) { ++heard; });
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // A fixed-priority listener is tied to no node that would take it along when it goes. It is
    // removed by hand below, before the counter it refers to leaves scope.
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    Java_com_brisvel_quillmeadows_AudioRecorder_nativeOnPlayComplete(env, nullptr);
    // The native only queues the announcement; the event goes out when the main queue is drained.
    EXPECT_EQ(heard, 0);
    engine::drainMainQueue();
    dispatcher->removeEventListener(listener);
    EXPECT_EQ(heard, 1);
}

}  // namespace

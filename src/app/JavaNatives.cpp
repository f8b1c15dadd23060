// The native functions that the phone's side calls: picture, picker, login and playback results,
// the back key, and the place lists of the city picker. The phone calls them on a thread of its
// own: each reads its arguments there and hands the work to the game's main thread, where the
// screens live.
#include <jni.h>

#include <string>
#include <vector>

#include "data/AssetManager.h"
#include "engine/base/MainQueue.h"
#include "engine/java/JniBridge.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace {

std::string textOf(JNIEnv* env, jstring text) {
    return text ? engine::java::utf8FromJava(env, text) : std::string();
}

jobjectArray javaTexts(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        auto* text = static_cast<jstring>(engine::java::javaFromUtf8(env, texts[index]));
        env->SetObjectArrayElement(array, static_cast<jsize>(index), text);
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(stringClass);
    return array;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_EngineActivity_openPhotoBack(JNIEnv* env, jclass, jstring path) {
    engine::postToMain([picked = textOf(env, path)] { SDKManager::getInstance()->onPhotoPicked(picked); });
}

JNIEXPORT void JNICALL Java_EngineActivity_removeTopLayer(JNIEnv*, jclass) {
    engine::postToMain([] { SDKManager::getInstance()->removeTopLayer(); });
}

JNIEXPORT void JNICALL Java_AppActivity_datePickerCallback(JNIEnv*, jclass, jint year, jint month, jint day) {
    engine::postToMain([year, month, day] { SDKManager::getInstance()->onDatePicked(year, month, day); });
}

JNIEXPORT void JNICALL Java_com_brisvel_quillmeadows_CityPickerActivity_cityPickerCallback(JNIEnv* env,
                                                                                           jclass,
                                                                                           jstring province,
                                                                                           jstring city) {
    engine::postToMain([province = textOf(env, province), city = textOf(env, city)] {
        SDKManager::getInstance()->onCityPicked(province, city);
    });
}

// Every province of the place table, in ascending order of name.
JNIEXPORT jobjectArray JNICALL Java_com_brisvel_quillmeadows_CityPickerActivity_getProvinceList(JNIEnv* env,
                                                                                                jclass) {
    std::vector<std::string> names;
    for (const auto& [name, province] : AssetManager::getInstance()->getProvinceList()) names.push_back(name);
    return javaTexts(env, names);
}

// The cities of a province in table order; none for a province the table lacks.
JNIEXPORT jobjectArray JNICALL Java_com_brisvel_quillmeadows_CityPickerActivity_getCityListWithProvince(
    JNIEnv* env, jclass, jstring province) {
    std::vector<std::string> names;
    for (const CityInfo& city : AssetManager::getInstance()->getCityList(textOf(env, province)))
        names.push_back(city.name);
    return javaTexts(env, names);
}

JNIEXPORT void JNICALL Java_com_brisvel_quillmeadows_UMShareActivity_loginAuthCallBack(
    JNIEnv* env, jclass, jint ok, jstring platform, jstring openid, jstring name, jstring avatarUrl) {
    engine::postToMain([ok = ok != 0, platform = textOf(env, platform), openid = textOf(env, openid),
                        name = textOf(env, name), avatarUrl = textOf(env, avatarUrl)] {
        SDKManager::getInstance()->onLoginResult(ok, platform, openid, name, avatarUrl);
    });
}

// Share results are not used.
JNIEXPORT void JNICALL Java_com_brisvel_quillmeadows_UMShareActivity_shareCallBack(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brisvel_quillmeadows_AudioRecorder_nativeOnPlayComplete(JNIEnv*, jclass) {
    engine::postToMain([] { AudioManager::getInstance()->OnPlayComplete(); });
}

}  // extern "C"

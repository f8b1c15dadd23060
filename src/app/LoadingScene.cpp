/*
 * Fades the splash in, then runs initGloablLayers_step2 and cross-fades to g_BaseScene. onEnter
 * starts the fade and fadeCallback ends it; without a splash layer or picture, onEnter calls
 * fadeCallback directly, so start-up goes on either way.
 */
#include "app/LoadingScene.h"

#include "app/GameApplication.h"
#include "app/StartLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "ui/BaseScene.h"

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    return true;
}

void LoadingScene::onEnter() {
    Scene::onEnter();
    engine::log("first scene shown");
    if (!g_StartLoadingLayer) {
        fadeCallback();
        return;
    }
    // Adding the splash to a running scene builds its UI at once, so the picture exists below.
    addChild(g_StartLoadingLayer);
    Widget* splash = g_StartLoadingLayer->splashImage();
    if (!splash) {
        fadeCallback();
        return;
    }
    // The picture starts fully transparent so that FadeIn has something to raise; fadeCallback
    // comes second in the sequence, after the one-second fade.
    splash->setOpacity(0);
    splash->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kSplashFadeSeconds), engine::CallFunc::create([this] { fadeCallback(); })}));
}

void LoadingScene::fadeCallback() {
    initGloablLayers_step2();
    if (!g_BaseScene) return;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionCrossFade::create(kCrossFadeSeconds, g_BaseScene));
}

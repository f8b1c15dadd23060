#include "net/WorkDetailManager.h"

#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/ProtocolManager.h"

WorkDetailManager* WorkDetailManager::getInstance() {
    static engine::RefPtr<WorkDetailManager> instance = [] {
        engine::RefPtr<WorkDetailManager> manager(new WorkDetailManager());
        manager->release();  // the RefPtr holds the one reference
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            scene->addChild(manager.get());
        manager->scheduleUpdate();
        return manager;
    }();
    return instance.get();
}

bool WorkDetailManager::isWorkExist(int workId) {
    return DataManager::getInstance()->getWork(workId) != nullptr;
}

int WorkDetailManager::addWork(int workId) {
    if (workId < 1 || isWorkExist(workId)) return 0;
    // The same id may wait twice; its second turn finds the work in the hub and moves on.
    waiting.push_back(workId);
    return 1;
}

void WorkDetailManager::skipWorkDetail() {
    if (waiting.empty()) {
        current = 0;
        return;
    }
    current = waiting.front();
    waiting.pop_front();
    // The answer lands in the hub's work map; the next frame sees it there.
    ProtocolManager::getInstance()->SendDownloadWorkDetail(current);
}

void WorkDetailManager::downloadEnded() {
    // A work that did arrive is moved past by the next frame, one request per frame.
    if (current != 0 && !isWorkExist(current)) skipWorkDetail();
}

void WorkDetailManager::update(float delta) {
    if (current == 0 || isWorkExist(current)) skipWorkDetail();
    engine::Node::update(delta);
}

void WorkDetailManager::clearCache() {
    DataManager::getInstance()->workMap.clear();
    current = 0;
}

/*
 * Builds a node from an optional picture and an optional radial timer laid over it, and replays
 * the timer's fill from 0 to 100 per cent. The factory runs the base node's set-up before its own
 * and deletes the button when either fails. The sweep stays hidden until it is first played.
 */
#include "ui/SkillButton.h"

#include "engine/actions/Composition.h"
#include "engine/actions/ProgressTo.h"

SkillButton* SkillButton::createSkillButton(float seconds, const std::string& imageName,
                                            const std::string& sweepImageName) {
    auto* button = new (std::nothrow) SkillButton();
    if (!button) return nullptr;
    if (!button->engine::Node::init() || !button->init(seconds, imageName, sweepImageName)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool SkillButton::init(float duration, const std::string& imageName, const std::string& sweepImageName) {
    if (!imageName.empty()) {
        image = engine::Sprite::create(imageName);
        if (image) addChild(image.get());
    }
    if (!sweepImageName.empty()) {
        if (engine::Sprite* picture = engine::Sprite::create(sweepImageName)) {
            sweep = engine::ProgressTimer::create(picture);
            if (sweep) {
                sweep->setPosition(0, 0);
                sweep->setVisible(false);
                addChild(sweep.get());
            }
        }
    }
    seconds = duration;
    return true;
}

void SkillButton::playCoolDown() {
    if (!sweep) return;
    // Ending a run still under way comes first, or the old fill would keep writing its percentage
    // next to the new one.
    sweep->stopAllActions();
    sweep->setPercentage(0);
    sweep->setVisible(true);
    sweep->setType(engine::ProgressType::Radial);
    sweep->runAction(
        engine::Sequence::create({engine::ProgressTo::create(seconds, 100),
                                  engine::CallFunc::create([this] { skillCoolDownCallBack(); })}));
}

/*
 * Builds an animation screen after storing its layout name in one shared string.
 */
#include "colouring/screens/BonusAnimationLayer.h"

std::string BonusAnimationLayer::layerName;

BonusAnimationLayer* BonusAnimationLayer::create(const std::string& name) {
    layerName = "Bonus/Bonus_" + name;
    return engine::create<BonusAnimationLayer>();
}

#include "data/RefreshTarget.h"

#include <algorithm>

RefreshRegistration::RefreshRegistration(RefreshTarget* target) : m_target(target) {
    RefreshTargets::instance().add(target);
}

RefreshRegistration::~RefreshRegistration() {
    RefreshTargets::instance().remove(m_target);
}

RefreshTargets& RefreshTargets::instance() {
    static RefreshTargets targets;
    return targets;
}

void RefreshTargets::add(RefreshTarget* target) {
    if (target && !contains(target)) m_targets.push_back(target);
}

void RefreshTargets::remove(RefreshTarget* target) {
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

bool RefreshTargets::contains(const RefreshTarget* target) const {
    return std::find(m_targets.begin(), m_targets.end(), target) != m_targets.end();
}

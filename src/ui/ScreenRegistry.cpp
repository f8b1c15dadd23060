/*
 * Collects how each long-lived screen is made and creates the screens of one step by ascending
 * position. Entries arrive while static objects are constructed, in an order that C++ does not fix
 * between source files, so the position alone decides the order.
 */
#include "ui/ScreenRegistry.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

ScreenRegistry& ScreenRegistry::instance() {
    // Constructed on first use, so a registration in another file can call it during static
    // initialisation.
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(RegistryEntry entry) {
    registered.push_back(std::move(entry));
}

// The pointers lead into the registered vector and hold only until the next add, which may move
// its entries.
std::vector<const RegistryEntry*> ScreenRegistry::entries(RegistryStep step) const {
    std::vector<const RegistryEntry*> result;
    for (const RegistryEntry& entry : registered) {
        if (entry.step == step) result.push_back(&entry);
    }
    std::stable_sort(result.begin(), result.end(), [](const RegistryEntry* a, const RegistryEntry* b) {
        return a->position < b->position;
    });
    return result;
}

void ScreenRegistry::createStep(RegistryStep step) {
    std::vector<engine::Ref*> made;
    for (const RegistryEntry* entry : entries(step)) {
        engine::Ref* object = entry->make();
        if (!object) engine::logError("{} could not be created", entry->globalName);
        made.push_back(object);
    }
    // The extra reference that keeps each screen alive while it is out of the scene.
    for (engine::Ref* object : made) {
        if (object) object->retain();
    }
}

ScreenRegistration::ScreenRegistration(RegistryStep step, int position, std::string globalName,
                                       std::function<engine::Ref*()> make) {
    ScreenRegistry::instance().add({step, position, std::move(globalName), std::move(make)});
}

#pragma once
// The long-lived screens are created once, at start-up, in two steps and a fixed order, and each
// is kept in its `g_` global with one extra reference for the whole run. A screen's own file
// registers how it is made; the start-up then creates every registered screen of a step in order.
//
//     static const ScreenRegistration registration(RegistryStep::Second, 2, "g_MainLayer",
//                                                  [] { return g_MainLayer = MainLayer::create(); });
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

enum class RegistryStep { First = 1, Second = 2 };

struct RegistryEntry {
    RegistryStep step;
    int position;  // the place in its step, from 1
    std::string globalName;
    std::function<engine::Ref*()> make;
};

class ScreenRegistry {
  public:
    static ScreenRegistry& instance();

    void add(RegistryEntry entry);
    // Creates the step's screens in their order, stores them through their make functions, then
    // takes the extra reference on each. A screen that cannot be made leaves its global null.
    void createStep(RegistryStep step);
    std::vector<const RegistryEntry*> entries(RegistryStep step) const;

  private:
    std::vector<RegistryEntry> registered;
};

struct ScreenRegistration {
    ScreenRegistration(RegistryStep step, int position, std::string globalName,
                       std::function<engine::Ref*()> make);
};

// Under test, a widget, image, message or layout that the code asks for and does not find fails
// the running test, unless the test holds an engine::ui::ExpectMissingLookups.
#include <gtest/gtest.h>

#include "engine/widgets/Lookups.h"

namespace {

const bool kStrictLookups = [] {
    engine::ui::setStrictLookups(true);
    engine::ui::setMissingLookupHandler([](const engine::ui::MissingLookup& miss) {
        ADD_FAILURE() << "missing " << engine::ui::lookupKindName(miss.kind) << " '" << miss.name << "'"
                      << (miss.where.empty() ? "" : " in " + miss.where);
    });
    return true;
}();

}  // namespace

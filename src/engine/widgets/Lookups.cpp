/*
 * Routes each reported miss to one of three ends: a living ExpectMissingLookups, the handler or
 * log when lookups are strict, or silence. The switch, the handler and the current collector are
 * shared by the whole program.
 */
#include "engine/widgets/Lookups.h"

#include "engine/base/Log.h"

namespace engine::ui {

namespace {

bool strict = false;
MissingLookupHandler handler;
ExpectMissingLookups* expecting = nullptr;

}  // namespace

std::string_view lookupKindName(LookupKind kind) {
    switch (kind) {
        case LookupKind::Widget:
            return "widget";
        case LookupKind::Image:
            return "image";
        case LookupKind::Message:
            return "message";
        case LookupKind::Layout:
            return "layout";
    }
    return "thing";
}

void setStrictLookups(bool enabled) {
    strict = enabled;
}
bool strictLookups() {
    return strict;
}
void setMissingLookupHandler(MissingLookupHandler newHandler) {
    handler = std::move(newHandler);
}

void reportMissingLookup(LookupKind kind, std::string_view name, std::string_view where) {
    MissingLookup miss{kind, std::string(name), std::string(where)};
    // The collector is asked before the strict switch, so misses are gathered even while strict
    // lookups are off.
    if (expecting) {
        expecting->collected.push_back(std::move(miss));
        return;
    }
    if (!strict) return;
    if (handler) {
        handler(miss);
    } else {
        logError("missing {} '{}'{}{}", lookupKindName(kind), name, where.empty() ? "" : " in ", where);
    }
}

ExpectMissingLookups::ExpectMissingLookups() : outer(expecting) {
    expecting = this;
}
// Hands collecting back to the enclosing object, so nested ones must end in reverse order, as
// scoped locals do.
ExpectMissingLookups::~ExpectMissingLookups() {
    expecting = outer;
}

bool ExpectMissingLookups::missed(LookupKind kind, std::string_view name) const {
    for (const MissingLookup& miss : collected) {
        if (miss.kind == kind && miss.name == name) return true;
    }
    return false;
}

}  // namespace engine::ui

/*
 * Holds a replaceable set of functions through which callers reach the network managers.
 * dataLinks() builds the set on first use and hands out a changeable reference, so single links
 * can be swapped until resetDataLinks() restores them.
 */
#include "data/DataLinks.h"

#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"

namespace {

// Calling an empty std::function throws std::bad_function_call, so a callback left out is replaced
// by one that does nothing.
std::function<void()> orNothing(std::function<void()> callback) {
    return callback ? callback : [] {};
}

DataLinks serviceLinks() {
    DataLinks links;
    links.sendSyncExp = [](int amount, bool withOverlay, DataLinks::Callback onSuccess,
                           DataLinks::Callback onFailure) {
        ProtocolManager::getInstance()->SendSyncExp(amount);
        HTTPManager::getInstance()->setHttpCallback(orNothing(std::move(onSuccess)),
                                                    orNothing(std::move(onFailure)), withOverlay);
    };
    links.sendCollectActions = [](const std::string& serverData, DataLinks::Callback onSuccess,
                                  DataLinks::Callback onFailure) {
        ProtocolManager::getInstance()->SendCollectActions(serverData, std::string());
        HTTPManager::getInstance()->setHttpCallback(orNothing(std::move(onSuccess)),
                                                    orNothing(std::move(onFailure)), true);
    };
    return links;
}

}  // namespace

DataLinks& dataLinks() {
    static DataLinks links = serviceLinks();
    return links;
}

void resetDataLinks() {
    // Assigns into the same object, so references obtained earlier from dataLinks() stay valid.
    dataLinks() = serviceLinks();
}

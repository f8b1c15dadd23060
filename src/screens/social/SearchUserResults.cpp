// The found users are the search box's user results.
#include "screens/social/SearchUserLayer.h"
#include "screens/user/SearchUserAndWorkLayer.h"

namespace {

const UserSearchRegistration userSearch({.screen = [] { return static_cast<BaseLayer*>(g_SearchUserLayer); },
                                         .search =
                                             [](const std::string& text) {
                                                 if (g_SearchUserLayer)
                                                     g_SearchUserLayer->SearchUserAndUpdateList(text);
                                             }});

}  // namespace

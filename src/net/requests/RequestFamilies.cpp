#include "net/requests/RequestFamilies.h"
#include "net/RequestTable.h"

std::vector<std::span<const RequestRow>> requestFamilies() {
    return {
        accountRequestRows(), workRequestRows(),     giftRequestRows(),   activityRequestRows(),
        profileRequestRows(), transferRequestRows(), socialRequestRows(), adminRequestRows(),
    };
}

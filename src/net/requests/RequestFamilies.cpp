#include "net/requests/RequestFamilies.h"
#include "net/RequestTable.h"

std::vector<std::span<const RequestRow>> requestFamilies() {
    return {
        accountRequestRows(),
    };
}

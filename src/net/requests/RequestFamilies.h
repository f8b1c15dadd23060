#pragma once
// The rows of each request family, defined in the family's own file.
#include <span>

#include "net/RequestTable.h"

std::span<const RequestRow> accountRequestRows();

#pragma once
// The rows of each request family, defined in the family's own file.
#include <span>

#include "net/RequestTable.h"

std::span<const RequestRow> accountRequestRows();
std::span<const RequestRow> workRequestRows();
std::span<const RequestRow> giftRequestRows();
std::span<const RequestRow> activityRequestRows();
std::span<const RequestRow> profileRequestRows();
std::span<const RequestRow> transferRequestRows();
std::span<const RequestRow> socialRequestRows();
std::span<const RequestRow> adminRequestRows();

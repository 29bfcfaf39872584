#pragma once
// A transform as the call journal writes it inside rvec( ... ): one line per
// rotation column, each element followed by ", " and the line by " $", then
// the shift's three numbers separated by " , " and whatever the caller's
// line goes on with.
#include <string_view>

#include "geometry/values/d3_transform.h"

void gm_journal_transform(const D3_Transform& transform, std::string_view after_shift);

#pragma once
// The table steps of the flushes between extracts, in the versions of the
// merge context.
#include <cstdint>

#include "database/kernel/merge/merge_context.h"

namespace krv {

// Merges into the target every user table of the working version whose
// root lies in the working extract's file: the tables its saved work
// changed.
bool db5_merge_user_tables_of_working(int32_t kind, Db5MergeList list, int32_t count);

// Version to, whose block is current, drops every user table and takes the
// root of every table of version from but the claim table, adding those it
// lacks.
bool db5_take_version_roots(const Db5Version& from, const Db5Version& to);

}  // namespace krv

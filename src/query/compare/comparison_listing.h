#pragma once
// The comparison listing of DIFFERENCES: for the selection and everything
// below it, what changed since an earlier state of each database, written
// to the current output channel.
// Implemented in comparison_listing.cpp and comparison_action.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The whole listing of the selection (a memory-area list of count records of
// reference and type) against the state the date, extract (-1 the parent),
// session (-1 the latest) or stamp give; since: a date or stamp was given.
void COMPLS(int32_t selection, int32_t count, std::span<const int32_t, 4> date, int32_t database,
            int32_t extract, int32_t session, std::span<const int32_t, 2> stamp, bool since);
// The changes of one element (CMPELE) and of its member list (CMPMEM);
// changed when anything was written.
void CMPELE(std::span<const int32_t, 2> element, int32_t extract, int32_t session, bool& changed);
void CMPMEM(std::span<const int32_t, 2> element, int32_t extract, int32_t session, bool& changed);
// The heading line of the current element.
void CMPNAM();

void COMPAR(int32_t& step);

}  // namespace krv

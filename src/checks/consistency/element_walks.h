#pragma once
// The walks of a check run: over a hierarchy of groups, over the branches of
// a spool drawing, and over one element with its subtree, with the check
// that an element is a member of its owner. Each works on the kernel's
// current element.
// Implemented in group_walk.cpp, spool_walk.cpp and element_check.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checks/consistency/error_list.h"

namespace krv {

// The most branches one spool drawing's walk collects; the run reports
// (15, 11) when a drawing names more, so that it is not called clean.
inline constexpr std::size_t kSpoolBranchLimit = 1500;

struct SpoolBranches {
    std::vector<CheckReference> list;
    bool overflow = false;
};

void CHGRP();
void CHSPLD(int32_t type);
void CHECKX();
// report 0: silent. fail: 1 when the element is missing from its owner's
// member list or the owner cannot be reached.
void CHOWNR(int32_t report, int32_t& fail);
void DCGTRG(SpoolBranches& branches);
void DCGTSP(SpoolBranches& branches);
void DCGTBR(SpoolBranches& branches);

// The title line of curRef after margin blanks (report mode only).
void write_title_line(int32_t margin);
// The size of the report held, in words, past which a title line sends it
// out (a little below what the query buffer's level can hold, unless tests
// set it, to send it out line by line and compare).
void set_report_flush_words(std::size_t words);
// True for an attachment the walks pass over: one without its flag while
// unflagged attachments are not included (the current element is it).
bool skipped_attachment(int32_t type);

}  // namespace krv

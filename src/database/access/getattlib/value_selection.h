#pragma once
// The general getters' one flow, shared by every kind: the common start, the
// source the dictionary names (UDA library, database, pseudo family), the
// index range over the values obtained and the inserts of a failure, all
// inside one getter frame.
#include <algorithm>
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

// The values first..last (from 1; first 0 reads from 1, last below 1 or
// beyond the n values stops at the last) of the values obtained, copied to
// the start of the caller's room; per_value words make one value. count is
// the whole number in the range; none is 223.
template <typename Value>
void select_values(std::span<const Value> obtained, int32_t n, int32_t per_value, int32_t first, int32_t last,
                   std::span<Value> room, int32_t& count, int32_t& status) {
    n = std::clamp(n, 0, static_cast<int32_t>(obtained.size() / static_cast<std::size_t>(per_value)));
    const int32_t from = last < 1 ? 1 : std::max(first, 1);
    const int32_t to = last < 1 ? n : std::min(last, n);
    count = to - from + 1;
    if (count < 1) {
        count = 0;
        status = getter_status::no_value;
        return;
    }
    const auto begin = static_cast<std::size_t>(from - 1) * static_cast<std::size_t>(per_value);
    const auto words = std::min(room.size(), static_cast<std::size_t>(count) * static_cast<std::size_t>(per_value));
    std::copy_n(obtained.begin() + static_cast<std::ptrdiff_t>(begin), words, room.begin());
}

// A stored attribute read where the element stands, resolved already:
// read(resolved, stored, pseudo, n, found, status), nothing held answered as
// not answered, deliver(n, status) with the n values obtained, the inserts of
// a failure, and the kernel's error cleared.
template <typename Read, typename Deliver>
void read_stored_in_place(GetterElement element, int32_t attribute, int32_t resolved, int32_t& status, Read read,
                          Deliver deliver) {
    status = 0;
    int32_t n = 0;
    bool found = false;
    read(resolved, true, false, n, found, status);
    if (status == 0 && !found) status = getter_status::not_answered;
    if (status == 0) deliver(n, status);
    if (status != 0) getter_inserts(element, attribute);
    db_clear_error();
}

// Runs the flow: read(resolved, stored, pseudo, n, found, status) is called
// after the dictionary checks, uda(n, status) for a UDA code, and
// deliver(n, status) with the n values obtained; a non-zero status then gets
// the inserts.
template <typename Read, typename Uda, typename Deliver>
void run_general(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                 ValueKind kind, int32_t& status, Read read, Uda uda, Deliver deliver) {
    // A stored attribute of the current element is read where it stands:
    // expressions and rules ask for many, and the frame would only go to the
    // element and back. Anything else runs inside the frame.
    if (first >= 0 && last >= first && attribute <= kLastSystemAttribute && getter_reads_in_place(element, type)) {
        int32_t resolved = attribute;
        bool stored = false;
        bool pseudo = false;
        int32_t typed = 0;
        GATTYP(attribute, kind, resolved, stored, pseudo, typed);
        if (typed == 0 && stored && !pseudo) {
            read_stored_in_place(element, attribute, resolved, status, read, deliver);
            return;
        }
    }
    const GetterFrame frame;
    GATBEG(element, type, attribute, first, last, status);
    int32_t n = 0;
    if (status == 0 && attribute > kLastSystemAttribute) {
        uda(n, status);
    } else if (status == 0) {
        int32_t resolved = attribute;
        bool stored = false;
        bool pseudo = false;
        GATTYP(attribute, kind, resolved, stored, pseudo, status);
        bool found = false;
        if (status == 0) read(resolved, stored, pseudo, n, found, status);
        if (status == 0 && !found) status = getter_status::not_answered;
    }
    if (status == 0) deliver(n, status);
    if (status != 0) getter_inserts(element, attribute);
}

}  // namespace krv

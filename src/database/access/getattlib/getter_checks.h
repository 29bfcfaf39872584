#pragma once
// The checks every typed getter starts with: the index range and the element
// (GATBEG), and what the dictionary says of the attribute (GATTYP); with the
// frame a getter runs in, which brings back the caller's current element and
// leaves no kernel error behind, and the message inserts of a failure.
// Implemented in getter_checks.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_statuses.h"

namespace krv {

using GetterElement = std::span<const int32_t, 2>;

// The wrt element of the forms that name none: both words 0, the values in
// the owner's frame as stored.
inline constexpr std::array<int32_t, 2> kGetterNoWrt{0, 0};

// Status 163 for a first index below 0 or a last index below the first; 202
// (the element as reference insert 1) when the element cannot be made
// current; 222 (the attribute as name insert 1) when the type is the implied
// tube's and the attribute is not valid there. On success the element is
// current.
void GATBEG(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t& status);

// The attribute that answers (its synonym, if it has one) and whether it is
// stored, computed or both; 153 for any other definition kind, 206 when its
// kind is not the one expected, a dictionary read error as it came.
void GATTYP(int32_t attribute, ValueKind expected, int32_t& resolved, bool& stored, bool& pseudo, int32_t& status);

// The caller's current-element stack, saved when made and restored when
// gone, with any kernel error cleared: every getter runs inside one.
class GetterFrame {
public:
    GetterFrame();
    ~GetterFrame();
    GetterFrame(const GetterFrame&) = delete;
    GetterFrame& operator=(const GetterFrame&) = delete;

private:
    int32_t stack_ = 0;
    bool saved_ = false;
};

// True when a getter may read the element where it stands: it is already
// current, it is no implied tube, no kernel error is pending and nothing
// traces, so that going to it inside a frame would change nothing and show
// nothing.
bool getter_reads_in_place(GetterElement element, int32_t type);

// A failure's inserts: the attribute as name insert 1, the element as
// reference insert 1.
void getter_inserts(GetterElement element, int32_t attribute);

// A dictionary property of the attribute; the status of the read.
int32_t attribute_integer(int32_t attribute, int32_t property, int32_t& value);
int32_t attribute_logical(int32_t attribute, int32_t property, bool& value);

// The UDA library's status as a getter's: 1 203, 2 204, 3 154, 5 229, any
// other failure 155.
int32_t uda_status(int32_t library_status);

}  // namespace krv

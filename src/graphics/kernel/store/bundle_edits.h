#pragma once
// Bundle edit lists checked and bound to a workstation's bundle records, and
// one bundle record updated from an item list. Bundle and definition tables
// are elements of length-prefixed records whose word after the length is the
// record's key.
// Implemented in bundle_edits.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kReleaseRaise = 20;

// One item of an edit list, words rounded: length, kind (raised by 20 for a
// release), the definition's key and, in items of four words, the key of the
// bundle record to bind it to (else 0).
struct BundleEditItem {
    int32_t length = 0;
    int32_t kind = 0;
    bool release = false;
    int32_t key = 0;
    int32_t record_key = 0;
};

// The tables of a workstation, each span indexed by kind - 1: the bundle
// table of the kind; the least and most item lengths; the definition
// limit (0 the kind cannot be defined, else minus the records a table may
// hold). Definition tables carry their kind as their element type word.
struct BundleEditTables {
    std::span<const int32_t> bundles;
    std::span<const int32_t> definitions;
    std::span<const int32_t> least;
    std::span<const int32_t> most;
    std::span<const int32_t> limits;
};

using BundleEditCheck = std::function<bool(const BundleEditItem&)>;
// Applies the item; record: the position of a bundle record to reset, 0
// when none.
using BundleEditApply = std::function<void(const BundleEditItem&, int32_t& record)>;

// Checks every item, then binds and applies them in order; the first fault is
// reported with GKERR (severity 2, the part text) and binds nothing, the
// records reserved for the items before it left free (key 0). The number of
// items applied.
int32_t GKEDLS(int32_t edit_list, const BundleEditTables& tables, const BundleEditCheck& check,
               const BundleEditApply& apply, std::string_view part);

// Updates the bundle record of the key in the table from the item element's
// (code, value) pairs: counts, indexed by code - 1, give the record word of
// each code (not above 0: code "a"); ranges, (least, most) per code, bound the
// values below 8192 of every code but 1 (outside: code "<"); for kind 4 the
// values of code 6 are followed by the data words. False after a fault.
bool GKBTUP(int32_t table, int32_t kind, int32_t key, int32_t items, std::span<const int32_t> ranges,
            std::span<const int32_t> counts, std::span<const int32_t> data, std::string_view part);

}  // namespace krv

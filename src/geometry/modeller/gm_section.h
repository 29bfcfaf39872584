#pragma once
// The record every section kind embeds: what each cut keeps (the operation)
// and what is cut (the cut mode). A section's shape is its first member cut
// by each later member in turn; the record does the faceting for all four
// kinds.
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"

class GM_3DItem;

// Cut modes: every part of the item is cut, or only its solids (curves and
// marks pass whole).
inline constexpr int32_t GM_CUTALL = 0;
inline constexpr int32_t GM_ONLYSOLIDS = 1;

class GM_Section {
public:
    // operation: GM_INTERSECTION (keep what lies inside each cutter) or
    // GM_DIFFERENCE (remove it). Neither value is checked here.
    GM_Section(int32_t operation, int32_t cut_mode) : operation_(operation), cutMode_(cut_mode) {}
    // Operation and cut mode; the copy has no owner yet.
    GM_Section(const GM_Section& other) : operation_(other.operation_), cutMode_(other.cutMode_) {}
    GM_Section& operator=(const GM_Section&) = delete;

    // Set once, by the embedding item; a second owner is an internal fault
    // (and is stored all the same).
    void setOwner(GM_3DItem& owner);
    GM_3DItem* owner() const { return owner_; }
    int32_t operation() const { return operation_; }
    int32_t cutMode() const { return cutMode_; }
    // Operation and cut mode; owners are not compared.
    bool operator==(const GM_Section& other) const {
        return operation_ == other.operation_ && cutMode_ == other.cutMode_;
    }

    // The owner's first member, placed and relabelled, cut by every later
    // member in member order. Caller-owned.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) const;
    // "GM_Section[GM_DIFFERENCE GM_CUTALL]"; unknown values print nothing.
    void printOn(std::ostream& os) const;
    // The record on the standard output.
    void dump() const;

private:
    GM_3DItem* owner_ = nullptr;
    int32_t operation_;
    int32_t cutMode_;
};

std::ostream& operator<<(std::ostream& os, const GM_Section& section);

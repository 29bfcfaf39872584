#pragma once
// The record sequence of a multi-way component met in walk direction (tees,
// olets, crosses, three- and four-way valves, reducers and instruments with
// further legs): its component record to the origin, the companions, and one
// saved walk state with its legs, the continuation leg first.
// Implemented in multi_way_records.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "drawings/isometric/extraction/handler_steps.h"

namespace krv {

struct IsoSavedLeg {
    int32_t code = 0;
    int32_t ppoint = 0;
    bool connected = false;  // the continuation leg names no element
    std::array<int32_t, 2> reference{};
};

struct IsoMultiWayPlan {
    int32_t kind = 0;
    int32_t informationPoint = 0;
    int32_t materialGroup = 0;  // 0: no material line
    int32_t tagGroup = 0;
    int32_t typeClass = 0;  // the type of the type class record; 0 for none
    bool arriveWeld = true;
    bool changeMarker = true;
    bool valveTexts = false;  // spindle text, extra text and the name
    bool extraText = false;
    bool referenceDimensions = false;
    int32_t hyperTwoEnds = 0;
    // The bores of the bore-change record, written when one differs from
    // the arrive bore.
    std::vector<float> changedBores;
    float trimThirdBore = -1.0F;
    float trimFourthBore = -1.0F;
    int32_t trimPpoint = 0;
    std::vector<IsoSavedLeg> legs;
};

void write_multi_way(const IsoHandledComponent& component, const IsoMultiWayPlan& plan, IsoPoint arrive,
                     IsoPoint origin, const IsoComponentEnd& arrive_end, int32_t branch_word);
// Keys whose second character (1 to 4) makes a tee a Y-type or a cross an
// X-type.
bool typed_key(const IsoHandlerKey& key, int32_t first);
// The item of a component set on the tube: the tube selected at the bore,
// plus legCounter x 1000000 when listed.
void set_on_item(IsoHandledComponent& component, float bore, bool add_leg_counter);
// The connection references of a four-way component in the order of the
// further p-points, and whether they pass the multi-way connection check
// (pipeFailed set otherwise).
void four_way_legs(int32_t arrive_ppoint, int32_t leave_ppoint, int32_t& first, int32_t& second,
                   std::array<int32_t, 2>& first_reference, std::array<int32_t, 2>& second_reference);

}  // namespace krv

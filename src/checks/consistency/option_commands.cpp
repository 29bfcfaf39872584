// The setting actions of ECCENTRICITY, LENCHECK and CATCHECK, one call per
// recognised part of the command. Warnings go into the query buffer as
// message lines; a value that cannot be evaluated changes nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/option_state.h"
#include "language/expressions/compile_state.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

// Each command function is called with a step number and applies that one part of the command to
// the shared option records. Parts that only select something, such as a joint kind or an element
// type, are remembered in the check option positions, and a later step picks them up, so selecting
// steps must come before the steps that store or remove. Negative numbers are made positive with a
// warning, and tables that are full take no further entries.
constexpr int32_t kSecondNegative = 122;
constexpr int32_t kFirstNegative = 123;
constexpr int32_t kMadePositive = 124;
constexpr int32_t kTableFull = 125;
constexpr int32_t kAngleClamped = 126;
constexpr float kDegreesToRadians = 0.017453292F;
constexpr float kDefaultAngle = 0.001F;
constexpr float kDefaultDistance = 1.0F;

// A warning line of its own, put out at once: a setting command has no
// query of its own to carry the line out later.
void warn(std::initializer_list<int32_t> messages) {
    // The messages given in one call share a single line, so a cause and its remedy are read
    // together.
    QUINI();
    for (const int32_t message : messages) QADMSG(message, datacon::kCheckModule);
    QADNL();
    QUOUT(1);
}

float made_positive(float value) {
    if (value >= 0.0F) return value;
    warn({kMadePositive});
    return -value;
}

// Gives the slot of a joint kind in eccTypeTol. The joint checks index the same array with fixed 0
// and 1, so the order must not change; -1 means no slot, and callers then store nothing.
int32_t joint_index(int32_t type) {
    using namespace datacon;
    if (type == kPrimaryJoint) return 0;
    if (type == kSecondaryJoint) return 1;
    if (type == kFitting) return 2;
    return -1;
}

void store_length_range(float first, float second) {
    if (first < 0.0F) {
        warn({kFirstNegative, kMadePositive});
        first = -first;
    }
    if (second < 0.0F) {
        warn({kSecondNegative, kMadePositive});
        second = -second;
    }
    // The limits may come in either order, and are sorted only after the signs are removed: 500
    // and -200 become the range 200 to 500.
    const float minimum = std::min(first, second);
    const float maximum = std::max(first, second);
    DCOPTS& options = check_options();
    const CheckOptionPositions& kept = check_option_positions();
    // Changes only the default range; ranges already held for single types stay as they are.
    if (kept.lenAllTypes) {
        options.lenDefMin = minimum;
        options.lenDefMax = maximum;
        return;
    }
    // The three arrays run in parallel and are kept in ascending order of type, with only the
    // first lenCount slots valid.
    const auto count = static_cast<std::size_t>(options.lenCount);
    std::size_t at = 0;
    while (at < count && options.lenTypes[at] < kept.lenType) ++at;
    if (at < count && options.lenTypes[at] == kept.lenType) {
        options.lenMin[at] = minimum;
        options.lenMax[at] = maximum;
        return;
    }
    // Tested after the search for an existing entry, so a full table still lets a type it holds be
    // changed.
    if (options.lenCount == kLengthRangeTypes) return warn({kTableFull});
    // Moves from the back so that no entry is overwritten before it is copied. Adding type 20 to
    // {10, 30} finds slot 1, moves 30 to slot 2 and leaves {10, 20, 30}.
    for (std::size_t i = count; i > at; --i) {
        options.lenTypes[i] = options.lenTypes[i - 1];
        options.lenMin[i] = options.lenMin[i - 1];
        options.lenMax[i] = options.lenMax[i - 1];
    }
    options.lenTypes[at] = kept.lenType;
    options.lenMin[at] = minimum;
    options.lenMax[at] = maximum;
    ++options.lenCount;
}

void remove_length_range() {
    DCOPTS& options = check_options();
    const CheckOptionPositions& kept = check_option_positions();
    if (kept.lenAllTypes) {
        options.lenDefMax = 100000.0F;
        options.lenDefMin = 0.0F;
        return;
    }
    const auto count = static_cast<std::size_t>(options.lenCount);
    // Searches only the valid slots, since those past the count may still hold types removed
    // earlier.
    const auto found = std::find(options.lenTypes.begin(), options.lenTypes.begin() + count, kept.lenType);
    if (found == options.lenTypes.begin() + count) return;
    // Closing the gap keeps the ascending order that store_length_range relies on; all three
    // arrays must shift together.
    for (auto i = static_cast<std::size_t>(found - options.lenTypes.begin()); i + 1 < count; ++i) {
        options.lenTypes[i] = options.lenTypes[i + 1];
        options.lenMin[i] = options.lenMin[i + 1];
        options.lenMax[i] = options.lenMax[i + 1];
    }
    --options.lenCount;
}

// on: the type is no longer excluded; off: it is excluded once.
void edit_exclusions(std::array<int32_t, kCatalogueExclusions>& list, int32_t type, bool on) {
    const auto found = std::find(list.begin(), list.end(), type);
    if (found != list.end()) {
        // The slot is emptied in place without moving the others, so gaps can occur; a later
        // exclusion takes the first empty slot.
        if (on) *found = datacon::kNull;
        return;
    }
    if (on) return;
    const auto empty = std::find(list.begin(), list.end(), datacon::kNull);
    if (empty != list.end()) *empty = type;
}

// A list is full past its last slot: the rest of the command's entries are
// dropped with one warning.
bool list_has_room(int32_t next, int32_t size) {
    // The position counts from 1, so in a list of 10 entries position 10 still fits and 11 does
    // not.
    if (next <= size) return true;
    CheckOptionPositions& kept = check_option_positions();
    if (!kept.listFullShown) warn({kTableFull});
    // One flag serves both the bores and the symbol keys; the steps that restart either list clear
    // it.
    kept.listFullShown = true;
    return false;
}

void add_bore() {
    CheckOptionPositions& kept = check_option_positions();
    float bore = 0.0F;
    // Evaluated before a slot is taken, so a value that fails neither uses up a position nor sets
    // off the warning of a full list.
    if (!EXGERU(datacon::kBoreKind, bore)) return;
    if (!list_has_room(kept.nextBore, kCheckedBores)) return;
    catalogue_check_options().bores[static_cast<std::size_t>(kept.nextBore - 1)] = bore;
    ++kept.nextBore;
}

void add_symbol_key() {
    CheckOptionPositions& kept = check_option_positions();
    if (!list_has_room(kept.nextKey, kSymbolKeys)) return;
    std::array<int32_t, kNumberCharacters> text{};
    // A longer text is cut to the record's length, and a negative length counts as none.
    const int32_t length = std::clamp(TKNUMA(text), 0, kSymbolKeyLength);
    SymbolKeyRecord& record = catalogue_check_options().skeyList[static_cast<std::size_t>(kept.nextKey - 1)];
    // Cleared first, so that no characters of a longer key stored here before remain behind the
    // new one.
    record = SymbolKeyRecord{};
    record.length = length;
    std::copy_n(text.begin(), length, record.characters.begin());
    ++kept.nextKey;
}

}  // namespace

void ECCEN(int32_t& step) {
    const DataconTrace trace("datacon/ECCEN");
    DCOPTS& options = check_options();
    CheckOptionPositions& kept = check_option_positions();
    float value = 0.0F;
    switch (step) {
        // The value is a slope, turned into radians: 1 gives about 0.785, the same as 45 degrees
        // in the next case.
        case 1: options.eccAngleTol = std::atan(made_positive(TKVALR())); break;
        case 2:
            value = made_positive(TKVALR());
            // The sign is dealt with first, so -200 becomes 200 and then 180, with two warnings,
            // and is stored as about 3.1416 radians.
            if (value > 180.0F) {
                warn({kAngleClamped});
                value = 180.0F;
            }
            options.eccAngleTol = value * kDegreesToRadians;
            break;
        case 3: options.eccAngleTol = kDefaultAngle; break;
        case 4:
            if (!EXGERU(datacon::kDistanceKind, value)) return;
            options.eccDistTol = made_positive(value);
            break;
        case 5: options.eccDistTol = kDefaultDistance; break;
        case 6: kept.eccSelector = datacon::kPrimaryJoint; break;
        case 7: kept.eccSelector = datacon::kSecondaryJoint; break;
        case 8: kept.eccSelector = datacon::kFitting; break;
        case 9: {
            if (!EXGERU(datacon::kDistanceKind, value)) return;
            value = made_positive(value);
            // Uses the joint kind chosen by step 6, 7 or 8; with none of these kinds selected,
            // nothing is stored.
            const int32_t index = joint_index(kept.eccSelector);
            if (index >= 0) options.eccTypeTol[static_cast<std::size_t>(index)] = value;
            break;
        }
        case 10: {
            const int32_t index = joint_index(kept.eccSelector);
            if (index >= 0) options.eccTypeTol[static_cast<std::size_t>(index)] = kDefaultDistance;
            break;
        }
        case 11:
            options.eccAngleTol = kDefaultAngle;
            options.eccDistTol = kDefaultDistance;
            options.eccTypeTol = {kDefaultDistance, kDefaultDistance, kDefaultDistance};
            break;
        default: break;
    }
}

void LENCH(int32_t& step) {
    const DataconTrace trace("datacon/LENCH");
    CheckOptionPositions& kept = check_option_positions();
    float value = 0.0F;
    switch (step) {
        case 2: kept.lenAllTypes = true; break;
        case 3:
            kept.lenAllTypes = false;
            kept.lenType = TKWRDH();
            break;
        case 4:
            if (!EXGERU(datacon::kDistanceKind, value)) return;
            // Held until step 5 brings the second limit, as the range can be checked and stored
            // only as a pair.
            kept.lenFirst = value;
            break;
        case 5:
            if (!EXGERU(datacon::kDistanceKind, value)) return;
            store_length_range(kept.lenFirst, value);
            break;
        case 6: remove_length_range(); break;
        // Dropping the count is enough to forget every range for a single type; the default range
        // is untouched.
        case 7: check_options().lenCount = 0; break;
        default: break;
    }
}

void CATCH(int32_t& step) {
    const DataconTrace trace("datacon/CATCH");
    DCCATO& options = catalogue_check_options();
    CheckOptionPositions& kept = check_option_positions();
    switch (step) {
        // The type comes from step 13, which must have run before this step or step 4.
        case 2: edit_exclusions(options.catExclude1, kept.catType, TKONOF() != 0); break;
        case 3: options.catRefCheck2 = TKONOF() != 0; break;
        case 4: edit_exclusions(options.catExclude2, kept.catType, TKONOF() != 0); break;
        case 5: break;
        case 6: options.boreCheck = TKONOF() != 0; break;
        case 7:
            // Emptying the list also resets its write position and the warning flag, so the bores
            // that follow fill it from the first slot.
            options.bores.fill(0.0F);
            kept.nextBore = 1;
            kept.listFullShown = false;
            break;
        case 8: add_bore(); break;
        case 9: CATDEF(); break;
        case 10: options.skeyCheck = TKONOF() != 0; break;
        case 11:
            // Only the lengths are zeroed; add_symbol_key clears the characters when it reuses a
            // record.
            for (SymbolKeyRecord& record : options.skeyList) record.length = 0;
            kept.nextKey = 1;
            kept.listFullShown = false;
            break;
        case 12: add_symbol_key(); break;
        case 13: kept.catType = TKWRDH(); break;
        // Unlike in ECCEN and LENCH, a step without a case of its own has an effect here: it sets
        // the first reference check on or off.
        default: options.catRefCheck1 = TKONOF() != 0; break;
    }
}

}  // namespace krv

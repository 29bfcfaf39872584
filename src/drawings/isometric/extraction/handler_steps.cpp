/*
 * Turns the current database element into the data and records a component handler needs.
 * read_handled_component gathers references, item, keys and spool text into one struct,
 * component_end brings p-points into world through the walk's compTransform, and the record
 * helpers pass both on to the transfer-file routines. Nearly all of it works on the current
 * element and on the shared walk words, so the walk must stand on the component, with its
 * transform set, before a call. Failed reads are turned into zero, empty or null results with the
 * database error cleared, while a failed re-entry of the owner or too many offleg levels sets
 * pipeFailed.
 */
#include "drawings/isometric/extraction/handler_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "system/text/terminal_writer.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/cut_back_rules.h"
#include "drawings/isometric/options/highlight_rules.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "language/expressions/text_functions.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "module/logical_words.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kWalkTraceFlag = 17;
constexpr std::size_t kDirectionTextChars = 50;
constexpr int32_t kDirectionFormat = 68;  // "D"
constexpr int32_t kSpindlePpoint = 11;
constexpr int32_t kSpindleTextKind = -46;
constexpr int32_t kDirectionTextKind = -40;

}  // namespace

// Packs the key as GENITM delivered it, not the base symbol key in `key`; the two can differ after
// GETSKE.
int32_t IsoHandledComponent::raw_key() const { return pack_key(item.key); }

// Both keys hold one character a word and start as blanks. The unmapped key goes back through raw,
// the mapped one is the result.
IsoHandlerKey base_symbol_key(std::span<const int32_t, 2> specification, IsoHandlerKey& raw) {
    raw = {' ', ' ', ' ', ' '};
    GETKEY({specification[0], specification[1]}, raw);
    IsoHandlerKey key{' ', ' ', ' ', ' '};
    GETSKE(raw, key);
    return key;
}

// The order matters: GENITM needs the specification, GETSKE needs the item's key, and listed()
// tests materialCode, so it means nothing before GETMTO has run. A specification that cannot be
// read counts as the null reference and the remaining steps still run.
IsoHandledComponent read_handled_component() {
    IsoHandledComponent component;
    component.own = current_reference();
    component.type = current_element_type();
    if (!read_reference(iso_names::kSpecReference, component.spec)) component.spec = {};
    GENITM(component.spec, 0, component.item);
    GETSKE(component.item.key, component.key);
    GETMTO(iso_names::kMaterialTakeOff, component.materialCode);
    if (component.listed()) {
        GETPTN(iso_names::kPartNumber, 0, component.item.item);
        CHKSPC();
    }
    GETSPL(iso_names::kSpoolText, component.spoolText, component.spoolChanged);
    // Errors of the reads above end here, so that a later db_last_error test does not see them.
    db_clear_error();
    return component;
}

// Words 0 to 8 of the transform are the three axes one after the other, words 9 to 11 the origin.
// With axes (0,1,0), (-1,0,0), (0,0,1) and origin (100,200,0), the local point (10,0,0) becomes
// (100,210,0).
std::array<float, 3> world_point(std::span<const float, 3> local) {
    const std::array<float, 12>& t = iso_walk().compTransform;
    std::array<float, 3> world{};
    for (std::size_t i = 0; i < 3; ++i) {
        world[i] = t[i] * local[0] + t[3 + i] * local[1] + t[6 + i] * local[2] + t[9 + i];
    }
    return world;
}

// The same axes without the origin, since a direction must not be shifted. The result is not
// normalised.
std::array<float, 3> world_direction(std::span<const float, 3> local) {
    const std::array<float, 12>& t = iso_walk().compTransform;
    std::array<float, 3> world{};
    for (std::size_t i = 0; i < 3; ++i) world[i] = t[i] * local[0] + t[3 + i] * local[1] + t[6 + i] * local[2];
    return world;
}

IsoComponentEnd component_end(int32_t ppoint) {
    IsoComponentEnd end;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t status = 0;
    SPPOIN(ppoint, position, direction, end.bore, end.connection, end.extra, 0, status);
    db_clear_error();
    // A fresh end is returned because SPPOIN was given the bore and connection fields of this one
    // to fill. Callers must test found: a zero position is also a valid point.
    if (status != 0) return IsoComponentEnd{};
    end.found = true;
    end.position = world_point(position);
    end.direction = world_direction(direction);
    return end;
}

// ADJUST works on copies, so the caller's point and direction stay as they were and only the moved
// point is handed back.
std::array<float, 3> snapped_onto(std::span<const float, 3> base, std::span<const float, 3> point,
                                  std::span<const float, 3> direction) {
    std::array<float, 3> moved{point[0], point[1], point[2]};
    std::array<float, 3> along{direction[0], direction[1], direction[2]};
    ADJUST(base, moved, along);
    return moved;
}

std::array<float, 3> midpoint_of(std::span<const float, 3> a, std::span<const float, 3> b) {
    return {(a[0] + b[0]) / 2.0F, (a[1] + b[1]) / 2.0F, (a[2] + b[2]) / 2.0F};
}

// Compares at most four characters, and an empty prefix matches any key.
bool key_begins(std::span<const int32_t, 4> key, std::string_view prefix) {
    for (std::size_t i = 0; i < prefix.size() && i < 4; ++i) {
        if (key[i] != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

// Unlike key_begins, a short text is padded with blanks: "EL" matches E, L, blank, blank but not
// "ELBW".
bool key_is(std::span<const int32_t, 4> key, std::string_view text) {
    for (std::size_t i = 0; i < 4; ++i) {
        const int32_t c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (key[i] != c) return false;
    }
    return true;
}

bool key_in(std::span<const int32_t, 4> key, std::span<const std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return key_is(key, k); });
}

// Characters after the prefix are kept: "GA" set on "ELBW" gives "GABW".
void set_key_prefix(std::span<int32_t, 4> key, std::string_view prefix) {
    for (std::size_t i = 0; i < prefix.size() && i < 4; ++i) key[i] = static_cast<unsigned char>(prefix[i]);
}

// The return value tells a stored 0 from a failed read. The value is zeroed again on failure, so
// nothing DGETR may have left in it gets out.
bool handler_real_read(int32_t attribute, float& value) {
    value = 0.0F;
    DGETR(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        value = 0.0F;
        return false;
    }
    return true;
}

float handler_real(int32_t attribute) {
    float value = 0.0F;
    handler_real_read(attribute, value);
    return value;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A failed read gives 0.
int32_t handler_rounded(int32_t attribute) {
    return static_cast<int32_t>(std::lround(static_cast<double>(handler_real(attribute))));
}

void highlight_element(std::span<const int32_t, 2> element, int32_t type) { HIGELE(element, type); }

void mark_element(std::span<const int32_t, 2> element, int32_t type) {
    HIGELE(element, type);
    REC253(element, type);
}

void cut_back_record() { CBKREC(); }

void type_class_unless(int32_t type, int32_t own_type, int32_t word2) {
    if (type != own_type) REC250(type, word2);
}

// The empty test lets callers pass the result of ppoint_direction_text straight on, which is empty
// when the p-point is absent.
void pipe_text(int32_t kind, std::string_view text) {
    if (text.empty()) return;
    TXTREC(kind, text, kPipeSection);
}

std::string ppoint_direction_text(int32_t ppoint) {
    const IsoComponentEnd end = component_end(ppoint);
    if (!end.found) return {};
    std::array<int32_t, 121> text{};
    int32_t length = 0;
    int32_t status = 0;
    const std::array<int32_t, 1> format{kDirectionFormat};
    EXSTRP(end.direction, false, format, 1, text, length, status);
    if (status != 0) return {};
    std::string out;
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. A length of 72 is cut to 50, well inside the 121 words of the buffer.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), kDirectionTextChars);
    for (std::size_t k = 0; k < count; ++k) out.push_back(static_cast<char>(text[k]));
    return out;
}

void spindle_text() { pipe_text(kSpindleTextKind, ppoint_direction_text(kSpindlePpoint)); }

void direction_text() {
    IsoWalkWords& walk = iso_walk();
    pipe_text(kDirectionTextKind, walk.skewDirection);
}

void own_reference_dimensions(IsoPoint origin) {
    if (is_true_word(ISOOPT().refDimensionOn)) REFDM(0, origin, 0);
}

// Uses offlegDepth as the index of the new level but does not raise it, so a second call at the
// same depth overwrites the slot. Depth 19 fills the last level, depth 20 is refused.
bool open_offleg_level(std::span<const int32_t, 2> owner) {
    IsoWalkWords& walk = iso_walk();
    if (walk.offlegDepth >= kOfflegLevels) {
        ERRFTL(399);
        iso_shared().pipeFailed = -1;
        return false;
    }
    const auto level = static_cast<std::size_t>(walk.offlegDepth);
    walk.levelOwner[level] = {owner[0], owner[1]};
    walk.levelFlagB[level] = -1;
    return true;
}

// The bore is given in the component's own units and converted by NOMBOR here, and the key written
// is the raw one, not the base symbol's.
void component_record(int32_t kind, IsoPoint from, IsoPoint to, float bore, int32_t item,
                      const IsoHandledComponent& component, int32_t flag_word, int32_t branch_word, int32_t word13,
                      int32_t information) {
    BASREC(kind, from, to, NOMBOR(bore), item, component.material_text(), flag_word, component.item.percentage,
           branch_word, component.materialCode, component.raw_key(), word13, information);
}

void bore_change(float bore, const IsoHandledComponent& component) {
    ZERREC(NOMBOR(bore), 0, component.material_text());
}

void material_line(int32_t group, const IsoHandledComponent& component) {
    if (component.listed() && group > 0) MTLATT(group, component.own, component.spec);
}

// Keeps the sequence system, spool, tag, display for all callers. A group of 0 or less drops the
// tag record only.
void component_trailer(const IsoHandledComponent& component, int32_t information, int32_t group,
                       IsoPoint tag_position) {
    SYSREC(component.own);
    SPLREC(information, component.spoolText, component.spoolChanged);
    if (group > 0) TAGREC(group, false, tag_position, 0);
    DPLREC();
}

void material_items(const IsoHandledComponent& component, float bore, int32_t information) {
    if (component.listed()) MTOREC(NOMBOR(bore), information, component.spoolText, component.spoolChanged);
}

void end_weld(IsoPoint position, float bore, int32_t connection) {
    int32_t type = connection;
    PSKREC(position, NOMBOR(bore), type);
}

// A difference equal to the slack still counts as the same bore: 100 and 101 differ with slack 0
// but not with slack 1.
bool bores_differ(float a, float b, float slack) { return std::fabs(a - b) > slack; }

// The member after the component in walk direction (null at the list end);
// false, with the pipe failed, when the owner cannot be re-entered.
bool next_member_reference(std::array<int32_t, 2>& next) {
    // Cleared first, so that next is null on failure as well as at the list end.
    next = {};
    const DB_StackGuard keep;
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) {
        // Saved before the clear, because the trace line below still needs the number.
        const int32_t error = db_last_error();
        db_clear_error();
        iso_shared().pipeFailed = -1;
        ++iso_shared().splitCount;
        if (walk_trace_on()) TTYTRL("KERROR = " + std::to_string(error));
        return false;
    }
    const std::array<int32_t, 2> owner = current_reference();
    // A step that fails or leaves the reference where CRETUR put it means there is no further
    // member. Both give a null next and still return true, so callers must test next as well as
    // the result.
    NATTA(iso_walk().stepCode);
    if (db_last_error() == 0) {
        const std::array<int32_t, 2> reached = current_reference();
        if (reached != owner) next = reached;
    }
    db_clear_error();
    return true;
}

bool walk_trace_on() { return trace_flag(kWalkTraceFlag) > 0; }

}  // namespace krv

// The DATA and INPUT arrays of a pick mode: made with their slots when a
// form defines the mode on a 3D view, and the DATA slots written with the
// result of a pick.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/view_events.h"
#include "language/macro/macro_objects.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/view_input_modes.h"

namespace krv {
namespace {

using ArrayTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kComparisonFormsType = 3;
constexpr int32_t kWorldTypeCode = name_code("WORL");
constexpr int32_t kNameTable = name_code("NAME");
// DATA uses this slot number for a STRING, so fill_slots also tests the type before it treats the
// slot as a reference.
constexpr int32_t kInputReferenceSlot = 10;

// One array entry to make: the slot it goes into and the name of the variable type that ZEKCV
// creates for it.
struct PickModeSlot {
    int32_t slot;
    std::string_view type;
};
// KRVPCB writes slots 1 to 8, so a type here must match the setter it uses for that slot: slot 4
// takes a number, slot 3 a reference, slots 7 and 8 axis members with an ORIGIN. No entry is made
// for slot 9.
constexpr std::array<PickModeSlot, 16> kDataSlots{{{1, "STRING"},
                                                    {2, "STRING"},
                                                    {3, "DBREF"},
                                                    {4, "REAL"},
                                                    {5, "STRING"},
                                                    {6, "STRING"},
                                                    {7, "POSITION"},
                                                    {8, "DIRECTION"},
                                                    {10, "STRING"},
                                                    {11, "STRING"},
                                                    {12, "REAL"},
                                                    {13, "ARRAY"},
                                                    {14, "REAL"},
                                                    {15, "ARRAY"},
                                                    {16, "REAL"},
                                                    {17, "ARRAY"}}};
// EVQELE qualifies with slots 3, 4 and 5, under constants of its own in mode_qualification.cpp;
// renumbering a slot here means changing them too. Slots 7 to 9 get no entry.
constexpr std::array<PickModeSlot, 8> kInputSlots{
    {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}, {6, "STRING"}, {10, "DBREF"}, {11, "STRING"}}};

// KRVINM accepts these spellings only, compared exactly once trailing blanks are off. FLASHE and
// KRVPDT test the same names as literals, so a renamed or added mode has to be followed there.
constexpr std::array<std::string_view, 7> kPickModeNames{"KRV_PICK",       "KRV_NAVIGATE",   "KRV_PICK_ANY",
                                                         "KRV_PICK_POINT", "KRV_PICK_PLINE", "KRV_3D_LINE",
                                                         "KRV_PICK_DETAIL"};


// A text as DATA stores it: no trailing blanks, one blank when empty.
std::string stored(std::string_view text) {
    // The trimmed view still points into the caller's text, so a copy is returned. "HEAD  " gives
    // "HEAD"; three blanks, or no text, give one blank.
    const std::string_view trimmed = trim_right(text);
    return trimmed.empty() ? std::string(" ") : std::string(trimmed);
}


// Gives a position or direction value its ORIGIN reference. With the null reference that
// world_reference returns when it finds nothing, the ORIGIN is left as it was.
void set_world_origin(int32_t value, std::span<const int32_t, 2> world) {
    if (world[0] == 0 && world[1] == 0) return;
    set_data_reference(ZEKGSM(value, "ORIGIN"), world, kWorldTypeCode);
}

// Makes one variable per listed slot. A STRING starts as one blank and a REAL as 0; the other
// types stay as ZEKCV made them, except the INPUT reference slot, which starts at the world
// element.
void fill_slots(int32_t array, std::span<const PickModeSlot> slots) {
    for (const PickModeSlot& s : slots) {
        const int32_t value = ZEKCV(" ", 1, s.type, static_cast<int32_t>(s.type.size()), false);
        if (s.type == "STRING") set_data_text(value, " ");
        if (s.type == "REAL") ZEKSRV(value, 0.0);
        if (array == 0) continue;
        if (s.slot == kInputReferenceSlot && s.type == "DBREF") {
            const std::array<int32_t, 2> world = world_reference();
            // Without a world element the reference keeps its state from creation instead of being
            // marked as holding a null one.
            if (world[0] != 0 || world[1] != 0) set_data_reference(value, world, kWorldTypeCode);
        }
        int32_t error = 0;
        ZEKINE(array, s.slot, value, error);
    }
}

}  // namespace

// ZEKSSV takes one integer word per character with the count beside it, so "PLINE" goes over as
// five words.
void set_data_text(int32_t token, std::string_view text) {
    const std::vector<int32_t> words(text.begin(), text.end());
    ZEKSSV(token, words, static_cast<int32_t>(words.size()));
}

// Sets the flag on the object itself, after its members have been written one by one. A token with
// no variable behind it is passed over.
void mark_data_set(int32_t token) {
    if (ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token)) variable->setSetFlag(true);
}

// Also serves the ORIGIN member of positions and directions, through set_world_origin. A zero
// token, as for a slot that does not exist, is ignored.
void set_data_reference(int32_t dbref, std::span<const int32_t, 2> reference, int32_t type) {
    if (dbref == 0) return;
    ZEKSOR(dbref, "REF1", reference[0]);
    ZEKSOR(dbref, "REF2", reference[1]);
    ZEKSOR(dbref, "TYPE", type);
    mark_data_set(dbref);
}

std::array<int32_t, 2> world_reference() {
    std::array<int32_t, 2> world{};
    DNTGTS(0, kNameTable, "/*", 2, world);
    // A failed lookup is an ordinary outcome here: the error is cleared so that it does not stay
    // behind for the next db_last_error test, and whatever the lookup left in world is dropped for
    // {0, 0}.
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return world;
}

int32_t world_type_code() { return kWorldTypeCode; }

// Both checks come before the arrays are touched, so a refused mode has had no slots made. refusal
// is 0 on success and 1 for a wrong view or an unknown mode name.
void KRVINM(int32_t view, int32_t input_mode, int32_t& refusal) {
    const ArrayTrace trace("krv_feedback/KRVINM");
    refusal = 0;
    const int32_t kind = HQTYPE(view);
    const int32_t forms_type = FQMBTY(view);
    std::array<char, 256> text{};
    int32_t length = 0;
    FQVINM(input_mode, text, length);
    // name is a view into text, so the buffer has to outlive the search below.
    const std::string_view name = trim_right(view_of(text));
    // What passes is a view of kind G3D or GM3D whose forms type is 0.
    if ((kind == forms_kind::G2D && forms_type == kComparisonFormsType) || forms_type != 0 ||
        (kind != forms_kind::G3D && kind != forms_kind::GM3D)) {
        refusal = 1;
        return;
    }
    if (std::find(kPickModeNames.begin(), kPickModeNames.end(), name) == kPickModeNames.end()) {
        refusal = 1;
        return;
    }
    // The two calls are easily confused: FQVPCB gives the DATA array and FQVDCB the INPUT array.
    fill_slots(FQVPCB(input_mode), kDataSlots);
    fill_slots(FQVDCB(input_mode), kInputSlots);
}

// A mode without a DATA array is left alone. Otherwise each slot is fetched by number and
// overwritten, so the values of the previous pick do not remain beside the new ones.
void KRVPCB(int32_t mode, const PickResult& result) {
    const ArrayTrace trace("krv_feedback/KRVPCB");
    const int32_t data = FQVPCB(mode);
    if (data == 0) return;
    const std::array<int32_t, 2> world = world_reference();
    std::array<float, 3> position = result.position;
    // The result's position is in millimetres, and any other unit setting is treated as inches:
    // 254 becomes 10. The scaling is done on a copy because result is const; the direction is not
    // a length and is not scaled.
    if (QDISUN() != kMillimetreUnit) {
        for (float& p : position) p /= kMillimetresInAnInch;
    }
    set_data_text(ZEKGET(data, 1), stored(result.kind));
    set_data_text(ZEKGET(data, 2), stored(result.sub_kind));
    // Picks such as the axes, a pin or the 3D line carry no element; their null reference goes to
    // ZEKUNS and is not stored as a value.
    if (const int32_t element = ZEKGET(data, 3); element != 0) {
        if (result.reference[0] != 0 || result.reference[1] != 0) {
            set_data_reference(element, result.reference, result.type);
        } else {
            ZEKUNS(element);
        }
    }
    ZEKSRV(ZEKGET(data, 4), result.number);
    set_data_text(ZEKGET(data, 5), stored(result.pline_name));
    set_data_text(ZEKGET(data, 6), stored(result.aid_name));
    const std::array<std::string_view, 3> axes{"EAST", "NORTH", "UP"};
    if (const int32_t at = ZEKGET(data, 7); at != 0) {
        // The axis names run parallel to the coordinates: index 0 is EAST, 1 NORTH and 2 UP.
        for (std::size_t i = 0; i < 3; ++i) ZEKSOR(at, axes[i], position[i]);
        set_world_origin(at, world);
        mark_data_set(at);
    }
    if (const int32_t along = ZEKGET(data, 8); along != 0) {
        for (std::size_t i = 0; i < 3; ++i) ZEKSOR(along, axes[i], result.direction[i]);
        set_world_origin(along, world);
        mark_data_set(along);
    }
}

}  // namespace krv

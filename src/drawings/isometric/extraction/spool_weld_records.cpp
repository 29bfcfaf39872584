// The spool welds and joints at a component end or an implied tube end:
// the weld and joint of the spool drawing being drawn that lie there, as a
// weld record with its end text and number, or a joint point with its text.
#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/spool_detection_support.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/detail_command.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Ref = std::array<int32_t, 2>;

// The weld and the joint at an item end, asked with the end number.
constexpr int32_t kWeldAtEnd = name_code("HWRF");
constexpr int32_t kJointAtEnd = name_code("TWRF");
constexpr int32_t kWeldPosition = name_code("WJPOS");
constexpr int32_t kBore = name_code("WBORE");
constexpr int32_t kShop = name_code("WSHOP");
constexpr int32_t kEndType = name_code("CKEY");
constexpr int32_t kSocketWeld = name_code("SW");
// Joints with one of these end types get no record and no text.
constexpr std::array kNoJointTypes{name_code("UNSE"), name_code("NUL"), name_code("NULL")};
// The order is tied to the sheet texts: the index is added to kFirstJointText, so FL takes text
// 360, CP 361 and SC 362. Any other type takes 363. A new type here would need its text in the
// same place.
constexpr std::array kJointTypes{name_code("FL"), name_code("CP"), name_code("SC")};
constexpr int32_t kFirstJointText = 360;
constexpr int32_t kOtherJointText = 363;
constexpr std::size_t kJointPrefixChars = 101;
constexpr int32_t kJointWithoutNumber = 756;
constexpr int32_t kWeldNumberChars = 15;

// The qualifier has two uses: IJWREC passes an end number to find what lies there, the drawing
// lookups pass a type to choose the element above. A failed read gives the null reference.
Ref reference_at_end(const Ref& element, int32_t type, int32_t attribute, int32_t qualifier) {
    Ref reference{};
    int32_t status = 0;
    GATRFQ(element, type, attribute, qualifier, reference, status);
    db_clear_error();
    return status == 0 ? reference : Ref{};
}

// The drawing of the add-list entry being drawn: the entry itself or the
// drawing above it.
Ref drawn_drawing() {
    const SpoolEntry entry = spool_entry(iso_shared().currentDetail);
    if (entry.type == spool_names::kSpoolDrawing) return entry.element;
    return reference_at_end(entry.element, entry.type, kSpoolParent, spool_names::kSpoolDrawing);
}

// Keeps welds and joints of other drawings out of the one being drawn. In a system the drawing may
// also be any that the add list holds.
bool drawn_here(const Ref& element, int32_t asked_type) {
    if (is_null_reference(element)) return false;
    const Ref drawing = reference_at_end(element, asked_type, kSpoolParent, spool_names::kSpoolDrawing);
    // An element without a drawing must be turned away here: drawn_drawing also gives a null
    // reference when its read fails, and the two would compare equal.
    if (is_null_reference(drawing)) return false;
    if (drawing == drawn_drawing()) return true;
    const IsoSharedRecord& shared = iso_shared();
    return is_true_word(shared.systemMode) && ISSFND(drawing, shared.detailList[kSpoolAddListIndex]) != 0;
}

// Words 0 and 1 of an end are its component's reference and word 3 is the number of the point
// asked for. On false the position must not be used.
bool end_ppoint_position(const SpoolEndWords& end, std::array<float, 3>& position) {
    const Ref component{end[0], end[1]};
    const int32_t type = spool_element_type(component);
    if (type == 0) return false;
    int32_t status = 0;
    GATPOS(component, type, name_code("PPOS"), end[3], ISOOPT().axesElement, 0, position, status);
    db_clear_error();
    return status == 0;
}

// Fills up to four characters, so WW becomes WW and two blanks; longer text is left as it is.
std::string padded(std::string text) {
    if (text.size() < 4) text.resize(4, ' ');
    return text;
}

}  // namespace

void IWJREC(bool tube, int32_t ppoint_attribute) {
    const IsoWalkWords& walk = iso_walk();
    const Ref element = walk_own_reference();
    if (!tube) {
        // For a component the attribute, read from the current element, gives the end number
        // directly.
        IJWREC(element, walk_element_type(), walk_integer(ppoint_attribute));
        return;
    }
    const bool forward = is_true_word(iso_shared().walkForward);
    const bool at_arrive = ppoint_attribute == walk.arriveAttr;
    // An implied tube has no point numbers, so its end follows from the walk. Walking forward, the
    // arrive side is end 1 and the leave side end 2; walking backward the two change places, so
    // arrive gives 2.
    IJWREC(element, iso_names::kImpliedTube, (at_arrive == forward) ? 1 : 2);
}

// Welds and joints have separate switches, and an end can give both, the weld first. An end with
// neither gives a null reference, which drawn_here turns away.
void IJWREC(const std::array<int32_t, 2>& element, int32_t element_type, int32_t end_number) {
    const IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.weldNumbersOn)) {
        const Ref weld = reference_at_end(element, element_type, kWeldAtEnd, end_number);
        if (drawn_here(weld, spool_names::kImpliedWeld)) IMWREC(weld);
    }
    if (is_true_word(ISOOPT().jointNumbering)) {
        const Ref joint = reference_at_end(element, element_type, kJointAtEnd, end_number);
        if (drawn_here(joint, spool_names::kImpliedJoint)) IMJREC(joint);
    }
}

void IMWREC(const std::array<int32_t, 2>& weld) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/IMWREC");
    using spool_names::kImpliedWeld;
    // Also ends the call for a weld that cannot be reached, as its type is then 0.
    if (spool_element_type(weld) != kImpliedWeld) return;
    std::array<float, 3> position{};
    int32_t status = 0;
    GATPOS(weld, kImpliedWeld, kWeldPosition, 0, ISOOPT().axesElement, 0, position, status);
    db_clear_error();
    // The weld must have a position of its own, even though the point of one of its ends may
    // replace it below.
    if (status != 0) return;
    SpoolEndWords first{};
    SpoolEndWords second{};
    WJTGET(spool_names::kImpliedWeldTable, weld, first, second, status);
    if (status == 0) {
        // The first end is used unless its reference is null or its third word is 1; then the
        // second end is taken.
        const bool first_usable = !(first[0] == 0 && first[1] == 0) && first[2] != 1;
        std::array<float, 3> at_end{};
        // A separate variable receives the end's position, so a failed read leaves the weld's own
        // position in force.
        if (end_ppoint_position(first_usable ? first : second, at_end)) position = at_end;
    }
    float bore = 0.0F;
    GATRE1(weld, kImpliedWeld, kBore, bore, status);
    if (status != 0) bore = 0.0F;
    int32_t end_type = 0;
    GATWR1(weld, kImpliedWeld, kEndType, end_type, status);
    if (status != 0) end_type = 0;
    int32_t shop = 0;
    GATLG1(weld, kImpliedWeld, kShop, shop, status);
    // Decides below whether a weld that is not a socket weld is written: with the shop setting
    // unreadable, it gets no record. A socket weld is written either way.
    const bool shop_read = status == 0;
    db_clear_error();
    std::string end_text;
    // The end text depends on both type and place: a socket weld made in the shop keeps SW,
    // another shop weld becomes WW, and any weld outside the shop becomes WS.
    if (end_type == kSocketWeld) {
        if (is_true_word(shop)) {
            std::array<int32_t, 4> name{' ', ' ', ' ', ' '};
            int32_t length = 0;
            HSHTXT(end_type, name, 4, length);
            end_text.assign(name.begin(), name.end());
        } else {
            end_text = "WS";
        }
    } else {
        if (!shop_read) return;
        end_text = is_true_word(shop) ? "WW" : "WS";
    }
    const DB_StackGuard keep;
    // GETWLN takes no element, so the weld is made current before its number is asked for.
    if (!go_to_reference(weld)) {
        db_clear_error();
        return;
    }
    iso_walk().impliedWeld = 0;
    int32_t number = 0;
    std::string number_text;
    GETWLN(number, number_text, kWeldNumberChars);
    // The same position is passed twice, so the weld starts and ends at one point and has no
    // length on the drawing.
    WLDREC(position, position, NOMBOR(bore), pack_key(padded(end_text)), 0, number, 0, 0);
    // A weld without a number still has its record but gets no number text.
    if (number > 0) WLDATT(number, number_text);
    if (walk_debugging()) walk_debug("Weld record for " + spool_item_name(weld, kImpliedWeld));
}

void IMJREC(const std::array<int32_t, 2>& joint) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/IMJREC");
    using spool_names::kImpliedJoint;
    if (spool_element_type(joint) != kImpliedJoint) return;
    int32_t number = 0;
    int32_t status = 0;
    GATIN1(joint, kImpliedJoint, spool_names::kImpliedNumber, number, status);
    db_clear_error();
    // The number is tested before the end type, so a joint without one is reported even if its
    // type would give no record anyway.
    if (status != 0 || number < 1) {
        MRSREF(1, joint);
        MSGERR(kJointWithoutNumber);
        return;
    }
    int32_t end_type = 0;
    GATWR1(joint, kImpliedJoint, kEndType, end_type, status);
    // An unreadable type matches none of the lists and so ends up with the text for other joints,
    // 363.
    if (status != 0) end_type = 0;
    db_clear_error();
    for (int32_t none : kNoJointTypes) {
        if (end_type == none) return;
    }
    int32_t sheet_text = kOtherJointText;
    for (std::size_t k = 0; k < kJointTypes.size(); ++k) {
        if (end_type == kJointTypes[k]) sheet_text = kFirstJointText + static_cast<int32_t>(k);
    }
    // The sheet text is cut to its first 101 characters before the number is added, so the number
    // itself is never cut.
    std::string value = iso_sheet_text(sheet_text).substr(0, kJointPrefixChars) + std::to_string(number);
    std::array<float, 3> position{};
    GATPOS(joint, kImpliedJoint, kWeldPosition, 0, ISOOPT().axesElement, 0, position, status);
    db_clear_error();
    // Unlike a weld, a joint whose position cannot be read is still written, at the origin.
    if (status != 0) position = {};
    DIMREC(position, 1, pack_key(std::string_view("    ")), 0);
    // The kind depends on the length of the whole text: with a one-letter prefix, joint 12 has
    // three characters and goes out as -74, joint 123 has four and goes out as -71.
    TXTREC(value.size() < 4 ? -74 : -71, value, kPipeSection);
    if (walk_debugging()) walk_debug("Joint record for " + spool_item_name(joint, kImpliedJoint));
}

}  // namespace krv

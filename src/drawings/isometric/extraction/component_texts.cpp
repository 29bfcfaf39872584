/*
 * Writes the records and texts that go with a component: spool text, link point, weld numbers,
 * joint labels and tags. The routines read the current database element and the run's options,
 * fill the shared ISOREC buffer or call TXTREC and DIMREC, and send everything to the pipe
 * section. Those that move to other elements do so under a stack guard, so the caller's element is
 * current again afterwards. Output order matters, since a text follows the point it belongs to and
 * HIGREC follows the text it marks. Joint letters are the one state kept here between calls, until
 * reset_joint_letters.
 */
#include "drawings/isometric/extraction/component_texts.h"

#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"

namespace krv {
namespace {

constexpr int32_t kSpoolTextKind = -28;
constexpr int32_t kDrawingSpoolMode = 3;
constexpr int32_t kComparisonRun = 1;

}  // namespace

// Only the units digit of spool_word is tested, so 1 and 41 both pass while 42 writes nothing.
void SPLREC(int32_t spool_word, std::string_view text, bool changed) {
    const IsoOptions& options = ISOOPT();
    if (is_true_word(iso_shared().equipmentTrim) || options.IOPT[39] != kDrawingSpoolMode) return;
    if (spool_word % 10 != 1) return;
    TXTREC(kSpoolTextKind, text, kPipeSection);
    if (changed && options.IOPT[88] == kComparisonRun) HIGREC();
}

}  // namespace krv

// ---- Link points, component welds and joint labels

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "model/modelling/structures/structure_reads.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kLinkTextKind = -73;
constexpr int32_t kWeldListKind = -75;
constexpr int32_t kWeldNumberKind = -76;
constexpr int32_t kComponentWeldKind = 251;
constexpr std::size_t kComponentWelds = 20;
constexpr std::size_t kWeldsPerRecord = 11;
constexpr int32_t kBadWeldNumber = 619;
constexpr int32_t kWeldPipeNotDrawn = 229;
constexpr int32_t kShortLabelKind = -74;
constexpr int32_t kLongLabelKind = -71;
constexpr std::size_t kLabelChars = 10;
constexpr int32_t kWeldTableRows = 2897668;  // AWELD
// Record indices for the weld numbers, counted from 0. Index 0 holds the kind, and 9 and 11 hold
// packed blanks, so the numbers step around them.
constexpr std::array<std::size_t, kWeldsPerRecord> kWeldWords{1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13};

// Counts the letters handed out so far. It lives for the whole process, so a new sequence needs
// reset_joint_letters.
int32_t& joint_letter() {
    static int32_t letter = 0;
    return letter;
}

// Reads the position relative to the axes element set in the options; on a false return the value
// must not be used.
bool read_position(int32_t attribute, int32_t qualifier, std::array<float, 3>& value) {
    int32_t status = 0;
    GATPOS(current_reference(), current_element_type(), attribute, qualifier, ISOOPT().axesElement, 0, value,
           status);
    return status == 0;
}

// The members of the current element of that type, in order.
std::vector<std::array<int32_t, 2>> members_of_type(int32_t type) {
    std::vector<std::array<int32_t, 2>> found;
    // The loop moves the current element to each member in turn, and the guard puts the caller's
    // element back on return. weld_table_records relies on this when it calls here twice in a row.
    const DB_StackGuard keep;
    for (const std::array<int32_t, 2>& member : structures::members_of(current_reference())) {
        if (go_to_reference(member) && current_element_type() == type) found.push_back(member);
    }
    db_clear_error();
    return found;
}

// The weld-table rows of the element whose numbers it lists get their
// attribute records; a database error ends the walk.
void weld_table_records(const std::vector<int32_t>& numbers) {
    const DB_StackGuard keep;
    std::array<int32_t, 2> table{};
    std::array<int32_t, 2> owner{};
    // The table is reached in steps, SFREF and then that element's OWNER, and each step needs the
    // one before it to have become current. A missing link is an ordinary case that ends quietly
    // with the error cleared.
    if (!read_reference(name_code("SFREF"), table) || !go_to_reference(table) ||
        !read_reference(name_code("OWNER"), owner) || !go_to_reference(owner)) {
        db_clear_error();
        return;
    }
    const std::vector<std::array<int32_t, 2>> groups = members_of_type(name_code("WLDGRP"));
    // Only the first WLDGRP under the owner is searched for rows.
    if (groups.empty() || !go_to_reference(groups.front())) return;
    for (const std::array<int32_t, 2>& row : members_of_type(kWeldTableRows)) {
        if (!go_to_reference(row)) break;
        int32_t number = 0;
        std::string text;
        GETWLN(number, text, 120);
        // Rows whose number the component does not list are passed over, so a table shared by
        // several components yields only this one's attributes.
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) WLDATT(number, text);
    }
    db_clear_error();
}

}  // namespace

void reset_joint_letters() { joint_letter() = 0; }

// Splits the numbers into groups of eleven: 13 numbers give one full record and a second with two,
// at indices 1 and 2. An empty list gives no records.
std::vector<IsoRecord> component_weld_records(std::span<const int32_t> numbers) {
    std::vector<IsoRecord> records;
    for (std::size_t first = 0; first < numbers.size(); first += kWeldsPerRecord) {
        IsoRecord& record = records.emplace_back();
        record[0] = kComponentWeldKind;
        record[9] = pack_char(' ');
        record[11] = pack_char(' ');
        for (std::size_t k = 0; k < kWeldsPerRecord && first + k < numbers.size(); ++k) {
            record[kWeldWords[k]] = numbers[first + k];
        }
    }
    return records;
}

void HYPDET(bool two_ends) {
    if (is_true_word(iso_shared().equipmentTrim) || ISOOPT().IOPT[iso_opt::kHyperMode] <= 0) return;
    const ElementRef reference = current_reference();
    if (is_null_reference(reference)) return;
    std::array<float, 3> position{};
    bool read = false;
    if (two_ends) {
        std::array<float, 3> arrive{};
        // Both ends must be read for a midpoint: 100 and 300 on one axis give 200, written as
        // 20000. If either read fails, the position is reset below.
        std::array<float, 3> leave{};
        read = read_position(name_code("APOS"), 0, arrive) && read_position(name_code("LPOS"), 0, leave);
        for (std::size_t i = 0; i < 3; ++i) position[i] = (arrive[i] + leave[i]) / 2.0F;
    } else if (current_element_type() == name_code("VALV")) {
        read = read_position(name_code("PPOS"), 3, position);
    } else {
        read = read_position(name_code("POS"), 0, position);
    }
    db_clear_error();
    // A failed read still writes the point, at the origin, so that the link text after it has a
    // point to follow.
    if (!read) position = {};
    clear_iso_record(149);
    IsoRecord& record = ISOREC();
    for (std::size_t i = 0; i < 3; ++i) record[1 + i] = rounded_position_word(position[i]);
    record[4] = 1;
    record[11] = pack_char(' ');
    BUFREC(kPipeSection);
    std::array<char, 121> name{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAMS(reference, 0, 0, name, length, status);
    // The clamp keeps the reported length within the 121-character buffer and turns a negative
    // length into an empty name.
    std::string shown(name.data(), static_cast<std::size_t>(std::clamp(length, int32_t{0}, int32_t{120})));
    // One leading slash is dropped, so reference 12/34 with the name /P-101 gives ##=12/34
    // 'P-101'.
    if (!shown.empty() && shown.front() == '/') shown.erase(0, 1);
    TXTREC(kLinkTextKind,
           "##=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]) + " '" + shown + "'",
           kPipeSection);
}

// Works in two stages: all the numbers are checked first, and only then are records, weld-table
// attributes and texts written. One bad number therefore leaves no partial output for the
// component.
void COMWEL() {
    IsoSharedRecord& shared = iso_shared();
    if (!is_true_word(shared.weldNumbersOn)) return;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    if (type == iso_names::kWeld) return;
    std::array<int32_t, kComponentWelds> values{};
    int32_t count = 0;
    int32_t status = 0;
    GATAWP(element, type, values, count, status);
    db_clear_error();
    if (status != 0 || count <= 0) return;
    // The reported count may exceed the room in values, so it is cut to 20, which is at most two
    // records.
    const auto n = static_cast<std::size_t>(std::min(count, static_cast<int32_t>(kComponentWelds)));
    const std::vector<int32_t> numbers(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
    for (int32_t number : numbers) {
        if (number >= 1) continue;
        // The pipe is marked as failed in bolt runs too; only the messages are held back there.
        shared.pipeFailed = kRoutineTrue;
        if (!is_true_word(shared.boltRun)) {
            MRSINT(1, number);
            MRSREF(1, element);
            MSGERR(kBadWeldNumber);
            MSGERR(kWeldPipeNotDrawn);
        }
        return;
    }
    for (const IsoRecord& record : component_weld_records(numbers)) {
        ISOREC() = record;
        BUFREC(kPipeSection);
    }
    weld_table_records(numbers);
    // The numeric records and table attributes are already out at this point; this mode governs
    // just the texts.
    if (!is_true_word(shared.weldJointMode)) return;
    const bool changed = ISOOPT().IOPT[88] == 1 && CSEATM(element, type, name_code("AWELDS"), 0);
    const auto texts = [&](int32_t kind, const std::string& text) {
        TXTREC(kind, text, kPipeSection);
        if (changed) HIGREC();
    };
    // Above the setting the numbers share one text, otherwise each gets its own. With a setting of
    // 2, the numbers 5, 6 and 7 become 5/6/7, while 5 and 6 stay two texts.
    if (static_cast<int32_t>(n) > shared.weldNumberSetting) {
        std::string joined;
        for (int32_t number : numbers) APPREC(joined, std::to_string(number), '/');
        texts(kWeldListKind, joined);
    } else {
        for (int32_t number : numbers) texts(kWeldNumberKind, std::to_string(number));
    }
}

void JNTREC(IsoPoint position, int32_t end) {
    const IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.equipmentTrim) || !is_true_word(ISOOPT().jointNumbering) || shared.spoolRun != 0) return;
    const int32_t which = std::abs(end);
    if (which != 1 && which != 2) return;
    int32_t side = which;
    // Walking backward swaps the ends, so end 1 reads the second entry of JOIP and JNUM. A
    // negative end is taken as given and not swapped.
    if (end > 0 && is_true_word(shared.walkBackward)) side = 3 - which;
    const std::vector<int32_t> types = read_integers(name_code("JOIP"), 2);
    const std::vector<int32_t> joints = read_integers(name_code("JNUM"), 2);
    db_clear_error();
    const auto at = static_cast<std::size_t>(side - 1);
    std::string label;
    // Either list may come back shorter than two. A missing type only leaves out the name in
    // front, whereas a missing joint number counts as 0 and ends the label below.
    if (at < types.size()) {
        const int32_t connection = types[at];
        if (connection != name_code("UNSE") && connection != iso_names::kNulConnection &&
            connection != iso_names::kNullConnection && connection != 0) {
            std::array<int32_t, 6> name{};
            int32_t length = 0;
            HSHTXT(connection, name, 6, length);
            for (int32_t k = 0; k < length; ++k) label.push_back(static_cast<char>(name[static_cast<std::size_t>(k)]));
        }
    }
    if (end < 0) {
        // The letter wraps after Z, so the 27th label is A again. No return lies between here and
        // the text, so a letter taken is also written.
        label.push_back(static_cast<char>('A' + joint_letter() % 26));
        ++joint_letter();
    } else {
        const int32_t number = at < joints.size() ? joints[at] : 0;
        // Leaves before anything is written, so an end without a number gets no dimension point
        // either.
        if (number < 1) return;
        label += std::to_string(number);
    }
    if (label.size() > kLabelChars) label.resize(kLabelChars);
    DIMREC(position, 1, pack_key("    "), 0);
    // The length includes the connection name: BW1 has three characters and takes the short kind,
    // BW12 has four and takes the long one.
    TXTREC(label.size() < 4 ? kShortLabelKind : kLongLabelKind, label, kPipeSection);
}

}  // namespace krv

// ---- Tags

#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/options/tag_definitions.h"

namespace krv {
namespace {

constexpr int32_t kPlainTagKind = -37;
constexpr std::size_t kTagBoxChars = 120;

// Styles 1 to 5 map to kinds -70 to -74, and any other style falls back to -37.
int32_t tag_kind(int32_t style) { return style >= 1 && style <= 5 ? -(69 + style) : kPlainTagKind; }

// Attributes whose value says what it is, and texts and references, go
// without their name before them.
bool shown_without_name(const IsoTagAttribute& entry) {
    return entry.attribute == name_code("LAXE") || entry.attribute == name_code("ORI") ||
           entry.attribute == name_code("POS") || entry.attribute == name_code("TYPE") || entry.dataType == 4 ||
           entry.dataType == 5;
}

}  // namespace

void TAGREC(int32_t group, bool dimensioned, IsoPoint position, int32_t dimension_word5) {
    if (is_true_word(iso_shared().equipmentTrim)) return;
    const IsoTagDefinition tag = tag_definition(group);
    if (!tag.on || !tag.hasAttributes) return;
    // Tracks whether the dimension point is out. Its address goes to ATTOUT with the position, so
    // box and attribute values work from the same flag.
    bool written = dimensioned;
    if (tag.boxWidth > 0) {
        if (!written) {
            // INFO14 does more than compute a word: it also uses up a pending impliedTubeAsk and
            // rewrites skewDirection.
            DIMREC(position, dimension_word5, pack_key("    "), INFO14(0, 0));
            written = true;
        }
        const std::size_t width = std::min(static_cast<std::size_t>(tag.boxWidth), kTagBoxChars);
        TXTREC(tag_kind(tag.style), std::string(width, ' '), kPipeSection);
    }
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    for (const IsoTagAttribute& entry : tag.attributes) {
        std::string prefix;
        if (!shown_without_name(entry)) {
            prefix = entry.name;
            // A leading colon is not shown, so a name such as :COLOUR appears as COLOUR.
            if (!prefix.empty() && prefix.front() == ':') prefix.erase(0, 1);
        }
        int32_t length = 0;
        ATTOUT(element, type, entry.attribute, entry.qualifier, entry.dataType, tag_kind(entry.style), 0, prefix,
               &written, position, dimension_word5, length);
    }
}

}  // namespace krv

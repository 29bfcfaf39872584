// The bolt items of a joint: the library's bolt list on its new method, or
// one bolt from the catalogue bolt data of the two flanges, its length made
// up of both flanges' halves with the wafers and extra gaskets between and
// fitted to a standard length.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kSpecReference = name_code("SPRE");
constexpr int32_t kCatalogueReference = name_code("CATR");
constexpr int32_t kBoltSets = name_code("BLRF");
constexpr int32_t kDiameter = name_code("BDIA");
constexpr int32_t kBoltCount = name_code("NOFF");
constexpr int32_t kLengthValue = name_code("BTHK");
constexpr int32_t kLengthTable = name_code("BLRT");
constexpr int32_t kLengths = name_code("BLNS");
constexpr int32_t kSpecification = name_code("SPEC");
constexpr int32_t kSelector = name_code("SELE");
constexpr int32_t kSpecComponent = name_code("SPCO");
constexpr int32_t kTextAnswer = name_code("TANS");
constexpr int32_t kBoltWord = name_code("BOLT");
constexpr int32_t kMostLengths = 200;
constexpr int32_t kMostBoltSets = 10;
constexpr float kRoundingStep = 5.0F;
constexpr int32_t kMostSelectorLevels = 16;

using Reference = std::array<int32_t, 2>;

// The catalogue data of one bolt set; the zeros stand for whatever could not be read.
struct BoltData {
    float diameter = 0.0F;
    int32_t count = 0;
    float length = 0.0F;
};

float read_real_of(int32_t attribute) {
    float value = 0.0F;
    DGETR(attribute, value);
    // A missing attribute reads as 0, and the error is cleared so that the next database call does
    // not find it still set.
    if (db_last_error() != 0) {
        db_clear_error();
        return 0.0F;
    }
    return value;
}

BoltData bolt_data(const Reference& bolt) {
    const DB_StackGuard keep;
    BoltData data;
    if (!go_to_reference(bolt)) return data;
    data.diameter = read_real_of(kDiameter);
    read_integer(kBoltCount, data.count);
    data.length = read_real_of(kLengthValue);
    return data;
}

// The length raised to the first standard length of the bolt data's table
// that is not shorter.
float fitted_length(const Reference& bolt, float length) {
    const DB_StackGuard keep;
    Reference table{};
    if (!go_to_reference(bolt) || !read_reference(kLengthTable, table) || !go_to_reference(table)) {
        // Without a length table the length goes up to the next multiple of 5: 72 gives 76.999 /
        // 5, cut to 15, so 75. Adding 4.999 rather than 5 keeps an exact 75 at 75.
        const float rounded = std::trunc((length + 4.999F) / kRoundingStep) * kRoundingStep;
        MRSREF(1, bolt);
        MRSREL(1, rounded);
        MSSAGE(kBoltingModule, 172, true);
        return rounded;
    }
    std::array<float, kMostLengths> lengths{};
    // Goes in as the room in the array and comes back as the number of lengths read; the clamp
    // below keeps the loop inside the array.
    int32_t count = kMostLengths;
    DGETRA(kLengths, lengths, count);
    if (db_last_error() != 0) {
        db_clear_error();
        count = 0;
    }
    count = std::clamp(count, 0, kMostLengths);
    // Negative means that no length has been found yet.
    float best = -1.0F;
    for (int32_t i = 0; i < count; ++i) {
        const float standard = lengths[static_cast<std::size_t>(i)];
        // The table need not be sorted: for 75 in a table of 90, 70, 80, first 90 is taken, 70 is
        // too short, and 80 replaces 90.
        if (standard >= length && (best < 0.0F || standard < best)) best = standard;
    }
    if (best >= 0.0F) return best;
    MRSREF(1, table);
    MRSREL(1, length);
    MSSAGE(kBoltingModule, 173, true);
    // An empty or unreadable table, or one whose lengths are all too short, leaves the length as
    // it was, with a message.
    return length;
}

// The members are listed before any is looked into, so the caller can move the current element
// freely while going through them.
std::vector<Reference> members_here() {
    std::vector<Reference> members;
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        members.push_back(current_reference());
        if (!return_up()) break;
    }
    // The loop normally ends on a move past the last member, and the error this leaves is cleared.
    db_clear_error();
    return members;
}

int32_t text_answer() {
    std::array<char, 8> text{};
    int32_t characters = 0;
    DGETS(kTextAnswer, text, characters);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    std::array<int32_t, 8> words{};
    for (std::size_t i = 0; i < text.size(); ++i) words[i] = text[i];
    int32_t code = 0;
    // At most four characters are packed, so that the code can be compared with the four-letter
    // bolt word; a longer answer counts by its first four.
    HSHPK4(words, std::clamp(characters, 0, 4), code);
    return code;
}

// Below the element: the specification component whose catalogue reference
// is the bolt, among the members of selectors that answer the bolt word.
Reference bolt_component_under(const Reference& element, const Reference& bolt, bool under_bolt_selector,
                               int32_t depth) {
    const DB_StackGuard keep;
    // The depth limit ends the search in a hierarchy nested too deep; the specification itself is
    // depth 0.
    if (depth > kMostSelectorLevels || !go_to_reference(element)) return {};
    for (const Reference& member : members_here()) {
        if (!go_to_reference(member)) continue;
        const int32_t type = current_element_type();
        if (type == kSpecComponent) {
            Reference catalogue{};
            // A component with the right catalogue reference counts only below a selector that
            // answered the bolt word.
            if (under_bolt_selector && read_reference(kCatalogueReference, catalogue) && catalogue == bolt) {
                return member;
            }
        } else if (type == kSelector) {
            // Once a selector has answered the bolt word, the selectors nested in it count as bolt
            // selectors whatever they answer.
            const bool bolt_selector = under_bolt_selector || text_answer() == kBoltWord;
            const Reference found = bolt_component_under(member, bolt, bolt_selector, depth + 1);
            // An empty result from one branch does not end the search; the next member is tried,
            // and the first match wins.
            if (!is_null_reference(found)) return found;
        }
    }
    return {};
}

void library_bolt_items(std::array<Reference, kMaxBoltItems>& items, int32_t& count) {
    NumberingRecord& record = numbering_record();
    int32_t status = 0;
    BPPBLT(status);
    if (status != 0) {
        MRSREF(1, record.first_flange);
        MRSREF(2, record.second_flange);
        MSSAGE(kNumberingModule, 394, true);
        // The failure is kept in the record as well as reported, and the count stays at the 0 set
        // by PRTGBL.
        record.bolting_failure = kRoutineTrue;
        return;
    }
    int32_t total = UQTTOT();
    // The joint's record holds 20 items: the rest are named in the warning
    // and get no number.
    if (total > kMaxBoltItems) {
        MRSINT(1, total);
        MRSINT(2, kMaxBoltItems);
        MRSREF(1, record.first_flange);
        PRTERR(kNumberingModule, 395, -1);
        total = kMaxBoltItems;
    }
    for (int32_t k = 1; k <= total; ++k) {
        BoltEntry entry;
        if (!bolt_entry(k, entry)) break;
        record.bolt_diameters[static_cast<std::size_t>(k - 1)] = entry.diameter;
        // Lengths sit one slot higher than diameters, because slot 0 holds a length that goes into
        // the bolt calculation. Bolt 1 has its diameter in slot 0 and its length in slot 1.
        record.bolt_lengths[static_cast<std::size_t>(k)] = entry.length;
        items[static_cast<std::size_t>(k - 1)] = entry.component;
        // Raised only after an entry is stored, so stopping early leaves the count at the items
        // really filled.
        count = k;
    }
}

void catalogue_bolt_item(std::array<Reference, kMaxBoltItems>& items, int32_t& count) {
    NumberingRecord& record = numbering_record();
    Reference first{};
    Reference second{};
    Reference first_spec{};
    Reference second_spec{};
    bool first_missing = false;
    bool second_missing = false;
    PRTGBF(record.first_flange, record.first_flange_ppoint, first, first_spec, first_missing);
    PRTGBF(record.second_flange, record.second_flange_ppoint, second, second_spec, second_missing);
    if (first_missing && second_missing) return;
    // A flange without bolt data borrows that of the other, so both references are then equal.
    // Only if both lack data is there no item.
    if (first_missing) {
        first = second;
        first_spec = second_spec;
    } else if (second_missing) {
        second = first;
        second_spec = first_spec;
    }
    const BoltData one = bolt_data(first);
    const BoltData two = bolt_data(second);
    const float half = one.length / 2.0F;
    float length = 0.0F;
    if (first == second && !is_true_word(record.wafer_flag) && !is_true_word(record.gasket_flag)) {
        // Both flanges share one bolt and nothing lies between them, so the two halves add up to
        // the catalogue length itself.
        length = 2.0F * half;
    } else if (one.diameter == two.diameter && one.count == two.count) {
        // Half of each flange's length plus what lies between: lengths 80 and 100, wafers 20 and a
        // slot 0 length of 3 give 40 + 20 + 3 + 50 = 113.
        length = half + record.wafer_length + record.bolt_lengths[0] + two.length / 2.0F;
    } else {
        MRSREF(1, first);
        MRSREF(2, second);
        MSSAGE(kBoltingModule, 690, true);
        // Bolts differing in diameter or number cannot be joined: the length stays 0 and is not
        // fitted, yet the item is still looked up and counted.
        record.bolting_failure = kRoutineTrue;
    }
    // The standard lengths come from the first flange's bolt data, also when the two flanges
    // differ.
    if (length > 0.0F) length = fitted_length(first, length);
    record.bolt_diameters[0] = one.diameter;
    record.bolt_lengths[1] = length;
    PRTBSP(first, first_spec, second_spec, items[0]);
    count = 1;
}

}  // namespace

void PRTGBL(std::array<std::array<int32_t, 2>, kMaxBoltItems>& bolt_items, int32_t& count) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGBL");
    NumberingRecord& record = numbering_record();
    bolt_items = {};
    count = 0;
    // Starts at slot 1, because slot 0 is input to the catalogue calculation and must survive the
    // reset.
    std::fill(record.bolt_lengths.begin() + 1, record.bolt_lengths.end(), 0.0F);
    record.bolt_diameters = {};
    // A joint needs both flanges; with either one null the answer is no items, without a message.
    if (is_null_reference(record.first_flange) || is_null_reference(record.second_flange)) return;
    std::array<char, 3> method{};
    UQTMET(method);
    // Only exactly NEW takes the library's list; any other method goes by the catalogue.
    if (method == std::array<char, 3>{'N', 'E', 'W'}) {
        library_bolt_items(bolt_items, count);
    } else {
        catalogue_bolt_item(bolt_items, count);
    }
}

void PRTGBF(const std::array<int32_t, 2>& flange, int32_t ppoint, std::array<int32_t, 2>& bolt_reference,
            std::array<int32_t, 2>& specification, bool& error) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGBF");
    const DB_StackGuard keep;
    bolt_reference = {};
    specification = {};
    // Assumed until a bolt reference has been found, so the early returns below report failure
    // without setting it again.
    error = true;
    Reference component{};
    if (!go_to_reference(flange) || !read_reference(kSpecReference, component) || !go_to_reference(component)) {
        MRSREF(1, flange);
        MSSAGE(kBoltingModule, 199, true);
        return;
    }
    int32_t status = 0;
    // Climbs from the specification component to the specification that owns it, which PRTBSP
    // later searches for the bolt.
    CLIMB(kSpecification, status);
    db_clear_error();
    if (status != 0) {
        MRSREF(1, flange);
        MSSAGE(kBoltingModule, 174, true);
        return;
    }
    // Taken now, before the moves to the component and its catalogue entry change the current
    // element. It stays filled even if the bolt set is refused below.
    specification = current_reference();
    Reference catalogue{};
    std::array<int32_t, 2 * kMostBoltSets> sets{};
    int32_t count = kMostBoltSets;
    const bool read = go_to_reference(component) && read_reference(kCatalogueReference, catalogue) &&
                      go_to_reference(catalogue);
    if (read) {
        DGETFA(kBoltSets, sets, count);
        if (db_last_error() != 0) {
            db_clear_error();
            count = 0;
        }
    }
    // A single bolt set serves any p-point; otherwise the p-point number picks the set, so p-point
    // 2 of 3 sets takes the second.
    const int32_t index = count == 1 ? 1 : ppoint;
    // After a failed read the count is 0, so no index passes. The upper bound also keeps the index
    // within the 10 sets the array holds.
    if (!read || index < 1 || index > std::min(count, kMostBoltSets)) {
        MRSREF(1, specification);
        MRSREF(2, flange);
        MSSAGE(kBoltingModule, 175, true);
        return;
    }
    // A set is two words and the index counts from 1: index 2 takes words 2 and 3.
    bolt_reference = {sets[static_cast<std::size_t>(2 * index - 2)], sets[static_cast<std::size_t>(2 * index - 1)]};
    // A set that is present but null still counts as missing bolt data.
    error = is_null_reference(bolt_reference);
}

void PRTBSP(const std::array<int32_t, 2>& bolt_reference, const std::array<int32_t, 2>& first_specification,
            const std::array<int32_t, 2>& second_specification, std::array<int32_t, 2>& bolt_item) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBSP");
    bolt_item = {};
    // The first flange's specification has priority; the second is searched only if the first is
    // null or has no matching component.
    for (const Reference& spec : {first_specification, second_specification}) {
        if (is_null_reference(spec)) continue;
        bolt_item = bolt_component_under(spec, bolt_reference, false, 0);
        if (!is_null_reference(bolt_item)) return;
    }
    // With no match in either specification the item stays null and a message names the bolt and
    // the first flange.
    MRSREF(1, bolt_reference);
    MRSREF(2, numbering_record().first_flange);
    MSSAGE(kBoltingModule, 231, true);
}

}  // namespace krv

// One attribute operand fetched through the typed getters and pushed by its
// kind: one value or all of the index range, reals with the unit code their
// dimension gives in the current units (bores as nominal sizes when the
// module shows them so), references singly or as a list the consumer owns.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/operand_types.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

using AttributeTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

constexpr int32_t kUnitProperty = name_code("UNIT");
constexpr int32_t kListProperty = name_code("IDLIST");
constexpr int32_t kSizeProperty = name_code("SIZE");
// The getter of these attributes leaves their dimension in the GATPSV slot; read_real_attribute
// takes it from there in place of the dictionary's.
constexpr std::array kSavedDimensionAttributes{name_code("LDPR"), name_code("CDPR"), name_code("TDPR"),
                                               name_code("RPRO")};
constexpr int32_t kSpecialBoreAttribute = name_code("BDIA");
constexpr std::array kDecidedDimensionAttributes{name_code("ANSW"), name_code("MAXA")};
constexpr int32_t kBoltTableType = name_code("HANG");

namespace dimension {
constexpr int32_t kDistance = name_code("DIST");
constexpr int32_t kArea = name_code("SQDI");
constexpr int32_t kVolume = name_code("CUDI");
constexpr int32_t kBore = name_code("BORE");
constexpr int32_t kSpecialBore = name_code("DONE");
}  // namespace dimension

// Stands in all three flag words of a pushed position, direction or orientation, where a frame
// record or coordinate flags could otherwise be.
constexpr int32_t kFrameWordsUnset = -1;
constexpr std::array<int32_t, 3> kNoFrameFlags{kFrameWordsUnset, kFrameWordsUnset, kFrameWordsUnset};
// An entry is the two words of the reference followed by its type word, which is 0 when the getter
// gave no type.
constexpr std::size_t kReferenceEntryWords = 3;

// Decides which dictionary is asked: codes above the last plain name go to LXUNIT for their unit
// and skip the list property in EXREF.
bool user_defined(int32_t attribute) { return attribute > kLastPlainNameCode; }

bool saves_dimension(int32_t attribute) {
    return std::find(kSavedDimensionAttributes.begin(), kSavedDimensionAttributes.end(), attribute) !=
           kSavedDimensionAttributes.end();
}

// The dimension of a real attribute: the dictionary's unit kind, or the
// user-defined attribute's unit (155 when it has none).
int32_t dimension_of(std::span<const int32_t, 2> element, int32_t attribute, int32_t& status) {
    int32_t found = unit_code::kPlain;
    int32_t read = 0;
    if (user_defined(attribute)) {
        std::array<int32_t, 10> units{};
        int32_t count = 0;
        LXUNIT(attribute, found, units, count, read);
        // A cut unit list is no failure, since only the unit in found is used. A status set
        // earlier, such as the getter's, is kept in preference to 155.
        if (read != 0 && read != kUnitListCut && status == 0) status = kUnitlessUserAttribute;
        return found;
    }
    ATAHAS(attribute, kUnitProperty, found, read);
    // An attribute without a unit property is a plain number, not an error.
    if (read != 0) found = unit_code::kPlain;
    // The special bore overrides whatever unit the dictionary gave.
    if (attribute == kSpecialBoreAttribute) return dimension::kSpecialBore;
    const bool decided = std::find(kDecidedDimensionAttributes.begin(), kDecidedDimensionAttributes.end(),
                                   attribute) != kDecidedDimensionAttributes.end();
    // While the deciding role is 0 this branch is not entered, and the two attributes keep the
    // dictionary's unit.
    if (decided && operand_role::kBoreDecidingReference != 0) {
        // Finding the decider moves the current element, hence the guard around the walk.
        const DB_StackGuard guard;
        std::array<int32_t, 2> decider{};
        int32_t value = 0;
        // The steps run in order and stop at the first that fails, which leaves found at the
        // dictionary's unit. The error such a step may leave is cleared below, so it does not
        // reach the operand.
        if (go_to_reference(element) && read_reference(operand_role::kBoreDecidingReference, decider) &&
            go_to_reference(decider) && read_integer(operand_role::kBoreDecidingInteger, value)) {
            if (value == name_code("PBOR")) found = dimension::kBore;
            if (value == kSpecialBoreAttribute) found = dimension::kSpecialBore;
        }
        db_clear_error();
    }
    return found;
}

// A bore shown as a nominal size, through the element's bolt table or the
// nominal-bore tables.
float nominal(float value, int32_t element_type, int32_t unit) {
    // The bolt table has the first say for these element types; a value it does not find falls
    // through to the nominal-bore tables.
    if (IHCOMP(element_type) > 0 || element_type == kBoltTableType) {
        float converted = 0.0f;
        bool found = false;
        NBRBOL(element_type, unit, value, converted, found);
        if (found) return converted;
    }
    float size = value;
    // The table is asked in inches while value is in millimetres, so it is scaled on the way in
    // and back on the way out: 50.8 is looked up as 2, and a size of 2 returns as 50.8. In a unit
    // that is neither inches nor millimetres the value comes back unchanged.
    if (unit == unit_code::kInches) {
        CNOMBO(value / unit_code::kMillimetresPerInch, size, unit);
        return size * unit_code::kMillimetresPerInch;
    }
    if (unit == unit_code::kMillimetres) CNOMBO(value, size, unit);
    return size;
}

// The unit code pushed with the values of the dimension; bores converted.
int32_t unit_for(int32_t found, int32_t element_type, std::span<float> values) {
    if (found == dimension::kDistance || found == dimension::kArea || found == dimension::kVolume) {
        const int32_t unit = current_length_unit();
        // Only inches have separate codes for areas and volumes. With inches set, a distance gives
        // INCH, an area SQIN and a volume CUIN; with another unit all three carry that unit's own
        // code.
        if (unit != unit_code::kInches || found == dimension::kDistance) return unit;
        return found == dimension::kArea ? unit_code::kArea : unit_code::kVolume;
    }
    if (found == dimension::kBore) {
        const int32_t unit = current_bore_unit();
        if (QNOMBR()) {
            // The sizes replace the bores in the caller's array, so this has to run before the
            // values are pushed. Special bores, handled below, get the bore unit but are not
            // converted.
            for (float& value : values) value = nominal(value, element_type, unit);
        }
        return unit;
    }
    if (found == dimension::kSpecialBore) return current_bore_unit();
    return unit_code::kPlain;
}

// The one value wanted, or 477 when the getter found none.
template <typename Push>
void push_one(int32_t count, int32_t& status, Push push) {
    // The push happens whatever the status is, so that the operand still takes its place on the
    // stack; with a non-zero status the stack stores the neutral value.
    if (status == 0 && count < 1) status = kIndexOutOfRange;
    push(status);
}

void integer_values(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                    int32_t qualifier, bool one, int32_t& status) {
    // The room is zero-filled, so values[0] can be read below even when the getter was skipped or
    // found nothing.
    std::vector<int32_t> values(kGetterIntegerRoom);
    int32_t count = 0;
    if (status == 0) GATINT(element, type, attribute, first, last, qualifier, values, count, status);
    // The count is held to the room before it is used as a length, here and in the other fetches.
    count = std::clamp(count, 0, kGetterIntegerRoom);
    // A single integer goes onto the stack of reals without a unit; only a range becomes an
    // integer array.
    if (one) return push_one(count, status, [&](int32_t s) { EXPURE(static_cast<float>(values[0]), unit_code::kPlain, s); });
    EXPUIA(values, count, status);
}

}  // namespace

int32_t read_real_attribute(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first,
                            int32_t last, int32_t qualifier, std::span<const int32_t, 2> frame, std::span<float> values,
                            int32_t& count, int32_t& status) {
    count = 0;
    const bool saved = saves_dimension(attribute);
    // The slot is reset before the getter runs. Otherwise a getter that was skipped or wrote
    // nothing would leave the dimension of an earlier attribute to be taken for this one.
    if (saved) GATPSV(unit_code::kPlain);
    if (status == 0) GATREA(element, type, attribute, first, last, qualifier, frame, 0, values, count, status);
    count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
    // Runs after the getter, so the getter's status wins over a missing unit. It is called for the
    // saved attributes too, although the slot then replaces its answer.
    int32_t found = dimension_of(element, attribute, status);
    if (saved) GATPGT(found);
    return found;
}

namespace {

void real_values(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                 int32_t qualifier, std::span<const int32_t, 2> frame, bool one, int32_t& status) {
    std::array<float, kGetterRealRoom> values;  // the getter writes what it counts
    // Only the first value is set by hand: a single push reads it even when the count is 0.
    values[0] = 0.0f;
    int32_t count = 0;
    const int32_t found = read_real_attribute(element, type, attribute, first, last, qualifier, frame, values, count,
                                              status);
    // Just the counted values are handed over, because those past the count were never written. It
    // must precede the push, as it may turn the bores into nominal sizes in place.
    const int32_t unit = unit_for(found, type, std::span<float>(values).first(static_cast<std::size_t>(count)));
    if (one) return push_one(count, status, [&](int32_t s) { EXPURE(values[0], unit, s); });
    EXPURA(values, count, unit, status);
}

void logical_values(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                    int32_t qualifier, bool one, int32_t& status) {
    std::array<int32_t, kGetterLogicalRoom> values{};
    int32_t count = 0;
    if (status == 0) GATLOG(element, type, attribute, first, last, qualifier, values, count, status);
    count = std::clamp(count, 0, kGetterLogicalRoom);
    if (one) return push_one(count, status, [&](int32_t s) { EXPULE(values[0], s); });
    EXPULA(values, count, status);
}

void text_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
                int32_t& status) {
    std::array<int32_t, kGetterTextRoom> text{};
    int32_t length = 0;
    if (status == 0) GATTXT(element, type, attribute, qualifier, text, length, status);
    length = std::clamp(length, 0, kGetterTextRoom);
    // When UQMBYT is above 0 the text is converted by CHMBT6, which returns a new length; text and
    // length have to be replaced together before the push.
    if (status == 0 && UQMBYT() > 0) {
        std::array<int32_t, kGetterTextRoom> codes{};
        length = CHMBT6(std::span<const int32_t>(text).first(static_cast<std::size_t>(length)), codes);
        text = codes;
    }
    EXPUTE(text, length, status);
}

void word_values(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                 int32_t qualifier, int32_t& status) {
    // One word is fetched and pushed as text, whereas a range is fetched as codes and pushed as an
    // integer array, so the consumer must know which form to pop.
    if (first == last) {
        std::array<int32_t, kGetterTextRoom> text{};
        int32_t length = 0;
        if (status == 0) GATWRT(element, type, attribute, first, qualifier, text, length, status);
        return EXPUTE(text, std::clamp(length, 0, kGetterTextRoom), status);
    }
    std::vector<int32_t> words(kGetterCodeRoom);
    int32_t count = 0;
    if (status == 0) GATWRH(element, type, attribute, first, last, qualifier, words, count, status);
    EXPUIA(words, std::clamp(count, 0, kGetterCodeRoom), status);
}

void geometric_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t kind, int32_t first,
                     int32_t last, int32_t qualifier, std::span<const int32_t, 2> frame, int32_t& status) {
    std::array<float, 3> value{};
    // Equal indices on a position ask for one coordinate as a real. Directions and orientations
    // take no notice of the indices and are pushed whole.
    const bool coordinate = kind == attribute_kind::kPosition && first == last;
    // Checked before the fetch, so that a wrong index skips the getter and the array below is
    // indexed only by 1 to 3.
    if (coordinate && status == 0 && (last < 1 || last > 3)) status = kIndexOutOfRange;
    if (status == 0) {
        if (kind == attribute_kind::kDirection) {
            GATDIR(element, type, attribute, qualifier, frame, 0, value, status);
        } else if (kind == attribute_kind::kOrientation) {
            GATORI(element, type, attribute, qualifier, frame, 0, value, status);
        } else {
            GATPOS(element, type, attribute, qualifier, frame, 0, value, status);
        }
    }
    if (coordinate) {
        // Index 2, for example, pushes value[1] with the current length unit; a failed operand
        // pushes 0 with its status.
        return EXPURE(status == 0 ? value[static_cast<std::size_t>(last - 1)] : 0.0f, current_length_unit(), status);
    }
    EXPUPE(value, kNoFrameFlags, status);
}

// A list of references in a new scratch element: three words an entry.
int32_t reference_list(std::span<const int32_t> words) {
    // The scratch area is asked for before an element is created in it. The result is 0 when no
    // element could be made, and an empty input gives an element with nothing written to it.
    // Whoever receives the number has to delete the element.
    PCRTAR();
    int32_t list = 0;
    PCRTEL(0, 0, list);
    if (list != 0 && !words.empty()) HPUTIA(list, 1, words, static_cast<int32_t>(words.size()));
    return list;
}

}  // namespace

void EXREF(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t first, int32_t last,
           int32_t qualifier, int32_t& status) {
    const AttributeTrace trace("expmuvo/EXREF");
    const bool one = first == last;
    std::vector<int32_t> entries;  // three words an entry
    bool identified_list = false;
    int32_t read = 0;
    // User-defined attributes are not looked up, so identified_list stays false and they are read
    // through GATREF below, as are attributes whose lookup fails.
    if (!user_defined(attribute)) ATALOG(attribute, kListProperty, identified_list, read);
    if (status == 0 && read == 0 && identified_list) {
        int32_t size = 0;
        int32_t size_status = 0;
        ATAINT(attribute, kSizeProperty, size, size_status);
        // An empty element for GATIDR to fill. It serves only this fetch and is not the list that
        // is pushed at the end.
        int32_t list = reference_list({});
        int32_t count = 0;
        if (list != 0) GATIDR(element, type, attribute, qualifier, list, count, status);
        if (list != 0 && HQEXST(list)) {
            const std::span<const int32_t> held = HQIXIR(list);
            // The words are copied out before the element is deleted, since held looks into its
            // storage. No more than three words for each counted entry are taken, even if the
            // element holds more.
            entries.assign(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                            held.size(), kReferenceEntryWords * std::max(count, 0))));
            HDLTEL(list);
        }
        // Taken before any trimming, so that first is tested against the length of the list as
        // read.
        const std::size_t held_entries = entries.size() / kReferenceEntryWords;
        // The tail is cut before the head, while both indices still count from the start of the
        // list. Of five entries with first 2 and last 3, nine words stay here and the first three
        // are dropped below, which leaves entries 2 and 3. A last index below 1 or past the end
        // cuts nothing.
        if (last >= 1 && static_cast<std::size_t>(last) < held_entries) entries.resize(kReferenceEntryWords * last);
        if (first > 1) {
            if (static_cast<std::size_t>(first) > held_entries && status == 0) status = kIndexOutOfRange;
            // The drop is limited to what is there: with first 7 and five entries the status is
            // 477 and the list becomes empty.
            const std::size_t drop = std::min(entries.size(), kReferenceEntryWords * static_cast<std::size_t>(first - 1));
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(drop));
        }
    } else {
        // This getter gives two words a reference; they are widened below to the three-word entry,
        // with 0 for the type.
        std::vector<int32_t> references(2 * static_cast<std::size_t>(kGetterReferenceRoom));
        int32_t count = 0;
        if (status == 0) GATREF(element, type, attribute, first, last, qualifier, references, count, status);
        count = std::clamp(count, 0, kGetterReferenceRoom);
        for (int32_t i = 0; i < count; ++i) {
            entries.push_back(references[static_cast<std::size_t>(2 * i)]);
            entries.push_back(references[static_cast<std::size_t>(2 * i + 1)]);
            entries.push_back(0);
        }
    }
    if (one) {
        // Covers both ways of reading: a successful fetch without a whole entry is out of range,
        // and zeros are then pushed with that status.
        if (status == 0 && entries.size() < kReferenceEntryWords) status = kIndexOutOfRange;
        const std::array<int32_t, 2> reference =
            entries.size() >= kReferenceEntryWords ? std::array<int32_t, 2>{entries[0], entries[1]} : std::array<int32_t, 2>{};
        return EXPUFE(reference, entries.size() >= kReferenceEntryWords ? entries[2] : 0, status);
    }
    // No scratch element is made for a failed operand, so none is left for the consumer to delete.
    // Otherwise the new list passes to the stack entry, which marks it as a reference list.
    const int32_t list = status == 0 ? reference_list(entries) : 0;
    push_reference_list(list, static_cast<int32_t>(entries.size() / kReferenceEntryWords), status);
}

void EXATTE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t kind, int32_t first,
            int32_t last, int32_t qualifier, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& status) {
    const AttributeTrace trace("expmuvo/EXATTE");
    static_cast<void>(frame_type);
    // Remembered because status is overwritten below, and only a failure that arises here names
    // its element and attribute for the message.
    const bool set_on_entry = status != 0;
    // The qualified getters for a reference, an orientation and a position are tried in turn until
    // one answers 0. Their values are dropped and only the last status counts. The marker is then
    // replaced by first, so the operand is read as a single value.
    if (last == kQualifiedLastIndex) {
        std::array<int32_t, 2> reference{};
        std::array<float, 3> value{};
        int32_t probe = 0;
        GATRFQ(element, type, attribute, 0, reference, probe);
        if (probe != 0) GATORQ(element, type, attribute, 0, value, probe);
        if (probe != 0) GATPSQ(element, type, attribute, 0, value, probe);
        if (status == 0) status = probe;
        last = first;
    }
    // The indices come from a stored stream: compared, never subtracted.
    const bool one = last == first;
    // With the debug listing flag on, invisible attributes are read like others. An operand that
    // has already failed is not tested either, and keeps its status.
    if (trace_flag<kDebugListingFlag>() == 0 && status == 0) {
        // The current element is asked where it is; another is visited.
        const std::array<int32_t, 2> current = current_reference();
        if (current[0] == element[0] && current[1] == element[1]) {
            if (QINVIS(attribute)) status = kInvisibleAttribute;
        } else {
            const DB_StackGuard guard;
            // An element that cannot be reached sets no status here and goes on to the fetch. The
            // guard covers the move of the current element.
            if (go_to_reference(element) && QINVIS(attribute)) status = kInvisibleAttribute;
        }
        db_clear_error();
    }
    // Each kind listed pushes one stack entry even when status is set, so the operators that
    // follow find their operand.
    switch (kind) {
        case attribute_kind::kInteger: integer_values(element, type, attribute, first, last, qualifier, one, status); break;
        case attribute_kind::kReal: real_values(element, type, attribute, first, last, qualifier, frame, one, status); break;
        case attribute_kind::kLogical: logical_values(element, type, attribute, first, last, qualifier, one, status); break;
        case attribute_kind::kText: text_value(element, type, attribute, qualifier, status); break;
        case attribute_kind::kReference: EXREF(element, type, attribute, first, last, qualifier, status); break;
        case attribute_kind::kWord: word_values(element, type, attribute, first, last, qualifier, status); break;
        case attribute_kind::kDirection:
        case attribute_kind::kPosition:
        case attribute_kind::kOrientation:
            geometric_value(element, type, attribute, kind, first, last, qualifier, frame, status);
            break;
        default: {
            EvaluationStacksRecord& s = evaluation_stacks();
            // An unknown kind pushes nothing and stops the interpreter through the error word; an
            // error already there is kept.
            if (s.error == 0) s.error = kDamagedEvaluation;
            return;
        }
    }
    // Nesting too deep is more than a failed value: it is copied to the error word so that the
    // evaluation stops.
    if (status == kTooDeeplyNested) {
        EvaluationStacksRecord& s = evaluation_stacks();
        if (s.error == 0) s.error = kTooDeeplyNested;
    }
    if (status != 0 && !set_on_entry) {
        // Message parameter 1 is set to the element and to the attribute for the text of the
        // failure.
        MRSREF(1, element);
        MRSHSH(1, attribute);
    }
}

}  // namespace krv

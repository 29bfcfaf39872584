// The bolt sets of a joint: the library's sets on its new method, or one set
// from the two flanges' catalogue bolt elements; each set's material item,
// its record (or its bolt-summary entry in a bolt-report run) and spool text.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/bolt_lengths.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/bolt_report_lines.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/item_store.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "model/catalogue/catalogue_queries.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Bolt sets of one flange joint are turned into item numbers, records and texts. BLTOUT drives the
// work: per set it finds the bolt, diameter, length and count, puts the length into the shared
// walk words, takes an item number from GETIND and hands the rounded words to BLTREC and then to
// BLT253. The two flanges and their p-points come from the walk words, which must be filled before
// BLTOUT is called. A run for the bolt report follows the same path but ends in summary entries
// and skips the change markers. Database errors are cleared close to where they arise, so a failed
// read becomes an empty value, a reported message or a dropped set.
constexpr int32_t kBoltReference = name_code("BLRF");
constexpr int32_t kCatalogueReference = name_code("CATR");
constexpr int32_t kBoltComponentReference = name_code("BLCR");
constexpr int32_t kDiameter = name_code("BDIA");
constexpr int32_t kBoltCount = name_code("NOFF");
constexpr int32_t kBoltLength = name_code("BTHK");
constexpr int32_t kLengthTable = name_code("BLRT");
constexpr int32_t kLengths = name_code("BLNS");
constexpr int32_t kMostSets = 20;
constexpr int32_t kMostBoltReferences = 10;
constexpr int32_t kBoltRecordKind = 115;
constexpr int32_t kDescriptionKind = -21;
constexpr int32_t kChangeMarkerKind = 253;
constexpr int32_t kBoltHighlightOption = 88;
constexpr int32_t kMostNumberedAttributes = 99;
constexpr std::size_t kLongestNumberedName = 11;
constexpr int32_t kAttributeTextRoom = 4096;


// The units are the last decimal digit of the option, so a setting of 12 gives 2; the higher
// digits do not count here.
int32_t bolting_units() { return ISOOPT().IOPT[iso_opt::kBoltingMode] % 10; }

void both_flanges() {
    MRSREF(1, iso_walk().boltFlange1);
    MRSREF(2, iso_walk().boltFlange2);
}

// A bolt error also goes into the report of a bolt-report run.
void bolt_error(int32_t number) {
    // The message arguments must be set by the caller beforehand, as both outputs are given
    // nothing but the number.
    MSGERR(number);
    if (bolting_for_report()) BLTWRT(number);
}

// The flange's catalogue bolt element at its joint p-point.
bool GETBLT(const IsoReference& flange, int32_t ppoint, IsoReference& bolt) {
    // The search below moves the current element from flange to component to catalogue to bolt, so
    // the position is guarded for the length of the call.
    const DB_StackGuard keep;
    bolt = {};
    IsoReference component{};
    // The route starts at the flange's specification component; an unreachable flange and a null
    // component reference end in the same message, naming the flange.
    if (!walk_go_to(flange) || is_null_reference(component = walk_reference(walk_names::kSpecReference))) {
        MRSREF(1, flange);
        bolt_error(199);
        return false;
    }
    const IsoReference catalogue = walk_go_to(component) ? walk_reference(kCatalogueReference) : IsoReference{};
    if (!walk_go_to(catalogue)) {
        MRSREF(1, component);
        bolt_error(174);
        return false;
    }
    std::array<int32_t, 2 * kMostBoltReferences> sets{};
    // The count goes in as the room in references, not words, and comes back as the number read. A
    // reference takes two words, hence the array of twice that size.
    int32_t count = kMostBoltReferences;
    DGETFA(kBoltReference, sets, count);
    if (db_last_error() != 0) {
        db_clear_error();
        count = 0;
    }
    count = std::clamp(count, 0, kMostBoltReferences);
    // A catalogue component with a single bolt element uses it for whichever p-point is asked.
    // Otherwise the p-point number is the 1-based place: p-point 2 of 3 takes words 2 and 3 of the
    // array. A p-point beyond the list leaves the bolt null and ends in message 175.
    const int32_t index = count == 1 ? 1 : ppoint;
    if (index >= 1 && index <= count) {
        bolt = {sets[static_cast<std::size_t>(2 * index - 2)], sets[static_cast<std::size_t>(2 * index - 1)]};
    }
    // Going to the bolt proves here that it can be reached; on failure the reference is cleared,
    // so that a caller never holds an unusable one beside a false answer.
    if (is_null_reference(bolt) || !walk_go_to(bolt)) {
        MRSREF(1, component);
        bolt_error(175);
        bolt = {};
        return false;
    }
    return true;
}

IsoBoltElement bolt_element_data(const IsoReference& bolt) {
    const DB_StackGuard keep;
    IsoBoltElement data;
    // An unreachable bolt gives the default data instead of an error.
    if (!walk_go_to(bolt)) return data;
    data.diameter = walk_real(kDiameter);
    data.count = walk_integer(kBoltCount);
    // One flange's element stands for its half of the joint, so a stored 90 is held as 45.
    data.halfLength = walk_real(kBoltLength) / 2.0F;
    return data;
}

// The standard lengths of the bolt element's table; nullopt without one.
std::optional<std::vector<float>> standard_lengths(const IsoReference& bolt, IsoReference& table) {
    const DB_StackGuard keep;
    table = {};
    // There are two kinds of empty answer: nullopt when the bolt or its table cannot be reached,
    // and an empty list when the table is there but its lengths cannot be read. The length rules
    // treat the two differently. The table reference is handed back even if it cannot be reached,
    // so that a message can name it.
    if (!walk_go_to(bolt)) return std::nullopt;
    table = walk_reference(kLengthTable);
    if (!walk_go_to(table)) return std::nullopt;
    // The list is made at full capacity for the read and cut down afterwards to the number of
    // lengths returned.
    std::vector<float> lengths(kMostStandardBoltLengths);
    int32_t count = kMostStandardBoltLengths;
    DGETRA(kLengths, lengths, count);
    if (db_last_error() != 0) {
        db_clear_error();
        count = 0;
    }
    lengths.resize(static_cast<std::size_t>(std::clamp(count, 0, kMostStandardBoltLengths)));
    return lengths;
}

// The bolt specification component whose bolt component is the bolt, in
// the mating flange's specification or else the first flange's.
IsoReference BLTSPE(const IsoReference& bolt) {
    const DB_StackGuard keep;
    const IsoWalkWords& walk = iso_walk();
    // The order matters: the mating flange's specification wins when both would hold the bolt. A
    // flange that fails at any step is passed over, and only when neither gives a component is
    // message 231 sent.
    for (const IsoReference& flange : {walk.boltFlange2, walk.boltFlange1}) {
        if (!walk_go_to(flange)) continue;
        const IsoReference component = walk_reference(walk_names::kSpecReference);
        if (!walk_go_to(component)) continue;
        int32_t status = 0;
        // From the flange's component the search climbs to the specification that owns it. The
        // status is kept apart from the database error, so the error can be cleared before the
        // status is tested.
        CLIMB(iso_names::kSpecification, status);
        db_clear_error();
        if (status != 0) continue;
        IsoReference spec{};
        BPPSPE(flange, spec, false, status);
        // Without a bolting specification of its own, the flange's piping specification reached by
        // the climb is searched instead.
        if (status != 0 || is_null_reference(spec)) spec = walk_own_reference();
        const IsoReference found = [&] {
            // The bolt components of a bolting specification name their
            // bolt element; the first that names this one is the item.
            std::vector<IsoReference> pending{spec};
            // The tree is searched breadth first, with the list growing while it is read. It is
            // therefore indexed by number, since adding to it can move its storage. The bound of
            // 4096 elements keeps a very large specification from being searched without end.
            for (std::size_t k = 0; k < pending.size() && k < 4096; ++k) {
                if (!walk_go_to(pending[k])) continue;
                // Either reference counts as a match: the bolt component reference or the plain
                // catalogue reference.
                if (walk_reference(kBoltComponentReference) == bolt || walk_reference(kCatalogueReference) == bolt) {
                    return pending[k];
                }
                for (int32_t n = 1; move_down(1, n); ++n) {
                    pending.push_back(walk_own_reference());
                    // The members are counted from their owner, so the search returns to the owner
                    // before asking for member n + 1.
                    walk_go_to(pending[k]);
                }
                db_clear_error();
            }
            return IsoReference{};
        }();
        if (!is_null_reference(found)) return found;
    }
    MRSREF(1, bolt);
    MRSREF(2, walk.boltFlange1);
    bolt_error(231);
    // A null answer makes old_method_set drop the whole set, so no item is made without a
    // specification component.
    return {};
}

// A text attribute of the current element, blank-trimmed at its end;
// nullopt when the element has none of that name or it is not a text.
std::optional<std::string> bolt_text_attribute(int32_t key) {
    // The attribute comes back with one character to a word, so the room of 4096 words is also the
    // longest text that can be read.
    std::vector<int32_t> words(static_cast<std::size_t>(kAttributeTextRoom));
    int32_t count = kAttributeTextRoom;
    int32_t status = 0;
    LXGETT(key, words, count, status);
    // The status already holds the outcome, so clearing the error here loses nothing and keeps a
    // failed read from showing up in a later check.
    db_clear_error();
    if (status != 0) return std::nullopt;
    std::string text;
    for (int32_t i = 0; i < std::clamp(count, 0, kAttributeTextRoom); ++i) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The key 0 stands for a name that is not known, and numbered_item_code ends its search on it.
int32_t numbered_attribute_key(std::string_view name) {
    const std::vector<int32_t> characters(name.begin(), name.end());
    int32_t definition_type = 0;
    int32_t key = 0;
    if (!LXNAME(characters, static_cast<int32_t>(characters.size()), definition_type, key)) return 0;
    return key;
}

// The item code of the bolt from the numbered attributes named after the
// base attribute; 0 when found, else 1 with the attribute last tried named.
int32_t numbered_item_code(const IsoReference& bolt, int32_t base, float length, bool fixed_length,
                           std::string& code, IsoReference& table, std::string& attribute_name) {
    const DB_StackGuard keep;
    code.clear();
    table = {};
    const std::string base_name = user_attribute_item_name(base);
    attribute_name = base_name;
    // A bolt of fixed length has one code, held under the base name itself. It is read from the
    // element current on entry, so the caller must already stand on it; GETIND goes to the
    // specification component first. The other path goes to the length table by itself.
    if (fixed_length) {
        const std::optional<std::string> value = bolt_text_attribute(base);
        if (!value) return 1;
        code = *value;
        return 0;
    }
    const std::optional<std::vector<float>> lengths = standard_lengths(bolt, table);
    if (!lengths) return 1;
    // The code is found by the place of the length in the table, so the codes must stand in the
    // same order as the lengths. If the length has no place, the search ends with the base name
    // still in attribute_name.
    const std::optional<int32_t> place = bolt_length_place(*lengths, length);
    if (!place || !walk_go_to(table)) return 1;
    // The words run on from one numbered attribute into the next, so that a
    // long table of codes can be spread over several texts.
    int32_t words_left = *place;
    // The names tried are the base name followed by 1, 2, 3 and so on. When the first text holds
    // five codes, the seventh length takes the second code of the second text. The first unknown
    // or unreadable name ends the search, so a gap in the numbering hides the texts after it.
    for (int32_t n = 1; n <= kMostNumberedAttributes; ++n) {
        attribute_name = base_name + std::to_string(n);
        // The limit counts the digits too: a base name of nine characters can run up to 99, one of
        // ten characters only up to 9.
        if (attribute_name.size() > kLongestNumberedName) return 1;
        const int32_t key = numbered_attribute_key(attribute_name);
        if (key == 0) return 1;
        const std::optional<std::string> value = bolt_text_attribute(key);
        if (!value) return 1;
        if (word_at_place(*value, words_left, code)) return 0;
    }
    return 1;
}

// The library's bolts are of the catalogue's standard, metric or imperial:
// a size is taken to the standard of the record units through the bolt
// tables, so that an M20 reads as 3/4" in sixteenths and the other way round.
float library_bolt_size(int32_t table, float millimetres, bool metric_records) {
    // Preset to the size given, so that a lookup that sets no new value leaves the size as it was.
    float converted = millimetres;
    bool found = false;
    NBRBOL(table, metric_records ? kMillimetreUnit : kInchUnit, millimetres, converted, found);
    return converted;
}

// One set before rounding, with diameter and length still real numbers. On the library's method
// the specification and the bolt start as the same component; on the other method the bolt is the
// catalogue element and the specification the component BLTSPE found for it.
struct BoltSet {
    IsoReference specification{};
    IsoReference bolt{};
    float diameter = 0.0F;
    float length = 0.0F;
    int32_t count = 0;
    bool fixed = false;
};

// The bolt elements of the joint's two flanges (one standing for both when
// only one names any) and the standard lengths of the second's table.
struct JointBolts {
    IsoReference first{};
    IsoReference second{};
    IsoBoltElement one;
    IsoBoltElement two;
    IsoReference table{};
    std::optional<std::vector<float>> lengths;
    bool between = false;  // a wafer or gasket stands between the flanges
};

std::optional<JointBolts> joint_bolts() {
    const IsoWalkWords& walk = iso_walk();
    JointBolts joint;
    // Both flanges are looked up before either result is tested, so a joint with two bad flanges
    // reports both.
    const bool have_first = GETBLT(walk.boltFlange1, walk.boltPp1, joint.first);
    const bool have_second = GETBLT(walk.boltFlange2, walk.boltPp2, joint.second);
    if (!have_first && !have_second) return std::nullopt;
    // One usable flange is enough. The copied reference also makes the two compare as equal, which
    // the length rules take as one element shared by both sides.
    if (!have_first) joint.first = joint.second;
    if (!have_second) joint.second = joint.first;
    joint.one = bolt_element_data(joint.first);
    joint.two = bolt_element_data(joint.second);
    // The table is that of the second element, while diameter and count are taken from the first.
    joint.lengths = standard_lengths(joint.second, joint.table);
    joint.between = is_true_word(walk.waferSeen) || is_true_word(walk.gasketSeen);
    return joint;
}

std::optional<BoltSet> old_method_set() {
    const IsoWalkWords& walk = iso_walk();
    const std::optional<JointBolts> joint = joint_bolts();
    if (!joint) return std::nullopt;
    const IsoReference& first = joint->first;
    const IsoReference& second = joint->second;
    const IsoBoltElement& one = joint->one;
    const IsoReference& table = joint->table;
    // The span only points into the lengths held by joint, which must outlive it. An unset span
    // means no table, which is not the same as a table without lengths.
    std::optional<std::span<const float>> table_span;
    if (joint->lengths) table_span = std::span<const float>(*joint->lengths);
    const IsoOldBoltLength length = old_bolt_length(one, joint->two, first == second, joint->between,
                                                    walk.waferLength, walk.gasketLength, table_span);
    // This message ends the set: the two bolt elements are named first, then message 479 names the
    // flange.
    if (length.message == 690) {
        MRSREF(1, first);
        MRSREF(2, second);
        bolt_error(690);
        MRSREF(1, walk.boltFlange1);
        MSGERR(479);
        return std::nullopt;
    }
    // Messages 172 and 173 are notices only; the set goes on with the length that came back.
    if (length.message == 172) {
        MRSREL(1, length.length);
        MSGERR(172);
    } else if (length.message == 173) {
        MRSREF(1, table);
        bolt_error(173);
    }
    BoltSet set;
    set.bolt = first;
    set.diameter = one.diameter;
    set.count = one.count;
    set.length = length.length;
    set.specification = BLTSPE(first);
    if (is_null_reference(set.specification)) return std::nullopt;
    return set;
}

void add_summary(int32_t diameter, int32_t item, int32_t length, int32_t count, int32_t index_word) {
    IsoSharedRecord& shared = iso_shared();
    const int32_t summary = shared.boltReportLists[0];
    // Without a summary list nothing is counted and nothing is reported.
    if (summary == 0) return;
    const IsoWalkWords& walk = iso_walk();
    const bool positions = is_true_word(shared.boltPositionsOn);
    // Only the last digit of the index word counts: 21 gives 1, while 20 or 32 gives 2.
    const int32_t fabrication = index_word % 10 == 1 ? 1 : 2;
    // The words are pipe, diameter, item, a zero, count, a zero, length, the fabrication word and
    // the three rounded coordinates. Without positions the coordinates are written as zeros, so
    // the entry keeps its 11 words either way.
    std::array<int32_t, kBoltSummaryWords> entry{shared.boltPipeCount, diameter, item, 0, count, 0, length, fabrication,
                                             positions ? static_cast<int32_t>(std::lround(walk.boltPosition[0])) : 0,
                                             positions ? static_cast<int32_t>(std::lround(walk.boltPosition[1])) : 0,
                                             positions ? static_cast<int32_t>(std::lround(walk.boltPosition[2])) : 0};
    // The division counts complete entries only.
    const int32_t entries = HQLNIR(summary) / kBoltSummaryWords;
    for (int32_t k = 0; k < entries; ++k) {
        std::array<int32_t, kBoltSummaryWords> held{};
        HGETIA(summary, k * kBoltSummaryWords + 1, held, kBoltSummaryWords);
        // Entries merge when all but the count agree, with the position compared only if positions
        // are on. Equal bolts at two joints thus stay apart when positions are wanted and add up
        // when they are not.
        if (held[0] == entry[0] && held[1] == entry[1] && held[2] == entry[2] && held[6] == entry[6] &&
            held[7] == entry[7] && (!positions || (held[8] == entry[8] && held[9] == entry[9] && held[10] == entry[10]))) {
            // List words count from 1, so the count is the fifth word of its entry: for k = 2 the
            // entry starts at word 23 and the count is word 27.
            HPUTI1(summary, k * kBoltSummaryWords + 5, held[4] + count);
            return;
        }
    }
    HADDIA(summary, HQLNIR(summary) + 1, entry, kBoltSummaryWords);
}

}  // namespace

// A set ends in exactly one of three places, tested in this order: the summary in a bolt run, a
// trim record in an equipment trim, or a pipe-section record. The joint code matters only for the
// trim.
void BLTREC(int32_t diameter, int32_t item, int32_t length, int32_t count, int32_t index_word, int32_t joint_code) {
    IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.boltRun)) {
        add_summary(diameter, item, length, count, index_word);
        return;
    }
    if (is_true_word(shared.equipmentTrim)) {
        // In a trim only joint code 0 writes a record; for other codes the set is passed over
        // silently. The bolt position serves as both points of the record.
        if (joint_code == 0) TRMREC(kBoltRecordKind, iso_walk().boltPosition, iso_walk().boltPosition, 0, item, 0, count, static_cast<float>(length));
        return;
    }
    // The record area is shared, so it is cleared before the words are set; those not set below
    // must not carry over from the previous record.
    clear_iso_record(kBoltRecordKind);
    IsoRecord& record = ISOREC();
    record[7] = diameter;
    record[8] = item;
    record[10] = count;
    record[12] = length;
    record[13] = index_word;
    BUFREC(kPipeSection);
}

namespace {

// A set's diameter, length and number of bolts as its records hold them.
struct SetWords {
    int32_t diameter = 0;
    int32_t length = 0;
    int32_t count = 0;
};

// The catalogue method's set again, as the comparison session had it; the
// standard length is the first in the table's order that is not shorter.
std::optional<SetWords> old_method_words(int32_t units) {
    // This must run inside the comparison session, since the reads in joint_bolts then answer with
    // the older data. The flanges and the wafer and gasket lengths still come from the present
    // walk words.
    const IsoWalkWords& walk = iso_walk();
    const std::optional<JointBolts> joint = joint_bolts();
    if (!joint) return std::nullopt;
    const bool same = joint->first == joint->second;
    const bool between = joint->between;
    const IsoBoltElement& one = joint->one;
    const std::optional<std::vector<float>>& lengths = joint->lengths;
    // An empty table fits nothing, so it answers the length the flanges need.
    const std::optional<std::span<const float>> no_fit =
        lengths ? std::optional<std::span<const float>>(std::span<const float>()) : std::nullopt;
    const IsoOldBoltLength needed =
        old_bolt_length(one, joint->two, same, between, walk.waferLength, walk.gasketLength, no_fit);
    if (!needed.made) return std::nullopt;
    float length = needed.length;
    // One shared element with nothing between the flanges keeps its length as it stands. Otherwise
    // the length goes up to a standard one: a need of 83 with a table of 80, 90 and 100 gives 90.
    // If no length is long enough, the needed one stays.
    if (lengths && !(same && !between)) {
        const auto fits = std::find_if(lengths->begin(), lengths->end(), [&](float l) { return l >= needed.length; });
        if (fits != lengths->end()) length = *fits;
    }
    return SetWords{BLTNIN(one.diameter, units), bolt_length_word(length, units), one.count};
}

// The library's set n again, as the comparison session had it.
std::optional<SetWords> library_words(int32_t set, int32_t type, int32_t units) {
    const IsoWalkWords& walk = iso_walk();
    float diameter = 0.0F;
    float length = 0.0F;
    int32_t count = 0;
    std::array<int32_t, 3> status{};
    // The joint held is the current session's: it is set up afresh.
    BPPINI(1);
    // The joint is described by the first flange and its p-point alone. A single failed read makes
    // the whole set count as not there before.
    BGTDI(walk.boltFlange1, type, walk.boltPp1, set, diameter, status[0]);
    BGTLEN(walk.boltFlange1, type, walk.boltPp1, set, length, status[1]);
    BGTNOF(walk.boltFlange1, type, walk.boltPp1, set, count, status[2]);
    if (status != std::array<int32_t, 3>{}) return std::nullopt;
    return SetWords{BLTNIN(diameter, units), bolt_length_word(length, units), count};
}

}  // namespace

void BLT253(int32_t set, int32_t diameter, int32_t length, int32_t count) {
    if (ISOOPT().IOPT[kBoltHighlightOption] == 0 || bolting_for_report()) return;
    const IsoWalkWords& walk = iso_walk();
    bool created = false;
    int32_t type = 0;
    // The first flange's type is noted on the way for the library calls below. If either flange is
    // new since the comparison session, one created marker replaces the comparison of the words.
    for (const IsoReference& flange : {walk.boltFlange1, walk.boltFlange2}) {
        const DB_StackGuard keep;
        if (!walk_go_to(flange)) continue;
        if (flange == walk.boltFlange1) type = walk_element_type();
        created = created || CSECRE(flange, walk_element_type());
        db_clear_error();
    }
    if (created) {
        write_created_marker();
        return;
    }
    const int32_t units = bolting_units();
    const bool library = library_bolting();
    std::optional<SetWords> before;
    // The library flag, type and units are fetched beforehand, so they are the present ones; only
    // the bolt data is read from the older session.
    in_comparison_session([&] {
        const DB_StackGuard keep;
        before = library ? library_words(set, type, units) : old_method_words(units);
        db_clear_error();
    });
    if (library) {
        // The sets after this one are read from the library's joint of now.
        int32_t status = 0;
        // library_words has set the library up for the older joint. Without this reset, BLTOUT
        // would read its next set from old data.
        BPPINI(1);
        BLTSET(walk.boltFlange1, type, walk.boltPp1, set, status);
        db_clear_error();
    }
    clear_iso_record(kChangeMarkerKind);
    IsoRecord& record = ISOREC();
    // A set that did not exist before counts as changed in all three words.
    record[4] = !before || before->diameter != diameter ? 1 : 0;
    record[5] = !before || before->count != count ? 1 : 0;
    record[10] = !before || before->length != length ? 1 : 0;
    // With nothing changed the function leaves before BUFREC, so no marker is written.
    if (record[4] == 0 && record[5] == 0 && record[10] == 0) return;
    record[9] = pack_key("    ");
    record[11] = pack_key("    ");
    BUFREC(kPipeSection);
}

// Joint code 0 is the full case: the part is numbered, the count written and the material
// attributes added. Other codes still write the set, but with a count of 0 and without those
// steps. The change comparison gets the real count in both cases.
void BLTOUT(int32_t joint_code, int32_t move, int32_t connected_move, bool offline) {
    IsoWalkWords& walk = iso_walk();
    const bool library = library_bolting();
    // The catalogue method yields at most one set, so the loop below runs once for it.
    int32_t sets = 1;
    if (library) {
        int32_t status = 0;
        BPPBLT(status);
        if (status != 0) {
            if (!bolting_for_report()) {
                both_flanges();
                ISSMES(61, 394, 0, 0);
            }
            return;
        }
        sets = UQTTOT();
        // More than 20 sets are reported and cut: of 25, the first 20 are written.
        if (sets > kMostSets) {
            if (!bolting_for_report()) {
                MRSINT(1, sets);
                MRSINT(2, kMostSets);
                ISSMES(61, 395, 0, 0);
            }
            sets = kMostSets;
        }
    }
    const int32_t units = bolting_units();
    int32_t written = 0;
    for (int32_t n = 1; n <= sets; ++n) {
        // The set number must be set before GETIND, which asks for it through UQTNUM to find the
        // set's description.
        USTNUM(n);
        std::optional<BoltSet> set;
        if (library) {
            BoltEntry entry;
            // A set that cannot be read ends the loop; the sets already written stay.
            if (!bolt_entry(n, entry)) break;
            set = BoltSet{};
            set->specification = entry.component;
            set->bolt = entry.component;
            // The two tests differ on purpose of the units: the diameter is metric only for the
            // metric setting, the length is metric for anything but the imperial one. A setting
            // that is neither gives inch diameters with millimetre lengths.
            set->diameter = library_bolt_size(kBoltDiameterTable, entry.diameter, units == kBoltUnitsMetric);
            set->length = library_bolt_size(kBoltLengthTable, entry.length, units != kBoltUnitsImperial);
            set->count = entry.number_off;
            set->fixed = entry.kind != 0;
            // An unreachable component becomes a null specification and the set goes on; GETIND
            // then gives it an item with an empty code.
            if (!walk_go_to(set->specification)) set->specification = {};
        } else {
            set = old_method_set();
        }
        if (!set) continue;
        // GETIND reads the length from the walk words and not from an argument, and so does the
        // BLTITC that serves the material table, so it must be set first.
        walk.boltLength = set->length;
        int32_t item = GETIND(set->bolt, set->specification, set->fixed);
        IsoReference part_element{};
        // When the part numbering declines the set, no record is written for it, although GETIND
        // may already have used up an item number.
        if (joint_code == 0 && !BLTPTN(move, connected_move, offline, item, part_element)) continue;
        const int32_t index_word = ISPCSH(set->specification, 0);
        const int32_t diameter = BLTNIN(set->diameter, units);
        const int32_t length = bolt_length_word(set->length, units);
        const int32_t count = joint_code == 0 ? set->count : 0;
        BLTREC(diameter, item, length, count, index_word, joint_code);
        BLT253(n, diameter, length, set->count);
        if (joint_code == 0 && !bolting_for_report()) MTLATT(28, part_element, set->specification);
        SPLREC(index_word, walk.boltSpoolText, is_true_word(walk.boltSpoolChanged));
        ++written;
    }
    // Once for the joint, after its last set, and only if something was written.
    if (written > 0 && joint_code == 0 && !bolting_for_report()) CHKSPC();
}

// ---- Bolt items ---------------------------------------------------------------------

void BLTITC(const IsoReference& bolt_element, float length, bool fixed_length, std::string& code, IsoReference& table,
            std::string& attribute_name, int32_t& error) {
    error = numbered_item_code(bolt_element, ISOOPT().itemCodeAttribute, length, fixed_length, code, table,
                               attribute_name);
}

// The material table asks for an attribute of a bolt's catalogue element as
// the numbered attributes give it for the bolt length in hand.
bool BLTITC(std::span<const int32_t, 2> catalogue, int32_t attribute, std::string& text) {
    // The table and the last name tried are wanted only for messages, so they are dropped here; a
    // failure shows as false.
    IsoReference table{};
    std::string name;
    return numbered_item_code({catalogue[0], catalogue[1]}, attribute, iso_walk().boltLength, false, text, table,
                              name) == 0;
}

// The first occurrence of the marker gives way to the length: "B-XX-8" with marker "XX" and length
// "90" becomes "B-90-8". An empty marker counts as not found. On false the code is unchanged, so
// the caller can still append the length.
bool BLTINS(std::string& code, std::string_view length_text, std::string_view marker) {
    const std::size_t at = marker.empty() ? std::string::npos : code.find(marker);
    if (at == std::string::npos) {
        MRSNCH(1, marker, static_cast<int32_t>(marker.size()));
        MSGERR(252);
        return false;
    }
    code.replace(at, marker.size(), length_text);
    return true;
}

// An item number is looked for in two steps, by specification and length and then by the code
// text, before a new one is made. Texts are written only for a new item, so a number already given
// never gets a second set of texts.
int32_t GETIND(const IsoReference& bolt_element, const IsoReference& specification, bool fixed_length) {
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    const float length = walk.boltLength;
    // This shortcut needs no database reads. The lengths are compared exactly, so two that differ
    // by a fraction go on to the code comparison, where rounding can still bring them together.
    for (const auto& known : walk.boltItemIndex) {
        if (known.specification == specification && known.length == length) return known.item;
    }
    const IsoOptions& options = ISOOPT();
    const bool numbered_codes = options.itemCodeAttribute != 0;
    // Rounded to the nearest whole number, so 89.6 gives "90". A fixed or zero length gives an
    // empty text, and the steps below then add no length to the code or description.
    const std::string length_text =
        length > 0.0F && !fixed_length ? std::to_string(std::lround(length)) : std::string();
    std::string code;
    int32_t error = 0;
    const DB_StackGuard keep;
    if (!walk_go_to(specification)) {
        error = 1;
    } else if (numbered_codes) {
        IsoReference table{};
        std::string attribute_name;
        BLTITC(bolt_element, length, fixed_length, code, table, attribute_name, error);
        if (error != 0 && !bolting_for_report()) {
            MRSNCH(1, ":" + attribute_name, -1);
            MRSREF(1, table);
            MRSREF(2, specification);
            MSGERR(493);
        }
    } else {
        GENITC(specification, code, error);
        if (error != 0 && !bolting_for_report()) {
            MRSREF(1, specification);
            MSGERR(494);
        }
    }
    // On failure the item is still made, but any partly built code is dropped.
    if (error != 0) code.clear();
    // The numbered attributes already name the item of this length.
    const std::string identity = numbered_codes ? code : code + length_text;
    for (const auto& [number, held] : walk.boltItemCodes) {
        // Sets from different specifications share an item when their codes agree. An empty
        // identity matches nothing and therefore gets a new number each time.
        if (!identity.empty() && held == identity) return number;
    }
    const int32_t item = ++walk.itemCounter;
    walk.boltItemCodes.emplace_back(item, identity);
    // A negative length is not remembered here, so the next call with it goes through the code
    // comparison again.
    if (length >= 0.0F) walk.boltItemIndex.push_back({specification, length, item});
    if (!length_text.empty() && !numbered_codes) {
        // Flag 1 appends the length to the code, flag 2 puts it in place of the marker text or
        // appends it when the marker is not there; other values leave the code alone. The identity
        // stored above has the length in it regardless, so different lengths remain different
        // items.
        if (options.boltingFlags[1] == 1) {
            code += length_text;
        } else if (options.boltingFlags[1] == 2) {
            const std::string marker = options.boltingName.text();
            if (!BLTINS(code, length_text, marker)) code += length_text;
        }
    }
    std::string description;
    BoltEntry entry;
    if (library_bolting() && bolt_entry(UQTNUM(), entry)) {
        // The first text that is not empty becomes the description; without the library's method
        // it starts out empty.
        for (const std::string& text : entry.strings) {
            if (!text.empty()) {
                description = text;
                break;
            }
        }
    }
    // The length goes in front: "90" and "STUD BOLT" give "90 STUD BOLT", and an empty description
    // becomes "90".
    if (options.boltingFlags[0] != 0 && !length_text.empty()) {
        description = description.empty() ? length_text : length_text + " " + description;
    }
    TXTREC(kItemCodeKind, code, kMaterialTextSection);
    TXTREC(kDescriptionKind, description, kMaterialTextSection);
    // The report knows a bolt's texts by pipe and item, the same two numbers add_summary puts in
    // its entries.
    if (is_true_word(shared.boltRun)) add_bolt_texts(shared.boltPipeCount, item, code, description);
    return item;
}

}  // namespace krv

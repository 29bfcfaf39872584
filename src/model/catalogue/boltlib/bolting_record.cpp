// The joint's record, its small setters and getters, and its two lists in
// the bolting memory area.
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string_view>

#include "model/catalogue/bolting.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Words of a bolt-list entry (strings 1 to 6 hold its texts) and of a
// bolt-path entry.
constexpr int32_t kEntryWords = 6;
constexpr int32_t kEntryStrings = 6;
constexpr int32_t kPathWords = 5;
// Where BPPATT's texts go among an entry's strings: text 1, 4, 2, 3, 5, 6.
constexpr std::array<int, 6> kStoredOrder{0, 3, 1, 2, 4, 5};

void copy(std::span<const int32_t, 2> from, BoltReference& to) {
    to[0] = from[0];
    to[1] = from[1];
}

// Deletes every entry element that the list element names and empties it.
void delete_entries(int32_t list, int32_t& count) {
    // A list that is 0 or no longer exists has nothing to delete, but the caller's count is still
    // cleared below.
    if (list != 0 && HQEXST(list)) {
        const int32_t held = HQLNIR(list);
        // The list's own length bounds the loop, not the count, so entries beyond a count that was
        // reset earlier are deleted as well.
        for (int32_t i = 1; i <= held; ++i) {
            const int32_t entry = HGETI1(list, i);
            if (HQEXST(entry)) HDLTEL(entry);
        }
        // The list element itself is kept, only emptied, so its handle in the record can be used
        // for the next entries.
        HLENIR(list, 0);
    }
    count = 0;
}

int32_t path_entry(int32_t k) {
    const BoltingRecord& record = BLTCOM();
    if (record.path_list == 0 || !HQEXST(record.path_list)) return 0;
    // The count can be set apart from the list, so the smaller of the two decides: with a count of
    // 5 and a list of 3, k = 4 gives 0, the same answer as for no list.
    const int32_t held = std::min(record.path_count, HQLNIR(record.path_list));
    return k >= 1 && k <= held ? HGETI1(record.path_list, k) : 0;
}

int32_t& runs() {
    static int32_t count = 0;
    return count;
}

}  // namespace

// One record, built on the first call, serves every function here and the selection and getter
// routines too. Setting up another joint therefore overwrites the values of the one before.
BoltingRecord& BLTCOM() {
    static BoltingRecord record;
    return record;
}

int32_t bolting_runs() { return runs(); }
void count_bolting_run() { ++runs(); }

void USTMET(std::span<const char, 3> method) { std::copy(method.begin(), method.end(), BLTCOM().method.begin()); }
void UQTMET(std::span<char, 3> method) { std::copy(BLTCOM().method.begin(), BLTCOM().method.end(), method.begin()); }
std::array<char, 3> bolting_method() { return BLTCOM().method; }
void USTNUM(int32_t entry) { BLTCOM().current_entry = entry; }
int32_t UQTNUM() { return BLTCOM().current_entry; }
void USTTOT(int32_t total) { BLTCOM().entry_count = total; }
int32_t UQTTOT() { return BLTCOM().entry_count; }
void USTLST(int32_t element) { BLTCOM().bolt_list = element; }
int32_t UQTLST() { return BLTCOM().bolt_list; }
void USPTOT(int32_t total) { BLTCOM().path_count = total; }
void USPLST(int32_t element) { BLTCOM().path_list = element; }
void USLTSP(int32_t area) { BLTCOM().area = area; }
int32_t UQLTSP() { return BLTCOM().area; }
void USFAIL(bool fail) { BLTCOM().fail = fail; }
bool UQFAIL() { return BLTCOM().fail; }
void USFATL(bool fatal) { BLTCOM().fatal = fatal; }
bool UQFATL() { return BLTCOM().fatal; }
void USCAND(bool start_side) { BLTCOM().side_flag = start_side; }
void USPNSV(int32_t ppoint) { BLTCOM().cached_ppoint = ppoint; }

// The first word is the count and the characters follow it. A negative count stores an empty text,
// and a count above the words that follow is cut to them: a count of 10 in a span of 6 words
// stores at most 5.
void USSELB(std::span<const int32_t> counted) {
    BoltingRecord& record = BLTCOM();
    const int32_t given = counted.empty() ? 0 : counted[0];
    const auto n = static_cast<std::size_t>(
        std::clamp<int64_t>(given, 0, std::min<int64_t>(kSelectionTextLength, std::ssize(counted) - 1)));
    std::copy_n(counted.begin() + 1, n, record.selection.begin());
    record.selection_length = static_cast<int32_t>(n);
}

// Writes the same count-first form that USSELB takes. In a room too small for the text the
// characters are cut, and the count is the number written.
void UQSELB(std::span<int32_t> counted) {
    if (counted.empty()) return;
    const BoltingRecord& record = BLTCOM();
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(record.selection_length), counted.size() - 1);
    std::copy_n(record.selection.begin(), n, counted.begin() + 1);
    counted[0] = static_cast<int32_t>(n);
}

void UQBLSP(std::span<int32_t, 2> component) { std::copy_n(BLTCOM().selected.begin(), 2, component.begin()); }
void BQSE1(std::span<int32_t, 2> boltset) { std::copy_n(BLTCOM().start_set.begin(), 2, boltset.begin()); }
// True while no start component is recorded, as after BPPINI.
bool BQRF1() { return BLTCOM().start_component[0] == 0 && BLTCOM().start_component[1] == 0; }
float UQTWLN() { return BLTCOM().wafer_total; }

// With the same type at both ends BPPSEL has nothing to choose between them, and a selection
// length of 0 makes it leave out the selection-text answer.
void USSELL(float diameter, int32_t type) {
    BoltingRecord& record = BLTCOM();
    record.diameter = diameter;
    record.start_type = type;
    record.end_type = type;
    record.selection_length = 0;
}

void BLTST1(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset,
            std::span<const int32_t, 2> spec) {
    BoltingRecord& record = BLTCOM();
    copy(component, record.start_component);
    copy(boltset, record.start_set);
    copy(spec, record.start_spec);
}

void BLTST2(std::span<const int32_t, 2> component, std::span<const int32_t, 2> boltset,
            std::span<const int32_t, 2> spec) {
    BoltingRecord& record = BLTCOM();
    copy(component, record.end_component);
    copy(boltset, record.end_set);
    copy(spec, record.end_spec);
}

// Each call adds to the total, so the sum belongs to one joint only if BPPINI has zeroed it before
// the first call.
void ULTWLN(std::span<const float, 3> a, std::span<const float, 3> b) { BLTCOM().wafer_total += point_distance(a, b); }
void ULWLN2(std::span<const float, 3> a, std::span<const float, 3> b) {
    BLTCOM().second_wafer_total += point_distance(a, b);
}

void BPPINI(int32_t clear) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPINI");
    BoltingRecord& record = BLTCOM();
    record.start_set = record.end_set = {};
    record.start_component = record.end_component = {};
    record.selected = {};
    // Only the count goes to zero; the list keeps its handles. BLTDSE goes by the list's length,
    // so it can still delete them afterwards.
    record.entry_count = 0;
    record.start_spec = record.end_spec = {};
    // Only the lowest bit of clear counts: 1 or 3 forgets the cached element, 0 or 2 keeps it.
    if ((clear & 1) != 0) record.cached_element = {};
    record.start_type = record.end_type = 0;
    record.gasket_total = record.wafer_total = 0.0F;
    record.second_gasket_total = record.second_wafer_total = 0.0F;
    record.diameter = record.length = 0.0F;
    record.start_thickness = record.end_thickness = 0.0F;
    record.gasket_count = 0;
    record.gasket_specs = {};
    record.wafer_spec = {};
    record.selection_length = 0;
    // These two values mean that no design value is given: the selection answers with design1 only
    // above -999 and with design2 only above 0. A design1 of 0 is thus a real value, while a
    // design2 of 0 is not.
    record.design1 = -999.0F;
    record.design2 = 0.0F;
}

// Empties both lists but deletes no entry elements, unlike BLTDSE and BLPDSE, and leaves the
// counts alone. Readers also check the list's length, so a count left over does not lead them past
// the end.
void BLTINI() {
    BoltingRecord& record = BLTCOM();
    if (record.bolt_list != 0 && HQEXST(record.bolt_list)) HLENIR(record.bolt_list, 0);
    if (record.path_list != 0 && HQEXST(record.path_list)) HLENIR(record.path_list, 0);
    record.cached_element = {};
    record.cached_ppoint = 0;
}

void BLTDSE() {
    BoltingRecord& record = BLTCOM();
    delete_entries(record.bolt_list, record.entry_count);
}

void BLPDSE() {
    BoltingRecord& record = BLTCOM();
    delete_entries(record.path_list, record.path_count);
}

// The index starts at 1 and must lie within both the count and the list's length. All checks come
// before the first assignment, so a false return leaves the caller's entry as it was.
bool bolt_entry(int32_t index, BoltEntry& entry) {
    const BoltingRecord& record = BLTCOM();
    if (index < 1 || index > record.entry_count || record.bolt_list == 0 || !HQEXST(record.bolt_list) ||
        index > HQLNIR(record.bolt_list)) {
        return false;
    }
    const int32_t handle = HGETI1(record.bolt_list, index);
    const KestroElementView view = kestro_view(handle);
    if (!view.live() || std::ssize(view.words()) < kEntryWords) return false;
    const std::span<const int32_t> words = view.words();
    entry.component = {words[0], words[1]};
    // Entry words are integers, so BLTCSE stores the floats by their bits; a numeric conversion
    // here would give a wrong diameter.
    entry.diameter = std::bit_cast<float>(words[2]);
    entry.length = std::bit_cast<float>(words[3]);
    entry.number_off = words[4];
    entry.kind = words[5];
    for (int32_t s = 1; s <= kEntryStrings; ++s) {
        // BLTCSE does not store empty texts, so a missing string is normal and reads as empty.
        const std::optional<std::string_view> text = view.string(s);
        entry.strings[static_cast<std::size_t>(s - 1)] = text ? std::string(*text) : std::string();
    }
    return true;
}

// Records one more item of a component. Three calls with the same component, diameter and length
// leave a single entry with number off 3, not three entries.
void BLTCSE(std::span<const int32_t, 2> component, const BoltTexts& texts, float length, int32_t kind) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BLTCSE");
    BoltingRecord& record = BLTCOM();
    // Only kind 1 brings its own length; for any other kind the argument is ignored and the
    // record's length is used.
    const float recorded = kind == 1 ? length : record.length;
    if (record.bolt_list == 0 || !HQEXST(record.bolt_list)) return;
    const int32_t held = std::min(record.entry_count, HQLNIR(record.bolt_list));
    for (int32_t i = 1; i <= held; ++i) {
        const int32_t handle = HGETI1(record.bolt_list, i);
        if (!HQEXST(handle)) continue;
        const std::span<int32_t> words = HQIXIR(handle);
        if (std::ssize(words) < kEntryWords) continue;
        // Exact float comparison works because the stored bits are those of the earlier values;
        // lengths that differ by rounding make separate entries. Kind and texts are not compared,
        // so those of the first call stand.
        if (words[0] == component[0] && words[1] == component[1] &&
            std::bit_cast<float>(words[2]) == record.diameter && std::bit_cast<float>(words[3]) == recorded) {
            ++words[4];
            return;
        }
    }
    int32_t entry = 0;
    HCRTEL(record.area, kEntryWords, kEntryStrings, entry);
    // When no element was created, the list and the count stay as they were and the item is not
    // recorded.
    if (entry == 0) return;
    const std::array<int32_t, kEntryWords> words{component[0], component[1], std::bit_cast<int32_t>(record.diameter),
                                                 std::bit_cast<int32_t>(recorded), 1, kind};
    HPUTIA(entry, 1, words, kEntryWords);
    for (std::size_t s = 0; s < kStoredOrder.size(); ++s) {
        // String 2 takes texts[3], which BPPATT read from XTEX and BGTTXT returns for BXTXT. This
        // order, BPPATT's attribute order and the getter's kinds must change together.
        const std::string& text = texts[static_cast<std::size_t>(kStoredOrder[s])];
        if (!text.empty()) HPUTS1(entry, static_cast<int32_t>(s + 1), text, static_cast<int32_t>(text.size()));
    }
    // Counting from held brings a count that ran ahead back to the list: a count of 5 over a list
    // of 3 puts the new entry at 4.
    record.entry_count = held + 1;
    HPUTI1(record.bolt_list, record.entry_count, entry);
}

// Appends without looking for the number, so one number can have several entries; BLPGET and
// BLPUPD treat that case differently.
void BLPCSE(int32_t number, int32_t type, float thickness, int32_t pathkind, int32_t side) {
    BoltingRecord& record = BLTCOM();
    if (record.path_list == 0 || !HQEXST(record.path_list)) return;
    int32_t entry = 0;
    HCRTEL(record.area, kPathWords, 0, entry);
    if (entry == 0) return;
    const std::array<int32_t, kPathWords> words{number, type, std::bit_cast<int32_t>(thickness), pathkind, side};
    HPUTIA(entry, 1, words, kPathWords);
    record.path_count = std::min(record.path_count, HQLNIR(record.path_list)) + 1;
    HPUTI1(record.path_list, record.path_count, entry);
}

// The loop does not stop at a match, so the last entry with the number wins. Without a match only
// pathkind is set, to 0, and the other outputs keep the caller's values.
void BLPGET(int32_t number, int32_t& type, float& thickness, int32_t& pathkind, int32_t& side) {
    pathkind = 0;
    for (int32_t k = 1; k <= BLTCOM().path_count; ++k) {
        const KestroElementView view = kestro_view(path_entry(k));
        if (!view.live() || std::ssize(view.words()) < kPathWords || view.words()[0] != number) continue;
        type = view.words()[1];
        thickness = std::bit_cast<float>(view.words()[2]);
        pathkind = view.words()[3];
        side = view.words()[4];
    }
}

int32_t BLPATH(int32_t number) {
    int32_t type = 0;
    float thickness = 0.0F;
    int32_t pathkind = 0;
    int32_t side = 0;
    BLPGET(number, type, thickness, pathkind, side);
    return pathkind;
}

// Changes every entry with the number, not just the last, and adds none when there is no match.
void BLPUPD(int32_t number, int32_t type, float thickness, int32_t pathkind, int32_t side) {
    for (int32_t k = 1; k <= BLTCOM().path_count; ++k) {
        const int32_t handle = path_entry(k);
        if (!HQEXST(handle)) continue;
        const std::span<int32_t> words = HQIXIR(handle);
        if (std::ssize(words) < kPathWords || words[0] != number) continue;
        words[1] = type;
        words[2] = std::bit_cast<int32_t>(thickness);
        words[3] = pathkind;
        words[4] = side;
    }
}

}  // namespace krv

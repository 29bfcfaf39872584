// The set-up of the device attribute tables, the definitions of line
// pictures, line patterns, hatches and boxing rules, and the hatch inquiry.
#include "graphics/kernel/driver/device_tables.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/device_table_items.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/store/store_dumps.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Six record lists hold the attribute definitions, each record led by its length and its entry
// number. The set-up makes one element per list, notes it in the driver's state and loads the
// built-in words, so it has to run before lookups and definitions find a list. A definition starts
// from the entry's present record, or from a default entry's, and applies the items of a
// definition element in their order. The result is stored only when the element parsed to its end.
// Lookups hand out copies, so a list stays as it was until the finished record is put back.
constexpr int32_t kMissingBase = 124;
constexpr int32_t kBadDefinition = 99;
// A line pattern record that marks extend stays within 3 + 15 = 18 words.
constexpr int32_t kMostSegments = 15;

// The element types of the lists that have one: their attribute codes.
constexpr std::array<int32_t, kDeviceTableLists> kListTypes{3, 4, 0, 6, 9, 0};

// NaN fails the first comparison and gives 0, as do values outside the 2.0e9 limits, so the cast
// stays within int32_t. Halves go away from zero: 2.5 gives 3. An item count that comes out as 0
// is then refused as malformed.
int32_t round_real(float value) {
    const double r = std::round(static_cast<double>(value));
    if (!(r > -2.0e9) || r > 2.0e9) return 0;
    return static_cast<int32_t>(r);
}

// Line-picture items are reals; their counts and codes are rounded.
DefinitionItems line_picture_items(int32_t element) {
    DefinitionItems items;
    if (element == 0 || !HQEXST(element)) return items;
    const std::span<const int32_t> words = HQIXIR(element);
    std::size_t at = 0;
    while (at < words.size()) {
        const int32_t count = round_real(std::bit_cast<float>(words[at]));
        if (count < 3 || static_cast<std::size_t>(count) > words.size() - at) {
            items.malformed = true;
            break;
        }
        DefinitionItem item;
        item.code = round_real(std::bit_cast<float>(words[at + 1]));
        // The words stay unconverted, so the value in words[2] still holds the bits of a real.
        item.words = words.subspan(at, static_cast<std::size_t>(count));
        items.list.push_back(item);
        at += static_cast<std::size_t>(count);
    }
    return items;
}

float real_word(int32_t word) { return std::bit_cast<float>(word); }
int32_t word_of(float value) { return std::bit_cast<int32_t>(value); }

}  // namespace

// Built on the first call and shared by the whole driver; the reference stays good for the rest of
// the run.
CanvasDriverState& canvas_driver() {
    static CanvasDriverState state;
    return state;
}

// Lists count from 1, the array from 0. A list number out of range gives 0, which the lookup
// treats as no element.
int32_t device_table(int32_t list) {
    if (list < 1 || list > kDeviceTableLists) return 0;
    return canvas_driver().tables[static_cast<std::size_t>(list - 1)];
}

std::vector<int32_t> device_table_record(int32_t list, int32_t entry) {
    const int32_t element = device_table(list);
    int32_t position = 0;
    if (element == 0 || !HQEXST(element) || !GKRFND(element, 0, 1, entry, position)) return {};
    const std::span<const int32_t> words = HQIXIR(element);
    // GKRFND answers with a position counted from 1; the word there is the record's own length,
    // which sets how much is copied.
    const auto first = static_cast<std::size_t>(position - 1);
    return std::vector<int32_t>(words.begin() + static_cast<std::ptrdiff_t>(first),
                                words.begin() + static_cast<std::ptrdiff_t>(first + static_cast<std::size_t>(words[first])));
}

DefinitionItems definition_items(int32_t element) {
    DefinitionItems items;
    if (element == 0 || !HQEXST(element)) return items;
    const std::span<const int32_t> words = HQIXIR(element);
    std::size_t at = 0;
    while (at < words.size()) {
        const int32_t count = words[at];
        // A count of at least 3 guarantees that words[2], which the definitions read without a
        // test, exists, and that the walk moves on. Items before the bad one stay in the list, so
        // callers may already have applied them when they look at malformed.
        if (count < 3 || static_cast<std::size_t>(count) > words.size() - at) {
            items.malformed = true;
            break;
        }
        // The item is a view of the element's words, not a copy, so it must be used before the
        // element changes.
        items.list.push_back({words[at + 1], words.subspan(at, static_cast<std::size_t>(count))});
        at += static_cast<std::size_t>(count);
    }
    return items;
}

std::vector<int32_t> start_record(int32_t list, int32_t entry, int32_t default_entry) {
    std::vector<int32_t> record = device_table_record(list, entry);
    if (record.empty()) {
        record = device_table_record(list, default_entry);
        // The copy gets the new entry's number; left alone, storing it would replace the default
        // entry instead.
        if (record.size() >= 2) record[1] = entry;
    }
    return record;
}

bool take_base(int32_t list, int32_t entry, int32_t base, std::vector<int32_t>& record) {
    std::vector<int32_t> found = device_table_record(list, base);
    // The caller's record is touched only after the base was found, and with it goes everything
    // that earlier items had set. A base item therefore belongs in front of the items that refine
    // it.
    if (found.size() < 2) {
        GKERR(kMissingBase, kKernelFails, "WSM");
        return false;
    }
    found[1] = entry;
    record = std::move(found);
    return true;
}

// The record's second word is the key it is stored under. The manager's work element is shared,
// made here when it does not exist, and emptied first so that no words of a longer earlier record
// remain behind this one.
void store_record(int32_t list, const std::vector<int32_t>& record) {
    WorkstationManagerState& m = workstation_manager();
    if (m.work_element == 0 || !HQEXST(m.work_element)) HCRTEL(kernel_state().area, 0, 0, m.work_element);
    HLENIR(m.work_element, 0);
    HPUTIA(m.work_element, 1, record, static_cast<int32_t>(record.size()));
    int32_t position = 0;
    int32_t result = 0;
    GKRPUT(device_table(list), 0, 1, record[1], m.work_element, 1, position, result);
}

void GKDTAB() {
    KernelState& k = kernel_state();
    k.default_transform = kIdentityTransform;
    HCRTEL(k.area, 0, 0, font_state().font_table);
    CanvasDriverState& d = canvas_driver();
    for (int32_t list = 1; list <= kDeviceTableLists; ++list) {
        int32_t& element = d.tables[static_cast<std::size_t>(list - 1)];
        HCRTEL(k.area, 0, 0, element);
        const int32_t type = kListTypes[static_cast<std::size_t>(list - 1)];
        // Type 0 marks the lists that have no element type (pixel patterns and boxing rules); they
        // skip this call.
        if (type != 0) HTYPEL(element, type);
        const std::span<const int32_t> words = built_in_device_table(list);
        HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
    }
    GKTXWS();
}

// Codes 1 and 2 take a base entry, 3 to 6 set one word each, 7 and 8 switch the last word on and
// off. An unknown code drops the whole definition without an error.
void GKDLPI(int32_t entry, int32_t element) {
    std::vector<int32_t> record = start_record(kLinePictureList, entry, kNoEntry);
    const DefinitionItems items = line_picture_items(element);
    for (const DefinitionItem& item : items.list) {
        const float value = real_word(item.words[2]);
        switch (item.code) {
            case 1:
            case 2:
                if (!take_base(kLinePictureList, entry, item.code == 2 ? kNoEntry : round_real(value), record)) return;
                break;
            case 3: record[2] = word_of(value); break;
            case 4: record[3] = word_of(value); break;
            case 5: record[4] = word_of(value); break;
            case 6: record[5] = round_real(value); break;
            case 7: record[6] = 1; break;
            case 8: record[6] = 0; break;
            default: return;
        }
    }
    if (items.malformed || record.size() != 7) return;
    // The third word must be above 0, and the fourth too unless the sixth is above 3: with 0.0 in
    // the fourth word, a sixth word of 4 passes and one of 3 gives error 99. Written as negated
    // comparisons, the tests also turn down NaN.
    if (!(real_word(record[2]) > 0.0F) || !(record[5] > 3 || real_word(record[3]) > 0.0F)) {
        GKERR(kBadDefinition, kKernelFails, "WSM");
        return;
    }
    store_record(kLinePictureList, record);
}

// Segments start at the fourth word. They come either from one value that GKBITR splits into runs,
// or from marks of codes 4 and 5 that alternate. Marks 4:5, 4:3, 5:2 leave the segments 8 and 2, a
// record of 5 words.
void GKDLPA(int32_t entry, int32_t element) {
    std::vector<int32_t> record = start_record(kLinePatternList, entry, kBuiltInEntry);
    int32_t last_mark_code = 0;
    const DefinitionItems items = definition_items(element);
    for (const DefinitionItem& item : items.list) {
        const int32_t value = item.words[2];
        switch (item.code) {
            case 1:
            case 2:
                if (!take_base(kLinePatternList, entry, item.code == 2 ? kBuiltInEntry : value, record)) return;
                break;
            case 3: {
                int32_t count = 0;
                std::array<int32_t, 15> runs{};
                GKBITR(value, count, runs);
                // Only length, entry number and the third word survive; the runs replace the
                // segments taken from the start record or a base.
                record.resize(3);
                record.insert(record.end(), runs.begin(), runs.begin() + count);
                break;
            }
            case 4:
            case 5:
                if (last_mark_code == 0) {
                    // The first mark drops the inherited segments, so marks describe a pattern
                    // from its beginning and do not lengthen the old one.
                    record.resize(3);
                    record.push_back(value);
                } else if (item.code == last_mark_code) {
                    // Marks of one kind in a row make one longer mark, never
                    // one beyond a word.
                    const int64_t joined = static_cast<int64_t>(record.back()) + value;
                    // The sum is formed in 64 bits, so it can be compared with the limits before
                    // it is narrowed.
                    if (joined > INT32_MAX || joined < INT32_MIN) {
                        GKERR(kBadDefinition, kKernelFails, "WSM");
                        return;
                    }
                    record.back() = static_cast<int32_t>(joined);
                } else {
                    if (record.size() - 3 >= static_cast<std::size_t>(kMostSegments)) {
                        GKERR(kBadDefinition, kKernelFails, "WSM");
                        return;
                    }
                    record.push_back(value);
                }
                last_mark_code = item.code;
                break;
            case 6: record[2] = value; break;
            default: return;
        }
    }
    // At least one segment is required. The length word is set only now because the items changed
    // the record's size.
    if (items.malformed || record.size() < 4) return;
    record[0] = static_cast<int32_t>(record.size());
    store_record(kLinePatternList, record);
}

// Codes 3, 4 and 5 set separation, offset and angle, which lie in the record as offset,
// separation, angle. Code 2 goes back to entry 1; other codes take the entry named by their value
// as base.
void GKDHAT(int32_t entry, int32_t element) {
    std::vector<int32_t> record = start_record(kHatchList, entry, 1);
    const DefinitionItems items = definition_items(element);
    for (const DefinitionItem& item : items.list) {
        const int32_t value = item.words[2];
        switch (item.code) {
            case 2:
                if (!take_base(kHatchList, entry, 1, record)) return;
                break;
            case 3: record[3] = value; break;
            case 4: record[2] = value; break;
            case 5: record[4] = value; break;
            default:
                if (!take_base(kHatchList, entry, value, record)) return;
                break;
        }
        // A base with fewer than five words is filled up with zeros, so the items after it find
        // their words.
        if (record.size() < 5) record.resize(5, 0);
    }
    if (items.malformed || record.size() < 5) return;
    record.resize(5);
    record[0] = 5;
    store_record(kHatchList, record);
}

void GKQHAT(int32_t entry, std::span<int32_t> answer) {
    // The answer is cleared first, so a missing entry leaves zeros along with error 124. No
    // default entry stands in here, unlike in the definitions.
    std::fill(answer.begin(), answer.end(), 0);
    const std::vector<int32_t> record = device_table_record(kHatchList, entry);
    if (record.empty()) {
        GKERR(kMissingBase, kKernelFails, "WSM");
        return;
    }
    // SEPARATION, OFFSET, ANGLE: record words 4, 3 and 5.
    const std::array<std::size_t, 3> words{3, 2, 4};
    for (std::size_t i = 0; i < answer.size() && i < words.size(); ++i) {
        if (words[i] < record.size()) answer[i] = record[words[i]];
    }
}

// Level and flags are kept apart from the record and written out at the end. Codes 5 and 8 give
// level 5 - 3 = 2 and flag bit 1 << 1 = 2.
void GKDBOX(int32_t entry, int32_t element) {
    std::vector<int32_t> record = start_record(kBoxingList, entry, kNoEntry);
    int32_t level = record.size() >= 3 ? record[2] : 0;
    int32_t flags = record.size() >= 4 ? record[3] : 0;
    const DefinitionItems items = definition_items(element);
    for (const DefinitionItem& item : items.list) {
        if (item.code == 1 || item.code == 2) {
            if (!take_base(kBoxingList, entry, item.code == 2 ? kNoEntry : item.words[2], record)) return;
            level = record.size() >= 3 ? record[2] : 0;
            flags = record.size() >= 4 ? record[3] : 0;
        } else if (item.code >= 3 && item.code <= 6) {
            level = item.code - 3;
        } else if (item.code >= 7 && item.code <= 12) {
            // Flags only accumulate on those of the start record or base; taking another base
            // replaces them.
            flags |= 1 << (item.code - 7);
        } else {
            return;
        }
    }
    if (items.malformed) return;
    // Level 0 is stored as a short record of three words, and flags gathered so far are dropped
    // with it.
    store_record(kBoxingList, level == 0 ? std::vector<int32_t>{3, entry, 0} : std::vector<int32_t>{4, entry, level, flags});
}

// Each stroke's count covers itself and the code, so a count of 6 means four data words and a
// count of 2 none. The strokes view the caller's record, which must outlive them.
std::vector<GlyphStroke> glyph_strokes(std::span<const int32_t> record) {
    std::vector<GlyphStroke> strokes;
    std::size_t at = 3;
    while (at < record.size()) {
        const int32_t count = record[at];
        if (count < 2 || static_cast<std::size_t>(count) > record.size() - at) break;
        strokes.push_back({record[at + 1], record.subspan(at + 2, static_cast<std::size_t>(count - 2))});
        at += static_cast<std::size_t>(count);
    }
    return strokes;
}

}  // namespace krv

// The entries of the device attribute tables from keyword texts: records of
// (length, item code, value, items...) that the workstation manager's
// local operations hand to the driver's tables; the hatch inquiry.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// Turns keyword texts into entries of the device tables and asks back single hatch values. The
// routines for integer tables hand integer_table their keyword list, the number of a base
// attribute list and a function for their own words; GDFLPI runs the same reading itself, because
// its records are sent as reals. In table_records each word is tried on the routine's own list
// first and on the base list after that, and both kinds add to one TableRecords. A table is sent
// only when its whole text was read without an error, and GKEXIT runs at the end even when GKENTR
// refused the call.
constexpr int32_t kLargestItem = 32767;

// The records of one table entry being read; reals for line pictures,
// integers for the others.
struct TableRecords {
    // Doubles hold both 32-bit integers and float parameters exactly, so one list serves both
    // kinds of table and the choice of word type waits until sending.
    std::vector<double> words;
    void add(int32_t code, double value, std::span<const double> items = {}) {
        // The length counts itself, the code and the value as well as the items: 3 for a bare
        // record, 5 for one with two items. Records written without this function must keep the
        // same count.
        words.push_back(static_cast<double>(items.size() + 3));
        words.push_back(code);
        words.push_back(value);
        words.insert(words.end(), items.begin(), items.end());
    }
};

// What a table routine does with a word of its own list (keyword k gives
// item code k + 1); false after its error.
using OwnWord = std::function<bool(const KeywordText& words, TableRecords& records)>;

// The base entry (item code 1) read from an attribute list: its value, and
// its text parameters as numbers.
bool base_word(const KeywordText& words, int32_t code, TableRecords& records) {
    // Only keyword 1 of the base list brings its value as an integer; for the others
    // attribute_default supplies it, so the range test below is needed for keyword 1 alone.
    const int32_t value = words.keyword == 1 ? words.integers[0] : attribute_default(code, words.keyword);
    if (words.keyword == 1 && (value < 1 || value > kLargestPicture)) return words.fail_value(fe_code::kValueRange);
    std::vector<double> items;
    // The second bound keeps the index inside the texts held, whatever count says.
    for (int32_t i = 0; i < words.count && static_cast<std::size_t>(i) < words.texts.size(); ++i) {
        float number = 0.0f;
        int32_t used = 0;
        const std::string& t = words.texts[static_cast<std::size_t>(i)];
        // A text is a number only when SYRREL used every character of it; if it used 2 of the 3 in
        // "12X", the word fails.
        if (!SYRREL(t, number, used) || static_cast<std::size_t>(used) != t.size()) return words.fail(keyword_code::kNoInteger);
        items.push_back(number);
    }
    records.add(1, value, items);
    return true;
}

// Reads a table text: each word against the routine's own list first, then
// against the base attribute list.
bool table_records(std::string_view text, std::string_view own, int32_t base, const OwnWord& own_word,
                   TableRecords& records) {
    KeywordText words(text, 10);
    for (;;) {
        int32_t read = words.next(own);
        if (read == 0) return true;
        if (read > 0) {
            if (!own_word(words, records)) return false;
            continue;
        }
        // Only an unrecognised word gets a second try on the base list. Any other error belongs to
        // a word that the own list did know and is reported at once.
        if (words.status() != keyword_code::kNotRecognised) return words.fail();
        // Puts the same word up again, so that the base list is tried on it and not on the word
        // after it.
        words.rewind();
        read = words.next(attribute_list(base));
        if (read == 0) return true;
        if (read < 0) return words.fail();
        if (!base_word(words, base, records)) return false;
    }
}

// The error is raised only when the test failed, since the right side is not evaluated for a sound
// value. Callers just pass the false on.
bool table_value(bool sound, int32_t code = fe_code::kTableValue) { return sound || fe_failed(code); }

// Line pictures: REPEAT is held back to the end, where it needs a value
// above 0 or a mode of 4 or more.
struct LinePictureReading {
    // Empty when the text had no REPEAT; GDFLPI then adds no record for it.
    std::optional<float> repeat;
    // Stays 0 without a MODE word, which leaves REPEAT under the rule that it must be above 0.
    int32_t mode = 0;
};
bool line_picture_word(const KeywordText& w, TableRecords& r, LinePictureReading& reading) {
    // Own codes start at 2 because base_word uses code 1. The order of the keyword list therefore
    // fixes the codes: moving a keyword changes what is sent.
    const int32_t code = w.keyword + 1;
    switch (w.keyword) {
        case 2:
            if (!table_value(w.reals[0] > 0.0f)) return false;
            break;
        case 3:
            // Neither tested nor recorded yet, because a MODE word may still follow. A second
            // REPEAT replaces the first, so at most one such record is made.
            reading.repeat = w.reals[0];
            return true;
        case 4:
            if (!table_value(w.reals[0] >= 0.0f)) return false;
            break;
        case 5:
            if (!table_value(w.integers[0] >= 1 && w.integers[0] <= 6)) return false;
            reading.mode = w.integers[0];
            r.add(code, w.integers[0]);
            return true;
        default:
            r.add(code, 0);
            return true;
    }
    r.add(code, w.reals[0]);
    return true;
}

bool line_pattern_word(const KeywordText& w, TableRecords& r) {
    if (w.keyword == 1) {
        r.add(2, 0);
        return true;
    }
    const int32_t v = w.integers[0];
    // Keyword 2, BITPAT, may be 0; MARK, SPACE and REPEAT start at 1. All four end at
    // kLargestItem.
    if (!table_value(w.keyword == 2 ? v >= 0 && v <= kLargestItem : v >= 1 && v <= kLargestItem)) return false;
    r.add(w.keyword + 1, v);
    return true;
}

bool hatch_word(const KeywordText& w, TableRecords& r) {
    if (w.keyword == 1) {
        r.add(2, 0);
        return true;
    }
    const int32_t v = w.integers[0];
    // Only ANGLE, keyword 4, has limits here, and both -360 and 360 are allowed.
    if (w.keyword == 4 && !table_value(v >= -360 && v <= 360)) return false;
    r.add(w.keyword + 1, v);
    return true;
}

bool glyph_word(const KeywordText& w, TableRecords& r) {
    const int32_t code = w.keyword + 1;
    switch (w.keyword) {
        case 2:
            if (!table_value(w.integers[0] > 0)) return false;
            r.add(code, w.integers[0]);
            return true;
        case 4:
        case 5: {
            // PLINE: pairs of integers; PCONIC: a start point and spans of five.
            const int32_t n = (w.keyword == 4 ? 4 : 5) + w.count;
            // The count n includes the integers the keyword always has. PLINE with 6 passes and
            // with 5 fails; PCONIC passes with 5, 7, 10 or 12 and fails with 8, since 8 % 5 is 3.
            const bool sound = w.keyword == 4 ? n % 2 == 0 : n % 5 == 0 || n % 5 == 2;
            if (!table_value(sound, fe_code::kConicCount)) return false;
            // Same layout as TableRecords::add, with the item count as the value: PLINE with 6
            // integers gives 9, 5, 6 and then the six.
            r.words.push_back(n + 3);
            r.words.push_back(code);
            r.words.push_back(n);
            for (int32_t i = 0; i < n; ++i) r.words.push_back(w.integers[static_cast<std::size_t>(i)]);
            return true;
        }
        default:
            r.add(code, 0);
            return true;
    }
}

bool boxing_word(const KeywordText& w, TableRecords& r) {
    // These keywords have no parameters, so the code alone carries the choice: ORIGIN, the eighth,
    // gives code 9 with value 0.
    r.add(w.keyword + 1, 0);
    return true;
}

void send_table(int32_t operation, int32_t entry, int32_t element) {
    std::array<int32_t, 2> ints{entry, element};
    std::array<float, 1> reals{};
    GKWSM(kTargetManager, 9, operation, ints, reals);
}

bool entry_in(int32_t entry) { return (entry >= 1 && entry <= kLargestPicture) || fe_failed(fe_code::kValueRange); }

// An integer table entry: read, then sent in the scratch element.
void integer_table(int32_t identifier, int32_t entry, std::string_view text, std::string_view own, int32_t base,
                   const OwnWord& own_word, int32_t operation) {
    TableRecords records;
    // The tests stop at the first failure, so the text is not read for an entry out of range and
    // nothing is sent after an error.
    if (GKENTR(identifier) && entry_in(entry) && table_records(text, own, base, own_word, records)) {
        // Items read as numbers may lie beyond an integer word's range.
        std::vector<int32_t> words;
        for (const double v : records.words) {
            // Converting a double outside the integer range is undefined in C++, and clamp lets a
            // NaN through, hence the separate test. Fractions are cut towards zero: 2.7 becomes 2.
            words.push_back(std::isnan(v) ? 0 : static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
        }
        send_table(operation, entry, scratch_with_words(words));
    }
    GKEXIT();
}

}  // namespace

void GDFLPI(int32_t entry, std::string_view text) {
    TableRecords records;
    LinePictureReading reading;
    // The reading is captured by reference because it must outlast the single words: REPEAT and
    // MODE are compared only after the last one.
    const OwnWord word = [&reading](const KeywordText& w, TableRecords& r) { return line_picture_word(w, r, reading); };
    if (GKENTR(1031) && entry_in(entry) &&
        table_records(text, "3DEFAULT,1SIZE R,1REPEAT R,1GAP R,1MODE I,1ANNOTATIVE,1TRANSFORMED", 3, word,
                      records)) {
        bool sound = true;
        if (reading.repeat) {
            // MODE may stand before or after REPEAT in the text. REPEAT 0 passes with MODE 4 and
            // fails with MODE 3 or with no MODE.
            sound = table_value(*reading.repeat > 0.0f || reading.mode >= 4);
            // Code 4 is what REPEAT, keyword 3, would have had in line_picture_word; here its
            // record comes after all the others.
            if (sound) records.add(4, *reading.repeat);
        }
        if (sound) {
            const int32_t data = kernel_state().primitive_data;
            HLENIR(data, 0);
            const std::vector<float> reals(records.words.begin(), records.words.end());
            // An empty text leaves no records; the write is then skipped, but the entry is still
            // sent.
            if (!reals.empty()) HPUTRA(data, 1, reals, static_cast<int32_t>(reals.size()));
            send_table(23, entry, data);
        }
    }
    GKEXIT();
}

void GDFLPA(int32_t entry, std::string_view text) {
    integer_table(1041, entry, text, "3DEFAULT,1BITPAT I,1MARK I,1SPACE I,1REPEAT I", 4, line_pattern_word, 24);
}

void GDFHAT(int32_t entry, std::string_view text) {
    integer_table(1061, entry, text, "3DEFAULT,1SEPARATION I,1OFFSET I,1ANGLE I", 6, hatch_word, 26);
}

void GDFGLY(int32_t entry, std::string_view text) {
    integer_table(1071, entry, text, "3DEFAULT,1EXTENT I,1BREAK,2PLINE IIII100I,2PCONIC IIIII99I,2FILL,2NFILL", 9,
                  glyph_word, 29);
}

void GDFBOX(int32_t entry, std::string_view text) {
    integer_table(1081, entry, text,
                  "3DEFAULT,1NEVER,1MISSING,1POOR,1ALWAYS,1CHBODY,1BASELINE,1ORIGIN,1TBOX,1START,1EMPTY", 10,
                  boxing_word, 30);
}

void GQUHAT(int32_t entry, std::string_view keyword, int32_t& value) {
    if (GKENTR(691) && entry_in(entry)) {
        KeywordText words(keyword);
        const int32_t read = words.next("1SEPARATION,1OFFSET,1ANGLE");
        if (read < 0) {
            words.fail();
        } else if (read == 0) {
            fe_failed(fe_code::kBlankKeyword);
        } else {
            // The entry goes in at index 0 and the other three places are for the answers, in the
            // order of the keyword list.
            std::array<int32_t, 4> ints{entry, 0, 0, 0};
            std::array<float, 1> reals{};
            GKWSM(kTargetManager, 9, 16, ints, reals);
            // The keyword number is the index of its answer: OFFSET, the second, takes ints[2]. A
            // new keyword needs a matching place in ints.
            value = ints[static_cast<std::size_t>(words.keyword)];
        }
    }
    GKEXIT();
}

}  // namespace krv

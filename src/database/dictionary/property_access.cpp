// Reading a property of an attribute or an element type: one body for the
// scalar routines and one for the arrays, each family fixing only the kind of
// result it wants. Every word of an entry is read through a bounds check on
// its record: a damaged entry answers 56 instead of reading past it.
#include <algorithm>
#include <bit>
#include <optional>
#include <vector>
#include <array>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/attlib_search.h"
#include "database/dictionary/attlib_tables.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace attlib_status;

constexpr int32_t kUnitProperty = name_code("UNIT");
constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kQueryTextProperty = name_code("QTXT");
constexpr int32_t kLongNameProperty = name_code("RPTX");
constexpr int32_t kNoCodeValue = 11272926;  // what a name-code read answers when no value came back

// The numbers must match the kinds stored in the family's property_kind, since property_position
// compares them after a cast. The value any stands apart: it switches that comparison off. The
// list kinds 6 to 9 have no name here and are cast in array().
enum class Kind : int32_t {
    logical = kAttlibLogicalKind,
    real = kAttlibRealKind,
    integer = kAttlibIntegerKind,
    text = 4,
    any = kAttlibAnyKind
};

// The blank code itself is outside the range and the last plain code inside. Attribute codes above
// the range are the user-defined ones, which search_scalar and array() handle apart.
bool in_name_range(int32_t code) { return code > kBlankNameCode && code <= kLastPlainNameCode; }

// One entry in a cache slot: E(k) checked against the record's end.
class EntryView {
public:
    EntryView(std::span<const int32_t, 512> record, int32_t start) : record_(record), start_(start) {}
    std::optional<int32_t> at(int32_t k) const {
        // start_ and k both count from 1, so 2 is taken off: an entry starting at word 10 has its
        // E(3) at index 11. The sum is made in 64 bits so that a damaged, very large k fails the
        // range test instead of overflowing.
        const int64_t position = int64_t{start_} + k - 2;  // 0-based
        if (k < 1 || position < 0 || position >= kAttlibRecordWords) return std::nullopt;
        return record_[static_cast<std::size_t>(position)];
    }
    // Whether E(k) to E(k + n - 1) lie in the record.
    bool holds(int32_t k, int64_t n) const {
        // n may be 0, which lets an empty text have its length word as the last word of the
        // record.
        return k >= 1 && n >= 0 && int64_t{start_} + k - 2 + n <= kAttlibRecordWords;
    }
    std::span<const int32_t> words(int32_t k, int32_t n) const {
        // Makes no check of its own: the caller must first have had true from holds() for a
        // stretch that covers these words.
        return std::span<const int32_t>(record_).subspan(static_cast<std::size_t>(start_ + k - 2),
                                                         static_cast<std::size_t>(n));
    }

private:
    std::span<const int32_t, 512> record_;
    int32_t start_;
};

// Where a value was found: in an entry at E(p), or among the defaults at d.
struct Found {
    // Set when the value lies in an entry; otherwise default_position counts from 1 in
    // family->defaults. After a successful array read the entry is set, since locate offers lists
    // no default.
    std::optional<EntryView> entry;
    int32_t position = 0;
    const AttlibFamily* family = nullptr;
    int32_t default_position = 0;  // when not in an entry
};

int32_t find_property(const AttlibFamily& family, int32_t property) {
    const std::span<const int32_t> codes(family.property_code);
    // ATFIND runs the same attlib_find inside a trace of its own, so both ways give one result and
    // the detour just makes the search visible.
    if (!attlib_searches_traced()) return attlib_find(property, codes, family.property_count);
    int32_t position = 0;
    ATFIND(property, codes, family.property_count, position);
    return position;
}

// Steps 3 and 4: the property's position in the definitions, or a status.
int32_t property_position(bool attributes, const AttlibFamily& family, int32_t property, Kind kind, int32_t& j) {
    if (!in_name_range(property)) return unknown_property;
    AttlibTables& tables = attlib_tables();
    // One attribute property is remembered, and none of an element type: the two families have
    // separate tables, so a position from one would name the wrong property in the other. A failed
    // look-up is kept too, as position 0.
    if (attributes && tables.memo_property == property) {
        j = tables.memo_property_position;
    } else {
        j = find_property(family, property);
        if (attributes) {
            tables.memo_property = property;
            tables.memo_property_position = j;
        }
    }
    if (j == 0) return unknown_property;
    // The kind comes from the definition table, so a mismatch is answered before a record is read.
    if (kind != Kind::any && family.property_kind[static_cast<std::size_t>(j - 1)] != static_cast<int32_t>(kind)) {
        return wrong_kind;
    }
    return 0;
}

int32_t index_position(bool attributes, const AttlibFamily& family, int32_t key) {
    AttlibTables& tables = attlib_tables();
    // Keeps one pair of code and position, as property_position does. When locate follows a
    // synonym, the pair becomes the synonym's, so code and position must be written together.
    if (attributes && tables.memo_attribute == key) return tables.memo_attribute_position;
    const std::span<const int32_t> codes(family.index_code);
    int32_t position = 0;
    if (attlib_searches_traced()) {
        ATCHOP(key, codes, family.index_count, position);
    } else {
        position = attlib_chop(key, codes, family.index_count);
    }
    if (attributes) {
        tables.memo_attribute = key;
        tables.memo_attribute_position = position;
    }
    return position;
}

// Steps 6 to 8 for the property at position j: follows synonyms, at most as
// many as the index holds.
int32_t locate(bool attributes, int32_t key, int32_t j, bool array, Found& found) {
    const AttlibFamily& family = attributes ? attlib_tables().attributes : attlib_tables().nouns;
    found.family = &family;
    // The first turn looks up the key itself and each further one a synonym: with 3 codes in the
    // index, at most 3 synonyms are followed. A chain that runs in a ring therefore ends, with
    // no_value.
    for (int32_t step = 0; step <= family.index_count; ++step) {
        const int32_t position = index_position(attributes, family, key);
        if (position == 0) return attributes ? no_attribute : no_element_type;
        const auto at = static_cast<std::size_t>(position - 1);
        // Slot 0 means that the record has to be fetched through ATRDRC. With searches traced that
        // call is made each time, so that it shows in the trace.
        int32_t slot = attlib_searches_traced() ? 0 : attlib_last_slot(family.index_record[at]);
        if (slot == 0) ATRDRC(family.index_record[at], slot);
        if (slot == 0) return unreadable;
        const EntryView entry(attlib_slot(slot), family.index_word[at]);
        // The word at E(j) says where the value of property j is: above 0 its position in the
        // entry, -1 the default, 0 nothing here, so try the synonym. With j = 4 and E(4) = 20 the
        // value begins at E(20).
        const std::optional<int32_t> pointer = entry.at(j);
        if (!pointer) return unreadable;
        if (*pointer == 0) {
            // The synonym is reached through a pointer as well: E(synonym) gives q, and E(q) is
            // the code to look up next, under the same j. A q of 0 or -1 means that there is no
            // synonym, and the search ends.
            const int32_t synonym = find_property(family, kAttlibSynonymProperty);
            const std::optional<int32_t> q = synonym == 0 ? std::nullopt : entry.at(synonym);
            if (synonym != 0 && !q) return unreadable;
            if (!q || *q == 0 || *q == -1) return no_value;
            const std::optional<int32_t> next = entry.at(*q);
            if (!next) return unreadable;
            key = *next;
            continue;
        }
        if (*pointer == -1) {
            if (array) return no_value;
            // property_default holds a position counted from 1 in the family's defaults, and 0 for
            // a property without one.
            const int32_t d = family.property_default[static_cast<std::size_t>(j - 1)];
            if (d == 0) return no_value;
            found.default_position = d;
            return 0;
        }
        // A pointer below -1 passes this test, but EntryView::at refuses a position under 1, so
        // the read still ends as unreadable.
        if (*pointer > kAttlibRecordWords) return unreadable;  // no entry reaches past its record
        found.entry = entry;
        found.position = *pointer;
        return 0;
    }
    return no_value;
}

// The first word of the value found, or nothing for a damaged entry.
std::optional<int32_t> first_word(const Found& found) {
    if (found.entry) return found.entry->at(found.position);
    return found.family->defaults[static_cast<std::size_t>(found.default_position - 1)];
}

// A text value: its characters, or nothing for a damaged entry.
std::optional<std::span<const int32_t>> text_value(const Found& found) {
    // A text is stored as a length word followed by one word for each character. A negative
    // length, or one that runs past the end, counts as damage.
    const std::optional<int32_t> length = first_word(found);
    if (!length || *length < 0) return std::nullopt;
    if (found.entry) {
        if (!found.entry->holds(found.position + 1, *length)) return std::nullopt;
        return found.entry->words(found.position + 1, *length);
    }
    // The length word is at default_position counted from 1, so the characters start at that same
    // number counted from 0: for position 5 the length is defaults[4] and the first character
    // defaults[5].
    const auto start = static_cast<std::size_t>(found.default_position);
    if (start + static_cast<std::size_t>(*length) > found.family->defaults.size()) return std::nullopt;
    return std::span<const int32_t>(found.family->defaults).subspan(start, static_cast<std::size_t>(*length));
}

void copy_text(std::span<const int32_t> characters, std::span<int32_t> text, int32_t maximum, int32_t& length) {
    // Cuts to the smallest of the text, the caller's maximum and the room, and reports the length
    // after cutting: 12 characters with a maximum of 8 give length 8. Words after that are left as
    // they were, and a negative maximum copies nothing.
    const auto n = std::min({characters.size(), static_cast<std::size_t>(std::max(maximum, 0)), text.size()});
    std::copy_n(characters.begin(), n, text.begin());
    length = static_cast<int32_t>(n);
}

// The result a scalar routine asks for.
struct Scalar {
    // The routines below fill this struct by position, as in {Kind::text, 0, text, maximum}, so
    // the order of the fields matters.
    Kind kind;
    int32_t word = 0;             // integer, logical, real bits, name code
    std::span<int32_t> text{};    // text
    int32_t maximum = 0;
    int32_t length = 0;
};

// The property's default as a word, for user-defined attributes.
int32_t default_word(const AttlibFamily& family, int32_t j, int32_t& word) {
    // Takes the place of locate, which user-defined attributes never reach, as they are not looked
    // up in the index.
    const int32_t d = family.property_default[static_cast<std::size_t>(j - 1)];
    if (d == 0) return no_value;
    word = family.defaults[static_cast<std::size_t>(d - 1)];
    return 0;
}

int32_t user_attribute(int32_t key, int32_t property, int32_t j, Scalar& result) {
    const AttlibFamily& family = attlib_tables().attributes;
    switch (result.kind) {
        case Kind::any:
        case Kind::integer: {
            if (property == kUnitProperty) {
                int32_t count = 0;
                int32_t status = 0;
                // Just the unit is wanted, so an empty span is passed for the list of units, and
                // the status for a cut list counts as success.
                LXUNIT(key, result.word, {}, count, status);
                return status == 0 || status == kUnitListCut ? 0 : no_attribute;
            }
            int32_t status = 0;
            LXATTI(key, property, result.word, status);
            if (status == 0) return 0;
            // Status 2 falls back on the property's default; other failures are answered as an
            // unknown attribute.
            if (status == 2) return default_word(family, j, result.word);
            return no_attribute;
        }
        case Kind::logical: return default_word(family, j, result.word);
        case Kind::real: return no_value;
        case Kind::text: {
            std::array<int32_t, 256> name{};
            int32_t length = 0;
            int32_t status = 0;
            if (property == kNameProperty || property == kQueryTextProperty) {
                int32_t index = 0;
                // The name is written from the second word on, to leave the first for the colon. A
                // name of 6 characters thus gives 7, and the clamp keeps the total between the
                // colon alone and the 256 words of the array.
                LXANAM(key, std::span<int32_t>(name).subspan(1), length, index, status);
                if (status != 0) return no_attribute;
                name[0] = ':';
                copy_text(std::span<const int32_t>(name).first(static_cast<std::size_t>(std::clamp(length + 1, 1, 256))),
                          result.text, result.maximum, result.length);
                return 0;
            }
            if (property == kLongNameProperty) {
                LXRPTX(key, name, length, status);
                if (status != 0) return no_attribute;
                copy_text(std::span<const int32_t>(name).first(static_cast<std::size_t>(std::clamp(length, 0, 256))),
                          result.text, result.maximum, result.length);
                return 0;
            }
            return no_value;
        }
    }
    return no_value;
}

int32_t search_scalar(bool attributes, int32_t subject, int32_t property, Scalar& result) {
    // Set before the checks so that a refused read still hands back a defined word.
    result.word = result.kind == Kind::any ? kNoCodeValue : 0;
    result.length = 0;
    if (!attributes && !in_name_range(subject)) return bad_element_type;
    if (attributes && subject < 0) return negative_attribute;
    const AttlibFamily& family = attributes ? attlib_tables().attributes : attlib_tables().nouns;
    int32_t j = 0;
    // Comes before the branch for user-defined attributes, so an unknown property or a wrong kind
    // is refused for them too, and j is ready for their defaults.
    if (const int32_t status = property_position(attributes, family, property, result.kind, j); status != 0) {
        return status;
    }
    if (attributes && subject > kLastPlainNameCode) return user_attribute(subject, property, j, result);
    Found found;
    if (const int32_t status = locate(attributes, subject, j, false, found); status != 0) return status;
    if (result.kind == Kind::text) {
        const auto characters = text_value(found);
        if (!characters) return unreadable;
        copy_text(*characters, result.text, result.maximum, result.length);
        return 0;
    }
    const std::optional<int32_t> word = first_word(found);
    if (!word) return unreadable;
    // A stored 1 is true and any other word becomes 0. The other kinds pass the word unchanged, a
    // real as its bits.
    result.word = result.kind == Kind::logical ? (*word == 1 ? 1 : 0) : *word;
    return 0;
}

// A scalar read, answered from the memo when an earlier search gave it.
int32_t scalar(bool attributes, int32_t subject, int32_t property, Scalar& result) {
    // A memo entry gives back one word and a status, which cannot carry a text, so texts are
    // searched each time. Traced searches bypass the memo so that they are seen.
    if (result.kind == Kind::text || attlib_searches_traced()) return search_scalar(attributes, subject, property, result);
    const AttlibMemoRead read = attlib_memo_read(attributes, static_cast<int32_t>(result.kind), subject, property);
    if (const AttlibMemoEntry* kept = attlib_memo_find(read)) {
        result.word = kept->word;
        result.length = 0;
        return kept->status;
    }
    const int32_t status = search_scalar(attributes, subject, property, result);
    // Failures such as no_value are kept with their word and repeated later. An unreadable record
    // is not kept, so the next call tries it again; nor is a user-defined attribute, whose answer
    // does not come from the records.
    if (status != unreadable && !(attributes && subject > kLastPlainNameCode)) {
        attlib_memo_keep(read, status, result.word);
    }
    return status;
}

// The result an array routine asks for.
struct Array {
    // Also filled by position. Texts lie in words as fields of width words each: with width 8 the
    // third text starts at words[16].
    Kind kind;                      // of each value; any for name codes
    std::span<int32_t> words{};     // integers, logicals (-1/0), name codes, real bits
    int32_t width = 0;              // texts
    std::span<int32_t> lengths{};
};

int32_t array(bool attributes, int32_t subject, int32_t property, int32_t first, int32_t maximum, Array& result,
              int32_t& count) {
    count = 0;
    if (!attributes && !in_name_range(subject)) return bad_element_type;
    if (attributes && subject < 0) return negative_attribute;
    const AttlibFamily& family = attributes ? attlib_tables().attributes : attlib_tables().nouns;
    // In the definitions a list has its own kind number: 6 logical, 7 real, 8 integer, 9 text.
    // Kind::any stays as it is and accepts them all.
    const Kind wanted = result.kind == Kind::any       ? Kind::any
                        : result.kind == Kind::logical ? Kind{6}
                        : result.kind == Kind::real    ? Kind{7}
                        : result.kind == Kind::integer ? Kind{8}
                                                       : Kind{9};
    int32_t j = 0;
    if (const int32_t status = property_position(attributes, family, property, wanted, j); status != 0) return status;
    // For a user-defined attribute a known property of the right kind gives count 0 with status 0,
    // which is no error.
    if (attributes && subject > kLastPlainNameCode) return 0;
    Found found;
    if (const int32_t status = locate(attributes, subject, j, true, found); status != 0) return status;
    // E(p) holds the number of values, and the values follow it.
    const EntryView& entry = *found.entry;
    const std::optional<int32_t> n = entry.at(found.position);
    if (!n) return unreadable;
    if (*n < 1) return 0;
    // An empty list has already returned with status 0, whatever first is; a list with values but
    // none at first is beyond_end. For 5 values, first = 5 gives one and first = 6 is refused.
    if (first < 1 || int64_t{*n} - first + 1 < 1) return beyond_end;
    // Tells how many values there are from first to the end, not how many were copied. With n =
    // 12, first = 3 and maximum = 4, count is 10 and take is 4, so a caller must limit count to
    // its own room, as database_types does.
    count = *n - first + 1;
    const int32_t take = std::max(0, std::min(count, maximum));
    if (result.kind != Kind::text) {
        // Checks the whole list, not just the part asked for, so that damage is found before a
        // value is written and the stretch read below lies inside the record.
        if (!entry.holds(found.position + 1, *n)) {
            count = 0;
            return unreadable;
        }
        const std::span<const int32_t> values = entry.words(found.position + first, take);
        const std::size_t m = std::min(values.size(), result.words.size());
        for (std::size_t i = 0; i < m; ++i) {
            // True is -1 in a list, while a scalar logical gives 1.
            result.words[i] = result.kind == Kind::logical ? (values[i] == 1 ? -1 : 0) : values[i];
        }
        return 0;
    }
    int32_t k = found.position + 1;  // E(k): the length word of the next text
    // Texts differ in length, so those before first are stepped over one by one. With lengths 3
    // and 5, the first length word is at E(k) and the second at E(k + 4).
    for (int32_t skipped = 1; skipped < first; ++skipped) {
        const std::optional<int32_t> length = entry.at(k);
        if (!length || *length < 0 || !entry.holds(k + 1, *length)) {
            count = 0;
            return unreadable;
        }
        k += 1 + *length;
    }
    const auto width = static_cast<std::size_t>(std::max(result.width, 0));
    for (int32_t i = 0; i < take; ++i) {
        const std::optional<int32_t> length = entry.at(k);
        // Damage met here clears count, but fields filled on earlier turns keep their texts, so
        // status must be read before the fields.
        if (!length || *length < 0 || !entry.holds(k + 1, *length)) {
            count = 0;
            return unreadable;
        }
        const auto index = static_cast<std::size_t>(i);
        // The length handed back is the one after cutting to width, while k moves on by the stored
        // length; otherwise the next turn would start inside this text.
        const std::size_t kept = std::min(static_cast<std::size_t>(*length), width);
        if (index < result.lengths.size()) result.lengths[index] = static_cast<int32_t>(kept);
        // The test of width comes first because it protects the division. A width of 0 writes no
        // characters and gives lengths of 0.
        if (width > 0 && index < result.words.size() / width) {
            const std::span<int32_t> field = result.words.subspan(index * width, width);
            const std::span<const int32_t> characters = entry.words(k + 1, *length);
            std::copy_n(characters.begin(), kept, field.begin());
            std::fill(field.begin() + static_cast<std::ptrdiff_t>(kept), field.end(), 0);
        }
        k += 1 + *length;
    }
    return 0;
}

// While the routine traces nothing, an answer kept from an earlier search
// comes first, before the routine's trace and the search's preparations.
bool take_kept(bool attributes, Kind kind, int32_t subject, int32_t property, int32_t& word, int32_t& status) {
    // word and status are written on a hit alone; after a miss the caller goes on to its full
    // search. Failures kept by scalar() come back through here too, with their status.
    if (!attlib_routines_untraced()) return false;
    const AttlibMemoEntry* kept = attlib_memo_find(attlib_memo_read(attributes, static_cast<int32_t>(kind), subject, property));
    if (kept == nullptr) return false;
    word = kept->word;
    status = kept->status;
    return true;
}

}  // namespace

// ---- Scalars ----------------------------------------------------------------

void ATAINT(int32_t attribute, int32_t property, int32_t& value, int32_t& status) {
    if (take_kept(true, Kind::integer, attribute, property, value, status)) return;
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAINT");
    Scalar result{Kind::integer};
    status = scalar(true, attribute, property, result);
    // Assigned on failure too: a plain attribute then gives 0, and status alone tells that from a
    // stored 0.
    value = result.word;
}

void ATATXT(int32_t attribute, int32_t property, std::span<int32_t> text, int32_t maximum, int32_t& length,
            int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATATXT");
    // On failure length is 0 and the text span is left untouched.
    Scalar result{Kind::text, 0, text, maximum};
    status = scalar(true, attribute, property, result);
    length = result.length;
}

void ATALOG(int32_t attribute, int32_t property, bool& value, int32_t& status) {
    // The memo gives an integer word, so it is read into a local and turned into a bool on a hit.
    if (int32_t word = 0; take_kept(true, Kind::logical, attribute, property, word, status)) {
        value = word == 1;
        return;
    }
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATALOG");
    Scalar result{Kind::logical};
    status = scalar(true, attribute, property, result);
    value = result.word == 1;
}

void ATAREA(int32_t attribute, int32_t property, float& value, int32_t& status) {
    if (int32_t word = 0; take_kept(true, Kind::real, attribute, property, word, status)) {
        // A real is kept as the bits of an integer word, so it is reinterpreted, not converted. A
        // failed read gives the bits 0, which is 0.0.
        value = std::bit_cast<float>(word);
        return;
    }
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAREA");
    Scalar result{Kind::real};
    status = scalar(true, attribute, property, result);
    value = std::bit_cast<float>(result.word);
}

void ATAHAS(int32_t attribute, int32_t property, int32_t& value, int32_t& status) {
    if (take_kept(true, Kind::any, attribute, property, value, status)) return;
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAHAS");
    // For a plain attribute without a value the answer is kNoCodeValue, not 0.
    Scalar result{Kind::any};
    status = scalar(true, attribute, property, result);
    value = result.word;
}

void ATNINT(int32_t type, int32_t property, int32_t& value, int32_t& status) {
    // Passing false selects the element-type family, which has neither the one-pair memos of the
    // attributes nor a user-defined branch.
    if (take_kept(false, Kind::integer, type, property, value, status)) return;
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNINT");
    Scalar result{Kind::integer};
    status = scalar(false, type, property, result);
    value = result.word;
}

void ATNTXT(int32_t type, int32_t property, std::span<int32_t> text, int32_t maximum, int32_t& length,
            int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNTXT");
    Scalar result{Kind::text, 0, text, maximum};
    status = scalar(false, type, property, result);
    length = result.length;
}

void ATNLOG(int32_t type, int32_t property, bool& value, int32_t& status) {
    // A type outside the plain name range ends as bad_element_type with value false, and NOUNVS
    // then drops it.
    if (int32_t word = 0; take_kept(false, Kind::logical, type, property, word, status)) {
        value = word == 1;
        return;
    }
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNLOG");
    Scalar result{Kind::logical};
    status = scalar(false, type, property, result);
    value = result.word == 1;
}

void ATNREA(int32_t type, int32_t property, float& value, int32_t& status) {
    if (int32_t word = 0; take_kept(false, Kind::real, type, property, word, status)) {
        value = std::bit_cast<float>(word);
        return;
    }
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNREA");
    Scalar result{Kind::real};
    status = scalar(false, type, property, result);
    value = std::bit_cast<float>(result.word);
}

// ---- Arrays -----------------------------------------------------------------

void ATAAIN(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAAIN");
    // The copy also stops at the size of values when maximum is larger, which count does not show.
    Array result{Kind::integer, values};
    status = array(true, attribute, property, first, maximum, result, count);
}

void ATAALO(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAALO");
    Array result{Kind::logical, values};
    status = array(true, attribute, property, first, maximum, result, count);
}

void ATAARE(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<float> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAARE");
    // array() writes integer words, so the bits go into a zeroed buffer first. The whole of values
    // is then overwritten: places beyond what was read, or all of them after a failure, become
    // 0.0.
    std::vector<int32_t> bits(values.size());
    Array result{Kind::real, bits};
    status = array(true, attribute, property, first, maximum, result, count);
    for (std::size_t i = 0; i < bits.size(); ++i) values[i] = std::bit_cast<float>(bits[i]);
}

void ATAAHA(int32_t attribute, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAAHA");
    // No list kind is required of the property here, and the words are passed on unchanged.
    Array result{Kind::any, values};
    status = array(true, attribute, property, first, maximum, result, count);
}

void ATAATX(int32_t attribute, int32_t property, int32_t first, int32_t maximum, int32_t width,
            std::span<int32_t> texts, std::span<int32_t> lengths, int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATAATX");
    // maximum counts texts and width the words of each. If lengths has fewer places than there are
    // texts, the further lengths are dropped.
    Array result{Kind::text, texts, width, lengths};
    status = array(true, attribute, property, first, maximum, result, count);
}

void ATNAIN(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNAIN");
    Array result{Kind::integer, values};
    status = array(false, type, property, first, maximum, result, count);
}

void ATNALO(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNALO");
    // Callers must test these words against 0, not against 1, because true is -1.
    Array result{Kind::logical, values};
    status = array(false, type, property, first, maximum, result, count);
}

void ATNARE(int32_t type, int32_t property, int32_t first, int32_t maximum, std::span<float> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNARE");
    // The buffer has the size of values, so the loop below can use one index for both.
    std::vector<int32_t> bits(values.size());
    Array result{Kind::real, bits};
    status = array(false, type, property, first, maximum, result, count);
    for (std::size_t i = 0; i < bits.size(); ++i) values[i] = std::bit_cast<float>(bits[i]);
}

void ATNATX(int32_t type, int32_t property, int32_t first, int32_t maximum, int32_t width, std::span<int32_t> texts,
            std::span<int32_t> lengths, int32_t& count, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNATX");
    // A property left at its default ends as no_value here, since defaults are not offered to
    // lists.
    Array result{Kind::text, texts, width, lengths};
    status = array(false, type, property, first, maximum, result, count);
}

// ---- Searches ---------------------------------------------------------------

void ATFIND(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& position) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATFIND");
    // find_property calls attlib_find directly when no trace is wanted; position 0 means that the
    // key is not in the table.
    position = attlib_find(key, table, count);
}

void ATCHOP(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& position) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATCHOP");
    // Must give the same position as the direct call in index_position, where 0 stands for a code
    // that is not in the index.
    position = attlib_chop(key, table, count);
}

}  // namespace krv

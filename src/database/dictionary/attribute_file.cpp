// Opening the attribute data file and loading its six tables. The file comes
// from outside: every item is checked before it is kept (codes in range and
// ascending, locations inside the file, items inside their record), and a
// table that fails is left empty with the message that stopped it.
#include <algorithm>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_listings.h"
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/attlib_tables.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/process/error_exit.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using namespace attlib_status;
using Record = std::array<int32_t, kAttlibRecordWords>;

bool is_plain_code(int32_t word) { return word > kBlankNameCode && word <= kLastPlainNameCode; }

// Reads the table's records one after another. next() gives the word at the
// cursor (0 past the record's end); a read that fails other than at the end
// of the file writes the file layer's status code.
class TableReader {
public:
    explicit TableReader(int32_t first) : record_number_(first - 1) {}

    // False at the end of the file (or a failed read: then status is set).
    bool next_record(int32_t& status) {
        ++record_number_;
        word_ = 1;
        if (FHRREC(attlib_tables().token, record_number_, record_, kAttlibRecordWords)) return true;
        if (file_status() != "EOF") {
            OCMES(file_status().substr(0, 3));
            status = unreadable;
        }
        return false;
    }
    // The word at the cursor, or 0 past the record.
    int32_t peek() const { return word_ <= kAttlibRecordWords ? record_[static_cast<std::size_t>(word_ - 1)] : 0; }
    // Whether n words from the cursor lie inside the record.
    bool fits(int32_t n) const { return int64_t{word_} + n - 1 <= kAttlibRecordWords; }
    int32_t take() { return record_[static_cast<std::size_t>(word_++ - 1)]; }
    int32_t record() const { return record_number_; }
    int32_t word() const { return word_; }

private:
    Record record_{};
    int32_t record_number_;
    int32_t word_ = 1;
};

// Message 59: an item that cannot be; the value, the record and the word.
int32_t bad_item_at(int32_t value, int32_t record, int32_t word) {
    MRSINT(1, value);
    MRSINT(2, record);
    MRSINT(3, word);
    MOLMES(bad_item);
    return bad_item;
}

int32_t refuse(int32_t message) {
    MOLMES(message);
    return message;
}

// The items of a table, record after record, handing each item's first word
// to read_item; answers the status of the table.
template <typename ReadItem>
int32_t read_table(int32_t first, ReadItem read_item) {
    TableReader reader(first);
    int32_t status = 0;
    while (reader.next_record(status)) {
        while (true) {
            const int32_t word = reader.peek();
            if (word == -1) return 0;
            if (word == 0) break;
            if (const int32_t item_status = read_item(reader); item_status != 0) return item_status;
        }
    }
    return status;
}

int32_t load_index(int32_t first, AttlibFamily& family) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATGTIX");
    const AttlibTables& tables = attlib_tables();
    family.index_count = 0;
    int32_t count = 0;
    const int32_t status = read_table(first, [&](TableReader& reader) {
        const int32_t record = reader.record();
        const int32_t word = reader.word();
        const int32_t code = reader.peek();
        if (!is_plain_code(code) || !reader.fits(2) || (count > 0 && code <= family.index_code[count - 1])) {
            return bad_item_at(code, record, word);
        }
        if (count == kAttlibIndexCapacity) return refuse(table_full);
        reader.take();
        const int32_t location = reader.take();
        const int32_t entry_record = location / kAttlibRecordWords;
        const int32_t entry_word = location % kAttlibRecordWords;
        if (location < 0 || entry_record < 3 || entry_record > tables.last_record || entry_word < 1) {
            return bad_item_at(location, record, word + 1);
        }
        family.index_code[count] = code;
        family.index_record[count] = entry_record;
        family.index_word[count] = entry_word;
        ++count;
        return 0;
    });
    family.index_count = status == 0 ? count : 0;
    if (trace_flag<kDictionaryFlag>() >= 3) ATLSIX(family);
    return status;
}

int32_t load_definitions(int32_t first, AttlibFamily& family) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATGTDF");
    family.property_count = 0;
    family.default_count = 0;
    int32_t count = 0;
    int32_t defaults = 0;
    const int32_t status = read_table(first, [&](TableReader& reader) {
        const int32_t record = reader.record();
        const int32_t word = reader.word();
        const int32_t code = reader.peek();
        if (!is_plain_code(code) || !reader.fits(3)) return bad_item_at(code, record, word);
        if (count == kAttlibPropertyCapacity) return refuse(table_full);
        reader.take();
        const int32_t kind = reader.take();
        const int32_t flag = reader.take();
        int32_t position = 0;
        if (flag == 2) {
            if (defaults >= kAttlibDefaultCapacity) return refuse(defaults_full);
            if (!reader.fits(1)) return bad_item_at(code, record, word);
            position = ++defaults;
            const int32_t value = reader.take();
            family.defaults[position - 1] = value;
            if (kind == 4) {
                if (value < 0 || int64_t{defaults} + value >= kAttlibDefaultCapacity) return refuse(defaults_full);
                if (!reader.fits(value)) return bad_item_at(code, record, word);
                for (int32_t i = 0; i < value; ++i) family.defaults[defaults + i] = reader.take();
                defaults += value;
            }
        } else if (flag != 1) {
            return refuse(bad_default_flag);
        }
        family.property_code[count] = code;
        family.property_kind[count] = kind;
        family.property_default[count] = position;
        ++count;
        return 0;
    });
    if (status == 0) {
        family.property_count = count;
        family.default_count = defaults;
    }
    if (trace_flag<kDictionaryFlag>() >= 3) ATLSDF(family);
    return status;
}

int32_t load_syntax(int32_t first, AttlibFamily& family) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATGTSX");
    family.syntax_count = 0;
    int32_t count = 0;
    const int32_t status = read_table(first, [&](TableReader& reader) {
        const int32_t record = reader.record();
        const int32_t word = reader.word();
        const int32_t prefix = reader.peek();
        if (!reader.fits(3) || (count > 0 && prefix < family.syntax_prefix[count - 1])) {
            return bad_item_at(prefix, record, word);
        }
        if (count == kAttlibIndexCapacity) return refuse(table_full);
        reader.take();
        const int32_t index = reader.take();
        const int32_t minimum = reader.take();
        if (index < 1 || index > family.index_count) return bad_item_at(index, record, word + 1);
        family.syntax_prefix[count] = prefix;
        family.syntax_index[count] = index;
        family.syntax_minimum[count] = minimum;
        ++count;
        return 0;
    });
    family.syntax_count = status == 0 ? count : 0;
    if (trace_flag<kDictionaryFlag>() >= 3) ATLSSX(family);
    return status;
}

// The number of the file's last whole record, found by probing reads.
int32_t last_record(int32_t token) {
    Record scratch;
    auto readable = [&](int32_t record) { return FHRREC(token, record, scratch, kAttlibRecordWords); };
    if (!readable(1)) return 0;
    int32_t low = 1;  // readable
    int32_t high = 2;
    while (high < (1 << 22) && readable(high)) {
        low = high;
        high *= 2;
    }
    while (high - low > 1) {
        const int32_t middle = low + (high - low) / 2;
        (readable(middle) ? low : high) = middle;
    }
    return low;
}

void clear_family(AttlibFamily& family) {
    family.index_count = 0;
    family.property_count = 0;
    family.default_count = 0;
    family.syntax_count = 0;
}

}  // namespace

void ATTOPE(std::string_view name, int32_t& status) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATTOPE");
    AttlibTables& tables = attlib_tables();
    if (tables.first_call) {
        tables.token = 0;
        tables.first_call = false;
        STPLUG('E', plug_value(ATBANN));
    }
    if (tables.token >= 1) ATCLOS();
    status = 0;
    attlib_memo_forget();
    clear_family(tables.attributes);
    clear_family(tables.nouns);
    tables.memo_property = 0;
    tables.memo_property_position = 0;
    tables.memo_attribute = -1;
    tables.memo_attribute_position = 0;
    const std::string_view file = name.empty() ? name : name.substr(1);
    const std::string layout = "READONLY, DB, BL " + std::to_string(kAttlibRecordWords);
    if (!FHFIND(file, "OLD, READ", layout, tables.token)) {
        std::string reason = FLSTXT().substr(0, 32);
        reason.erase(reason.find_last_not_of(' ') + 1);
        SYFATL("Unable to open the Attribute Data File - " + reason + " " + std::string(file));
        // In no-exit mode the program goes on without a dictionary.
        tables.token = 0;
        status = unreadable;
        return;
    }
    tables.last_record = last_record(tables.token);
    int32_t slot = 0;
    ATRDRC(0, slot);
    ATRDRC(2, slot);
    if (slot == 0) {
        status = unreadable;
        return;
    }
    const std::span<const int32_t, 512> directory = attlib_slot(slot);
    const int32_t first[8] = {directory[0], directory[1], directory[2], directory[3],
                              directory[4], directory[5], directory[6], directory[7]};
    struct Step {
        int32_t (*load)(int32_t, AttlibFamily&);
        int32_t first;
        AttlibFamily* family;
        const int32_t* count;
    };
    const Step steps[] = {
        {load_index, first[2], &tables.attributes, &tables.attributes.index_count},
        {load_definitions, first[0], &tables.attributes, &tables.attributes.property_count},
        {load_syntax, first[3], &tables.attributes, &tables.attributes.syntax_count},
        {load_index, first[6], &tables.nouns, &tables.nouns.index_count},
        {load_definitions, first[4], &tables.nouns, &tables.nouns.property_count},
        {load_syntax, first[7], &tables.nouns, &tables.nouns.syntax_count},
    };
    for (const Step& step : steps) {
        const int32_t table_status = step.load(step.first, *step.family);
        if (table_status != 0 || *step.count == 0) {
            status = table_status != 0 ? table_status : unreadable;
            return;
        }
    }
}

void ATCLOS() {
    attlib_memo_forget();
    AttlibTables& tables = attlib_tables();
    if (tables.token >= 1) FHLOSE(tables.token, "KEEP");
    tables.token = 0;
}

void ATBANN(int32_t what, int32_t& length, std::span<char> text) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATBANN");
    length = 0;
    std::fill(text.begin(), text.end(), ' ');
    if (what == 1) {
        const std::string_view version = "1.0";
        const std::size_t n = std::min(version.size(), text.size());
        std::copy_n(version.begin(), n, text.begin());
        length = 3;
        return;
    }
    if (what < 2 || what > 5 || attlib_tables().token < 1) return;
    int32_t slot = 0;
    ATRDRC(1, slot);
    if (slot == 0) return;
    const std::span<const int32_t, 512> words = attlib_slot(slot);
    std::size_t at = 0;
    for (int32_t number = 1; number < what; ++number) {
        if (at >= words.size() || words[at] < 0) return;
        at += 1 + static_cast<std::size_t>(words[at]);
    }
    if (at >= words.size() || words[at] < 0) return;
    const auto available = std::min(static_cast<std::size_t>(words[at]), words.size() - at - 1);
    const std::size_t n = std::min(available, text.size());
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(words[at + 1 + i]);
    length = static_cast<int32_t>(n);
}

}  // namespace krv

// Attribute triples, traced buffers, stored values and table-row keys for the
// operations on an element's versions.
#include "database/kernel/merge/attribute_triples.h"

#include <algorithm>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/merge/version_steps.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

// Collects an element's attributes as triples of name, type and size, then reads the values and
// builds the table keys that belong to them. Db4AttTripleList merges triples from the descriptors
// and from the current element's da list, one per name. Its largest size can serve to size a
// Db4TracedWords buffer, which db4_read_ce_value can fill. db4_table_row_keys turns such a value
// into row keys, and db4_read_table_row fetches the row for a key. Most steps answer false on
// failure, while an empty value or list counts as success.
constexpr std::size_t kFirstTriples = 200;
constexpr std::size_t kTripleStep = 10;
constexpr int32_t kRowWords = 512;

// The element's two words always go last: words 7, 8 and element 100, 200 give 7, 8, 100, 200.
std::vector<int32_t> key_with_element(std::span<const int32_t> words, std::span<const int32_t, 2> element) {
    std::vector<int32_t> key(words.begin(), words.end());
    key.push_back(element[0]);
    key.push_back(element[1]);
    return key;
}

}  // namespace

Db4AttTripleList::~Db4AttTripleList() {
    // Storage is taken on the first add, so a list that never got a triple has nothing to release.
    if (!items_.empty()) db5_release(items_, release_label_);
}

// A name is held once. Adding it again keeps the first type and the larger size: 4, then 10, then
// 6 leaves 10. The answer is false only when the storage cannot grow.
bool Db4AttTripleList::add(const Db4AttTriple& triple) {
    for (std::size_t i = 0; i < used_; ++i) {
        if (items_[i].name == triple.name) {
            items_[i].size = std::max(items_[i].size, triple.size);
            return true;
        }
    }
    // items_ is the room and used_ the part filled. The first add makes room for 200 triples, and
    // the 201st grows it to 210.
    if (used_ == items_.size() &&
        !db5_resize(items_, items_.empty() ? kFirstTriples : items_.size() + kTripleStep, label_)) {
        return false;
    }
    items_[used_++] = triple;
    return true;
}

// A failure part of the way leaves the triples added so far in the list.
bool Db4AttTripleList::add_descriptors(bool skip) {
    const Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    // A negative count would turn into a huge size in the casts below, so it is raised to 0.
    const int32_t count = std::max(top->definition[kDefDescriptorCount], 0);
    std::vector<int32_t> names(static_cast<std::size_t>(count));
    std::vector<int32_t> types(static_cast<std::size_t>(count));
    // size goes in as the room in both arrays and comes back as the number of names to walk.
    int32_t size = count;
    if (!db4_get_att_list_for_element(0, names, types, size)) return false;
    for (int32_t i = 0; i < size; ++i) {
        std::span<const int32_t> descriptor;
        if (!db4_get_att_dets({}, names[static_cast<std::size_t>(i)], descriptor)) return false;
        // With skip set, descriptors whose extra word is not zero are left out.
        if (skip && descriptor[kDescExtraWord] != 0) continue;
        if (!add({descriptor[kDescName], descriptor[kDescType], descriptor[kDescExtraSize]})) return false;
    }
    return true;
}

bool Db4AttTripleList::add_da_entries() {
    std::vector<Db4AttTriple> entries;
    if (!db4_ce_da_entries(entries)) return false;
    return std::all_of(entries.begin(), entries.end(), [this](const Db4AttTriple& entry) { return add(entry); });
}

// The pointer leads into the list's own storage, so do not keep it across an add, which may move
// the triples. An unknown name gives null.
const Db4AttTriple* Db4AttTripleList::find(int32_t name) const {
    for (const Db4AttTriple& triple : triples()) {
        if (triple.name == name) return &triple;
    }
    return nullptr;
}

int32_t Db4AttTripleList::largest_size() const {
    // Starting at 1 means that a buffer sized by the answer has at least one word, even for an
    // empty list.
    int32_t largest = 1;
    for (const Db4AttTriple& triple : triples()) largest = std::max(largest, triple.size);
    return largest;
}

bool db4_ce_da_entries(std::vector<Db4AttTriple>& entries) {
    entries.clear();
    if (db4_current_entry_or_fail() == nullptr) return false;
    // The da list is fetched only when the entry does not have it yet. If it is still null after a
    // successful fetch, the element has no entries, which is not a failure.
    if (db4_current_entry()->da == nullptr && !db4_get_ce_da_list(false)) return false;
    const Db4List* list = db4_current_entry()->da;
    if (list == nullptr) return true;
    const std::span<const int32_t> data = list->data();
    const auto used = static_cast<int32_t>(data.size());
    for (int32_t here = 0; here < used;) {
        // The entry's second word gives its length, so the header must fit before that word is
        // read; -1 sends a cut-off header to the error below.
        const int32_t words = here + kDaEntryHeaderWords <= used ? da_entry_words(data[static_cast<std::size_t>(here) + 1]) : -1;
        // This also guarantees that the walk ends: words is not negative past this point, so here
        // moves on by at least the header.
        if (words < 0 || here + kDaEntryHeaderWords + words > used) {
            db_consistency_error("4CEVER:Da list entry at word %d runs past the list's %d words", here, used);
            return false;
        }
        const int32_t name = data[static_cast<std::size_t>(here)];
        // Only names that are not ordinary are collected; ordinary ones are stepped over.
        if (!db4_is_ordinary_name(name)) {
            entries.push_back({name, da_entry_type(data[static_cast<std::size_t>(here) + 1]), words});
        }
        here += kDaEntryHeaderWords + words;
    }
    return true;
}

Db4TracedWords::~Db4TracedWords() {
    if (!words_.empty()) db5_release(words_, label_);
}

bool Db4TracedWords::allocate(int32_t words) {
    // At least one word is requested even for 0 or less, so a successful call leaves a buffer that
    // the destructor will release.
    return db5_resize(words_, static_cast<std::size_t>(std::max(words, 1)), label_);
}

bool db4_read_ce_value(const Db4AttTriple& triple, std::span<int32_t> buffer, Db4StoredValue& value) {
    value = {};
    // count is reset on failure because the call may have changed it. db5_unless_one_of then
    // settles the answer, with the two codes for an attribute that is not there treated apart from
    // other errors.
    if (!db4_get_ce_att(triple.name, triple.type, static_cast<int32_t>(buffer.size()), buffer, value.count)) {
        value.count = 0;
        return db5_unless_one_of(false, {kDb3NotFound, kDb4AttributeNotValid});
    }
    if (value.count <= 0) {
        value.count = 0;
        return true;
    }
    Db4Descriptor descriptor;
    // Only ordinary names have a descriptor looked up; for the others the length is worked out
    // from type and count alone.
    const bool ordinary = db4_is_ordinary_name(triple.name);
    if (ordinary && !db4_descriptor(triple.name, descriptor)) return false;
    // Callers may take words as a length within buffer: a value of 12 words read into a buffer of
    // 8 gives 8, and a negative result gives 0.
    value.words = std::clamp(db4_value_words(triple.type, value.count, ordinary ? &descriptor : nullptr), 0,
                             static_cast<int32_t>(buffer.size()));
    return true;
}

bool db4_table_entry_size(const Db4AttTriple& triple, int32_t& entry_words) {
    entry_words = 0;
    // Other types have no entries of fixed size, so 0 with success tells the caller to take the
    // value as a whole.
    if (triple.type != kDbTypeIntegerTable) return true;
    Db4Descriptor descriptor;
    if (!db4_descriptor(triple.name, descriptor)) return false;
    entry_words = descriptor.key_words();
    return true;
}

std::span<const int32_t> db4_table_entry_words(const Db4AttTriple& triple, std::span<const int32_t> value,
                                               int32_t entry, int32_t entry_words) {
    // For the other types entry and entry_words are ignored and the whole value is returned.
    if (triple.type != kDbTypeIntegerTable) return value;
    const auto from = static_cast<std::size_t>(entry) * static_cast<std::size_t>(entry_words);
    // With 3 words to an entry, entry 2 covers words 6 to 8. A value of only 8 words gives an
    // empty span, since 6 + 3 is more than 8.
    if (entry_words <= 0 || from + static_cast<std::size_t>(entry_words) > value.size()) return {};
    return value.subspan(from, static_cast<std::size_t>(entry_words));
}

bool db4_table_row_keys(int32_t dbno, const Db4AttTriple& triple, std::span<const int32_t> value,
                        std::span<const int32_t, 2> element, std::vector<std::vector<int32_t>>& keys) {
    keys.clear();
    if (value.empty()) return true;
    switch (triple.type) {
        case kDbTypeIntegerTable: {
            int32_t entry_words = 0;
            if (!db4_table_entry_size(triple, entry_words)) return false;
            // Without a key length there are no entries to form, and the division below would be
            // by zero.
            if (entry_words <= 0) return true;
            // The division drops an incomplete entry at the end: 11 words with 3 to an entry make
            // 3 entries.
            const auto entries = static_cast<int32_t>(value.size()) / entry_words;
            for (int32_t entry = 0; entry < entries; ++entry) {
                const std::span<const int32_t> words = db4_table_entry_words(triple, value, entry, entry_words);
                // Unused entries give no key but keep their number: if entry 1 of three is unused,
                // the keys end in 0 and 2.
                if (!db4_entry_in_use(words)) continue;
                keys.push_back(key_with_element(words, element));
                // The entry number ends the key, so equal words in two entries of one element
                // still give different keys.
                keys.back().push_back(entry);
            }
            return true;
        }
        case kDbTypeNameTable: {
            std::span<const int32_t> definition;
            if (!db3_table_definition(dbno, triple.name, definition)) return false;
            // The size is tested first because a short definition has no keying word; such a table
            // counts as not keyed.
            const bool keyed = definition.size() > static_cast<std::size_t>(kTableDefKeying) &&
                               definition[kTableDefKeying] > kTableDefKeyedAbove;
            // Only a keyed table has the element in its key; otherwise the value alone is the key.
            keys.push_back(keyed ? key_with_element(value, element) : std::vector<int32_t>(value.begin(), value.end()));
            return true;
        }
        case kDbTypeReferenceTable:
            // A reference of 0, 0 points to nothing, so it has no row, and neither does a value of
            // fewer than two words.
            if (value.size() < 2 || (value[0] == 0 && value[1] == 0)) return true;
            keys.push_back(key_with_element(value.first(2), element));
            return true;
        default: return true;
    }
}

bool Db4TableRow::same_as(const Db4TableRow& other) const {
    // Only the first size words are compared, so leftovers from an earlier read into the same row
    // do not matter. Equal sizes are established before the words are looked at.
    return present == other.present && size == other.size &&
           std::equal(words.begin(), words.begin() + size, other.words.begin());
}

bool db4_read_table_row(int32_t dbno, int32_t table, std::span<const int32_t> key, Db4TableRow& row) {
    // size goes in as the room for the row and is the row's length after a successful read.
    row.size = kRowWords;
    row.present = db3_get_table_entry(dbno, table, key, row.words, row.size);
    if (row.present) return true;
    // An absent row gets size 0, so same_as finds two absent rows equal whatever their words hold.
    row.size = 0;
    return db5_unless_one_of(false, {kDb3NotFound, kDb2NoSuchTable});
}

}  // namespace krv

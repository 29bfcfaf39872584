// The name maps applied to an in-core graph: each comparison attribute
// whose name a map's From gives is copied under the map's Name (its value
// edited when the map has an edit program), with the original kept in the
// name-map and unedited-values sets; an attribute under a Name that was
// not mapped is dropped.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/word_packing.h"

namespace krv {

namespace {

// Applies a table of name maps to the comparison attributes of the objects the walk reaches from a
// graph's first label. MUEDIT sorts the table, builds a second index over the Names, lists the
// objects with MUOBJT and passes them one by one to map_object. That looks each attribute up by
// From and lets map_entry collect the new attributes, or looks it up by Name to find those to
// drop. Changes to the comparison set wait until its attributes have been read, and the attribute
// list is then stored back on the object. The sort has to come before the lookups, because equal
// Froms must lie next to each other.
constexpr int32_t kTextType = 3;
constexpr int32_t kValueCharacters = 120;
// With this result from TXEDVM the attribute keeps its own value; with kEmptyEditResult it gets a
// single blank. Other non-zero results end the mapping as errors.
constexpr int32_t kNoEditResult = -101;
constexpr int32_t kEmptyEditResult = -102;
constexpr int32_t kAbsentSet = -100;

using MapKey = std::array<int32_t, kMapTextWords + 1>;
using MapData = std::array<int32_t, kMapTextWords + 2>;

// The key starts zeroed, so the words after a short text are 0 and not leftovers. Word 0 is the
// number of text words in use.
MapKey key_of(std::string_view name) {
    MapKey key{};
    key[0] = PACKTX(name, std::span<int32_t>(key).subspan(1));
    return key;
}

std::string text_of(std::span<const int32_t> counted) {
    std::array<char, 4 * kMapTextWords> field{};
    const int32_t words = std::clamp(counted[0], 0, kMapTextWords);
    const int32_t n = UNPKTX(counted.subspan(1, static_cast<std::size_t>(words)), field);
    return std::string(trim_right(std::string_view(field.data(), static_cast<std::size_t>(std::max(n, 0)))));
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               // The casts are needed because toupper is undefined for negative char values other
               // than EOF.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Releases what MUEDIT holds on its early returns as well as at its end. A zero handle means
// nothing to free, so a handle freed earlier must be set to 0.
struct Owned {
    int32_t list = 0;
    int32_t index = 0;
    std::vector<int32_t> objects;
    ~Owned() {
        int32_t ignored = 0;
        for (int32_t& o : objects) {
            if (o != 0) GHOBFR(o, ignored);
        }
        if (list != 0 && HQEXST(list)) HDLTEL(list);
        if (index != 0) DXFREE(index, ignored);
    }
};

struct NewAttribute {
    std::string name;
    std::string value;
    int32_t type = 0;
};

// The mapped attributes of one entry, its maps from record pos on.
void map_entry(int32_t table, int32_t pos, int32_t list, std::string_view name, std::string_view value,
               int32_t type, std::vector<NewAttribute>& added, int32_t& status) {
    MapKey key{};
    MapData data{};
    // Equal Froms sit together: start at the first of them.
    while (pos > 1) {
        int32_t got = 0;
        // The lookup may land anywhere among equal Froms. From record 5, with 3 to 5 equal, this
        // reads 4 and 3, stops at 2 and leaves pos at 3.
        DXGREC(table, pos - 1, key, data, got);
        if (got != 0 || !equal_ignoring_case(text_of(key), name)) break;
        --pos;
    }
    for (int32_t r = pos;; ++r) {
        DXGREC(table, r, key, data, status);
        // Running past the last record is the normal end when the last From in the table matches.
        if (status == ix::kBadRecord) {
            status = 0;
            return;
        }
        if (status != 0) {
            status = walk_status::kBadTable;
            return;
        }
        if (!equal_ignoring_case(text_of(key), name)) return;
        NewAttribute a;
        a.name = text_of(data);
        const int32_t words = std::clamp(data[0], 0, kMapTextWords);
        // The program follows the words in use, not the full text field: with a count of 3 the
        // text is in words 1 to 3 and the program in word 4. A full text puts it in the last word
        // of MapData, which is why the data has two words more than the text.
        const int32_t program = data[static_cast<std::size_t>(words) + 1];
        a.value = std::string(value);
        a.type = type;
        if (program != 0) {
            std::array<char, kValueCharacters> out{};
            int32_t length = 0;
            int32_t edited = 0;
            // The edit sees at most kValueCharacters characters of the value, and its result is
            // cut to the same length.
            TXEDVM(out, program, value.substr(0, kValueCharacters), length, edited);
            if (edited == 0) {
                a.value = std::string(trim_right(std::string_view(out.data(), static_cast<std::size_t>(
                                                                               std::clamp(length, 0, kValueCharacters)))));
            } else if (edited == kEmptyEditResult) {
                a.value = " ";
            } else if (edited != kNoEditResult) {
                status = edited;
                return;
            }
            // A map with a program makes the attribute text, even when the edit gave no result and
            // the old value stays.
            a.type = kTextType;
        }
        // The name map leads from the new name back to the original one, while the unedited value
        // is filed under the original name with its original type. An empty value is written as
        // one blank.
        ALSETA(list, kNameMapSet, a.name, name, kTextType, status);
        if (status == 0) ALSETA(list, kUneditedSet, name, value.empty() ? " " : value, type, status);
        if (status != 0) return;
        // The new attribute is held back, since setting it now would change the comparison set
        // while map_object is still reading it by number.
        added.push_back(std::move(a));
    }
}

void map_object(int32_t object, int32_t table, int32_t index, int32_t& status) {
    int32_t list = 0;
    GHGATL(object, list, status);
    if (status != 0) return;
    int32_t count = 0;
    ALNATT(list, kComparisonSet, count, status);
    // An object without comparison attributes is left as it is. Other failures pass through the
    // loops below, which test the status, and reach the ALFREE at the end.
    if (status == kAbsentSet || (status == 0 && count <= 0)) {
        status = 0;
        int32_t ignored = 0;
        ALFREE(list, ignored);
        return;
    }
    std::vector<NewAttribute> added;
    std::vector<std::string> dropped;
    for (int32_t j = 1; j <= count && status == 0; ++j) {
        std::array<char, kValueCharacters> name_field{};
        std::array<char, kValueCharacters> value_field{};
        int32_t name_length = 0;
        int32_t value_length = 0;
        int32_t type = 0;
        ALNTHA(list, kComparisonSet, j, name_field, name_length, value_field, value_length, type, status);
        if (status != 0) break;
        const std::string name(trim_right(std::string_view(name_field.data(), static_cast<std::size_t>(
                                                                                    std::clamp(name_length, 0, kValueCharacters)))));
        const std::string value(trim_right(std::string_view(value_field.data(), static_cast<std::size_t>(
                                                                                      std::clamp(value_length, 0, kValueCharacters)))));
        const MapKey key = key_of(name);
        int32_t pos = 0;
        MapKey key_out{};
        MapData data_out{};
        int32_t found = 0;
        // The length passed is the count word plus the text words in use, so a name of 3 words is
        // looked up with 4.
        DXFIND(table, key, key[0] + 1, pos, key_out, data_out, found);
        if (found == ix::kNotFound) {
            MapKey holder{};
            std::array<int32_t, kMapTextWords + 1> name_key{};
            // The name is no From, so it is looked up among the Names. A hit means the attribute
            // sits where a mapped one belongs, and it is dropped; a name found in neither place
            // stays untouched.
            DXFIND(index, key, key[0] + 1, pos, name_key, holder, found);
            if (found == 0) {
                dropped.push_back(name);
            } else if (found != ix::kNotFound) {
                status = walk_status::kBadTable;
            }
            continue;
        }
        if (found != 0) {
            status = walk_status::kBadTable;
            break;
        }
        map_entry(table, pos, list, name, value, type, added, status);
        if (status == 0) GHSATL(object, list, status);
    }
    // Drops must come before additions. With a map from A to B and an object holding A=1 and B=2,
    // B is dropped and then set to 1; the other way round the mapped value would be deleted.
    for (const std::string& name : dropped) {
        if (status != 0) break;
        ALDELA(list, kComparisonSet, name, status);
        if (status == kAbsentSet) status = 0;
    }
    for (const NewAttribute& a : added) {
        if (status != 0) break;
        ALSETA(list, kComparisonSet, a.name, a.value.empty() ? " " : a.value, a.type, status);
    }
    if (status == 0) GHSATL(object, list, status);
    int32_t ignored = 0;
    ALFREE(list, ignored);
}

}  // namespace

void MUEDIT(int32_t graph, int32_t table, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUEDIT");
    status = 0;
    // MUOBJT creates its list in the area of the topology start record, so that start must have
    // been made.
    if (topology_start_record().ready != kTopologyReady) {
        status = walk_status::kNotStarted;
        return;
    }
    DXSORT(table, status);
    // Duplicates are allowed because several maps may share a From; each of them then yields an
    // attribute of its own.
    if (status == ix::kAlreadySorted || status == ix::kDuplicates) status = 0;
    if (status != 0) {
        status = walk_status::kBadTable;
        return;
    }
    int32_t records = 0;
    int32_t key_words = 0;
    int32_t data_words = 0;
    bool sorted = false;
    DXQIND(table, records, key_words, data_words, sorted, status);
    if (status != 0) return;
    // MapKey and MapData are fixed arrays that DXGREC and DXFIND fill, so a table with another
    // layout must not get past this point.
    if (key_words != kMapTextWords + 1 || data_words != kMapTextWords + 2) {
        status = walk_status::kInternal;
        return;
    }
    if (records == 0) return;
    Owned owned;
    // The index key starts at the first data word and covers the count and text of the Name,
    // leaving out the program word. Its records lead back to the From.
    DXNEWI(table, key_words + 1, kMapTextWords + 1, owned.index, status);
    if (status != 0) return;
    MUOBJT(graph, 0, owned.list, status);
    if (status != 0) return;
    for (int32_t at = 1; at <= HQLNIR(owned.list); ++at) owned.objects.push_back(HGETI1(owned.list, at));
    for (int32_t& object : owned.objects) {
        map_object(object, table, owned.index, status);
        int32_t ignored = 0;
        GHOBFR(object, ignored);
        // Cleared so that the destructor of Owned does not free the same handle again.
        object = 0;
        if (status != 0) return;
    }
}

}  // namespace krv

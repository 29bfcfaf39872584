// The user's material-list attributes of an item: the attribute records of
// each column entry that applies to the caller's category.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/user_material_table.h"
#include "language/expressions/operand_types.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// An entry with this category applies whatever category the caller passes.
constexpr int32_t kAllCategories = 30;
constexpr int32_t kTubeCategory = 29;
constexpr int32_t kBoltCategory = 28;
constexpr int32_t kFromSpecification = 1;
constexpr std::size_t kMaterialNameChars = 23;
constexpr int32_t kTubeProperty = name_code("TUBE");

// Reads the value type from the attribute's definition without its sign. A failed read, or a type
// outside the range from integer to orientation, is treated as text.
int32_t material_data_type(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, name_code("TYPE"), kind, status);
    kind = std::abs(kind);
    return status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation ? attribute_kind::kText
                                                                                                 : kind;
}

// What one entry writes: the attribute, the element type it is read with and
// its value type; attribute 0 skips the entry.
struct MaterialColumnRead {
    int32_t attribute = 0;
    int32_t type = 0;
    int32_t dataType = 0;
};

int32_t material_uda_data_type(int32_t definition_type) {
    switch (definition_type) {
        case name_code("INT"): return attribute_kind::kInteger;
        case name_code("REAL"): return attribute_kind::kReal;
        case name_code("LOG"): return attribute_kind::kLogical;
        case name_code("TEXT"): return attribute_kind::kText;
        case name_code("REF"): return attribute_kind::kReference;
        case name_code("WORD"): return attribute_kind::kWord;
        // 0 marks a type without a counterpart, which makes material_suffixed_uda refuse the
        // attribute.
        default: return 0;
    }
}

// Entries count from 1. Trailing blanks and one leading colon are taken off, so ":COLOUR  " gives
// "COLOUR".
std::string material_entry_name(int32_t list, int32_t entry) {
    std::vector<char> text(kMaterialNameChars, ' ');
    int32_t length = 0;
    HGETS1(list, entry, text, length);
    // The length is held between 0 and the buffer size, so that the end iterator stays inside the
    // text.
    std::string name(text.begin(), text.begin() + std::clamp(length, int32_t{0}, static_cast<int32_t>(text.size())));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty() && name.front() == ':') name.erase(0, 1);
    return name;
}

// Tubes and bolts carry their own versions of a user-defined attribute, named
// with "TUB" or "BLT" after the component's name of it.
bool material_suffixed_uda(std::string name, int32_t category, MaterialColumnRead& read) {
    // Any category other than tube gets "BLT", so callers must pass only the tube or the bolt
    // category.
    const std::string suffix = category == kTubeCategory ? "TUB" : "BLT";
    // The suffix is not added twice: for a tube, "COLOUR" becomes "COLOURTUB" and "COLOURTUB"
    // stays as it is.
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        name += suffix;
    }
    const std::vector<int32_t> words(name.begin(), name.end());
    int32_t definition_type = 0;
    int32_t key = 0;
    // A name that LXNAME does not find leaves read untouched. One that is found but has an
    // unsupported type changes read and still answers false, so read counts only after true.
    if (!LXNAME(words, static_cast<int32_t>(words.size()), definition_type, key)) return false;
    read.attribute = key;
    read.dataType = material_uda_data_type(definition_type);
    return read.dataType != 0;
}

// A reference answer of the specification is shown as the text or the value
// of what it references; only these element types say something.
struct MaterialReferenceShown {
    int32_t type;
    int32_t attribute;
    int32_t dataType;
};
// Searched by element type; a type that is not listed here makes material_referenced answer false.
constexpr std::array kMaterialReferenceShown{
    MaterialReferenceShown{name_code("TEXT"), name_code("STEX"), attribute_kind::kText},
    MaterialReferenceShown{name_code("MATL"), name_code("DESC"), attribute_kind::kText},
    MaterialReferenceShown{name_code("MATDEN"), name_code("DNST"), attribute_kind::kReal},
};

// Reads the reference, moves to the element it names and replaces read with what to show of that
// element. False covers a failed read, no value, a null reference, a failed move and an element
// type without an entry. After true, the caller must read from target and no longer from the first
// source.
bool material_referenced(std::span<const int32_t, 2> source, int32_t type, int32_t attribute, int32_t qualifier,
                         std::array<int32_t, 2>& target, MaterialColumnRead& read) {
    int32_t count = 0;
    int32_t status = 0;
    GATREF(source, type, attribute, qualifier, qualifier, 0, target, count, status);
    if (status != 0 || count < 1 || is_null_reference(target)) return false;
    if (!go_to_reference(target)) return false;
    const int32_t target_type = current_element_type();
    for (const MaterialReferenceShown& shown : kMaterialReferenceShown) {
        if (shown.type != target_type) continue;
        read = {shown.attribute, target_type, shown.dataType};
        return true;
    }
    return false;
}

}  // namespace

// Goes through the user's columns and writes each entry that fits the category through ATTOUT. The
// value comes from the element or from the specification, as the entry says. An entry that cannot
// be resolved is passed over, and the rest still follow.
void MTLATT(int32_t category, std::span<const int32_t, 2> element, std::span<const int32_t, 2> specification) {
    const IsoSharedRecord& shared = iso_shared();
    const IsoUserMaterialTable& table = iso_user_material_table();
    // Columns run from 1, so index 0 of both arrays is not used; the clamp keeps a wrong count
    // from running past the last column.
    const int32_t sets = std::clamp(table.count, int32_t{0}, kUserMaterialColumns);
    for (int32_t i = 1; i <= sets; ++i) {
        // The column's width goes negated: the drawing program fits the value
        // into the column itself, so nothing is cut or centred here.
        const int32_t set_word = table.columns[static_cast<std::size_t>(i)].width;
        const int32_t list = shared.userMatColumnLists[static_cast<std::size_t>(i)];
        // A column without a list, or whose list no longer exists, writes nothing.
        if (list == 0 || !HQEXST(list)) continue;
        const std::span<int32_t> words = HQIXIR(list);
        // An entry is read only if all its words are there, so an incomplete one at the end is
        // ignored. Within an entry the words are category, attribute, qualifier and source.
        for (std::size_t e = 0; e + kMaterialEntryWords <= words.size(); e += kMaterialEntryWords) {
            const int32_t entry_category = words[e];
            if (entry_category != kAllCategories && entry_category != category) continue;
            const int32_t qualifier = words[e + 2];
            const bool from_specification = words[e + 3] == kFromSpecification;
            std::span<const int32_t, 2> source = from_specification ? specification : element;
            // Declared anew for each entry, because both go_to_reference here and
            // material_referenced below move the current element.
            const DB_StackGuard keep;
            if (!go_to_reference(source)) {
                db_clear_error();
                continue;
            }
            // Starts from the entry's plain attribute, read with the type of the element just
            // moved to; the steps below replace parts of it.
            MaterialColumnRead read{words[e + 1], current_element_type(), material_data_type(words[e + 1])};
            // Only values of the element itself are turned into their tube or bolt form; an entry
            // from the specification keeps its attribute.
            if (!from_specification && (category == kTubeCategory || category == kBoltCategory)) {
                if (category == kTubeCategory) {
                    // The spool text of a tube is held by another element: a branch holds that of
                    // its head tube, other types that of their leave tube.
                    if (read.attribute == iso_names::kSpoolText) {
                        read.attribute = read.type == iso_names::kBranch ? iso_names::kHeadTubeSpool
                                                                          : iso_names::kLeaveTubeSpool;
                    }
                    bool tube_attribute = false;
                    int32_t status = 0;
                    ATALOG(read.attribute, kTubeProperty, tube_attribute, status);
                    // Attributes marked as belonging to tube are read with the implied tube as
                    // their type, though the source reference stays the same.
                    if (status == 0 && tube_attribute) read.type = iso_names::kImpliedTube;
                }
                // Codes above the plain names are looked up again by name, since the suffixed
                // attribute has a code of its own. The entry number comes from the word offset:
                // the block at twice kMaterialEntryWords is entry 3.
                if (read.attribute > kLastPlainNameCode &&
                    !material_suffixed_uda(material_entry_name(list, static_cast<int32_t>(e / kMaterialEntryWords) + 1),
                                           category, read)) {
                    db_clear_error();
                    continue;
                }
            }
            // Declared outside the block below because source may become a view of it, and ATTOUT
            // reads source after that block has ended.
            std::array<int32_t, 2> target{};
            // Only references from the specification are followed; one held by the element goes to
            // ATTOUT as a reference.
            if (from_specification && read.dataType == attribute_kind::kReference) {
                if (!material_referenced(source, read.type, read.attribute, qualifier, target, read)) {
                    db_clear_error();
                    continue;
                }
                source = target;
            }
            int32_t length = 0;
            const std::array<float, 3> nowhere{};
            // ATTOUT itself marks a value changed since the comparison session.
            ATTOUT(source, read.type, read.attribute, qualifier, read.dataType, -1000 - i, -set_word, "",
                   nullptr, nowhere, 0, length);
            // An error from one attribute must not be taken for a failure of the next entry.
            db_clear_error();
        }
    }
}

}  // namespace krv

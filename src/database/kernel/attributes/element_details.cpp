// Element definitions and skeletons, read from the template file when first
// asked for and kept in the template's locns until it closes.
#include "database/kernel/attributes/element_details.h"

#include <algorithm>
#include <array>
#include <string>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/extract_files.h"
#include "database/kernel/pages/page_layout.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

// The one error that lets db2_get_element_definition go on to another template; every other error
// ends its search.
constexpr int32_t kUnknownElementType = 3;
constexpr int32_t kTemplateNotOpen = 519;
constexpr int32_t kBadTemplate = 517;

// Where one part of an element type lies in the template file.
struct Stretch {
    int32_t block = 0;
    int32_t size = 0;
};

// Each value is the position, within a lookup entry, of the word with the part's first block; the
// word after it holds the part's size, which is how stretch_of reads both.
enum class Part {
    definition = db_template_lookup::kDefinitionBlock,
    element_skeleton = db_template_lookup::kSkeletonBlock,
    da_skeleton = db_template_lookup::kAttributeSkeletonBlock,
};

Stretch stretch_of(const Db2Template& schema, int32_t entry, Part part) {
    const auto words = schema.entry(entry);
    const auto at = static_cast<std::size_t>(part);
    return {words[at], words[at + 1]};
}

// Must run right after the failed read, before another file operation can replace the failure that
// is asked for by token. The precisions in the format limit the name to 256 characters and the
// status to 64.
void refuse_read(const Db2Template& schema) {
    const Db1FileFailure failure = db1_file_failure(schema.token);
    db_set_error(38, "2GED:Name is %.256s,Templ type is %s,Token is %d,Mondra error is %.64s",
                 failure.name.c_str(), db2_code_text(schema.type).c_str(), schema.token,
                 failure.status.c_str());
}

// Reads a stretch: every block but the last holds 511 words and, in its last
// word, the block that goes on.
bool read_definition_stretch(const Db2Template& schema, Stretch stretch, std::vector<int32_t>& words) {
    // The size comes from the template's lookup, and a negative one would turn into a huge count
    // in the cast below.
    if (stretch.size < 0) {
        db_set_error(kBadTemplate);
        return false;
    }
    words.clear();
    if (!db5_resize(words, static_cast<std::size_t>(stretch.size), "el def or el/da skeletons")) {
        return false;
    }
    std::array<int32_t, kDbTemplateBlockWords> buffer{};
    int32_t block = stretch.block;
    std::size_t at = 0;
    // The comparison is strict because a last block is not followed further: exactly 511 words are
    // left to the read after the loop. A stretch of 1100 words takes two full blocks, 1022 words,
    // and then a rest of 78.
    while (words.size() - at > kDbStretchDataWords) {
        if (!FHRREC(schema.token, block, buffer, kDbTemplateBlockWords)) {
            refuse_read(schema);
            // Emptied so that a failed read leaves no half-filled words behind.
            words.clear();
            return false;
        }
        std::copy_n(buffer.begin(), kDbStretchDataWords, words.begin() + static_cast<std::ptrdiff_t>(at));
        at += kDbStretchDataWords;
        block = buffer[kDbStretchDataWords];
    }
    const auto rest = static_cast<int32_t>(words.size() - at);
    // A stretch of size 0 reads nothing and succeeds with empty words.
    if (rest > 0) {
        if (!FHRREC(schema.token, block, buffer, rest)) {
            refuse_read(schema);
            words.clear();
            return false;
        }
        std::copy_n(buffer.begin(), rest, words.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return true;
}

// The lookup entry of an element type: the entries are sorted by type code.
int32_t find_entry(const Db2Template& schema, int32_t element_type) {
    // The range searched includes low and excludes high. For codes 10, 20, 30 and a wanted 30,
    // middle is 1, low becomes 2, and the next middle finds it. A code that is absent, or an empty
    // lookup, gives -1.
    int32_t low = 0;
    int32_t high = schema.count;
    while (low < high) {
        const int32_t middle = (low + high) / 2;
        const int32_t code = schema.entry(middle)[db_template_lookup::kType];
        if (code < element_type) {
            low = middle + 1;
        } else if (code > element_type) {
            high = middle;
        } else {
            return middle;
        }
    }
    return -1;
}

bool load_definition(const Db2Template& schema, int32_t entry, Db2LoadedElement& loaded,
                     int32_t element_type) {
    if (!read_definition_stretch(schema, stretch_of(schema, entry, Part::definition), loaded.definition)) {
        return false;
    }
    // The check has to come before the indexing, so that the index is built only from counts and
    // positions that fit.
    const std::string fault = db2_definition_fault(loaded.definition);
    if (!fault.empty()) {
        loaded.definition.clear();
        db_consistency_error("2GED:Element type is %s,%s", db2_code_text(element_type).c_str(),
                              fault.c_str());
        return false;
    }
    // Set only after reading and checking have both succeeded; after a failure the flag stays
    // false and the next request reads the file again.
    loaded.definition_loaded = true;
    db2_index_definition(loaded.definition);
    return true;
}

// Loads both skeletons or neither: when the second read fails, the first is dropped too, since one
// flag stands for the pair.
bool load_skeletons(const Db2Template& schema, int32_t entry, Db2LoadedElement& loaded) {
    if (!read_definition_stretch(schema, stretch_of(schema, entry, Part::element_skeleton),
                      loaded.element_skeleton) ||
        !read_definition_stretch(schema, stretch_of(schema, entry, Part::da_skeleton), loaded.da_skeleton)) {
        loaded.element_skeleton.clear();
        loaded.da_skeleton.clear();
        return false;
    }
    loaded.skeletons_loaded = true;
    return true;
}

// Resets the code and the text together, so that a refusal by one template does not remain when
// another one answers.
void clear_error_quietly() {
    DbErrorState& state = db_error_state();
    state.db_error_code = 0;
    db_forget_error_text();
}

void refuse_element_type(int32_t element_type) {
    db_set_error(kUnknownElementType, "Element type is %s", db2_code_text(element_type).c_str());
}

}  // namespace

bool db2_get_element_details(int32_t template_type, int32_t element_type, int32_t which,
                             std::span<const int32_t>& first, std::span<const int32_t>& second) {
    Db5Section section("2.2.5", "db2_get_element_details");
    Db2Template* schema = db2_find_template(template_type);
    if (schema == nullptr) {
        db_set_error(kTemplateNotOpen);
        return false;
    }
    // The position found here also selects the slot in locns, so both must stay in the same order.
    const int32_t entry = find_entry(*schema, element_type);
    if (entry < 0) {
        refuse_element_type(element_type);
        return false;
    }
    Db2LoadedElement& loaded = schema->locns[static_cast<std::size_t>(entry)];
    // The definition and the skeletons have separate flags, so asking for one does not read the
    // other from the file.
    if (which == 0) {
        if (!loaded.definition_loaded && !load_definition(*schema, entry, loaded, element_type)) {
            return false;
        }
        // The spans view the vectors kept in locns and copy nothing; refilling or clearing those
        // vectors would leave callers with dangling words.
        first = loaded.definition;
        second = {};
        return true;
    }
    if (!loaded.skeletons_loaded && !load_skeletons(*schema, entry, loaded)) return false;
    first = loaded.element_skeleton;
    second = loaded.da_skeleton;
    return true;
}

bool db2_get_element_definition(int32_t dbno, int32_t element_type,
                                std::span<const int32_t>& definition) {
    Db5Section section("2.2.5a", "db2_get_element_definition");
    std::span<const int32_t> unused;
    // Here 0 does not mean the current database: it skips this step and goes straight to the open
    // templates.
    if (dbno != 0) {
        int32_t template_type = 0;
        if (!db2_get_db_int_att(dbno, kDbSelTemplateType, template_type)) return false;
        if (db2_get_element_details(template_type, element_type, 0, definition, unused)) {
            return true;
        }
        // A failed read or a bad definition in the database's own template is reported as it is,
        // not hidden by an answer from another template.
        if (db_last_error() != kUnknownElementType) return false;
        clear_error_quietly();
    }
    // The first template in table order that knows the type wins. The database's own template may
    // be asked a second time here, which only repeats a failed lookup.
    for (const Db2Template& schema : db2_state().otdbt) {
        if (!schema.in_use()) continue;
        // Cleared before each try, so that the error tested below belongs to this template and a
        // success leaves none from an earlier one.
        clear_error_quietly();
        if (db2_get_element_details(schema.type, element_type, 0, definition, unused)) return true;
        if (db_last_error() != kUnknownElementType) return false;
    }
    // Sets the error afresh, which also covers the case that no template is in use and the loop
    // asked nobody.
    refuse_element_type(element_type);
    return false;
}

}  // namespace krv

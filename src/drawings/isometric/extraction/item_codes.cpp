// The item code of a specification component and the material take-off code
// of a component.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/item_store.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "module/logical_words.h"

namespace krv {

// Builds the code in a counted word array: word 0 is the length and the characters follow from
// word 1. They come from the configured attribute, or from the specification's name when no
// attribute is set. On an error the code stays empty.
void GENITC(std::span<const int32_t, 2> specification, std::string& code, int32_t& error) {
    code.clear();
    error = 0;
    const IsoOptions& options = ISOOPT();
    std::vector<int32_t> words(kItemCodeChars + 1, 0);
    if (options.itemCodeAttribute != 0) {
        const DB_StackGuard keep;
        if (!go_to_reference(specification)) {
            // GENIT1 tests only for a nonzero error, so 1 stands in when the move failed but the
            // kernel holds no error number.
            error = db_last_error() != 0 ? db_last_error() : 1;
            db_clear_error();
            return;
        }
        int32_t count = static_cast<int32_t>(kItemCodeChars);
        LXGETT(options.itemCodeAttribute, std::span<int32_t>(words).subspan(1), count, error);
        db_clear_error();
        if (error != 0) return;
        // Bounded to 0 to 120, so the indexing below stays inside the 121 words.
        words[0] = std::clamp(count, int32_t{0}, static_cast<int32_t>(kItemCodeChars));
    } else {
        std::string name;
        MDDECO(specification, name);
        db_clear_error();
        // The first character of the name is dropped: "/A3B" gives "A3B". A name of one character
        // or none gives an empty code.
        const std::string shown = name.size() > 1 ? name.substr(1, kItemCodeChars) : std::string();
        words[0] = static_cast<int32_t>(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) words[i + 1] = static_cast<unsigned char>(shown[i]);
    }
    // With itemCodeFlag set, the stripping is left to GENIT1, which does it after this call.
    if (!is_true_word(options.itemCodeFlag)) STRIP(words);
    words[0] = std::max(words[0], int32_t{0});
    while (words[0] > 0 && words[static_cast<std::size_t>(words[0])] == ' ') --words[0];
    if (options.itemCodeAttribute == 0 && !is_true_word(options.itemCodeFlag) && !is_true_word(options.optionTrace[0])) {
        SSTRIP(words);
    }
    for (int32_t i = 1; i <= words[0]; ++i) code.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
}

// Gives 0 when the attribute cannot be read or its word is not in the list, else 10 plus the
// word's position: the third word gives 12.
void GETMTO(int32_t attribute, int32_t& code) {
    code = 0;
    int32_t value = 0;
    int32_t status = 0;
    GATWR1(current_reference(), current_element_type(), attribute, value, status);
    db_clear_error();
    if (status != 0) return;
    for (std::size_t k = 0; k < std::size(iso_names::kNoMaterialWords); ++k) {
        if (value == iso_names::kNoMaterialWords[k]) code = 10 + static_cast<int32_t>(k);
    }
}

}  // namespace krv

#pragma once
// The sample's elements for a benchmark's model: found by name, and made new
// at the end of an owner's members.
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "system/text/name_codes.h"

namespace krv::bench {

inline ElementRef element(const std::string& name) {
    ElementRef words{};
    MDENCO(name, words);
    db_clear_error();
    return words;
}

inline ElementRef make(const ElementRef& owner, std::string_view type, const std::string& name) {
    go_to_reference(owner);
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(pack_name(type), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
    return current_reference();
}

}  // namespace krv::bench

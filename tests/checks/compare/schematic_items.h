#pragma once
// A schematic item of the sample by its name. The model has items of the
// same names (/T1, /R1), so the schematic's is found as the owner of its
// connector name-C1, which only the schematic has.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "project_commands_fixture.h"

namespace krv::testing {

inline std::array<int32_t, 2> schematic_item(std::string_view name) {
    const ElementRef kept = current_reference();
    go_to_reference(sample_element(std::string(name) + "-C1"));
    const ElementRef owner = current_owner();
    go_to_reference(kept);
    return owner;
}

}  // namespace krv::testing

/*
 * Turns element references into the names shown in the transfer texts. DNAMER reads the name from
 * the database and falls back on the reference numbers; it hands instrument names to INSTNM for
 * splitting.
 */
#include "drawings/isometric/extraction/element_names.h"

#include <cctype>

#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"

namespace krv {

void INSTNM(const std::string& name, std::string& split) {
    // The separator itself is dropped: "FT-101" becomes "FT $101".
    std::size_t at = name.find_first_of("-./");
    if (at != std::string::npos) {
        split = name.substr(0, at) + " $" + name.substr(at + 1);
        return;
    }
    // Without a separator nothing is lost: "FT101" also becomes "FT $101". The cast is needed
    // because isdigit is undefined for negative char values.
    for (at = 0; at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) == 0; ++at) {}
    split = at < name.size() ? name.substr(0, at) + " $" + name.substr(at) : name;
}

void DNAMER(std::span<const int32_t, 2> reference, bool no_reference_form, bool instance, std::string& name,
            bool& found) {
    name.clear();
    found = false;
    if (reference[0] != 0 || reference[1] != 0) {
        std::string full;
        MDDECO(reference, full);
        // A failed read is treated like an unnamed element.
        if (db_last_error() != 0) {
            db_clear_error();
            full.clear();
        }
        if (!full.empty() && full.front() == '/') full.erase(0, 1);
        found = !full.empty();
        if (found) {
            if (instance && ISOOPT().IOPT[iso_opt::kInstrumentCount] > 0) {
                INSTNM(full, name);
            } else {
                name = full;
            }
            return;
        }
    }
    if (no_reference_form) return;
    name = "=";
    // A zero first number is left out, so (0, 34) gives "=/34" and (12, 34) gives "=12/34".
    if (reference[0] != 0) name += std::to_string(reference[0]);
    name += "/" + std::to_string(reference[1]);
}

}  // namespace krv

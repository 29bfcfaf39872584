// Element naming until the database elements exist: no reference names an
// element yet, so every reference but the null one is invalid and is written
// in its reference form; the null reference has the name "Nulref".
#include <algorithm>
#include <string>

#include "database/changes/element_names.h"

namespace krv {

void ELNAME(std::span<const int32_t, 2> reference, int32_t /*naming*/, int32_t /*form_code*/,
            std::span<int32_t> text, int32_t& length, int32_t& error) {
    const bool null = reference[0] == 0 && reference[1] == 0;
    const std::string name = null ? std::string("Nulref")
                                  : "=" + std::to_string(reference[0]) + "/" +
                                        std::to_string(reference[1]);
    const std::size_t n = std::min(name.size(), text.size());
    std::fill(text.begin(), text.end(), ' ');
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(name[i]);
    length = static_cast<int32_t>(n);
    error = null ? 0 : 1;
}

}  // namespace krv

// ---- Default test -------------------------------------------------------------
// No attribute is known to hold its default until the defaults are compared.
#include "database/changes/attribute_defaults.h"

namespace krv {

bool LCHDFL(int32_t /*attribute*/) { return false; }

}  // namespace krv

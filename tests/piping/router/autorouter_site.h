#pragma once
// A site for the auto-router added at the end of the sample's model, beside
// the sample's pipe /AR (whose second branch hangs on the tail of its first,
// listed before it): a free branch without members, a pipe of branches that
// cannot all be ordered, and two branches each with a tee on the other.
#include <array>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {

// The sample's element of that name as an element handle.
inline DB_Element named(std::string_view name) {
    const std::array<int32_t, 2> words = element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

inline std::string with_autorouter_site(const std::string& model) {
    return model +
           "    SITE /AUTOROUTE\n"
           "        ZONE /AZ\n"
           "            EQUI /AEQ2\n"
           "                NOZZ /AN2  POS (0 500 0)  CREF /AR/B1\n"
           "            PIPE /AF  PSPE /A1\n"
           "                BRAN /AF/B1  PSPE /A1  HPOS (0 2000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "            PIPE /AX  PSPE /A1\n"
           "                BRAN /AX/BT  HPOS (0 4000 0)\n"
           "                    TEE /AX-T1  POS (500 4000 0)  ORIL false  CREF /AX/BH\n"
           "                    WELD /AX-W1\n"
           "                    LJSE /AX-L1\n"
           "                BRAN /AX/BH  HREF /AX-T1\n"
           "                BRAN /AX/BW  HREF /AR/B1\n"
           "                BRAN /AX/BN  HREF /AN2\n"
           "                BRAN /AX/BL  LHEA true  LTAI true\n"
           "            PIPE /AC  PSPE /A1\n"
           "                BRAN /AC/B1  LHEA true\n"
           "                    TEE /AC-T1  POS (0 0 0)  CREF /AC/B2\n"
           "                BRAN /AC/B2  LHEA true\n"
           "                    TEE /AC-T2  POS (0 0 0)  CREF /AC/B1\n";
}

}  // namespace krv::testing

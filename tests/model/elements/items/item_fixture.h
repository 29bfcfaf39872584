#pragma once
// The design tree of design_fixture.h with the item types added below /E1
// and a structure in /Z1; each element named as here:
//
//   /E1 > /E1X (BOX), /CYL (CYLI, POS 0 0 100) > /HOLE (NCYL), /NOZ (NOZZ),
//         /TMP (TMPL) > /TBOX (BOX), /TCYL (CYLI),
//         /SPI (SPINE) > /PT1 (POINSP, POS 1 2 3), /CRV (CURVE), /PT2 (POINSP),
//         /PL (PLIN)
//   /Z1 > /ST (STRU) > /FR (FRMW) > /ND (PNOD), /SC (SCTN) > /SN (SNOD),
//                                  /GS (GENSEC) > /PD (PLDATU), /JD (JLDATU),
//                                  /PN (PANE) > /LJ (PALJ) > /LV1, /LV2 (PAVE,
//                                  POS 10 0 0 and 10 20 0), /LJ1 (PALJ) >
//                                  /LV3 (PAVE)
//
// The kernel's current element is the world, the only entry of its stack.
#include <map>
#include <string>
#include <string_view>

#include "design_fixture.h"

namespace krv::testing {

class ItemTree : public DesignDatabase {
protected:
    void SetUp() override;

    // The element of that name, of the fixture's or of the design tree.
    DB_Ref item_ref(std::string_view name) const;
    // Where the kernel stands: its current element and how many stacks it
    // uses, for the checks that an operation leaves both as they were.
    struct KernelPlace {
        ElementWords current{};
        int32_t stacks = 0;
        bool operator==(const KernelPlace&) const = default;
    };
    static KernelPlace kernel_place();
    void go(std::string_view name) const;

private:
    void add(std::string_view type, std::string_view name);
    std::map<std::string, ElementWords, std::less<>> added_;
};

}  // namespace krv::testing

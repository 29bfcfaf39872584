#pragma once
// The design database of the object layer's fixture (design_fixture.h) with
// one element of every piping type the object factory builds, and beside it
// a spooling database with one element of every spooling type:
//
//   /P1 > /FB (BRAN) > /C-ATTA, /C-FBLI, ... one component of each type
//   /P1 > /B1, /B2 as the design fixture has them
//   /E1 > /NZ (NOZZ), /RG (RPLG) > /RP (RPLA)
//   (spooling world) > /ISD (ISODEP) > /ISR (ISOREG) > /SD (SPLDRG), /SN (SPLNET) > /NC (NETCMP)
//   /SD > /SP (SPOOL), /FL (FIELD), /ST (SPLTMP), /WG (WLDGRP) > /RW (RWELD), /AW (AWELD), /IW (IWELD)
//   /SD > /JG (JNTGRP) > /IJ (IJOINT)
//
// Elements made by a test are named and found by name as the fixture's own.
// The object cache is empty before and after each test.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/design_fixture.h"

namespace krv::testing {

class ObjectDatabase : public DesignDatabase {
protected:
    static constexpr int32_t kSpoolDbno = 12;

    void SetUp() override;
    void TearDown() override;

    // A new last member of the named owner, named; the owner current after.
    DB_Ref make(std::string_view owner, std::string_view type, std::string_view name);
    DB_Ref object_ref(std::string_view name) const;
    // The names of the references, "?" for one the tests did not name.
    std::string names_of(const std::vector<DB_Ref>& references) const;
    std::string name_of(const DB_Ref& reference) const;

    // The piping component types, one per component class.
    static const std::vector<std::string>& component_types();

private:
    struct Named {
        std::string name;
        DB_Ref reference;
    };
    std::vector<Named> made_;
    int32_t spool_schema_ = 0;
    int32_t spool_master_ = 0;
};

}  // namespace krv::testing

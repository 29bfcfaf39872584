#include "object_fixture.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/elements/objects/db_object.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kPastrel = name_code("PAST");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kRef = name_code("REF");

}  // namespace

const std::vector<std::string>& ObjectDatabase::component_types() {
    static const std::vector<std::string> types{
        "ATTA", "FBLI", "CLOS", "CAP",  "COUP", "CROS", "DUCT", "FILT", "FTUB", "VFWA", "INST", "OLET", "REDU", "SHU",
        "PCOM", "TEE",  "VTWA", "TRAP", "UNIO", "VALV", "VENT", "WELD", "BEND", "ELBO", "FLAN", "GASK", "LJSE"};
    return types;
}

void ObjectDatabase::SetUp() {
    DesignDatabase::SetUp();
    if (HasFatalFailure()) return;
    DB_Object::clearCache();
    made_.clear();
    make("/P1", "BRAN", "/FB");
    for (const std::string& type : component_types()) make("/FB", type, "/C-" + type);
    make("/E1", "NOZZ", "/NZ");
    make("/E1", "RPLG", "/RG");
    make("/RG", "RPLA", "/RP");
    open_new_master(dir, "spool.db", kSpoolDbno, kPastrel, schema_folder() + "/gorvir.dat", spool_schema_,
                    spool_master_);
    if (HasFatalFailure()) return;
    DSWIT(kSpoolDbno);
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
    std::array<int32_t, 2> world{};
    ASSERT_TRUE(db_get_reference(kRef, world));
    made_.push_back({"spool world", DB_Ref(world[0], world[1])});
    make("spool world", "ISODEP", "/ISD");
    make("/ISD", "ISOREG", "/ISR");
    make("/ISR", "SPLDRG", "/SD");
    make("/ISR", "SPLNET", "/SN");
    make("/SN", "NETCMP", "/NC");
    make("/SD", "SPOOL", "/SP");
    make("/SD", "FIELD", "/FL");
    make("/SD", "SPLTMP", "/ST");
    make("/SD", "WLDGRP", "/WG");
    make("/WG", "RWELD", "/RW");
    make("/WG", "AWELD", "/AW");
    make("/WG", "IWELD", "/IW");
    make("/SD", "JNTGRP", "/JG");
    make("/JG", "IJOINT", "/IJ");
    DGOTO(words("world"));
    db_clear_error();
}

void ObjectDatabase::TearDown() {
    DB_Object::clearCache();
    if (spool_master_ != 0) {
        db_close_db(kSpoolDbno);
        db_clear_error();
        FHLOSE(spool_master_, "KEEP");
    }
    if (spool_schema_ != 0) FHLOSE(spool_schema_, "KEEP");
    spool_master_ = 0;
    spool_schema_ = 0;
    DesignDatabase::TearDown();
}

DB_Ref ObjectDatabase::make(std::string_view owner, std::string_view type, std::string_view name) {
    const DB_Ref at = object_ref(owner);
    EXPECT_TRUE(db_go_to_element(std::span<const int32_t, 2>(at.asPointer(), 2))) << owner;
    EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << type << " " << db_last_error();
    int32_t characters = 0;
    EXPECT_TRUE(db_put_name_table(kName, name, characters)) << name << " " << db_last_error();
    std::array<int32_t, 2> made{};
    EXPECT_TRUE(db_get_reference(kRef, made));
    db_clear_error();
    const DB_Ref reference(made[0], made[1]);
    made_.push_back({std::string(name), reference});
    db_return();
    db_clear_error();
    return reference;
}

DB_Ref ObjectDatabase::object_ref(std::string_view name) const {
    const auto found =
        std::find_if(made_.begin(), made_.end(), [&](const Named& named) { return named.name == name; });
    if (found != made_.end()) return found->reference;
    return ref(name);
}

std::string ObjectDatabase::name_of(const DB_Ref& reference) const {
    for (const Named& named : made_) {
        if (named.reference == reference) return named.name;
    }
    for (const std::string_view name : {"world", "/S1", "/Z1", "/E1", "/E2", "/P1", "/E1X", "/B1", "/B2", "/B1C1",
                                        "/B1C2", "/B1C3", "/B2C1", "/B2C2"}) {
        if (ref(name) == reference) return std::string(name);
    }
    return reference.isNull() ? "null" : "?";
}

std::string ObjectDatabase::names_of(const std::vector<DB_Ref>& references) const {
    std::string text;
    for (const DB_Ref& reference : references) text += (text.empty() ? "" : " ") + name_of(reference);
    return text;
}

}  // namespace krv::testing

// The module table: lookups by code and name, the current module, MODNME.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/project/files/db_module_table.h"

namespace {

TEST(ModuleTable, FindsModulesByCodeAndByNameInAnyCase) {
    const DB_ModuleTable& table = DB_ModuleTable::instance();
    for (const char* name : {"KORVAL", "korval", "KorVal"}) {
        ASSERT_NE(table.find(std::string(name)), nullptr) << name;
        EXPECT_EQ(table.find(std::string(name))->code(), 78) << name;
    }
    EXPECT_EQ(table.find(std::string("NOSUCH")), nullptr);
    EXPECT_EQ(table.find(27)->name(), "HASKORN");
    EXPECT_EQ(table.find('%')->name(), "Yeth");
    EXPECT_EQ(table.find(5)->name(), "Unset");
    EXPECT_EQ(table.find(5)->code(), -1);
}

TEST(ModuleTable, CurrentModuleStartsUnsetAndFollowsTheCode) {
    EXPECT_EQ(krv::current_module_code(), -1);
    krv::set_current_module('N');
    EXPECT_EQ(krv::current_module_code(), 78);
    EXPECT_EQ(DB_ModuleTable::instance().current()->name(), "KORVAL");
    krv::set_current_module(5);
    EXPECT_EQ(krv::current_module_code(), -1);
}

TEST(ModuleTable, ModuleNameWritesNoMoreThanTheField) {
    struct Case {
        int32_t code;
        int32_t field_length;
        const char* written;
    };
    const Case cases[] = {
        {5, 25, "Unset"},
        {'N', 25, "KORVAL"},
        {'Q', 4, "VELG"},
        {'Q', 0, ""},
    };
    for (const Case& c : cases) {
        std::array<char, 25> field;
        field.fill('.');
        int32_t length = -1;
        krv::MODNME(c.code, std::span<char>(field).first(static_cast<std::size_t>(c.field_length)),
                    c.field_length, length);
        EXPECT_EQ(std::string(field.data(), static_cast<std::size_t>(length)), c.written);
        // Nothing beyond the name: no padding, no terminator.
        EXPECT_EQ(field[static_cast<std::size_t>(length)], '.');
    }
}

}  // namespace

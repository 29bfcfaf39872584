#pragma once
// A database of a test's own schema, open for writing: the schema's attribute
// data file loaded, its template opened and a new master database of its type
// made with the kernel's own calls. The fixture builds the elements.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tree/element_tree.h"

namespace krv::testing {

class SchemaDatabase : public KernelFiles {
protected:
    using Ref = std::array<int32_t, 2>;

    // The attribute data file and the schema file (full paths), the
    // database's type, number and file name in the test's folder.
    void open_database(const std::string& attlib, const std::string& schema_file, int32_t type, int32_t dbno,
                       const std::string& file_name) {
        int32_t status = -1;
        ATTOPE("/" + attlib, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(FHFIND(schema_file, "OLD,READ", "READONLY,DB,BL 512", schema_token)) << FLSTXT();
        ASSERT_TRUE(db2_open_template_db(type, schema_token)) << db_last_error();
        int32_t token = create(file_name);
        ASSERT_TRUE(db2_create_master(dbno, token, 1, -1, -1, type, kDbAccessUpdate, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
        master = open(file_name, "MODIFY");
        const std::array<int32_t, 1> tokens{master};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db5_open_write_db(dbno, kDbAccessUpdate, tokens, extracts, 1)) << db_last_error();
    }

    void TearDown() override {
        db_clear_error();
        KernelFiles::TearDown();
        if (master != 0) close(master);
        if (schema_token != 0) close(schema_token);
    }

    static Ref current() {
        Ref reference{};
        if (db_get_reference(name_code("REF"), reference) != 1) db_clear_error();
        return reference;
    }

    // The kernel's current element and its list position.
    static std::array<int32_t, 4> kernel_place() {
        const Ref reference = current();
        int32_t state = 0;
        int32_t number = 0;
        if (db_get_locn_in_list(state, number) != 1) db_clear_error();
        return {reference[0], reference[1], state, number};
    }

    // A new element of the type in the current element's list (or none),
    // made current.
    static bool make(int32_t type, int32_t direction, Ref& made) {
        if (!db4_create_element_in_list(type, direction, {})) return false;
        made = current();
        return true;
    }
    static bool name(const std::string& text) {
        int32_t characters = 0;
        return db_put_name_table(name_code("NAME"), text, characters) == 1;
    }

    int32_t master = 0;
    int32_t schema_token = 0;
};

}  // namespace krv::testing

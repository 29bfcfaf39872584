#pragma once
// A design database of the build's KORVAL schema (krvvir.dat), made and filled
// through the kernel's calls for each test, open for writing:
//
//   (world) > /S1 (SITE) > /Z1 (ZONE) > /E1, /E2 (EQUI), /P1 (PIPE)
//   /E1 > /E1X (BOX)
//   /P1 > /B1, /B2 (BRAN)
//   /B1 > /B1C1 (ELBO), /B1C2 (VALV), /B1C3 (FLAN)
//   /B2 > /B2C1 (FLAN), /B2C2 (GASK)
//
// TEXIST reads true on /B1 and on /B1C1 alone (a family of the fixture's own
// answers it for the modelling database), so /B1 has an implied tube before
// its first component and one after it. The message file and the build's
// attribute data file are open; the kernel's current element is the world.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "support/temp_dir.h"

namespace krv::testing {

using ElementWords = std::array<int32_t, 2>;

// Starts the kernel with the file layer fresh and a work file in the folder
// (its token in junk, to be closed by the caller).
void start_kernel(const TempDir& folder, std::string_view user, int32_t& junk);
// Opens the schema file of the template type, makes a new master database
// of it in the folder's file and opens it for writing (its tokens in schema
// and master, for stop_kernel).
void open_new_master(const TempDir& folder, std::string_view file, int32_t dbno, int32_t template_type,
                     const std::string& schema_file, int32_t& schema, int32_t& master);
// Starts the kernel with the message and attribute data files open, makes a
// new comparator master database (number 12, file "compare.db") and its world,
// which is left current (its reference in world).
void start_comparator_database(const TempDir& folder, int32_t& junk, int32_t& schema, int32_t& master,
                               ElementWords& world);
// Finishes the kernel, closes the database and schema files (tokens of 0 are
// skipped), deletes the work file and closes the attribute data and message
// files.
void stop_kernel(int32_t& database, int32_t& schema, int32_t& junk);

class DesignDatabase : public ::testing::Test {
protected:
    static constexpr int32_t kDesignDbno = 11;

    void SetUp() override;
    void TearDown() override;

    // The reference words and a handle of the element of that name ("/S1");
    // the world is "world". A name the tree lacks fails the test.
    const ElementWords& words(std::string_view name) const;
    DB_Ref ref(std::string_view name) const;
    DB_Element element(std::string_view name) const;

    // The kernel's current element (the null reference when there is none)
    // and its list position (state, number), as the routine layer sees them.
    static ElementWords kernel_current();
    static std::array<int32_t, 2> kernel_position();

    // The members of the element in list order, as the kernel stores them
    // (the kernel's current element moves).
    static std::vector<ElementWords> members_of(const ElementWords& owner);

    // The element's name in the tree ("tube of /B1" for an implied tube),
    // "null", or its reference for an element the tree lacks.
    std::string named(const DB_Element& e) const;

    // Makes TEXIST read true on the element of that name.
    void give_tube_flag(std::string_view name) const;

    // Closes the design database; its elements then cannot be reached.
    void close_design();

    std::string path(std::string_view name) const { return dir.file(name); }

    // The folder of the build's schema files.
    static std::string schema_folder();

    TempDir dir;

private:
    void open_files();
    void build_tree();

    std::map<std::string, ElementWords, std::less<>> names_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

}  // namespace krv::testing

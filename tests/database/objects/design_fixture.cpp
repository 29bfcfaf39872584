/*
 * Builds a small design database in a temporary folder for each test and takes it down again.
 * Set-up starts the kernel, opens the message and attribute files, creates and opens a master
 * database, then makes a fixed tree of named elements while noting their references. Tests look
 * elements up by those noted names, so a lookup neither asks the kernel nor moves its current
 * element. The kernel and the set of tube flags are shared by the whole process, which is why the
 * order of starting, clearing and stopping matters.
 */
#include "design_fixture.h"

#include <set>
#include <span>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kKorval = name_code("KORV");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kTexist = name_code("TEXIST");
constexpr int32_t kRef = name_code("REF");

// The elements an implied tube follows. The modelling database computes the
// flag from the geometry, which the tree has none of: the flags are answered
// by a family of the test's own, registered for the database type.
std::set<ElementWords>& tube_flags() {
    // Kept outside the fixture because the family below is a plain function with no object to
    // reach. The set therefore outlives a test, and build_tree empties it.
    static std::set<ElementWords> flags;
    return flags;
}

// Answers TEXIST with 1 or 0 by looking up the element's two words. For another attribute it
// reports not found with status 201 and leaves values and count alone.
void tube_flag_family(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                      std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = attribute == kTexist;
    status = found ? 0 : 201;
    if (!found) return;
    values[0] = tube_flags().count({element[0], element[1]}) != 0 ? 1 : 0;
    count = 1;
}

// One element of the tree: its name, type, and whether an implied tube
// follows it.
struct Placed {
    std::string_view name;
    std::string_view type;
    bool tube_after = false;
    std::vector<Placed> members;
};

// Tubes follow /B1 and /B1C1. The element before /B1C2 is thus the tube of /B1C1, not /B1C1
// itself.
const Placed& design_tree() {
    static const Placed site{
        "/S1",
        "SITE",
        false,
        {{"/Z1",
          "ZONE",
          false,
          {{"/E1", "EQUI", false, {{"/E1X", "BOX", false, {}}}},
           {"/E2", "EQUI", false, {}},
           {"/P1",
            "PIPE",
            false,
            {{"/B1",
              "BRAN",
              true,
              {{"/B1C1", "ELBO", true, {}}, {"/B1C2", "VALV", false, {}}, {"/B1C3", "FLAN", false, {}}}},
             {"/B2", "BRAN", false, {{"/B2C1", "FLAN", false, {}}, {"/B2C2", "GASK", false, {}}}}}}}}}};
    return site;
}

std::string kernel_failure() {
    return "kernel error " + std::to_string(db_last_error());
}

}  // namespace

void start_kernel(const TempDir& folder, std::string_view user, int32_t& junk) {
    // Starting the file layer afresh frees every token while the message and
    // attribute files would keep their numbers, and a later close of such a
    // number would close whatever file took it next: they close first.
    MR_Message::Close();
    ATCLOS();
    fh_configure();
    // The work file's token must exist before the configuration below, which hands it to the
    // kernel. The caller keeps it in junk for stop_kernel to delete the file.
    ASSERT_TRUE(FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) << FLSTXT();
    const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk, 500};
    DCONFG(keys, values, 2, {}, 0, {}, 0, user, 21, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(db_last_error(), 0);
}

void DesignDatabase::SetUp() {
    open_files();
    // Assertions in a helper leave the helper only; without this check the tree would be built on
    // a database that did not open.
    if (HasFatalFailure()) return;
    build_tree();
}

void DesignDatabase::open_files() {
    start_kernel(dir, "DESIGNER", junk_);
    if (HasFatalFailure()) return;

    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0) << "message file " << KRV_MESSAGE_FILE;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0) << "attribute data file " << KRV_ATTLIB_FILE;

    open_new_master(dir, "design.db", kDesignDbno, kKorval, schema_folder() + "/krvvir.dat", schema_, master_);
}

// The same start for a database of type COMP that holds nothing but its world. The caller owns the
// three tokens, which are the ones stop_kernel takes.
void start_comparator_database(const TempDir& folder, int32_t& junk, int32_t& schema, int32_t& master,
                               ElementWords& world) {
    start_kernel(folder, "DESIGNER", junk);
    if (::testing::Test::HasFatalFailure()) return;
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0) << "message file " << KRV_MESSAGE_FILE;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0) << "attribute data file " << KRV_ATTLIB_FILE;
    open_new_master(folder, "compare.db", 12, name_code("COMP"), std::string(KRV_SCHEMA_DIR) + "/ubrvir.dat", schema,
                    master);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL")));
    // The world was just created and is still current, so its own reference is read here.
    DGETF(name_code("REF"), world);
}

// Needs a started kernel and an open attribute file. The schema is opened first because the
// template of the given type must be known before a master is created from it. Both tokens stay
// open for the caller to close.
void open_new_master(const TempDir& folder, std::string_view file, int32_t dbno, int32_t template_type,
                     const std::string& schema_file, int32_t& schema, int32_t& master) {
    ASSERT_TRUE(FHFIND(schema_file, "OLD,READ", "READONLY,DB,BL 512", schema)) << FLSTXT();
    ASSERT_TRUE(db_open_template_db(template_type, schema)) << kernel_failure();
    int32_t created = 0;
    ASSERT_TRUE(FHFIND(folder.file(file), "NEW,SHARED,MODIFY", "DB,BL 512", created)) << FLSTXT();
    ASSERT_TRUE(db_create_master_db(dbno, created, 1, template_type, 0, {}, 0)) << kernel_failure();
    // The creating token is local and is released here; the file is then opened again as an
    // existing one, and that token goes out through master.
    FHLOSE(created, "KEEP");
    ASSERT_TRUE(FHFIND(folder.file(file), "OLD,SHARED,MODIFY", "DB,BL 512", master)) << FLSTXT();
    // The two arrays run in parallel, one entry each: extract 1 is written through the master's
    // token.
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master};
    ASSERT_TRUE(db_open_write_db(dbno, 0, extracts, tokens, 1)) << kernel_failure();
}

void DesignDatabase::build_tree() {
    // Flags of an earlier test would otherwise mark elements of this tree that happen to have the
    // same reference.
    tube_flags().clear();
    int32_t status = 0;
    constexpr int32_t kModelling = 1;  // the database type
    STDPLU(kPseudoLogicalSlot, kModelling, plug_value(&tube_flag_family), status);
    // From the second test in a process on, the family is already registered, and replacing it
    // counts as success.
    ASSERT_TRUE(status == 0 || status == kPseudoReplaced) << status;
    // Notes the reference of whatever element is current, so it must run right after the creation
    // and before any move.
    const auto record = [this](std::string_view name) {
        ElementWords words{};
        ASSERT_TRUE(db_get_reference(kRef, words)) << kernel_failure();
        names_.emplace(std::string(name), words);
    };
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << kernel_failure();
    record("world");
    // Each element is made last in the current element's list, becomes
    // current, and is left again once its members are made.
    const auto make = [&](const Placed& placed, const auto& self) -> void {
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(placed.type))) << placed.name << " " << kernel_failure();
        int32_t characters = 0;
        ASSERT_TRUE(db_put_name_table(kName, placed.name, characters)) << placed.name << " " << kernel_failure();
        record(placed.name);
        // Comes after record, since at() needs the name to be in the map already.
        if (placed.tube_after) tube_flags().insert(names_.at(std::string(placed.name)));
        for (const Placed& member : placed.members) {
            // A lambda cannot name itself, so it is passed along as an argument. A fatal failure
            // in a member ends that call alone, and the check after it stops the outer levels as
            // well.
            self(member, self);
            if (HasFatalFailure()) return;
        }
        // Makes the owner current again. Without it the next sibling would be created beneath this
        // element: /E2 would land under /E1.
        ASSERT_TRUE(db_return()) << placed.name << " " << kernel_failure();
    };
    make(design_tree(), make);
    if (HasFatalFailure()) return;
}

// Also copes with a set-up that stopped halfway, as tokens still 0 are skipped. The kernel
// finishes before its files close; the work file is deleted while the others are kept.
void stop_kernel(int32_t& database, int32_t& schema, int32_t& junk) {
    db_clear_error();
    DFINIS();
    if (database != 0) FHLOSE(database, "KEEP");
    if (schema != 0) FHLOSE(schema, "KEEP");
    if (junk != 0) FHLOSE(junk, "DELETE");
    ATADEL();
    ATNDEL();
    MRCLOS();
}

void DesignDatabase::TearDown() { stop_kernel(master_, schema_, junk_); }

// Adds a tube after a further element of the tree; the flag lasts until the next build_tree.
void DesignDatabase::give_tube_flag(std::string_view name) const { tube_flags().insert(words(name)); }

void DesignDatabase::close_design() {
    ASSERT_TRUE(db_save_work(kDesignDbno, "design", 0)) << kernel_failure();
    ASSERT_TRUE(db_close_db(kDesignDbno)) << kernel_failure();
    FHLOSE(master_, "KEEP");
    // Tells TearDown that this file is closed already, so the token is not released twice.
    master_ = 0;
}

// An element and the tube after it share two words and differ in type, so both forms are tried for
// each name. An element outside the tree gets its printed reference.
std::string DesignDatabase::named(const DB_Element& e) const {
    for (const auto& [name, w] : names_) {
        if (e == DB_Element(DB_Ref(w[0], w[1]))) return name;
        if (e == DB_Element(DB_Ref(w[0], w[1], NOUN_TUBI))) return "tube of " + name;
    }
    return e.isNull() ? "null" : e->ref().asPrintString();
}

// An unknown name fails the test but still returns a reference, to a static element of zeros, so
// the caller can carry on. Otherwise the reference points into names_.
const ElementWords& DesignDatabase::words(std::string_view name) const {
    const auto found = names_.find(name);
    if (found == names_.end()) {
        ADD_FAILURE() << "the design tree has no " << name;
        static const ElementWords none{};
        return none;
    }
    return found->second;
}

DB_Ref DesignDatabase::ref(std::string_view name) const {
    const ElementWords& w = words(name);
    return DB_Ref(w[0], w[1]);
}

DB_Element DesignDatabase::element(std::string_view name) const { return DB_Element(ref(name)); }

ElementWords DesignDatabase::kernel_current() {
    ElementWords words{};
    // The error of a failed read is cleared, so it cannot be taken for the error of a later call.
    if (!db_get_reference(kRef, words)) {
        db_clear_error();
        return {};
    }
    return words;
}

std::array<int32_t, 2> DesignDatabase::kernel_position() {
    std::array<int32_t, 2> position{};
    if (!db_get_locn_in_list(position[0], position[1])) {
        db_clear_error();
        // A pair of its own for a failed read, which a test's expected position will not match by
        // accident.
        return {-9, -9};
    }
    return position;
}

// Moves the kernel to the owner and leaves it there, so a test that checks the current element
// must do so first.
std::vector<ElementWords> DesignDatabase::members_of(const ElementWords& owner) {
    std::vector<ElementWords> members;
    if (!db_go_to_element(owner)) {
        db_clear_error();
        return members;
    }
    // Counts from the start of the list until a move fails, which is the normal end: for /Z1 with
    // three members the move to n = 4 fails. Each db_return goes back to the owner for the next
    // move, and the error of the last one is cleared below.
    for (int32_t n = 1; db_move_down(kDbDirectionFromStart, n); ++n) {
        ElementWords words{};
        if (!db_get_reference(kRef, words)) break;
        members.push_back(words);
        db_return();
    }
    db_clear_error();
    return members;
}

std::string DesignDatabase::schema_folder() { return KRV_SCHEMA_DIR; }

}  // namespace krv::testing

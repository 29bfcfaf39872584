/*
 * Starts and stops the database kernel around a test, with the test's folder as the project's
 * area. SetUp and the child restart both go through start, which opens the work file, hands its
 * token to the kernel and then opens messages, attribute data and schemas; finish takes all of it
 * down again. The token junk_ links the two and tells finish whether there is a work file to
 * delete. The helpers that make, describe or read an element do so by moving the kernel's current
 * element.
 */
#include "project_area.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/kernel/interface/configuration.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {
namespace {

constexpr int32_t kName = name_code("NAME");
constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kRef = name_code("REF");

}  // namespace

void ProjectArea::SetUp() { start("work.tmp"); }

void ProjectArea::restart_in_child(int child_number) {
    // The parent's work file is the parent's to delete.
    junk_ = 0;
    finish();
    // Child 1 gets child1.tmp beside the parent's work.tmp, and slot 101.
    start("child" + std::to_string(child_number) + ".tmp");
    // Writers of one multiwrite database are told apart by their slots.
    DSTUSR("OTHER", 100 + child_number);
}

// A failed ASSERT returns from start only and the caller runs on, so code that restarts in a child
// has to look at HasFailure itself.
void ProjectArea::start(const std::string& work_file) {
    fh_configure();
    FITINI();
    ASSERT_TRUE(FHFIND(dir.file(work_file), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    // Keys and values pair up by position, and the count passed to DCONFG must match their length.
    const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk_, 500};
    DCONFG(keys, values, 2, {}, 0, {}, 0, kUser, static_cast<int32_t>(kUser.size()), nullptr, nullptr, nullptr,
           nullptr);
    ASSERT_EQ(db_last_error(), 0);
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0);
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);

    // The outer value is saved before it is overwritten below; once saved, a second start does not
    // replace it with the schema folder.
    if (const char* previous = std::getenv("MUVOEXE"); previous != nullptr && !had_muvoexe_) {
        had_muvoexe_ = true;
        saved_muvoexe_ = previous;
    }
    ::setenv("MUVOEXE", KRV_SCHEMA_DIR, 1);
    ::setenv("ABC000", dir.path().c_str(), 1);
    const std::array<int32_t, 3> project{'A', 'B', 'C'};
    USPROJ(project);
    ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
}

void ProjectArea::TearDown() {
    finish();
    if (had_muvoexe_) {
        ::setenv("MUVOEXE", saved_muvoexe_.c_str(), 1);
    } else {
        ::unsetenv("MUVOEXE");
    }
    ::unsetenv("ABC000");
}

void ProjectArea::finish() {
    db_clear_error();
    DB_DBSchemaMngr::instance().closeAllSchemas();
    DFINIS();
    // Deleted only after DFINIS, because the kernel was configured with this token. Zero means
    // that no work file was opened, or that it belongs to the parent.
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    ATADEL();
    ATNDEL();
    MRCLOS();
}

// "/%ABC000%/abcmis" loses its first 10 characters and becomes abcmis in the test's folder. The
// name is read at the time of the call, so during a rebuild the answer is the temporary file.
std::string ProjectArea::file_of(const DB_DB& database) const {
    const std::string& name = database.getFileName();
    const std::string area = "/%ABC000%/";
    EXPECT_EQ(name.rfind(area, 0), 0u) << name;
    return dir.file(name.substr(area.size()));
}

std::string ProjectArea::bytes_of(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The order matters: the switch picks the database, the create makes the new element current, and
// the name and reference calls then act on that element.
DB_Element ProjectArea::make_world(const DB_DB& database, std::string_view name) {
    EXPECT_TRUE(db_switch_db(database.number()));
    EXPECT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
    int32_t characters = 0;
    EXPECT_TRUE(db_put_name_table(kName, name, characters)) << db_last_error();
    std::array<int32_t, 2> words{};
    EXPECT_TRUE(db_get_reference(kRef, words));
    return DB_Element(DB_Ref(words[0], words[1]));
}

bool ProjectArea::describe(const DB_Element& element, std::string_view text) {
    const DB_Ref& ref = element->ref();
    const std::array<int32_t, 2> words{ref[0], ref[1]};
    if (!db_go_to_element(words)) return false;
    int32_t characters = 0;
    return db_put_string(kDesc, text, characters) != 0;
}

// The two failures answer different texts in brackets, so a failed comparison shows which step
// went wrong.
std::string ProjectArea::description_of(const DB_Element& element) {
    const DB_Ref& ref = element->ref();
    const std::array<int32_t, 2> words{ref[0], ref[1]};
    if (!db_go_to_element(words)) return "(unreachable)";
    std::array<char, 200> text{};
    int32_t characters = 0;
    if (!db_get_string(kDesc, text, characters)) return "(unreadable)";
    return std::string(text.data(), static_cast<std::size_t>(characters));
}

std::vector<int32_t> ProjectArea::kernel_current() {
    std::array<int32_t, 2> words{};
    if (!db_get_reference(kRef, words)) {
        // Cleared so that a later check of db_last_error does not meet this failure.
        db_clear_error();
        return {};
    }
    return {words[0], words[1]};
}

}  // namespace krv::testing

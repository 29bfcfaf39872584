// The project that mkproject builds from the bundled sample, opened as the
// module opens it: database objects made from the files and from the DB
// element, the worlds, and the team that describes the model database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "mkproject_run.h"
#include "support/child_process.h"
#include "runtime/messages/message_routines.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/passwords.h"

namespace mkproject::testing {
namespace {

using krv::testing::TempDir;

constexpr int32_t kName = krv::name_code("NAME");

// Common ground of the tests: a temporary folder with a built project, and a kernel running on it.
// The kernel is process-wide state, so TearDown has to undo start before the next test starts it
// again. Derived fixtures change what is built by overriding SetUp and calling build with other
// arguments, or call start alone when the project came about in another way.
class BuiltProject : public ::testing::Test {
protected:
    void SetUp() override { build(KRV_SAMPLE_DATA_DIR); }

    // Builds the project from the data folder and starts the kernel as the
    // module does, with the project's area and the sample's installation.
    void build(const std::string& data_folder, const std::optional<std::string>& password = std::nullopt,
               bool empty_model = false) {
        RunEnvironment environment;
        environment.muvowk = dir.path().string();
        environment.password = password;
        environment.empty_model = empty_model;
        const MkprojectRun run = run_mkproject(data_folder, project(), environment);
        // A failed assertion returns from build only, not from the test. The kernel is then not
        // started, started_ stays false and TearDown has nothing to undo.
        ASSERT_EQ(run.status, 0) << run.errors;
        start();
    }

    // Starts the kernel on the project built already.
    void start() {
        ::setenv("ABC000", (project() + "/abc000").c_str(), 1);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        // The project code is handed over as one character code a word.
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);

        // The file layer is configured before the message file and the work file are opened
        // through it, and the work file must be open before DBCNFG, which is given its token.
        krv::fh_configure();
        krv::FITINI();
        int32_t status = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(krv::FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << krv::FLSTXT();
        const std::array<int32_t, 3> keys{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                          krv::kConfigureMaxDatabases};
        // Keys and values pair up by position: the work file's token, 256,000 words in core and at
        // most 10 databases.
        const std::array<int32_t, 3> values{junk_, 256'000, 10};
        krv::DBCNFG(keys, values, 3);
        ASSERT_EQ(krv::db_last_error(), 0);
        ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
        // Set last, so that TearDown shuts down only a kernel for which each step above passed.
        started_ = true;
    }

    // Undoes start in reverse: schemas, kernel, work file, messages. The work file goes after
    // DBCEND because the kernel was configured with its token, and is deleted on closing. An error
    // a test left behind is cleared before the kernel ends.
    void TearDown() override {
        if (!started_) return;
        DB_DBSchemaMngr::instance().closeAllSchemas();
        krv::db_clear_error();
        krv::DBCEND();
        if (junk_ != 0) krv::FHLOSE(junk_, "DELETE");
        krv::MRCLOS();
    }

    std::string project() const { return dir.file("ABC"); }

    // The caller owns the object. A second construct call for the same database answers the same
    // pointer, so wrapping that one too would delete the object twice. The check here is EXPECT
    // because the method returns a value; callers must ASSERT the result before using it.
    static std::unique_ptr<DB_DB> from_file(const std::string& name) {
        MR_Message error;
        std::unique_ptr<DB_DB> db(DB_DB::constructFromFileName(name, error));
        EXPECT_TRUE(db) << name << ": " << error.Format();
        return db;
    }

    // Holds the built project, the work file and any data folder a test writes.
    TempDir dir;
    // The token of the kernel's work file; 0 as long as none was opened.
    int32_t junk_ = 0;
    bool started_ = false;
};

TEST_F(BuiltProject, EachFileAnswersItsNumberTypeAndAccessAndOpensOnItsWorld) {
    struct Expected {
        const char* name;
        int32_t number;
        int32_t type;
        int32_t access;
        int32_t concurrency;
        int32_t latest;
    };
    // The content is saved once after the creating session; an overwrite
    // database saves in place, in its one session.
    const Expected files[] = {{"/%ABC000%/abcsys", 8191, 10, 1, 3, 2},
                              {"/%ABC000%/abccom", 8190, 3, 2, 3, 1},
                              {"/%ABC000%/abcmis", 8189, 5, 2, 3, 1},
                              {"/%ABC000%/abc002", 2, 2, 0, 2, 2},
                              {"/%ABC000%/abc001", 1, 1, 0, 2, 2},
                              {"/%ABC000%/abc003", 3, 6, 0, 2, 2}};
    for (const Expected& file : files) {
        // Adds the file's name to any failure in this pass, since the same checks run for each of
        // the six files.
        SCOPED_TRACE(file.name);
        std::unique_ptr<DB_DB> db = from_file(file.name);
        ASSERT_TRUE(db);
        EXPECT_EQ(db->number(), file.number);
        EXPECT_EQ(db->type(), file.type);
        EXPECT_EQ(db->access(), file.access);
        EXPECT_EQ(db->concurrency(), file.concurrency);
        EXPECT_EQ(db->extractNumber(), 1);
        MR_Message error;
        // Compared as a bare pointer: db already owns the object.
        EXPECT_EQ(DB_DB::constructFromFileName(file.name, error), db.get()) << "the registered object again";

        // The number, type, access and concurrency above are answered before the database is open;
        // the session and the world are asked for only after it.
        ASSERT_TRUE(db->openRead(0)) << db->returnError().Format();
        EXPECT_EQ(db->latestSession(), file.latest);
        const DB_Element world = db->getWorld();
        EXPECT_TRUE(world->isValid());
        EXPECT_EQ(world->dbno(), file.number);
        EXPECT_TRUE(db->close()) << db->returnError().Format();
    }
}

// The same sample built without a password and with empty_model set, so differences from
// BuiltProject come from that flag alone.
class BuiltEmptyModel : public BuiltProject {
protected:
    void SetUp() override { build(KRV_SAMPLE_DATA_DIR, std::nullopt, true); }
};

TEST_F(BuiltEmptyModel, TheModelHoldsItsWorldAloneAndTheSystemDatabaseItsContent) {
    std::unique_ptr<DB_DB> model = from_file("/%ABC000%/abc001");
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->openRead(0)) << model->returnError().Format();
    const DB_Element world = model->getWorld();
    ASSERT_TRUE(world->isValid());
    // Asking for the first member of a childless element gives an invalid element, which is how
    // the empty world shows.
    EXPECT_FALSE(world->firstMember()->isValid()) << "no site under the world";
    EXPECT_TRUE(model->close()) << model->returnError().Format();

    std::unique_ptr<DB_DB> system = from_file("/%ABC000%/abcsys");
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->openRead(0)) << system->returnError().Format();
    std::array<int32_t, 2> words{};
    krv::DNTGTS(8191, kName, "/*TEAM/MODEL", 12, words);
    EXPECT_EQ(krv::db_last_error(), 0) << "the team and its model database are described as before";
    EXPECT_TRUE(system->close()) << system->returnError().Format();

    // The catalogue is not a design database: a model begun on the empty
    // project still finds its specifications and components.
    std::unique_ptr<DB_DB> catalogue = from_file("/%ABC000%/abc002");
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue->openRead(0)) << catalogue->returnError().Format();
    EXPECT_EQ(catalogue->type(), 2);
    // Specification, components and a catalogue element are looked up by name in database 2; as
    // above, only the error state is checked, and the name is shown when one is absent.
    for (const std::string_view name : {"/A1", "/A1-NOZZ-100", "/A1-ELBO-100-LR", "/C-ELBO-100-LR"}) {
        krv::DNTGTS(2, kName, name, static_cast<int32_t>(name.size()), words);
        EXPECT_EQ(krv::db_last_error(), 0) << name;
    }
    EXPECT_TRUE(catalogue->close()) << catalogue->returnError().Format();
}

// Goes from a name to a database object: the name gives two reference words, these give a DB
// element, and DB_DB::construct makes the model's object from what that element says. The model
// database itself is not opened; the answers come from the system database, which must therefore
// stay open. The second half climbs from the same element to the world.
TEST_F(BuiltProject, TheSystemDatabaseDescribesTheModelDatabaseThroughItsTeam) {
    std::unique_ptr<DB_DB> system = from_file("/%ABC000%/abcsys");
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->openRead(0)) << system->returnError().Format();

    std::array<int32_t, 2> words{};
    krv::DNTGTS(8191, kName, "/*TEAM/MODEL", 12, words);
    ASSERT_EQ(krv::db_last_error(), 0);
    const DB_Element dbele(DB_Ref(words[0], words[1]));

    MR_Message error;
    std::unique_ptr<DB_DB> model(DB_DB::construct(dbele, error));
    ASSERT_TRUE(model) << error.Format();
    EXPECT_EQ(model->number(), 1);
    EXPECT_EQ(model->type(), 1);
    EXPECT_EQ(model->access(), 0);
    EXPECT_EQ(model->claimMode(), 1);
    EXPECT_EQ(model->concurrency(), 2);
    EXPECT_EQ(model->extractNumber(), 1);
    EXPECT_FALSE(model->isExtract());
    // The file name keeps the environment variable form that start prepares with ABC000, rather
    // than a path in the temporary folder.
    EXPECT_EQ(model->getFileName(), "/%ABC000%/abc001");
    EXPECT_EQ(model->printName(), "*TEAM/MODEL");
    // The element leads to the registered object again, as a file name does in the test above.
    EXPECT_EQ(DB_DB::construct(dbele, error), model.get());

    // Its owners: the team database list, the team with its name prefix, the
    // team world.
    krv::DGOTO(words);
    // Each call moves the current element one step up and answers the type found there, so the
    // calls below depend on their order: list, team, world. An added or removed call shifts all
    // that follow.
    const auto owner_type = [] {
        std::array<int32_t, 2> owner{};
        krv::DGETF(krv::name_code("OWNER"), owner);
        krv::DGOTO(owner);
        int32_t type = 0;
        krv::DGETI(krv::name_code("TYPE"), type);
        return type;
    };
    EXPECT_EQ(owner_type(), krv::name_code("TMDBLS"));
    EXPECT_EQ(owner_type(), krv::name_code("TEAM"));
    std::array<char, 50> prefix{};
    int32_t characters = 0;
    // Reads the prefix of the team, which is current only between the second and third owner_type
    // calls. The text's length comes back in characters, and the string is cut to it instead of
    // relying on an end mark.
    krv::DGETS(krv::name_code("PREFIX"), prefix, characters);
    EXPECT_EQ(std::string(prefix.data(), static_cast<std::size_t>(characters)), "/*TEAM");
    EXPECT_EQ(owner_type(), krv::name_code("WORL"));
    std::array<char, 120> name{};
    // Now the world is current, and its own name is read.
    krv::DGTNTS(kName, name, characters);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(characters)), "/*T");
    EXPECT_EQ(krv::db_last_error(), 0);

    EXPECT_TRUE(system->close());
}

// The model database of a data folder whose text sets a value of every kind.
class BuiltValues : public BuiltProject {
protected:
    // Works on a copy of the sample's files in the temporary folder, so the bundled data stays as
    // it is. Two of the texts are then replaced and the others are built as they come.
    void SetUp() override {
        const std::filesystem::path data = dir.path() / "data";
        std::filesystem::copy(KRV_SAMPLE_DATA_DIR, data);
        // Covers the awkward forms: an exponent, escaped quotes, an empty text, a null reference,
        // a reference to /E2 before the line that makes it, and references into the catalogue. The
        // values are checked one by one in the tests below, so text and tests must change
        // together.
        krv::testing::write_whole_file(data / "abc001.txt",
                                       "WORL /*\n"
                                       "    SITE /S1  POS (1.5 -2 3e2)  LEVE (1 2)  DESC \"site \\\"one\\\"\"  FUNC \"\"\n"
                                       "        ZONE /Z1\n"
                                       "            EQUI /E1  OBST -7\n"
                                       "            PIPE /P1\n"
                                       "                BRAN /B1  HREF /E2  TREF null  LHEA true  HBOR 100"
                                       "  PSPE /A1  HCON \"BWD\"\n"
                                       "                    ELBO /EL1  SPRE /A1-ELBO-50-SR\n"
                                       "            EQUI /E2\n");
        // In a row the bar parts keys from values. A name counts as two key words, so {/EL1 1 | 7}
        // has three keys and one value.
        krv::testing::write_whole_file(data / "abc003.txt",
                                       "WORL /*\n"
                                       "    ISOREG\n"
                                       "        SPLDRG\n"
                                       "            SPOOL /SP1  SPLTBL {/EL1 1 | 7}  SPLTBL {/B1 0 | -3}\n");
        build(data.string());
    }

    // Goes to the element of that name in the model database.
    static std::array<int32_t, 2> go_to(std::string_view name) {
        std::array<int32_t, 2> words{};
        krv::DNTGTS(1, kName, name, static_cast<int32_t>(name.size()), words);
        EXPECT_EQ(krv::db_last_error(), 0) << name;
        // Makes the element current, which is what the DGET calls then read from. The words are
        // returned for comparison with references stored elsewhere. A name not found is reported
        // but does not end the test.
        krv::DGOTO(words);
        return words;
    }
};

// Rows in the order written, a name standing for the two words of the
// element made in the model database.
TEST_F(BuiltValues, TableRowsReadBackWithTheirReferences) {
    std::unique_ptr<DB_DB> model = from_file("/%ABC000%/abc001");
    std::unique_ptr<DB_DB> spools = from_file("/%ABC000%/abc003");
    ASSERT_TRUE(model && spools);
    // The model is opened first, since the expected rows are made from the reference words of its
    // elements.
    ASSERT_TRUE(model->openRead(0)) << model->returnError().Format();
    const std::array<int32_t, 2> elbow = go_to("/EL1");
    const std::array<int32_t, 2> branch = go_to("/B1");
    ASSERT_TRUE(spools->openRead(0)) << spools->returnError().Format();
    std::array<int32_t, 2> spool{};
    krv::DNTGTS(3, kName, "/SP1", 4, spool);
    // Comes after the go_to calls because those move the current element too; DGETIT has to find
    // the spool current.
    krv::DGOTO(spool);
    ASSERT_EQ(krv::db_last_error(), 0);
    // Expected rows laid flat: the two reference words, the remaining key, then the value.
    const std::array<std::vector<int32_t>, 2> rows{std::vector<int32_t>{elbow[0], elbow[1], 1, 7},
                                                   std::vector<int32_t>{branch[0], branch[1], 0, -3}};
    for (int32_t entry = 1; entry <= 2; ++entry) {
        std::array<int32_t, 20> keys{};
        std::array<int32_t, 20> values{};
        // Both counts go in as the room in the arrays and come back as the words used, 3 and 1
        // here. They are declared inside the loop so that the second entry starts from 20 again.
        int32_t key_count = 20;
        int32_t value_count = 20;
        krv::DGETIT(krv::name_code("SPLTBL"), entry, keys, key_count, values, value_count);
        ASSERT_EQ(krv::db_last_error(), 0);
        ASSERT_EQ(key_count, 3);
        ASSERT_EQ(value_count, 1);
        // Entries count from 1, the expected rows from 0.
        EXPECT_EQ((std::vector<int32_t>{keys[0], keys[1], keys[2], values[0]}), rows[static_cast<std::size_t>(entry - 1)]);
    }
    EXPECT_TRUE(spools->close());
    EXPECT_TRUE(model->close());
}

// Each block goes to an element and reads one or more of its attributes with the call for that
// kind of value: real, integer, text, reference, logical or word. The current element is shared by
// all calls, so a go_to put in between changes what the later reads answer.
TEST_F(BuiltValues, EveryKindOfValueReadsBackAsWritten) {
    std::unique_ptr<DB_DB> model = from_file("/%ABC000%/abc001");
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->openRead(0)) << model->returnError().Format();

    go_to("/S1");
    std::array<float, 3> position{};
    int32_t count = 3;
    krv::DGETRA(krv::name_code("POS"), position, count);
    EXPECT_EQ(count, 3);
    // Exact comparison is sound here because 1.5, -2 and 300 have exact float forms.
    EXPECT_EQ(position, (std::array<float, 3>{1.5F, -2.0F, 300.0F}));
    std::array<int32_t, 2> levels{};
    count = 2;
    krv::DGETIA(krv::name_code("LEVE"), levels, count);
    EXPECT_EQ(levels, (std::array<int32_t, 2>{1, 2}));
    std::array<char, 120> text{};
    int32_t characters = 0;
    krv::DGETS(krv::name_code("DESC"), text, characters);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(characters)), "site \"one\"");
    // Reuses the buffer of the previous read, so the empty text shows only in the count of 0, not
    // in the buffer's contents.
    krv::DGETS(krv::name_code("FUNC"), text, characters);
    EXPECT_EQ(characters, 0);

    int32_t obstruction = 0;
    go_to("/E1");
    krv::DGETI(krv::name_code("OBST"), obstruction);
    EXPECT_EQ(obstruction, -7);

    // Fetched before going to /B1, as go_to leaves its element current and HREF has to be read
    // from the branch.
    const std::array<int32_t, 2> e2 = go_to("/E2");
    go_to("/B1");
    std::array<int32_t, 2> reference{};
    krv::DGETF(krv::name_code("HREF"), reference);
    EXPECT_EQ(reference, e2) << "a reference to an element made on a later line";
    // The variable still holds /E2's words from the check above, so two zeros prove that the null
    // reference was written to it.
    krv::DGETF(krv::name_code("TREF"), reference);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
    int32_t head_logical = 0;
    krv::DGETL(krv::name_code("LHEA"), head_logical);
    // Only the lowest bit of the logical is compared; the other bits are left open.
    EXPECT_EQ(head_logical & 1, 1);
    float bore = 0;
    krv::DGETR(krv::name_code("HBOR"), bore);
    EXPECT_EQ(bore, 100.0F);
    int32_t connection = 0;
    krv::DGETI(krv::name_code("HCON"), connection);
    EXPECT_EQ(connection, krv::name_code("BWD")) << "a word is held as its name code";
    EXPECT_EQ(krv::db_last_error(), 0);

    // References into the catalogue database, made before the model.
    std::unique_ptr<DB_DB> catalogue = from_file("/%ABC000%/abc002");
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue->openRead(0)) << catalogue->returnError().Format();
    // Unlike go_to this looks in database 2 and makes no DGOTO call; the callers choose when to
    // move.
    const auto catalogue_element = [](std::string_view name) {
        std::array<int32_t, 2> words{};
        krv::DNTGTS(2, kName, name, static_cast<int32_t>(name.size()), words);
        EXPECT_EQ(krv::db_last_error(), 0) << name;
        return words;
    };
    // The catalogue element type and the catalogue database's type word are
    // both CATA: the element answers its own type, in a database of the type.
    krv::DGOTO(catalogue_element("/CAT-A"));
    int32_t type = 0;
    krv::DGETI(krv::name_code("TYPE"), type);
    EXPECT_EQ(type, krv::name_code("CATA"));
    EXPECT_EQ(catalogue->type(), 2);
    const std::array<int32_t, 2> specification = catalogue_element("/A1");
    const std::array<int32_t, 2> component = catalogue_element("/A1-ELBO-50-SR");
    // Back to the model: the references of the branch and the elbow are compared with the words
    // the catalogue gave for the same names.
    go_to("/B1");
    krv::DGETF(krv::name_code("PSPE"), reference);
    EXPECT_EQ(reference, specification);
    go_to("/EL1");
    krv::DGETF(krv::name_code("SPRE"), reference);
    EXPECT_EQ(reference, component);
    int32_t arrive = 0;
    krv::DGETI(krv::name_code("ARRI"), arrive);
    EXPECT_EQ(arrive, 1) << "a component arrives at p-point 1 unless given";

    // A four-word dimension fills its integer array.
    krv::DGOTO(component);
    std::array<int32_t, 2> catalogue_reference{};
    krv::DGETF(krv::name_code("CATR"), catalogue_reference);
    krv::DGOTO(catalogue_reference);
    krv::DGETF(krv::name_code("PTRE"), reference);
    krv::DGOTO(reference);
    krv::DFIND(krv::kDbDirectionFromStart, 2);
    std::array<int32_t, 4> distance{};
    // The count is set again before each array read because the previous call may have changed it:
    // room for four words here, for two at the axis.
    count = 4;
    krv::DGETIA(krv::name_code("PDIS"), distance, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(distance, (std::array<int32_t, 4>{40, 2, 3, -4}));
    std::array<int32_t, 2> axis{};
    count = 2;
    krv::DGETIA(krv::name_code("PAXI"), axis, count);
    EXPECT_EQ(axis, (std::array<int32_t, 2>{42, -4}));
    EXPECT_EQ(krv::db_last_error(), 0);
    EXPECT_TRUE(catalogue->close());
    EXPECT_TRUE(model->close());
}

// A system database with the user SYSTEM, built with or without a password
// in mkproject's environment.
class BuiltPassword : public BuiltProject {
protected:
    // Builds nothing, so that each test can choose the password and the way the project comes
    // about.
    void SetUp() override {}

    // Writes the smallest project these tests need: one system database with one user. It creates
    // the folder and writes both files anew, and is called once in a test that builds.
    std::string data_folder() const {
        const std::filesystem::path data = dir.path() / "data";
        std::filesystem::create_directory(data);
        krv::testing::write_whole_file(data / "databases.txt", "project ABC\n8191 system 10 multiwrite abcsys.txt\n");
        krv::testing::write_whole_file(data / "abcsys.txt", "WORL /*U\n    USER /SYSTEM  SECU 2\n");
        return data.string();
    }

    void build_with(const std::optional<std::string>& password) {
        build(data_folder(), password);
        // An assertion that fails inside build returns only from build, so the failure is asked
        // for here before a database is opened on a kernel that may not run.
        if (HasFatalFailure()) return;
        open_system();
    }

    // Needs a started kernel. The object is kept in the member so that stored_pass can read it and
    // TearDown can close it.
    void open_system() {
        system = from_file("/%ABC000%/abcsys");
        ASSERT_TRUE(system);
        ASSERT_TRUE(system->openRead(0)) << system->returnError().Format();
    }

    std::string stored_pass() const {
        std::string stored;
        // Reading the attribute must succeed, so an empty answer means an empty value and not a
        // failed read. The system database has to be open.
        EXPECT_TRUE(system->findElement("/SYSTEM")->mrbGetAtt(krv::name_code("PASS"), stored));
        return stored;
    }

    // The database is closed and its object destroyed before the base class shuts the kernel down
    // beneath it. It is still null when a test failed before open_system.
    void TearDown() override {
        if (system) system->close();
        system.reset();
        BuiltProject::TearDown();
    }

    std::unique_ptr<DB_DB> system;
};

TEST_F(BuiltPassword, OnlyTheOneWayFormOfTheGivenPasswordIsStored) {
    const std::string password = "Correct horse 9";
    build_with(password);
    ASSERT_FALSE(HasFatalFailure());
    std::string stored = stored_pass();
    // Looks for one word of the password, so a stored text that kept just part of it in plain form
    // would fail as well.
    EXPECT_EQ(stored.find("horse"), std::string::npos);
    EXPECT_TRUE(krv::PWCODE(krv::PasswordAction::verify, password, stored));
    // The beginning of the password alone must not pass, which shows that the whole text counts.
    EXPECT_FALSE(krv::PWCODE(krv::PasswordAction::verify, "Correct horse", stored));
}

// The build's road: the password file handed to the script, which gives the
// password to mkproject in its environment.
TEST_F(BuiltPassword, TheBuildScriptStoresThePasswordOfItsFile) {
    const std::string password_file = dir.file("password");
    // The file ends in a line end, yet the check at the end uses the text without it: the line end
    // must not become part of the password.
    krv::testing::write_whole_file(password_file, "from the file 7\n");
    const std::string work = dir.file("work");
    std::filesystem::create_directory(work);
    std::vector<std::string> arguments{KRV_CMAKE,
                                       "-DMKPROJECT=" KRV_MKPROJECT,
                                       "-DPASSWORD_FILE=" + password_file,
                                       "-DMUVOEXE=" KRV_SAMPLE_EXE_DIR,
                                       "-DMUVOWK=" + work,
                                       "-DDATA=" + data_folder(),
                                       "-DPROJECT=" + project(),
                                       "-P",
                                       KRV_RUN_MKPROJECT_SCRIPT};
    // execv wants an array of pointers ended by a null. The pointers lead into the strings of
    // arguments, so they are taken once that list is complete; growing it afterwards could move
    // the strings.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The variable is removed in the child alone, so a value from the surrounding environment
    // cannot stand in for the file's. A successful execv does not return; 127 is reached only if
    // the program could not be run, and fails the check of the status.
    const int status = krv::testing::run_in_child([&] {
        ::unsetenv("MKPROJECT_PASSWORD");
        ::execv(KRV_CMAKE, argv.data());
        return 127;
    });
    ASSERT_EQ(status, 0);
    // The script has built the project, so only the kernel is started, not build.
    start();
    ASSERT_FALSE(HasFatalFailure());
    open_system();
    ASSERT_FALSE(HasFatalFailure());
    std::string stored = stored_pass();
    EXPECT_TRUE(krv::PWCODE(krv::PasswordAction::verify, "from the file 7", stored));
}

TEST_F(BuiltPassword, TheBuildsSampleHoldsTheBuildsPassword) {
    // Opens a copy of the project built beforehand, so the shared one is not touched by the test.
    std::filesystem::copy(KRV_SAMPLE_PROJECT, project(), std::filesystem::copy_options::recursive);
    start();
    ASSERT_FALSE(HasFatalFailure());
    open_system();
    ASSERT_FALSE(HasFatalFailure());
    std::string password = krv::testing::read_whole_file(KRV_SAMPLE_PASSWORD_FILE);
    // Guards pop_back, which must not be called on an empty string.
    ASSERT_FALSE(password.empty());
    password.pop_back();  // the line's end
    std::string stored = stored_pass();
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_TRUE(krv::PWCODE(krv::PasswordAction::verify, password, stored));
}

TEST_F(BuiltPassword, WithoutAPasswordTheUserKeepsNone) {
    build_with(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stored_pass(), "");
}

}  // namespace
}  // namespace mkproject::testing

#include "database/project/session/mdb_fixture/mdb_project.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/sysdblib/session_values.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::testing {
namespace {

constexpr int32_t kModuleNumber = 78;

std::string db_name(int32_t number) { return "/*TEAM/D" + std::to_string(number); }

std::string file_part(int32_t number) {
    std::ostringstream text;
    text << "db" << std::setw(3) << std::setfill('0') << number << ".txt";
    return text.str();
}

std::string access_text(const std::string& access) {
    if (access == "multiwrite") return "Multiwrite";
    if (access == "overwrite") return "Overwrite";
    return "Update";
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

ElementWords words_of(const DB_Element& element) {
    if (element.isNull()) return {};
    return {element->asPointer()[0], element->asPointer()[1]};
}

}  // namespace

void MdbProject::build(const ProjectLayout& layout) {
    for (const char* name : {"MUVOEXE", "MUVOWK", "ABC000"}) {
        const char* value = std::getenv(name);
        saved_environment_.emplace_back(name, value == nullptr ? std::string("\x01") : std::string(value));
    }
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);

    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    std::string list = "project ABC\n8191 system 10 multiwrite abcsys.txt\n8190 comms 3 overwrite abccom.txt\n";
    std::string databases;
    for (const LayoutDatabase& db : layout.databases) {
        list += std::to_string(db.number) + " " + db_name(db.number) + " " + std::to_string(db.type) + " " +
                db.access + " " + file_part(db.number) + "\n";
        databases += "            DB " + db_name(db.number) + "  DBNO " + std::to_string(db.number) + "  FINO " +
                     std::to_string(db.number) + "  AREA 0  EXTNO 1  ISTYP " + std::to_string(db.type) +
                     "  CRCY 2  CLAI 1  ACCEDB \"" + access_text(db.access) + "\"  EXTOWN null\n";
        std::string content = "WORL /*\n";
        for (const std::string& site : db.sites) content += "    SITE " + site + "\n";
        write_file(data + "/" + file_part(db.number), content);
    }
    std::string system = "WORL /*\nWORL /*T\n    TEAM /*TEAM  PREFIX \"/*TEAM\"\n        TMDBLS\n" + databases;
    system += "WORL /*S\n    RFWL\n        RUNF /KORVAL*  SMNO 78\n";
    for (const LayoutModeEntry& mode : layout.modes) {
        system += "            CMMO  TYNU " + std::to_string(mode.type) + "  MODE \"" + mode.mode + "\"\n";
    }
    if (layout.buffer_thousands) system += "            RBUFF  BUFS " + std::to_string(*layout.buffer_thousands) + "\n";
    system += "WORL /*M\n    MDB /DESIGN\n";
    write_file(data + "/abcsys.txt", system);
    write_file(data + "/abccom.txt", "WORL /*\nWORL /*C  PRJLCK false\n    COMM\n");
    write_file(data + "/databases.txt", list);

    const mkproject::BuildResult built = mkproject::build_project(data, project_folder());
    ASSERT_TRUE(built.built) << (built.errors.empty() ? std::string() : built.errors.front());
    ::setenv("ABC000", (project_folder() + "/abc000").c_str(), 1);
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    USPROJ(code);
    start_kernel();
    if (HasFatalFailure()) return;

    system_ = std::make_unique<DB_DBSystem>();
    ASSERT_TRUE(system_->openRead(0)) << system_->returnError().Format();
    system_->setRestoreMode("READ");
    comms_ = std::make_unique<DB_DBComms>();
    ASSERT_TRUE(comms_->openRead(0)) << comms_->returnError().Format();
    comms_->setRestoreMode("READ");

    DB_Communication::instance()->setSlot(1);
    SessionValues& session = session_values();
    session.comms = words_of(DB_Communication::instance()->slotElement());
    session.slot = 1;
    session.module = words_of(system_element("/KORVAL*"));
    session.module_number = kModuleNumber;
    ASSERT_FALSE(DB_Communication::instance()->slotElement().isNull());
}

void MdbProject::start_kernel() {
    fh_configure();
    FITINI();
    int32_t status = -1;
    MROPEN("/%MUVOEXE%/message.dat", status);
    ASSERT_EQ(status, 0);
    ATTOPE("/%MUVOEXE%/attlib.dat", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_)) << FLSTXT();
    const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_, 2'560'000, 400};
    DBCNFG(keys, values, 3);
    ASSERT_EQ(db_last_error(), 0);
    ASSERT_TRUE(DB_DBSchemaMngr::instance().openAllSchemas());
    started_ = true;
}

DB_Element MdbProject::db_element(int32_t number) const { return system_element(db_name(number)); }

DB_Element MdbProject::system_element(const std::string& name) const {
    return system_ ? system_->findElement(name) : DB_Element();
}

void MdbProject::set_slot(const std::vector<int32_t>& numbers, const std::vector<int32_t>& modes) {
    std::vector<DB_Element> databases;
    for (const int32_t number : numbers) databases.push_back(db_element(number));
    ASSERT_TRUE(comms_->openWrite()) << comms_->returnError().Format();
    DB_Element slot = DB_Communication::instance()->slotElement();
    ASSERT_TRUE(slot->mrbPutAtt(*ATT_UCURD, databases)) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(slot->mrbPutAtt(*ATT_DBMO, modes)) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(slot->mrbPutAtt(*ATT_MODF, system_element("/KORVAL*")));
    ASSERT_TRUE(slot->mrbPutAtt(*ATT_MDBF, system_element("/DESIGN")));
    ASSERT_TRUE(comms_->saveWork("Default comment")) << comms_->returnError().Format();
    ASSERT_TRUE(comms_->openRead(0));
}

void MdbProject::TearDown() {
    DB_MDB::instance()->closeMDB();
    DB_Communication::instance()->setSlot(0);
    session_values() = SessionValues{};
    if (comms_) comms_->close();
    if (system_) system_->close();
    comms_.reset();
    system_.reset();
    if (started_) {
        DB_DBSchemaMngr::instance().closeAllSchemas();
        db_clear_error();
        DBCEND();
    }
    if (junk_ != 0) FHLOSE(junk_, "DELETE");
    MRCLOS();
    project_id() = ProjectIdRecord{};
    for (const auto& [name, value] : saved_environment_) {
        if (value == "\x01") {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    OutputTest::TearDown();
}

}  // namespace krv::testing

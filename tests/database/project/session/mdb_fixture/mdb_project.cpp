#include "database/project/session/mdb_fixture/mdb_project.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/session/db_communication.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_mdb.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/support/project_start.h"
#include "project_builder.h"
#include "system/files/project_id.h"
#include "tests/database/project/plzdblib/plzdblib_resets.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t kModuleNumber = 78;

std::string db_name(int32_t number) { return "/*TEAM/D" + std::to_string(number); }

std::string extract_name(int32_t number, int32_t extract) {
    return db_name(number) + "-X" + std::to_string(extract);
}

std::string file_part(int32_t number) {
    std::ostringstream text;
    text << "db" << std::setw(3) << std::setfill('0') << number << ".txt";
    return text.str();
}

std::string access_code(const std::string& access) {
    if (access == "multiwrite") return "1";
    if (access == "overwrite") return "2";
    return "0";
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

namespace {

std::string mdb_text(const SetUpLayout& setup) {
    std::string text = "WORL /*M\n    MDB /DESIGN";
    if (!setup.current.empty()) {
        text += "  CURD (";
        for (std::size_t i = 0; i < setup.current.size(); ++i) {
            text += (i == 0 ? "" : " ") + db_name(setup.current[i]);
        }
        text += ")";
    }
    text += "\n";
    for (const int32_t member : setup.members) text += "        + " + db_name(member) + "\n";
    if (!setup.stamps.empty()) text += "WORL /*ST\n";
    for (const LayoutStamp& stamp : setup.stamps) {
        text += "    STAMP " + stamp.name + "\n";
        for (const LayoutStamp::Entry& entry : stamp.entries) {
            text += "        STPENT  STLSF " + db_name(entry.database) + "  STSESS " + std::to_string(entry.session) + "\n";
        }
    }
    if (setup.user_security) {
        text += "WORL /*U\n    USER /SYSTEM  SECU " + std::to_string(*setup.user_security) +
                "\n        USTMLS\n            USTEAM  TEAMRF /*TEAM\n";
    }
    return text;
}

}  // namespace

void MdbProject::build(const ProjectLayout& layout, const SetUpLayout& setup) {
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
                     "  CRCY 2  CLAI 1  DBACC " + access_code(db.access) + "  EXTOWN null";
        const auto& elsewhere = setup.primary_elsewhere;
        if (setup.multi_location) {
            const bool primary = std::find(elsewhere.begin(), elsewhere.end(), db.number) == elsewhere.end();
            databases += primary ? "  ISPRIM true" : "  ISPRIM false";
        }
        databases += "\n";
        std::string content = "WORL /*\n";
        for (const std::string& site : db.sites) content += "    SITE " + site + "\n";
        write_file(data + "/" + file_part(db.number), content);
    }
    for (const LayoutExtract& extract : layout.extracts) {
        const std::string owner = extract.owner == 1 ? db_name(extract.number)
                                                     : extract_name(extract.number, extract.owner);
        databases += "            DB " + extract_name(extract.number, extract.extract) + "  DBNO " +
                     std::to_string(extract.number) + "  FINO " + std::to_string(100 + extract.extract) +
                     "  AREA 0  EXTNO " + std::to_string(extract.extract) +
                     "  ISTYP 1  CRCY 2  CLAI 2  DBACC 1  EXTOWN " + owner + "\n";
    }
    std::string system = "WORL /*\nWORL /*T\n    TEAM /*TEAM  PREFIX \"/*TEAM\"\n        TMDBLS\n" + databases;
    system += setup.transactions ? "WORL /*S  CURLOC /ABC\n" : "WORL /*S\n";
    system += "    RFWL\n        RUNF /KORVAL*  SMNO 78\n";
    for (const LayoutModeEntry& mode : layout.modes) {
        system += "            CMMO  TYNU " + std::to_string(mode.type) + "  MODE \"" + mode.mode + "\"\n";
    }
    for (const LayoutAccessEntry& entry : layout.access) {
        system += "            MODACC  TYNU " + std::to_string(entry.type) + "  MACCV " + std::to_string(entry.value) + "\n";
    }
    if (layout.buffer_thousands) system += "            RBUFF  BUFS " + std::to_string(*layout.buffer_thousands) + "\n";
    if (setup.transactions) {
        list += "8188 plurion 11 multiwrite abcplz.txt\n";
        list += std::to_string(SetUpLayout::kTransactionDB) + " /*TRANSACTION/ABC 12 update " +
                file_part(SetUpLayout::kTransactionDB) + "\n";
        write_file(data + "/abcplz.txt",
                   "WORL /*GL\n    LOC /ABC  LOCID \"ABC\"\n    LOC /DEF  LOCID \"DEF\"\nWORL /*GT\n    TEAM /*TRANSACTION\n        TMDBLS\n"
                   "            DB /*TRANSACTION/ABC  DBNO " + std::to_string(SetUpLayout::kTransactionDB) +
                   "  FINO " + std::to_string(SetUpLayout::kTransactionDB) +
                   "  AREA 0  EXTNO 1  ISTYP 12  CRCY 2  CLAI 1  DBACC 0  EXTOWN null  ISPRIM true\n");
        write_file(data + "/" + file_part(SetUpLayout::kTransactionDB), "WORL /*\n");
    }
    system += mdb_text(setup);
    write_file(data + "/abcsys.txt", system);
    write_file(data + "/abccom.txt", "WORL /*\nWORL /*C  PRJLCK false\n    COMM\n");
    write_file(data + "/databases.txt", list);

    const mkproject::BuildResult built = mkproject::build_project(data, project_folder());
    ASSERT_TRUE(built.built) << (built.errors.empty() ? std::string() : built.errors.front());
    // The multi-location database's file is what marks the project.
    if (setup.multi_location && !setup.transactions) write_file(project_folder() + "/abc000/abcplz", "");
    reset_multi_location();
    use_project(project_folder());
    KernelSettings settings;
    settings.attribute_library = true;
    settings.incore_words = 2'560'000;
    settings.max_databases = 400;
    ASSERT_EQ(kernel_.start(dir.path(), settings), "");

    ASSERT_EQ(open_administration(system_, comms_), "");
    system_->setRestoreMode("READ");
    comms_->setRestoreMode("READ");
    if (setup.transactions) {
        plurion_ = std::make_unique<DB_DBPlurion>();
        ASSERT_TRUE(plurion_->openRead(0)) << plurion_->returnError().Format();
        plurion_->setRestoreMode("READ");
    }

    DB_Communication::instance()->setSlot(1);
    SessionValues& session = session_values();
    session.comms = words_of(DB_Communication::instance()->slotElement());
    session.slot = 1;
    session.module = words_of(system_element("/KORVAL*"));
    session.module_number = kModuleNumber;
    if (setup.user_security) session.user = words_of(system_element("/SYSTEM"));
    ASSERT_FALSE(DB_Communication::instance()->slotElement().isNull());
}

DB_Element MdbProject::db_element(int32_t number) const { return system_element(db_name(number)); }

DB_Element MdbProject::extract_element(int32_t number, int32_t extract) const {
    return system_element(extract_name(number, extract));
}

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
    reset_session_values();
    reset_multi_location();
    if (plurion_) static_cast<void>(plurion_->close());
    plurion_.reset();
    close_administration(system_, comms_);
    kernel_.stop();
    reset_project_id();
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

#pragma once
// The sample project ABC built by the sample builder in the run's own folder,
// the kernel started, the project, user and MDB opened by their commands and
// the echo switched off: made once for a benchmark process.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "bench/database/bench_workspace.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_module_table.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "language/macro/command_engine.h"
#include "language/objects/system_objects.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "platform/os/environment.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace krv::bench {

// In batch mode the model database opens for reading only; a session that
// changes the model opens it as a terminal session does.
struct SampleSession {
    static constexpr int32_t kModule = 78;

    BenchWorkspace folder;
    int32_t junk = 0;
    bool ready = false;

    SampleSession(const char* folder_prefix, std::string_view password, bool batch) : folder(folder_prefix) {
        ready = start(password, batch, KRV_SAMPLE_DATA_DIR);
    }
    // ABC built from a copy of the sample's data that a benchmark extended.
    SampleSession(const char* folder_prefix, std::string_view password, bool batch, const std::string& data_dir)
        : folder(folder_prefix) {
        ready = start(password, batch, data_dir);
    }

    bool start(std::string_view password, bool batch, const std::string& data_dir) {
        const std::string project = folder.file("ABC");
        if (!os::set_environment("MUVOEXE", KRV_SAMPLE_EXE_DIR) ||
            !os::set_environment("MUVOWK", folder.folder().string()) ||
            !os::set_environment("MKPROJECT_PASSWORD", std::string(password))) {
            return false;
        }
        const mkproject::BuildResult built = mkproject::build_project(data_dir, project);
        for (const std::string& error : built.errors) std::fprintf(stderr, "mkproject: %s\n", error.c_str());
        if (!built.built || !os::set_environment("ABC000", project + "/abc000")) return false;
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        USPROJ(code);
        fh_configure();
        FITINI();
        int32_t status = -1;
        MROPEN("/%MUVOEXE%/message.dat", status);
        if (status != 0) return false;
        ATTOPE("/%MUVOEXE%/attlib.dat", status);
        if (status != 0 || !FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
        const std::array<int32_t, 3> keys{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
        const std::array<int32_t, 3> values{junk, 256'000, 10};
        DBCNFG(keys, values, 3);
        if (db_last_error() != 0 || !DB_DBSchemaMngr::instance().openAllSchemas()) return false;
        RIOSET();
        RIOTTY();
        OCSEL("RQUEST");
        session_values() = SessionValues{};
        set_current_module(kModule);
        SYSINE();
        USBATC(batch);
        CISCIN();
        // The system object types, as the library initialiser defines them:
        // the current element's variable CE is a DBREF.
        PXINIT();
        CISMOD(KRVSYN, KRVACT);
        const std::string opening =
            "PROJECT ABC\nUSER SYSTEM/" + std::string(password) + "\nMDB /DESIGN\nEXIT\nTRACE OFF\n";
        return ZEKDO1(opening, static_cast<int32_t>(opening.size())) == 0;
    }
};

}  // namespace krv::bench

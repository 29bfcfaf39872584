// ROUTER and ISODRAFT enter the router and the isometric sub-modes;
// AUTOROUTE RESET resets the pipe and rack routers.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "database/dictionary/user_attributes.h"
#include "database/project/command_abort.h"
#include "drawings/isometric/isometric_submode.h"
#include "module/interdb_macros.h"
#include "model/catalogue/specification_selection.h"
#include "module/krvact/commands/module_commands.h"
#include "module/krvact/submode_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/rac/rack_records.h"
#include "piping/router/router/router_commands.h"
#include "platform/os/environment.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

constexpr int32_t kRouterLoadModule = 61;
constexpr int32_t kLoadFailed = 711;
constexpr std::size_t kErrorTextLength = 120;
constexpr std::size_t kFoundNameRoom = 1024;
constexpr const char* kRouterLibrary = "router.so";

struct RouterLibraryRecord {
    RouterLibraryLoader loader;
    std::string last_file;
};

RouterLibraryRecord& router_library() {
    static RouterLibraryRecord record;
    return record;
}

// The installation's router library, or the plain name for the loader's own
// search.
std::string router_library_file() {
    if (const std::optional<std::string> folder = os::get_environment("MUVOEXE"); folder && !folder->empty()) {
        std::array<char, kFoundNameRoom> found{};
        if (FHSRCH(std::string("%MUVOEXE%/") + kRouterLibrary, found)) {
            std::string path(found.data(), found.size());
            path.erase(path.find_last_not_of(std::string(" \0", 2)) + 1);
            if (!path.empty()) return path;
        }
    }
    return kRouterLibrary;
}

// The loader's error text, blank-padded to its 120 characters: blank when
// the library is loaded.
std::string load_router_library() {
    RouterLibraryRecord& record = router_library();
    record.last_file = router_library_file();
    std::string error = record.loader ? record.loader(record.last_file) : std::string();
    error.resize(kErrorTextLength, ' ');
    return error;
}

bool loaded(const std::string& error) { return error.find_first_not_of(' ') == std::string::npos; }

void load_failed(const std::string& error) {
    std::array<int32_t, kErrorTextLength> text{};
    std::size_t length = error.find_last_not_of(' ') + 1;
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<unsigned char>(error[i]);
    MRSNAM(text, static_cast<int32_t>(length));
    ERROR(kRouterLoadModule, kLoadFailed, true);
    LABORT();
}

// The router library's initialiser: the module's router needs none.
void initialise_router_library() {}

}  // namespace

void set_router_library_loader(RouterLibraryLoader loader) { router_library().loader = std::move(loader); }

const std::string& router_library_last_file() { return router_library().last_file; }

void ROUTR(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/ROUTR");
    switch (step) {
        case 2: return initialise_router_library();
        case 3: return CISMOD(SPSYN2, ACTION);
        case 4: {
            const std::string error = load_router_library();
            if (loaded(error)) return initialise_router_library();
            return load_failed(error);
        }
        default: {
            const std::string error = load_router_library();
            if (!loaded(error)) return load_failed(error);
            SINHSE(true);
            int32_t version = kRouterInterfaceVersion;
            ROUMAI(version);
            return;
        }
    }
}

void ISSMO(int32_t& /*step*/) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/ISSMO");
    CISMOD(ISSSYN, ISSACT);
    ISSARE();
    DATINI();
    TALVEF();
    FNTNAM();
    FNMINI();
    LXINIT();
    IDBINI(macro_work_file_token());
}

void AUTOR(int32_t& /*step*/) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/AUTOR");
    PIPINI();
    RACINI();
}

}  // namespace krv

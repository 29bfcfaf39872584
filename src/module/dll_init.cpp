// DLL_Init: the start, main loop and end of the module as a host drives it.
#include <string>

#include "database/project/session/db_project.h"
#include "module/krv_host.h"
#include "module/krvmain/module_registration.h"
#include "module/krvmain/start_mode.h"
#include "module/logical_words.h"
#include "module/program_arguments.h"
#include "module/startup_error.h"
#include "runtime/console/console.h"
#include "runtime/console/project_variables.h"
#include "runtime/messages/mr_message.h"
#include "support/narrow.h"
#include "system/files/configuration.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/main_loop.h"

namespace {

// The steps every start shares before the module's own start routine.
void prepare_start(bool graphics) {
    krv::PRJENV();
    if (graphics) DLL_Init::InitialiseVirlo();
    krv::MNINIT();
    krv::CONSTA();
}

}  // namespace

bool DLL_Init::Initialise(bool graphics, bool batch, bool noConsole, const std::string& consoleLog) {
    prepare_start(graphics);
    krv::StatusPair status;
    krv::KRVINI(krv::logical_word(graphics), krv::logical_word(batch), krv::logical_word(noConsole), consoleLog,
                krv::narrow<int32_t>(consoleLog.size()), status);
    return !krv::keep_startup_error(status);
}

bool DLL_Init::InitialiseViaCommsFile(bool graphics, int module, const std::string& moduleName) {
    prepare_start(graphics);
    krv::StatusPair status;
    krv::KRVINS(krv::logical_word(graphics), module, moduleName, krv::narrow<int32_t>(moduleName.size()), status);
    return !krv::keep_startup_error(status);
}

void DLL_Init::StartEventLoop() {
    int32_t done = 0;
    krv::FMSTRT(done);
}

void DLL_Init::Terminate() { DB_Project::instance()->muvoEnd("OK"); }

bool DLL_Init::GraphicsMode() { return krv::in_graphics_mode(); }

void DLL_Init::SetArg(const char* text, int index, int count) {
    krv::set_program_argument(text == nullptr ? std::string_view() : std::string_view(text), index, count);
}

void DLL_Init::SetVersion(const std::string& version) { krv::module_title_record().version = version; }

void DLL_Init::GetError(MR_Message& message) { message = krv::startup_error().message; }

// No user-interface toolkit library is loaded on this platform, so there is
// no initialisation entry to call.
void DLL_Init::InitialiseVirlo() {}

void DLL_Init::InitialiseFonts() {}

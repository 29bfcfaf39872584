// krvhost: starts the krv module as the product's host does, opens the
// project, logs in and selects the MDB when asked, then runs the main loop: in
// terminal mode on the standard input until it ends; with --graphics and
// --events on the headless toolkit, fed by the event script until it is used
// up; with --graphics alone in windows on the display, until FINISH, typed or
// the main window's close button.
//
// Exit status: 0 at an orderly end, 2 for bad options, an unreadable password
// file, a malformed event script, or graphics mode without an event script
// where no window can open (before the module starts), 3 for a failed start or a
// project, login or MDB entry that failed, and for a session on input that is
// not a terminal in which the kernel reported a damaged page ("INTERNAL
// CONSISTENCY ERROR").
#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/host_options.h"
#include "host/module_forms.h"
#include "module/host_login.h"
#include "module/krv_host.h"
#include "module/module_switch.h"
#include "platform/os/process.h"
#include "platform/os/environment.h"
#include "platform/os/errors.h"
#include "platform/kandor/event_script.h"
#include "platform/kandor/window_backend/window_backend.h"
#include "platform/os/files.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"
#include "system/text/passwords.h"

namespace {

constexpr int kBadOptions = 2;
// The module this program runs, as the module table knows it.
constexpr int kModuleCode = 'N';
constexpr std::string_view kModuleName = "KORVAL";
// The comparison variant of the module: the module table's module 80, whose
// start switches the schematic comparison on.
constexpr int kCompareModuleCode = 80;
constexpr std::string_view kCompareModuleName = "COMPARE";
constexpr int kStartFailed = 3;

// Overwrites a text that held a password before it goes.
void wipe(std::string& text) {
    krv::wipe_secret(text);
    text.clear();
}

// The first line of the file, without its line end; otherwise why the file
// gives no password.
std::optional<std::string> read_password(const std::string& file_name, std::string& password) {
    const os::Handle file = os::open_file(file_name, os::Access::read, os::Existence::open_existing);
    if (file == os::invalid_handle) return os::error_text(os::last_error());
    // As with a private key: a password others could have read is no secret
    // any more, and taking it would hide that; one others could have written
    // may be theirs, not the owner's.
    if (const std::optional<os::FileInfo> info = os::file_info(file); info && info->others_may_read) {
        os::close_file(file);
        return std::string("others may read it: make it readable by its owner alone (chmod 600)");
    } else if (info && info->others_may_write) {
        os::close_file(file);
        return std::string("others may write it: make it writable by its owner alone (chmod 600)");
    }
    std::string text;
    std::array<char, 256> bytes{};
    std::int64_t count = 0;
    while ((count = os::read_file(file, bytes.data(), bytes.size())) > 0) {
        text.append(bytes.data(), static_cast<std::size_t>(count));
        if (text.find('\n') != std::string::npos) break;
    }
    const int failure = count < 0 ? os::last_error() : 0;
    os::close_file(file);
    krv::wipe_secret(std::span<char>(bytes));
    if (failure != 0) {
        wipe(text);
        return os::error_text(failure);
    }
    password = text.substr(0, text.find('\n'));
    wipe(text);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (const std::string_view fault = krv::password_fault(password); !fault.empty()) {
        wipe(password);
        return "its first line " + std::string(fault);
    }
    return std::nullopt;
}

// The whole script file; otherwise why it cannot be read.
std::optional<std::string> read_script(const std::string& file_name, std::string& text) {
    constexpr std::int64_t kLargestScript = 1 << 24;
    const os::Handle file = os::open_file(file_name, os::Access::read, os::Existence::open_existing);
    if (file == os::invalid_handle) return os::error_text(os::last_error());
    std::array<char, 4096> bytes{};
    std::int64_t count = 0;
    while ((count = os::read_file(file, bytes.data(), bytes.size())) > 0 &&
           static_cast<std::int64_t>(text.size()) <= kLargestScript) {
        text.append(bytes.data(), static_cast<std::size_t>(count));
    }
    const int failure = count < 0 ? os::last_error() : 0;
    os::close_file(file);
    if (failure != 0) return os::error_text(failure);
    if (static_cast<std::int64_t>(text.size()) > kLargestScript) return std::string("it is over 16 MiB");
    return std::nullopt;
}

// The script of the options (none without --events); a refusal has been
// written when it answers false.
bool take_script(const krvhost::HostOptions& options, std::optional<kandor::EventScript>& script) {
    if (!options.snapshots.empty()) {
        const std::optional<os::FileInfo> folder = os::file_info(options.snapshots);
        if (!folder || !folder->directory) {
            std::cerr << "krvhost: the snapshot folder " << options.snapshots << " is not a folder\n";
            return false;
        }
    }
    if (options.events.empty()) return true;
    std::string text;
    if (const std::optional<std::string> why = read_script(options.events, text)) {
        std::cerr << "krvhost: the event script " << options.events << " cannot be read: " << *why << '\n';
        return false;
    }
    auto read = kandor::read_event_script(text, !options.snapshots.empty());
    if (const auto* fault = std::get_if<kandor::ScriptFault>(&read)) {
        std::cerr << kandor::script_fault_text(*fault) << '\n';
        return false;
    }
    script = std::get<kandor::EventScript>(std::move(read));
    return true;
}

int usage() {
    std::cerr << krvhost::kUsage << '\n';
    return kBadOptions;
}

int refuse(const std::string& fault) {
    std::cerr << fault << '\n';
    return kBadOptions;
}

// The entry has shown the failure; showing it again would only repeat it.
void end_with(int result, const char* failure) {
    if (result != 0) KrvFailedExit(failure);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<krvhost::HostOptions> options = krvhost::parse_options(arguments);
    if (!options) return usage();
    if (options->help) {
        std::cout << krvhost::kUsage << '\n' << krvhost::kHelp;
        return 0;
    }
    if (const std::string fault = krvhost::value_fault(*options); !fault.empty()) return refuse(fault);
    if (const std::optional<std::string> folder = os::get_environment("MUVOEXE"); !folder || folder->empty()) {
        return refuse("krvhost: " + std::string(krvhost::kNoInstallation));
    }
    std::optional<kandor::EventScript> script;
    if (!take_script(*options, script)) return kBadOptions;
    if (const std::string_view fault =
            krvhost::graphics_fault(*options, kandor::window_backend_built(), kandor::display_named());
        !fault.empty()) {
        return refuse(std::string(fault));
    }
    const bool windows = options->graphics && !script;
    if (windows) {
        if (const std::optional<std::string> why = kandor::kandor_open_display()) {
            return refuse("krvhost: graphics mode cannot open its windows on the display: " + *why);
        }
    }
    std::string password;
    if (!options->user.empty()) {
        if (const std::optional<std::string> why = read_password(options->password_file, password)) {
            return refuse("krvhost: the password file " + options->password_file + " gives no password: " + *why);
        }
    }

    krvhost::add_module_forms_to_library_path();
    for (int i = 0; i < argc; ++i) DLL_Init::SetArg(argv[i], i, argc);
    DLL_Init::SetVersion(KRV_MODULE_VERSION);
    // A switch to this module from another starts this program again.
    if (const std::optional<std::string> program = os::own_executable()) krv::register_own_program(*program);
    if (!options->switch_file.empty()) {
        krv::switch_start() = {options->switch_file, options->switch_signal};
        if (options->module != 0 && options->module != kModuleCode) {
            return refuse("krvhost: this program runs the module KORVAL (code " + std::to_string(kModuleCode) +
                          ") alone, not the module of code " + std::to_string(options->module));
        }
        if (!DLL_Init::InitialiseViaCommsFile(options->graphics, kModuleCode, std::string(kModuleName))) {
            MR_Message error;
            DLL_Init::GetError(error);
            std::cerr << "(" << error.ModuleNumber() << "," << error.MessageNumber() << ") " << error.Format() << '\n';
            return kStartFailed;
        }
        if (script) kandor::kandor_play_event_script(std::move(*script), options->snapshots);
        DLL_Init::StartEventLoop();
        DLL_Init::Terminate();
        return 0;
    }
    // The comparison variant starts as a switch to module 80 does, from no
    // communications file: nothing to reopen, then the project as below.
    const bool started = options->compare ? DLL_Init::InitialiseViaCommsFile(options->graphics, kCompareModuleCode,
                                                                             std::string(kCompareModuleName))
                                          : DLL_Init::Initialise(options->graphics, options->batch, true, "");
    if (!started) {
        MR_Message error;
        DLL_Init::GetError(error);
        std::cerr << "(" << error.ModuleNumber() << "," << error.MessageNumber() << ") " << error.Format() << '\n';
        wipe(password);
        return kStartFailed;
    }

    if (!options->project.empty()) {
        end_with(openMUVOProject(options->project.c_str()), "Unable to set project");
        if (!options->user.empty()) {
            const std::optional<std::string> refusal = krv::host_log_in(options->user, password);
            wipe(password);
            if (refusal) {
                krv::CONMSG(*refusal);
                KrvFailedExit(refusal->c_str());
            }
        } else if (os::standard_input_is_terminal()) {
            if (const std::optional<krv::TerminalLoginRefusal> refusal = krv::host_terminal_log_in()) {
                if (!refusal->shown) krv::CONMSG(refusal->reason);
                KrvFailedExit(refusal->reason.c_str());
            }
        }
        if (!options->mdb.empty()) {
            end_with(setMUVOMdb(("MDB " + options->mdb).c_str()), "Unable to set mdb");
        }
    }

    if (script) kandor::kandor_play_event_script(std::move(*script), options->snapshots);
    // The main window's close button is FINISH, as the user would type it.
    if (windows) kandor::kandor_show_in_windows([] { executeCommandWithOutput("FINISH", ""); });
    DLL_Init::StartEventLoop();
    DLL_Init::Terminate();
    return 0;
}

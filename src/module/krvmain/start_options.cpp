#include "module/krvmain/start_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/sysdblib/session_values.h"
#include "language/macro/command_engine.h"
#include "module/krvmain/entry_greeting.h"
#include "module/program_arguments.h"
#include "platform/os/environment.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

enum class StartOption { first, batch, tty, module_switch, no_graphics, graphics, log_file, no_console };

struct OptionWord {
    std::string_view word;
    std::size_t shortest;
    StartOption option;
};

constexpr std::array<OptionWord, 8> kOptions{{
    {"FIRST", 5, StartOption::first},
    {"BATCH", 5, StartOption::batch},
    {"TTY", 3, StartOption::tty},
    {"-MODSWITCH", 10, StartOption::module_switch},
    {"NOGRAPHICS", 3, StartOption::no_graphics},
    {"GRAPHICSNOCONSOLE", 3, StartOption::graphics},
    {"LOGFILE", 4, StartOption::log_file},
    {"NOCONSOLE", 5, StartOption::no_console},
}};

constexpr std::size_t kEntryMacroLength = 120;
constexpr std::string_view kDefaultEntryMacro = "/%MUVOUI%/WZD/ADMIN/LOGIN";
constexpr std::size_t kArgumentLength = 256;

bool abbreviates(std::string_view argument, const OptionWord& option) {
    if (argument.size() < option.shortest || argument.size() > option.word.size()) return false;
    return std::equal(argument.begin(), argument.end(), option.word.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

std::optional<StartOption> option_of(std::string_view argument) {
    for (const OptionWord& option : kOptions) {
        if (abbreviates(argument, option)) return option.option;
    }
    return std::nullopt;
}

// A macro run from the arguments is a start in a batch window of its own.
bool names_a_macro(std::string_view argument) {
    return argument.size() >= 3 && argument[0] == '$' && (argument[1] == 'm' || argument[1] == 'M');
}

// Entries 1 onwards of the argument vector, up to the first empty one.
std::vector<std::string> program_argument_list() {
    std::vector<std::string> arguments;
    std::array<char, kArgumentLength> field{};
    for (int32_t index = 1; index < kMaxProgramArguments; ++index) {
        int32_t length = 0;
        PRGARG(index, field, length);
        const std::string_view text = trim_right(std::string_view(field.data(), static_cast<std::size_t>(length)));
        if (text.empty()) break;
        arguments.emplace_back(text);
    }
    return arguments;
}

}  // namespace

StartOptions scan_start_options(std::span<const std::string> arguments) {
    StartOptions options;
    std::size_t next = 0;
    while (next < arguments.size() && !arguments[next].empty()) {
        options.first_entry = true;
        options.options_given = true;
        const std::optional<StartOption> option = option_of(arguments[next]);
        if (!option) break;
        ++next;
        bool scan_ends = false;
        switch (*option) {
            case StartOption::first: scan_ends = true; break;
            case StartOption::batch:
                options.batch = true;
                options.graphics = false;
                break;
            case StartOption::tty:
            case StartOption::no_graphics: options.graphics = false; break;
            case StartOption::module_switch:
                options.first_entry = false;
                scan_ends = true;
                break;
            case StartOption::graphics: options.graphics = true; break;
            case StartOption::log_file:
                options.log_file_given = true;
                if (next < arguments.size()) options.log_file = arguments[next++];
                break;
            case StartOption::no_console: options.no_console = options.log_file_given; break;
        }
        if (scan_ends) break;
    }
    // A batch start is a terminal one whatever mode followed it.
    if (options.batch && options.first_entry) options.graphics = false;
    options.macro_arguments = next;
    return options;
}

std::string entry_macro_text(std::span<const std::string> macro_arguments) {
    std::string text = "$M";
    const std::optional<std::string> macro = os::get_environment("MUVOENTRYMACRO");
    text += macro ? *macro : std::string(kDefaultEntryMacro);
    for (const std::string& argument : macro_arguments) text += argument;
    if (text.size() > kEntryMacroLength) text.resize(kEntryMacroLength);
    return text;
}

void STAOPT(bool& first_entry, bool& options_given) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/STAOPT");
    const std::vector<std::string> arguments = program_argument_list();
    const StartOptions options = scan_start_options(arguments);
    if (options.batch) USBATC(true);
    if (options.log_file_given && !options.log_file.empty()) CONLOG(options.log_file);
    if (options.no_console) CONNOC();
    SETMOD(options.graphics ? 1 : 0);
    first_entry = options.first_entry;
    options_given = options.options_given;
    if (!first_entry) return;
    log_module_entry();
    SETDEV(options.graphics ? kGraphicsDeviceType : kTerminalDeviceType);
    USFENT(true);
    const std::span<const std::string> macro_arguments =
        std::span<const std::string>(arguments).subspan(std::min(options.macro_arguments, arguments.size()));
    if (options.no_console && std::ranges::any_of(macro_arguments, names_a_macro)) CONNOC();
    const std::string macro = entry_macro_text(macro_arguments);
    ZEKDO1(macro, static_cast<int32_t>(macro.size()));
    print_message_of_the_day();
}

}  // namespace krv

// The option scan of a module started as a program of its own, and the entry
// macro it builds from what follows the options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "module/krvmain/start_options.h"

namespace krv::testing {
namespace {

// One argument list and the options expected from it. The last field counts the arguments taken as
// options, a log file's name included, and so is also the index where the macro's arguments begin:
// "TTY", "FIRST", "x" gives 2.
struct ScanCase {
    std::vector<std::string> arguments;
    bool graphics;
    bool first_entry;
    bool batch;
    bool log_given;
    std::string log_file;
    bool no_console;
    std::size_t macro_arguments;
};

TEST(StartOptions, ScanTakesTheOptionsAtTheHeadOfTheArguments) {
    // The scan stops at the first argument that is no option, so "NO", "TTY" takes nothing and
    // leaves graphics on. With no arguments at all the first entry is expected to be off.
    const std::vector<ScanCase> cases{
        {{}, true, false, false, false, "", false, 0},
        {{"TTY", "FIRST", "x"}, false, true, false, false, "", false, 2},
        // Abbreviated down to three letters; two are no option and begin
        // the macro's arguments.
        {{"nog", "x"}, false, true, false, false, "", false, 1},
        {{"NO", "TTY"}, true, true, false, false, "", false, 0},
        // Whole words only, in either case.
        {{"Tty"}, false, true, false, false, "", false, 1},
        {{"TTYS"}, true, true, false, false, "", false, 0},
        {{"FIRS", "x"}, true, true, false, false, "", false, 0},
        {{"NOCONSOLE", "LOGFILE", "run.log"}, true, true, false, true, "run.log", false, 3},
        {{"LOGF", "run.log", "NOCON", "$m/x"}, true, true, false, true, "run.log", true, 3},
        {{"LOGFILE"}, true, true, false, true, "", false, 1},
        // The mode a later option chooses; a batch start is a terminal one.
        {{"TTY", "GRA"}, true, true, false, false, "", false, 2},
        {{"BATCH", "GRAPHICSNOCONSOLE", "x"}, false, true, true, false, "", false, 2},
        {{"-MODSWITCH", "x"}, true, false, false, false, "", false, 1},
        {{"-modswitc", "x"}, true, true, false, false, "", false, 0},
        // An empty argument ends the arguments.
        {{"TTY", "", "BATCH"}, false, true, false, false, "", false, 1},
    };
    for (const ScanCase& c : cases) {
        std::string name;
        for (const std::string& argument : c.arguments) name += "[" + argument + "]";
        SCOPED_TRACE(name);
        const StartOptions options = scan_start_options(c.arguments);
        EXPECT_EQ(options.graphics, c.graphics);
        EXPECT_EQ(options.first_entry, c.first_entry);
        // This has no column of its own: it is true as soon as there is an argument, even one that
        // is no option.
        EXPECT_EQ(options.options_given, !c.arguments.empty());
        EXPECT_EQ(options.batch, c.batch);
        EXPECT_EQ(options.log_file, c.log_file);
        EXPECT_EQ(options.log_file_given, c.log_given);
        EXPECT_EQ(options.no_console, c.no_console);
        EXPECT_EQ(options.macro_arguments, c.macro_arguments);
    }
}

// The entry macro's text depends on an environment variable, so each test starts with it unset and
// the caller's value is put back afterwards.
class EntryMacro : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string before the variable is removed, as the pointer from
        // getenv may not stay valid after that.
        if (const char* value = std::getenv("MUVOENTRYMACRO")) saved_ = value;
        ::unsetenv("MUVOENTRYMACRO");
    }
    void TearDown() override {
        // An empty optional means the variable was not set, which differs from being set to an
        // empty text, so it is removed rather than set.
        if (saved_) {
            ::setenv("MUVOENTRYMACRO", saved_->c_str(), 1);
        } else {
            ::unsetenv("MUVOENTRYMACRO");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(EntryMacro, ArgumentsAreAppendedAsTheyStandAndTheTextIsCut) {
    const std::vector<std::string> arguments{"x", " y", "z"};
    // No blank is put between arguments: the one in "x yz" comes from " y" itself.
    EXPECT_EQ(entry_macro_text(arguments), "$M/%MUVOUI%/WZD/ADMIN/LOGINx yz");
    EXPECT_EQ(entry_macro_text({}), "$M/%MUVOUI%/WZD/ADMIN/LOGIN");
    ::setenv("MUVOENTRYMACRO", "/%MYMAC%/start ", 1);
    // The variable replaces the text after "$M", and its own trailing blank is kept, which here
    // separates the macro from its arguments.
    EXPECT_EQ(entry_macro_text(arguments), "$M/%MYMAC%/start x yz");
    const std::vector<std::string> long_one{std::string(200, 'a')};
    const std::string text = entry_macro_text(long_one);
    EXPECT_EQ(text.size(), 120u);
    // The limit of 120 covers the whole text. "$M/%MYMAC%/start " takes 17 characters, so 103 of
    // the 200 letters remain.
    EXPECT_EQ(text, "$M/%MYMAC%/start " + std::string(120 - 17, 'a'));
}

}  // namespace
}  // namespace krv::testing

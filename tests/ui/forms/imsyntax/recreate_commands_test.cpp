// RECREATE DELETE, SAVE and RESTORE run as command lines on a headless
// workstation in graphics mode: the global variables come back from the file
// with the forms, the restore count grows only with a restore that was read
// whole, and a file that cannot be opened or read changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/binary_stream.h"
#include "support/temp_dir.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/imsyntax/recreate_command.h"

namespace krv::testing {
namespace {

// A restore reads the forms into memory areas, whose library the module's
// start brings up.
const bool kRecreateAreasStarted = (HINIT(kestro_default_handler), true);

class RecreateCommands : public GraphicsModeForms {
protected:
    void TearDown() override {
        for (const std::string_view name : {"COUNT", "LABEL", "LATER"}) {
            if (const int32_t token = token_of(name); token != 0) ZEKDVT(token);
        }
        reported_lines();
        GraphicsModeForms::TearDown();
    }
    static int32_t restores() {
        int32_t count = 0;
        RECQUS(count);
        return count;
    }
    static bool has(const std::string& errors, std::string_view text) { return errors.find(text) != std::string::npos; }
    static int32_t token_of(std::string_view name) {
        return ZEKGTK(name, static_cast<int32_t>(name.size()), true);
    }
    static double real_of(std::string_view name) {
        double value = -1;
        ZEKGRV(token_of(name), value);
        return value;
    }
    static std::string text_of(std::string_view name) {
        std::array<int32_t, 64> words{};
        int32_t count = 0;
        if (!ZEKGSV(token_of(name), words, 64, count)) return "(unset)";
        return std::string(words.begin(), words.begin() + count);
    }

    TempDir dir_;
    WorkingFolder here_{dir_.path()};
};

TEST_F(RecreateCommands, ASavedFileRestoresTheGlobalsAndCountsTheRestore) {
    ASSERT_EQ(lines("!!count = 3\n!!label = 'kept'"), "");
    ASSERT_EQ(lines("RECREATE SAVE /forms.bin"), "");
    ASSERT_TRUE(std::filesystem::exists(dir_.path() / "forms.bin"));
    ASSERT_EQ(lines("!!count = 9\n!!label = 'changed'\n!!later = 1"), "");
    const int32_t before = restores();

    EXPECT_EQ(lines("RECREATE RESTORE /forms.bin"), "");
    EXPECT_EQ(restores(), before + 1);
    EXPECT_EQ(real_of("COUNT"), 3.0);
    EXPECT_EQ(text_of("LABEL"), "kept");
    EXPECT_EQ(token_of("LATER"), 0) << "a global made after the save is gone";

    // DEBUG reports the count.
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    const int32_t level = MTRSFL(kDebugListingFlag, 1);
    EXPECT_EQ(lines("DEBUG RESTORES"), "");
    MTRSFL(kDebugListingFlag, level);
    ASSERT_FALSE(debug.lines.empty());
    EXPECT_EQ(debug.lines.back(), " " + std::to_string(restores()) + " successful binary restores made");
    int32_t token = 0;
    ASSERT_TRUE(FHFIND("forms.bin", "OLD, READ", "SB", token)) << "the file is kept";
    FHLOSE(token, "KEEP");
}

TEST_F(RecreateCommands, DeleteTakesTheFileAwayAndAMissingFileIsNoError) {
    ASSERT_EQ(lines("RECREATE SAVE /gone.bin"), "");
    ASSERT_TRUE(std::filesystem::exists(dir_.path() / "gone.bin"));
    EXPECT_EQ(lines("RECREATE DELETE /gone.bin"), "");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "gone.bin"));
    EXPECT_EQ(lines("RECREATE DELETE /gone.bin"), "");
}

TEST_F(RecreateCommands, AMissingFileGivesOnlyCannotOpen) {
    ASSERT_EQ(lines("!!count = 9"), "");
    const int32_t before = restores();
    const std::string errors = lines("RECREATE RESTORE /missing.bin");
    EXPECT_TRUE(has(errors, "(61,129)")) << errors;
    EXPECT_FALSE(has(errors, "(61,130)")) << errors;
    EXPECT_EQ(restores(), before);
}

// Global variables from a file the engine does not take (a saved file whose
// variable's name is damaged after the forms): both errors, no count, and
// the variables as they were.
TEST_F(RecreateCommands, AFileWithABrokenVariableNameChangesNothing) {
    ASSERT_EQ(lines("!!count = 9\n!!label = 'kept'"), "");
    ASSERT_EQ(lines("RECREATE SAVE /good.bin"), "");
    std::string saved = read_whole_file(dir_.path() / "good.bin");
    const std::size_t name = saved.rfind("LABEL");
    ASSERT_NE(name, std::string::npos);
    saved[name + 2] = ' ';
    write_whole_file(dir_.path() / "broken.bin", saved);
    const int32_t before = restores();

    const std::string errors = lines("RECREATE RESTORE /broken.bin");
    EXPECT_TRUE(has(errors, "(61,139)")) << errors;
    EXPECT_TRUE(has(errors, "(61,130)")) << errors;
    EXPECT_EQ(restores(), before);
    EXPECT_EQ(real_of("COUNT"), 9.0);
    EXPECT_EQ(text_of("LABEL"), "kept");
}

}  // namespace
}  // namespace krv::testing

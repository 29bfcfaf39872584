// The layout and output options: the values they correct or refuse, the
// dimension distances kept apart, and the recreate file written, refused and
// erased.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "database/project/backbone/core_actions.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_command.h"
#include "drawings/isometric/options/option_queries.h"
#include "language/macro/valact/value_actions.h"
#include "module/sp/token_accessors.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/charset/character_set.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

class LayoutOptions : public IsometricCommandTest {
protected:
    void SetUp() override {
        IsometricCommandTest::SetUp();
        DATINI();
        iso_option_defaults();
        ::setenv("KRVLAYOUT", folder.path().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KRVLAYOUT");
        iso_option_defaults();
        IsometricCommandTest::TearDown();
    }
    static int32_t iopt(int32_t i) { return ISOOPT().IOPT[static_cast<std::size_t>(i)]; }
    static std::string file_text(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string lines = text.str();
        std::erase(lines, '\r');  // the file layer ends its lines with CR LF
        return lines;
    }
    TempDir folder;
};

TEST_F(LayoutOptions, ValuesOutOfRangeAreCorrectedOrRefused) {
    std::string said = command("SKEW BOX ANGLE 10.0");
    EXPECT_NE(said.find("(33:562) The skew angle is 10 or more: 9 is used"), std::string::npos) << said;
    EXPECT_EQ(iopt(101), 90);
    EXPECT_FLOAT_EQ(ISOOPT().ROPT[101], 9.0F);
    EXPECT_EQ(command("SKEW ANGLE 4.5"), "");
    EXPECT_EQ(iopt(101), 45);

    EXPECT_EQ(command("WELDS FILE /%KRVLAYOUT%/welds"), "");
    EXPECT_EQ(ISOOPT().weldFileCount, 55);
    said = command("WELDS LINES 9");
    EXPECT_NE(said.find("(33:290)"), std::string::npos) << said;
    EXPECT_EQ(ISOOPT().weldFileCount, 55);

    // The string distance is 11 by default: the overall distance may not take it.
    said = command("DIMENSIONS DISTANCE OVERALL 11");
    EXPECT_NE(said.find("The overall dimension distance is that of the string dimensions"), std::string::npos) << said;
    EXPECT_EQ(iopt(118), 160);
    EXPECT_EQ(command("DIMENSIONS DISTANCE OVERALL 20"), "");
    EXPECT_EQ(iopt(118), 200);
    EXPECT_FLOAT_EQ(ISOOPT().ROPT[118], 200.0F);

    EXPECT_EQ(command("COORDS OFF NORTH"), "");
    EXPECT_EQ(ISOOPT().coordinateFlags[2], 0);
    EXPECT_EQ(iopt(5), 10);  // the digit of the switch that is off
}

TEST_F(LayoutOptions, TheRecreateFileHoldsTheSettingsAndItsEnd) {
    const std::filesystem::path file = folder.path() / "iso.rec";
    EXPECT_EQ(command("OPTION CHARSIZE 3.5"), "");
    EXPECT_EQ(command("RECREATE OPTIONS /%KRVLAYOUT%/iso.rec"), "");
    const std::string text = file_text(file);
    // The report's lines that set nothing must not stop the file as it runs back.
    EXPECT_EQ(text.substr(0, text.find('\n')), "ONERROR CONTINUE");
    EXPECT_NE(text.find("\nOPTION CHARSIZE 3.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nOPTION MARGIN ONE 5\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "$.\n");

    EXPECT_EQ(command("RECREATE ERASE /%KRVLAYOUT%/iso.rec"), "");
    EXPECT_FALSE(std::filesystem::exists(file));
    const std::string refused = command("RECREATE OPTIONS /%KRVLAYOUT%/no/such/folder/iso.rec");
    EXPECT_NE(refused.find("(61,129)"), std::string::npos) << refused;
}

// The file is written in the project's local form: with the Russian set in
// force, internal ISO 8859-5 'А' (0xB0) is Windows 1251's 0xC0 in the file;
// with trace flag 7 above 3 the internal code is written as it stands.
TEST_F(LayoutOptions, TheRecreateFileIsWrittenInTheLocalCodePage) {
    const bool russian = UQFSBR();
    const int32_t mode = UQSBYT();
    USFSBR(true);
    const auto written = [&](int32_t flag) {
        const int32_t kept = MTRSFL(kActionsFlag, flag);
        const std::string name = "local" + std::to_string(flag) + ".rec";
        const std::filesystem::path file = folder.path() / name;
        EXPECT_TRUE(ISRCBG("/%KRVLAYOUT%/" + name));
        const std::array<int32_t, 2> text{0xB0, 'A'};
        QADASC(text, 2);
        QADNL();
        ISRCND();
        MTRSFL(kActionsFlag, kept);
        const std::string lines = file_text(file);
        return lines.substr(0, lines.find('\n'));
    };
    EXPECT_EQ(written(0), "\xC0" "A");
    EXPECT_EQ(written(4), "\xB0" "A");
    USFSBR(russian);
    USSBYT(mode);
}

}  // namespace
}  // namespace krv::testing

// Where a line ends up: standard output and error (directly or through the
// console line driver), the windows, registered drivers and file tokens, each
// in its encoding.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/output/streams_fixture.h"
#include "support/child_process.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "tests/system/text/charset/charset_resets.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class Destinations : public OutputTest {
protected:
    void TearDown() override {
        reset_character_set_settings();
        USMBYT(0);
        reset_code_page_state();
        OutputTest::TearDown();
    }

    // What the body wrote to standard output and standard error, run in a child.
    std::string run_capturing(const std::function<void()>& body) {
        const std::string out = path("out.txt");
        const int status = run_in_child([&] {
            if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 10;
            if (std::freopen(out.c_str(), "a", stderr) == nullptr) return 11;
            std::setvbuf(stderr, nullptr, _IONBF, 0);
            std::setvbuf(stdout, nullptr, _IONBF, 0);
            body();
            std::fflush(stdout);
            return 0;
        });
        EXPECT_EQ(status, 0);
        return read_whole_file(out);
    }

    // A file destination written with the lines and closed; its bytes.
    std::string through_file(int32_t encoding, std::initializer_list<std::string> lines) {
        const std::string file = path("dest.txt");
        RIO_Destination destination = open_file_destination(file, "NEW, WRITE", "ST", encoding);
        EXPECT_GT(destination.code, 0);
        RIO_OutputStream out;
        out.addDestination(destination);
        for (const std::string& line : lines) out.writeLine(line);
        EXPECT_TRUE(close_file_destination(destination, "KEEP"));
        EXPECT_EQ(destination.code, 0);
        std::string bytes = read_whole_file(file);
        std::remove(file.c_str());
        return bytes;
    }

    static void japanese() {
        USMBYT(2);
        USFMBJ(true);
        USCSET(87);
    }
};

TEST_F(Destinations, StandardStreamsWithoutTheConsoleDriver) {
    const std::string text = run_capturing([] {
        output_state().console_driver = nullptr;
        write_to_destination({kStandardOutput, 0}, "to output");
        write_to_destination({kStandardError, 0}, "to error");
        write_to_destination({kDestinationNone, 0}, "to nowhere");
    });
    EXPECT_EQ(text, "to output\nto error\n");
}

TEST_F(Destinations, ConsoleDriverTakesBothStandardCodes) {
    // Installed by the stream set-up: standard-error lines reach the console
    // through the standard output.
    const std::string out = path("stdout.txt");
    const std::string err = path("stderr.txt");
    const int status = run_in_child([&] {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 10;
        if (std::freopen(err.c_str(), "w", stderr) == nullptr) return 11;
        RIO_StreamRegistry::find(kDebugStream)->writeLine("debug line");
        RIO_StreamRegistry::find(kRequestStream)->writeLine("request line");
        std::fflush(stdout);
        std::fflush(stderr);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_whole_file(out), "debug line\nrequest line\n");
    EXPECT_EQ(read_whole_file(err), "");
}

TEST_F(Destinations, WindowsAndDriversWhenInstalled) {
    LineCollector request;
    LineCollector command;
    RegisteredCollector registered;
    RIO_OutputStream out;
    out.addDestination(kRequestWindow);
    out.addDestination(kCommandWindow);
    out.addDestination(registered.destination());
    out.writeLine("before");  // no window driver: swallowed
    output_state().request_window = &request;
    output_state().command_window = &command;
    out.writeLine("after");
    EXPECT_EQ(request.lines, (Lines{"after"}));
    EXPECT_EQ(command.lines, (Lines{"after"}));
    EXPECT_EQ(registered.lines, (Lines{"before", "after"}));
}

TEST_F(Destinations, FileTokenGetsOneTextLinePerLine) {
    EXPECT_EQ(through_file(kEncodingLocal, {"first", "", "third  "}), "first\r\n\r\nthird\r\n");

    // A file that cannot be opened gives code 0, which writes nothing and is not closed.
    RIO_Destination missing = open_file_destination(path("no/such/dir/x.txt"), "NEW, WRITE", "ST", 1);
    EXPECT_EQ(missing, (RIO_Destination{0, 1}));
    EXPECT_FALSE(close_file_destination(missing, "KEEP"));
    RIO_Destination screen{kStandardOutput, 0};
    EXPECT_FALSE(close_file_destination(screen, "KEEP"));
    EXPECT_EQ(screen.code, kStandardOutput);
}

TEST_F(Destinations, MultibyteTextInEachEncoding) {
    japanese();
    CNVMBY();
    const std::string internal = "A&~0! &B";  // A, the JIS pair 0x30 0x21, B
    EXPECT_EQ(through_file(kEncodingEuc, {internal}), "A\xB0\xA1" "B\r\n");
    EXPECT_EQ(through_file(kEncodingUtf8, {internal}), "A\xE4\xBA\x9C" "B\r\n");  // U+4E9C
    EXPECT_EQ(through_file(kEncodingLocal, {internal}), "A\x88\x9F" "B\r\n");  // Shift_JIS

    // Without the multibyte switch the escape form goes out as it is.
    CNVOFF();
    EXPECT_EQ(through_file(kEncodingUtf8, {internal}), internal + "\r\n");
}

TEST_F(Destinations, CodePageConversion) {
    USSBYT(1);
    USFSBH(true);
    USCSET(885902);  // ISO 8859-2 for the single-byte local code page
    CNVCPG();
    const std::string internal = "S\xA9";  // S caron in the internal text
    EXPECT_EQ(through_file(kEncodingLocal, {internal}), "S\x8A\r\n");
    EXPECT_EQ(through_file(kEncodingUtf8, {internal}), "S\xC5\xA0\r\n");  // U+0160

    // The standard output converts too; standard error takes the bytes as they are.
    const std::string text = run_capturing([&] {
        output_state().console_driver = nullptr;
        write_to_destination({kStandardOutput, 0}, internal);
        write_to_destination({kStandardError, 0}, internal);
    });
    EXPECT_EQ(text, "S\x8A\nS\xA9\n");
}

TEST_F(Destinations, ConsoleDriverConvertsInternalText) {
    japanese();
    const std::string text = run_capturing([] {
        CNVMBY();
        MUVO_WireDriver driver;
        driver.write("A&~0! &B", 8);
        CNVOFF();
        driver.write("plain", 5);
        driver.write(nullptr, 3);
    });
    EXPECT_EQ(text, "A\x88\x9F" "B\nplain\n\n");
}

}  // namespace
}  // namespace krv::testing

// The binary save file of the forms on the sample forms in graphics mode:
// saved and restored forms come back shown, with their values and the same
// pixels; a header from another program is refused (or let through at debug
// level 5) and a damaged file is refused, and every refusal leaves the
// running forms as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "platform/kandor/widgets.h"
#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/forms_information.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv::testing {
namespace {

// The memory-area manager started as the module starts it, before any area
// exists: a damaged file's errors then reach the reading area's own error
// routine, as they do in the module, instead of ending the program.
const bool kKestroStarted = (HINIT(kestro_default_handler), true);

// Every element of an area as (handle, type): the shape a restore must keep.
std::vector<std::pair<int32_t, int32_t>> area_shape(int32_t area) {
    std::vector<std::pair<int32_t, int32_t>> shape;
    // HSCNAR takes element as both cursor and result: zero starts the scan, each call moves it on
    // to the next handle, and false ends the loop. Handles and their order therefore count when
    // two shapes are compared, so an element that comes back under another handle makes them
    // differ.
    int32_t element = 0;
    while (HSCNAR(area, element)) shape.emplace_back(element, HQTYPE(element));
    return shape;
}

// Two sample forms in different states: MEMBERS is shown and carries a value, DEMO is only
// defined, so a restore has to keep both kinds apart. The set-up writes no file; a test calls
// save(saved_) before it uses restore(saved_), patched or with_header_word.
class FormsSaveFile : public SampleForms {
protected:
    void SetUp() override {
        // The flag is the right operand of a comma expression, so it is true once HINIT has
        // returned. It is checked before the base set-up creates any form.
        ASSERT_TRUE(kKestroStarted);
        SampleForms::SetUp();
        members_ = FLDFRM("MEMBERS");
        demo_ = FLDFRM("DEMO");
        ASSERT_NE(members_, 0);
        ASSERT_NE(demo_, 0);
        ASSERT_EQ(FDSCOR(members_), 0);
        // A marker value that name_value reads back later; a form rebuilt from its definition
        // alone would not carry it.
        ASSERT_EQ(lines("!!MEMBERS.name.val = 'kept'"), "");
        saved_ = (dir_.path() / "forms.bin").string();
    }
    void TearDown() override {
        // The debug level outlives a test, and several tests end with it at 5. Without this reset
        // the next test would start with the checks relaxed and warnings printed.
        MTRSFL(kDebugListingFlag, 0);
        SampleForms::TearDown();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which then goes on and
    // fails at its first use of the file.
    void save(const std::string& file) const {
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(file, "NEW,WRITE", "SB", token));
        FSVBIN(token);
        FHLOSE(token, "KEEP");
    }
    // FRTBIN's status, and FRECFM's error after a restore (-1 without one).
    std::pair<int32_t, int32_t> restore(const std::string& file, bool* build_window = nullptr) const {
        int32_t token = 0;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(FHFIND(file, "OLD,READ", "SB", token));
        bool build = false;
        // Starts at -1 so that a status FRTBIN never set cannot pass for the 0 of success.
        int32_t status = -1;
        FRTBIN(token, build, status);
        FHLOSE(token, "KEEP");
        if (build_window != nullptr) *build_window = build;
        int32_t error = -1;
        // The second half of a restore runs only on status 0, after the file is closed, and is
        // given the flag that FRTBIN set. A refused file gives its status paired with -1, for
        // example {7, -1} for another screen size.
        if (status == 0) FRECFM(build, error);
        return {status, error};
    }
    std::string name_value() const {
        bool found = false;
        int32_t gadget = 0;
        // The gadget is looked up by name on each call, so the answer comes from the form as it
        // now stands. If it is missing the result is "?", which fails the comparison with "kept"
        // without reading a string from handle 0.
        FSHGAD(members_, "NAME", found, gadget);
        return found ? std::string(trim_right(forms_string(gadget, gadget_string::VALUE))) : "?";
    }
    // A copy of the saved file with bytes replaced at their first place.
    std::string patched(std::string_view from, std::string_view to, std::string_view name = "patched.bin") const {
        std::string bytes = read_whole_file(saved_);
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // The texts passed in have the same length as those they replace, so stored lengths and
        // later offsets stay right and only the compared value differs. If the text is not found,
        // the failure is recorded and an unchanged copy is written.
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        const std::string file = (dir_.path() / name).string();
        write_whole_file(file, bytes);
        return file;
    }
    // The byte offset of header word k in the file: the first dump's
    // header, its link table, the header element's record, then its words.
    std::size_t header_word_offset(int32_t k) const {
        const std::string bytes = read_whole_file(saved_);
        int32_t links = 0;
        // The count of links is the third 32-bit word of the dump. It is copied out with memcpy
        // because the file's bytes carry no alignment guarantee.
        std::memcpy(&links, bytes.data() + 8, sizeof links);
        // Words count from 1. With 10 links, word 1 lies at 16 + 160 + 16 = 192 and word 3 at 200.
        return 16 + 16 * static_cast<std::size_t>(links) + 16 + 4 * static_cast<std::size_t>(k - 1);
    }
    // Overwrites one word in place, so the file keeps its size and layout. Each call writes the
    // same word.bin, so a returned path is good only until the next call.
    std::string with_header_word(int32_t k, int32_t value) const {
        std::string bytes = read_whole_file(saved_);
        std::memcpy(bytes.data() + header_word_offset(k), &value, sizeof value);
        const std::string file = (dir_.path() / "word.bin").string();
        write_whole_file(file, bytes);
        return file;
    }
    static std::string printed_since_clear() { return last_standard_output(); }
    // Replaces the whole output record, so it has to run just before the restore whose printing is
    // examined; otherwise lines of an earlier restore would be found too.
    static void clear_printed() { output_ring() = OutputRingRecord{}; }

    // The running forms are those of the set-up: shown, valued, same shape.
    void expect_running_forms_kept(const std::vector<std::pair<int32_t, int32_t>>& shape,
                                   std::string_view what) const {
        // The handle itself must match, not just the name: a restored form has to come back under
        // the handle it was saved with.
        EXPECT_EQ(form_named("MEMBERS"), members_) << what;
        EXPECT_TRUE(is_form_on_screen(members_)) << what;
        EXPECT_NE(forms_word(members_, form_word::WINDOW), 0) << what;
        EXPECT_EQ(name_value(), "kept") << what;
        // Compares the whole main area, so elements left behind by a refused restore are noticed
        // even when both forms look right.
        EXPECT_EQ(area_shape(FZMAIN()), shape) << what;
    }

    int32_t members_ = 0;
    int32_t demo_ = 0;
    std::string saved_;
};

TEST_F(FormsSaveFile, RestoredFormsComeBackShownWithTheirValuesAndPixels) {
    VFUPDA();
    const gdi::Raster before = drawn(members_);
    save(saved_);
    // Taken before the changes below, this is the shape the restore must bring back: MEMBERS
    // present again and LATER gone.
    const auto shape = area_shape(FZMAIN());

    // The running forms change after the save: the restore puts them back.
    VUKILL(members_, false);
    ASSERT_EQ(lines("SETUP FORM !!LATER\nEXIT"), "");
    ASSERT_EQ(form_named("MEMBERS"), 0);
    bool build_window = true;
    EXPECT_EQ(restore(saved_, &build_window), std::make_pair(0, 0));
    EXPECT_FALSE(build_window) << "saved and restored without an application window";
    EXPECT_EQ(form_named("LATER"), 0);
    EXPECT_EQ(form_named("DEMO"), demo_);
    EXPECT_FALSE(is_form_on_screen(demo_)) << "DEMO was defined, not shown";
    expect_running_forms_kept(shape, "restored");
    const gdi::Raster after = drawn(members_);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    // The pixels are compared inside EXPECT_TRUE, so a mismatch does not print the whole raster.
    EXPECT_TRUE(after.rgb == before.rgb) << "the restored window draws as the saved one did";
    EXPECT_EQ(reported_lines(), "");

    // A restored file saves again into the same bytes' worth of forms.
    const std::string again = (dir_.path() / "again.bin").string();
    save(again);
    EXPECT_EQ(restore(again), std::make_pair(0, 0));
    expect_running_forms_kept(shape, "restored twice");
}

TEST_F(FormsSaveFile, AHeaderFromAnotherProgramIsRefusedOrLetThroughAtLevelFive) {
    save(saved_);
    const auto shape = area_shape(FZMAIN());
    struct Case {
        // The from text is what the running program holds and to is what the file then claims. At
        // level 5 the printed line shows the first and the warning shows the second.
        std::string_view what;
        std::string_view from;
        std::string_view to;
        int32_t status;             // at level 0
        int32_t status_at_five;     // at level 5
        std::string_view printed;   // at level 5
    };
    // Level 5 waives every row but the file format. For example, "116B2.0" in the file gives
    // status 3 at level 0, but at level 5 a warning and status 0, while "F&M bf4" gives 2 at both
    // levels.
    const std::vector<Case> cases{
        {"file format", "F&M bf3", "F&M bf4", 2, 2, "File format (F&M bf3)"},
        {"forms version", "116B1.0", "116B2.0", 3, 0, "F&M version (116B1.0)"},
        {"application", "KRVTEST", "KRVTESX", 4, 0, "Application name (KRVTEST)"},
        {"application version", "unset", "unsex", 5, 0, "Application version (unset)"},
        {"zudorer version", "11.3.0", "11.3.1", 6, 0, "Zudorer version (11.3.0)"},
    };
    for (const Case& c : cases) {
        const std::string file = patched(c.from, c.to);
        MTRSFL(kDebugListingFlag, 0);
        clear_printed();
        EXPECT_EQ(restore(file).first, c.status) << c.what;
        EXPECT_EQ(printed_since_clear(), "") << c.what << ": nothing printed below level 5";
        expect_running_forms_kept(shape, c.what);

        MTRSFL(kDebugListingFlag, 5);
        clear_printed();
        const auto [status, error] = restore(file);
        EXPECT_EQ(status, c.status_at_five) << c.what;
        const std::string printed = printed_since_clear();
        EXPECT_NE(printed.find(std::string(c.printed) + "\n"), std::string::npos) << c.what << ": " << printed;
        EXPECT_NE(printed.find("Warning - retrieved version (" + std::string(c.to) + ") wrong"), std::string::npos)
            << c.what << ": " << printed;
        if (status == 0) {
            EXPECT_EQ(error, 0) << c.what;
            EXPECT_NE(printed.find("Restore complete "), std::string::npos) << c.what;
        }
        // Holds for a refusal and for a completed restore alike, because the file was saved from
        // these same forms.
        expect_running_forms_kept(shape, c.what);
        // Drains the reported messages so that they do not carry over into the next case.
        reported_lines();
    }
}

TEST_F(FormsSaveFile, ScreenSizeMagicNumberAndAreaNumberAreChecked) {
    save(saved_);
    const auto shape = area_shape(FZMAIN());
    WorkstationRecord& screen = workstation_record();
    const float width = screen.screen_width;

    // Another screen: refused, unless level 5, which prints both sizes.
    screen.screen_width = width + 320.0F;
    EXPECT_EQ(restore(saved_).first, 7);
    expect_running_forms_kept(shape, "another screen");
    MTRSFL(kDebugListingFlag, 5);
    clear_printed();
    EXPECT_EQ(restore(saved_), std::make_pair(0, 0));
    const std::string printed = printed_since_clear();
    EXPECT_NE(printed.find("Warning - screen/character sizes different\n   file: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n    w/s: "), std::string::npos) << printed;
    // Put back from the stored value rather than by subtracting 320, so the width is exactly the
    // one saved in the file.
    screen.screen_width = width;
    expect_running_forms_kept(shape, "another screen at level 5");
    MTRSFL(kDebugListingFlag, 0);
    reported_lines();

    // The header's words are where the test reads them.
    ASSERT_EQ(read_whole_file(with_header_word(save_header_word::MAGIC, ZEKMAG())), read_whole_file(saved_));
    struct Case {
        std::string_view what;
        int32_t word;
        int32_t value;
        int32_t status;
    };
    const int32_t main_area = FZMAIN();
    // A neighbouring area number that is sure to differ: 5 gives 6, while 126 steps down to 125.
    const int32_t other_area = main_area == 126 ? 125 : main_area + 1;
    // Kept separately because the main form's handle sits in the forms record, where a comparison
    // of area shapes would not see it change.
    const int32_t main_form = forms_record().main_form;
    // The handle of another area is made by shifting the event packet's handle by the difference
    // of the area numbers, and gives 2. The last two rows use handles of existing elements of the
    // wrong kind, so the check of the kind has to refuse them, with 8.
    const std::vector<Case> cases{
        {"magic number", save_header_word::MAGIC, ZEKMAG() + 1, 8},
        {"a handle of another area", save_header_word::EVENT_PACKET,
         forms_record().event_packet - main_area + other_area, 2},
        {"an event packet that is no event packet", save_header_word::EVENT_PACKET, members_, 8},
        {"a main form that is no form", save_header_word::MAIN_FORM, forms_record().event_packet, 8},
    };
    for (const Case& c : cases) {
        // The expected status is the same at both levels: unlike the screen size, these checks are
        // not relaxed at level 5.
        for (const int32_t level : {0, 5}) {
            MTRSFL(kDebugListingFlag, level);
            EXPECT_EQ(restore(with_header_word(c.word, c.value)).first, c.status) << c.what << " at " << level;
            expect_running_forms_kept(shape, c.what);
            EXPECT_EQ(forms_record().main_form, main_form) << c.what;
        }
        reported_lines();
    }
}

TEST_F(FormsSaveFile, AHeaderOfAnotherShapeIsInvalidAndSaysSoOnlyAtLevelFive) {
    struct Case {
        std::string_view what;
        int32_t words;
        int32_t strings;
    };
    // Each row departs from 15 words and 5 strings in just one of the two counts.
    for (const Case& c : {Case{"4 strings", 15, 4}, Case{"16 words", 16, 5}, Case{"no strings", 15, 0}}) {
        int32_t header = 0;
        // The header is built directly in the scratch area and handed to VURSHD, so its shape is
        // tested without a file or a dump. It is deleted after both levels have run.
        HCRTEL(forms_record().scratch_area, c.words, c.strings, header);
        for (const int32_t level : {0, 5}) {
            MTRSFL(kDebugListingFlag, level);
            clear_printed();
            int32_t status = -1;
            VURSHD(header, status);
            EXPECT_EQ(status, 2) << c.what;
            EXPECT_EQ(printed_since_clear(), level == 5 ? "Warning - invalid file format\n" : "") << c.what;
        }
        FZDLEL(header);
    }
}

TEST_F(FormsSaveFile, ASynonymTableBeyondTheSavedRoomIsRefused) {
    save(saved_);
    const auto shape = area_shape(FZMAIN());
    // The header's member follows the header's words and its five strings.
    std::string bytes = read_whole_file(saved_);
    // Asking for the word after the last one gives the offset of the first byte behind the
    // header's words, where the strings begin.
    std::size_t at = header_word_offset(save_header_word::kWords + 1);
    for (int32_t i = 0; i < save_header_word::kStrings; ++i) {
        int32_t length = 0;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        // A string is stored as a length word followed by its bytes without padding, so a string
        // of 7 bytes moves the offset on by 11.
        at += sizeof length + static_cast<std::size_t>(length);
    }
    int32_t words = 0;
    std::memcpy(&words, bytes.data() + at, sizeof words);
    ASSERT_GT(words, 0) << "the synonym table's words";
    // One word over the limit, the smallest count that must be refused.
    const int32_t larger = kSavedSynonymWords + 1;
    std::memcpy(bytes.data() + at, &larger, sizeof larger);
    // The added zero words make the file as long as the raised count claims, so the dump still
    // reads and the refusal comes from the room check. They go behind the member's 16-byte record
    // and its present words: with 10 words raised to 13, 12 bytes are inserted at offset at + 56.
    bytes.insert(at + 16 + 4 * static_cast<std::size_t>(words),
                 std::string(4 * static_cast<std::size_t>(larger - words), '\0'));
    const std::string file = (dir_.path() / "synonyms.bin").string();
    write_whole_file(file, bytes);
    // Status 2 and not 1: the dump was read, and its contents were refused.
    EXPECT_EQ(restore(file).first, 2);
    expect_running_forms_kept(shape, "too many synonym words");
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(FormsSaveFile, ADamagedFileIsRefusedAndTheRunningFormsStay) {
    save(saved_);
    const auto shape = area_shape(FZMAIN());
    const std::string bytes = read_whole_file(saved_);
    const std::size_t forms_dump = bytes.find("F&M bf3") + 200;  // well inside the forms dump
    struct Case {
        std::string_view what;
        std::string content;
        int32_t status;
    };
    std::string flipped = bytes;
    // Exclusive or with a nonzero value always changes the byte, whatever it held.
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x5A);
    std::string foreign_magic = bytes;
    const int32_t not_a_dump = kKestroDumpMagic + 1;
    // The dump's magic number is its first word, so overwriting the first four bytes is enough to
    // make the file no dump at all.
    std::memcpy(foreign_magic.data(), &not_a_dump, sizeof not_a_dump);
    const std::vector<Case> cases{
        {"empty", "", 1},
        {"cut inside the header", bytes.substr(0, 60), 1},
        {"cut inside the forms dump", bytes.substr(0, forms_dump), 1},
        {"cut before the forms dump's end record", bytes.substr(0, bytes.size() - 4), 1},
        {"no dump", foreign_magic, 1},
    };
    for (const Case& c : cases) {
        const std::string file = (dir_.path() / "damaged.bin").string();
        write_whole_file(file, c.content);
        EXPECT_EQ(restore(file).first, c.status) << c.what;
        expect_running_forms_kept(shape, c.what);
        reported_lines();
    }
    // A flipped byte may still read as some dump; whatever it gives, a
    // refusal keeps the forms and nothing crashes.
    const std::string file = (dir_.path() / "flipped.bin").string();
    write_whole_file(file, flipped);
    if (restore(file).first != 0) expect_running_forms_kept(shape, "flipped");
    reported_lines();
}

TEST_F(FormsSaveFile, AnApplicationWindowMadeAfterTheSaveIsDestroyedByTheRestore) {
    // The file must be saved while no application window exists; the expected false flag and the
    // window's removal both rest on this.
    ASSERT_EQ(forms_record().application_window, 0);
    save(saved_);
    FAPWIN();
    FZBWIN();
    const int32_t window = forms_word(forms_record().application_window, appwin_word::MAIN_WINDOW);
    ASSERT_NE(window, 0);
    ASSERT_TRUE(kandor::UI_widget_exists(window));
    // Seen before the rebuild, which may hand the widget's number out again.
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(saved_, "OLD,READ", "SB", token));
    // Starts as true so that the false expected below can only have come from FRTBIN.
    bool build_window = true;
    int32_t status = -1;
    FRTBIN(token, build_window, status);
    FHLOSE(token, "KEEP");
    // Fatal, because FRECFM may follow only a successful read.
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(build_window);
    // Checked between the two calls: FRTBIN alone has already cleared the record and destroyed the
    // widget, before FRECFM rebuilds the forms.
    EXPECT_EQ(forms_record().application_window, 0);
    EXPECT_FALSE(kandor::UI_widget_exists(window));
    int32_t error = -1;
    FRECFM(build_window, error);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(is_form_on_screen(members_));
    EXPECT_EQ(name_value(), "kept");
    reported_lines();
}

}  // namespace
}  // namespace krv::testing

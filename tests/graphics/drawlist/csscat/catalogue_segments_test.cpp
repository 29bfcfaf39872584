// Catalogue segments on a catalogue of the tests' own schema: direction
// codes with their p-point references and refusals, the p-line record, and
// components, specification components and sets drawn into the segment
// forest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "geometry/backend/geometry_callbacks.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/drawlist_start.h"
#include "model/catalogue/catalogue_context.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Words = std::array<int32_t, 2>;
using Vector = std::array<float, 3>;

// The error raised for output since the last call: "(module, number) text",
// or empty.
std::string raised() {
    // The flag is cleared once read, so a message is reported by one call and the next call
    // returns an empty string unless something new was raised.
    if (!MR_Message::ErrorOccurred()) return "";
    MR_Message::ResetErrorOccurred();
    MR_Message last;
    MR_Message::GetLastError(last);
    return "(" + std::to_string(last.ModuleNumber()) + ", " + std::to_string(last.MessageNumber()) + ") " +
           last.Format();
}

// A literal four-word dimension, given to a tenth.
std::vector<int32_t> literal(float value) {
    // The sign goes into the first word and the size, in tenths and negated, into the third: 10.0
    // gives 40, 1, -100, 0 and -20.0 gives -40, 1, -200, 0. Rounding keeps a product such as
    // 2.9999998 from being cut to 2.
    return {value < 0.0F ? -40 : 40, 1, -static_cast<int32_t>(std::lround(std::abs(value) * 10.0F)), 0};
}

// The tests build a small catalogue by name: make() creates an element under an owner that must
// already be known and stores its reference in names_, and the other helpers look it up there. The
// helpers move the current element, so code that relies on it must call go() last. An assertion
// that fails in a helper leaves that helper alone, which is why callers check for fatal failures
// themselves.
class CatalogueSegments : public ::testing::Test {
protected:
    void SetUp() override {
        // The context record is global, so it is emptied before and after each test to keep one
        // test's catalogue from reaching the next.
        catalogue_context() = CatalogueContextRecord{};
        start_kernel(dir_, "DESIGNER", junk_);
        // An assertion inside start_kernel returns from that function only; without this check the
        // set-up would go on with no kernel running.
        if (HasFatalFailure()) return;
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        ATTOPE(std::string("/") + KRV_CSSCAT_ATTLIB, status);
        ASSERT_EQ(status, 0);
        open_new_master(dir_, "csscat.db", 13, name_code("CSSC"), std::string(KRV_CSSCAT_SCHEMA_DIR) + "/csscat.dat",
                        schema_, master_);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
        // The world element is made without make(), so its reference is entered by hand for use as
        // an owner.
        names_["world"] = current_reference();
        // Last errors must be kept for raised() to read their text. The flag is then cleared so
        // that messages from the start are not taken for the test's own.
        MR_Message::SaveLastError(true);
        MR_Message::ResetErrorOccurred();
        pelvane::GLINIT(0, 0);
        // These two nested segments, 0/1000 and 1/0, are the outer levels of the dumped tree; the
        // components drawn by TOPCAT appear beneath the inner one.
        pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {1, 0});
        // Components are modelled asking the draw list's callback what to
        // draw, as after the module start.
        ovx_push_geometry_callback(DEWANT);
    }
    void TearDown() override {
        // The callback pushed last in SetUp is taken off first, while the kernel is still running.
        ovx_pop_geometry_callback();
        MR_Message::SaveLastError(false);
        stop_kernel(master_, schema_, junk_);
        catalogue_context() = CatalogueContextRecord{};
    }

    // An unknown name throws from the map, so a misspelt one ends the test instead of giving a
    // zero reference.
    const Words& at(std::string_view name) { return names_.at(std::string(name)); }
    void go(std::string_view name) { ASSERT_TRUE(db_go_to_element(at(name))) << name; }
    // New elements go to the end of the owner's list, so members keep the order of the calls, and
    // the drawn tree depends on that order. The new element is current afterwards, which is what
    // lets its reference be read.
    void make(std::string_view owner, std::string_view type, std::string_view name) {
        go(owner);
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << name << " " << db_last_error();
        int32_t characters = 0;
        ASSERT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << name;
        names_[std::string(name)] = current_reference();
    }
    void put(std::string_view element, std::string_view attribute, std::vector<int32_t> values) {
        go(element);
        // The number of words follows the list: two for a direction code, four for a dimension
        // from literal().
        ASSERT_TRUE(db_put_int_array(pack_name(attribute), values, static_cast<int32_t>(values.size())))
            << element << " " << attribute << " " << db_last_error();
    }
    void put_number(std::string_view element, int32_t number) {
        go(element);
        ASSERT_TRUE(db_put_integer(name_code("NUMB"), number));
    }
    void refer(std::string_view element, std::string_view attribute, std::string_view target) {
        go(element);
        ASSERT_TRUE(db_put_reference(pack_name(attribute), at(target))) << element << " " << db_last_error();
    }
    // The p-point set /PTS with /Q, whose direction code the tests set, and
    // the p-points that codes of 70 and more refer to.
    void make_ppoints() {
        make("world", "PTSE", "/PTS");
        struct Point {
            std::string_view name;
            int32_t number;
            std::vector<int32_t> axis;
        };
        // A code is matched to a p-point by number, the first word times 1000 plus the second:
        // (70, 5) is 70005, and (-70, 5) is -70000 + 5 = -69995. The codes of /LOOP and /ON are
        // chosen to be refused when they are followed.
        for (const Point& p : std::vector<Point>{{"/Q", 1, {1, 3}},
                                                 {"/R", 70005, {1, 1}},       // (70, 5)
                                                 {"/S", -69995, {1, 2}},      // (-70, 5)
                                                 {"/LOOP", 71000, {71, 0}},   // itself again
                                                 {"/ON", 72000, {70, 5}}}) {  // a second reference
            ASSERT_NO_FATAL_FAILURE(make("/PTS", "PTCA", p.name));
            put_number(p.name, p.number);
            put(p.name, "PAXI", p.axis);
        }
        // /R is the one p-point given a position, so a result at 10, 20, 0 shows that the
        // reference was followed to it.
        put("/R", "PX", literal(10.0F));
        put("/R", "PY", literal(20.0F));
    }

    // RVPLAX on the current element's attribute, with defaults that no code
    // gives; the captured output holds the raised messages.
    struct Resolved {
        Vector direction;
        Vector position;
        std::string messages;
    };
    // The attribute is read from the current element, so the caller must go there first. The
    // messages are collected straight after the call, so they belong to this code alone.
    static Resolved resolve(int32_t attribute) {
        constexpr Vector kDefaultDirection{0.0F, 0.6F, 0.8F};
        constexpr Vector kDefaultPosition{7.0F, 8.0F, 9.0F};
        Resolved out{};
        RVPLAX(attribute, out.direction, kDefaultDirection, out.position, kDefaultPosition);
        out.messages = raised();
        return out;
    }

    TempDir dir_;

private:
    std::map<std::string, Words> names_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

void expect_near(const Vector& got, const Vector& want, const std::string& label) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << label << " component " << i;
}

TEST_F(CatalogueSegments, DirectionCodesAndTheirRefusals) {
    ASSERT_NO_FATAL_FAILURE(make_ppoints());
    // 0.5235988 radians is 30 degrees, which the codes below write as 3000, in hundredths of a
    // degree.
    const float c30 = std::cos(0.5235988F);
    const float s30 = std::sin(0.5235988F);
    const Vector defaults{0.0F, 0.6F, 0.8F};
    const Vector default_position{7.0F, 8.0F, 9.0F};
    // An empty position stands for 0, 0, 0: a code that resolves overwrites the default position,
    // while a refused one leaves both defaults in place.
    struct Case {
        std::vector<int32_t> code;
        Vector direction;
        Vector position;
        std::string message;  // a piece of the raised text, or empty
    };
    // For (-12, 3000) the direction turns 30 degrees from X towards Y, about 0.866, 0.5, 0; -15
    // turns it the other way, towards minus Y. (-70, 5) finds /S, whose code (1, 2) is plus Y, and
    // reversing gives 0, -1, 0. (72, 0) finds /ON, whose own code refers on to (70, 5), and that
    // second step is refused.
    const std::vector<Case> cases = {
        {{1, 3}, {0, 0, 1}, {}, ""},
        {{2, 1}, {-1, 0, 0}, {}, ""},
        {{-12, 3000}, {c30, s30, 0}, {}, ""},
        {{-15, 3000}, {c30, -s30, 0}, {}, ""},
        {{-42, 0}, {-1, 0, 0}, {}, ""},
        {{-63, 9000}, {0, 0, 1}, {}, ""},
        {{17, 0}, defaults, default_position, "(16, 22) The direction code names an axis outside 1 to 6"},
        {{2, 4}, defaults, default_position, "(16, 22) The direction code names an axis outside 1 to 6"},
        // A p-point reference takes the p-point's position and goes on with
        // its own code; a negative code turns the result round.
        {{70, 5}, {1, 0, 0}, {10, 20, 0}, ""},
        {{-70, 5}, {0, -1, 0}, {}, ""},
        {{71, 0}, defaults, default_position, "(16, 301) "},
        {{72, 0}, defaults, default_position, "(16, 307) A p-line direction cannot refer"},
        {{80, 1}, defaults, default_position, "(73, 9) There is no p-point 80001 in"},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.code[0]) + ", " + std::to_string(c.code[1]);
        // /Q is rewritten for each case, and put() leaves it current, which resolve() relies on.
        put("/Q", "PAXI", c.code);
        const Resolved got = resolve(name_code("PAXI"));
        expect_near(got.direction, c.direction, label);
        expect_near(got.position, c.position, label);
        if (c.message.empty()) {
            EXPECT_EQ(got.messages, "") << label;
        } else {
            EXPECT_NE(got.messages.find(c.message), std::string::npos) << label << ": " << got.messages;
        }
        // Following a reference moves to another p-point, so the caller's element must be current
        // again afterwards, whether the code was accepted or refused.
        EXPECT_EQ(current_reference(), at("/Q")) << label;
        // A refusal is reported as a message and must not leave a database error behind for later
        // calls.
        EXPECT_EQ(db_last_error(), 0) << label;
    }
    // No code at all leaves the defaults without a word.
    go("/PTS");
    const Resolved none = resolve(name_code("PAXI"));
    expect_near(none.direction, defaults, "no code");
    EXPECT_EQ(none.messages, "");
}

TEST_F(CatalogueSegments, AxisOrItsDefaults) {
    ASSERT_NO_FATAL_FAILURE(make_ppoints());
    const Vector default_direction{0.0F, 0.6F, 0.8F};
    const Vector default_base{7.0F, 8.0F, 9.0F};
    struct Case {
        std::vector<int32_t> axis;
        Vector direction;
    };
    // Nine is no axis number, so the last case has to come back with both defaults.
    for (const Case& c : std::vector<Case>{{{1, 3}, {0, 0, 1}}, {{2, 1}, {-1, 0, 0}}, {{9, 1}, default_direction}}) {
        put("/Q", "PAXI", c.axis);
        Vector direction{};
        Vector base{};
        RVAXI(name_code("PAXI"), direction, default_direction, base, default_base);
        const std::string label = std::to_string(c.axis[0]) + ", " + std::to_string(c.axis[1]);
        expect_near(direction, c.direction, label);
        // The base is compared only where the direction falls back; for the accepted codes this
        // test leaves it open.
        if (c.direction == default_direction) expect_near(base, default_base, label);
        EXPECT_EQ(db_last_error(), 0) << label;
    }
}

TEST_F(CatalogueSegments, PlineRecordAndItsRefusedReference) {
    ASSERT_NO_FATAL_FAILURE(make_ppoints());
    make("world", "PTSS", "/PLS");
    make("/PLS", "PLIN", "/NA");
    put("/NA", "PX", literal(10.0F));
    put("/NA", "PY", literal(-20.0F));
    put("/NA", "PLAX", {-12, 3000});
    go("/NA");
    // make() and put() have left /NA current; the key is stored as a packed name code and must
    // come back from CSPLIN in the same form.
    ASSERT_TRUE(db_put_integer(name_code("PKEY"), name_code("NA")));
    Vector direction{};
    std::array<float, kPlineRecordWords> record{};
    // Filling with 5 exposes a word that CSPLIN fails to write, since the expected values hold no
    // 5.
    record.fill(5.0F);
    int32_t key = 0;
    CSPLIN(direction, record, key);
    expect_near(direction, {std::cos(0.5235988F), std::sin(0.5235988F), 0.0F}, "p-line");
    EXPECT_EQ(key, name_code("NA"));
    // The values read as a four by four matrix in rows: no rotation, and the p-line's PX and PY as
    // the shift in words 12 and 13, so 10 and -20.
    const std::array<float, kPlineRecordWords> placed = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, -20, 0, 1};
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_FLOAT_EQ(record[i], placed[i]) << i;

    // A p-line starts in the second pass: a p-point reference is refused and
    // the record keeps the default direction and its start.
    put("/NA", "PLAX", {70, 5});
    // The same code (70, 5) is accepted on a p-point. The direction still holds the 30 degree
    // result of the first call, so finding 0, 0, 1 proves that it was written again.
    CSPLIN(direction, record, key);
    const std::string messages = raised();
    EXPECT_NE(messages.find("(16, 307)"), std::string::npos) << messages;
    expect_near(direction, {0, 0, 1}, "refused p-line");
    // PX and PY were not changed, so the shift is still filled from them although the direction
    // was refused.
    EXPECT_FLOAT_EQ(record[12], 10.0F);
    EXPECT_FLOAT_EQ(record[13], -20.0F);
    EXPECT_FLOAT_EQ(record[14], 0.0F);
}

TEST_F(CatalogueSegments, ComponentsDrawnIntoTheForest) {
    ASSERT_NO_FATAL_FAILURE(make_ppoints());
    make("world", "GMSE", "/GEO");
    make("/GEO", "SCYL", "/CYL");
    make("world", "PTSS", "/PLS");
    // Drawn: tubes are shown at level 0; not drawn: outside the level range,
    // and a p-line of centre lines only.
    for (const char* pline : {"/NA", "/HIGH", "/CL"}) make("/PLS", "PLIN", pline);
    // A range of 0 to 10 takes in level 0, while 5 to 10 leaves it out.
    put("/NA", "LEVE", {0, 10});
    put("/HIGH", "LEVE", {5, 10});
    put("/CL", "LEVE", {0, 10});
    put("/NA", "PX", literal(30.0F));
    put("/NA", "PLAX", {1, 1});
    // The tube and centre line flags are set opposite to each other. /HIGH has the tube flag but
    // the wrong level, and /CL the right level but no tube flag, so each fails on one condition.
    // Both still get a segment in the tree, without the attribute that /NA has.
    for (const auto& [pline, tube] : {std::pair{"/NA", true}, std::pair{"/HIGH", true}, std::pair{"/CL", false}}) {
        go(pline);
        ASSERT_TRUE(db_put_logical(name_code("TUFL"), tube));
        ASSERT_TRUE(db_put_logical(name_code("CLFL"), !tube));
    }
    make("world", "SCOM", "/C");
    make("world", "SCOM", "/EMPTY");
    make("world", "SPCO", "/SPEC");
    refer("/C", "PTRE", "/PTS");
    refer("/C", "GMRE", "/GEO");
    refer("/C", "PSTR", "/PLS");
    refer("/SPEC", "CATR", "/C");
    // References are given out by the database at run time, so the expected text uses names. The
    // blank closing the search words stops reference 12 3 from matching the start of 12 34.
    std::vector<std::pair<std::string, std::string>> words_to_name;
    for (const char* name : {"/PTS", "/Q", "/R", "/S", "/LOOP", "/ON", "/GEO", "/CYL", "/PLS", "/NA", "/HIGH", "/CL",
                             "/C", "/EMPTY", "/SPEC"}) {
        words_to_name.emplace_back(
            "segment " + std::to_string(at(name)[0]) + " " + std::to_string(at(name)[1]) + " ", name);
    }
    const auto named_tree = [&] {
        std::string tree = pelvane::pelvane_dump_tree();
        for (const auto& [words, name] : words_to_name) {
            // The search starts again from the front after each replacement; it comes to an end
            // because the name put in no longer matches the numbers.
            for (std::size_t found = tree.find(words); found != std::string::npos; found = tree.find(words)) {
                tree.replace(found, words.size(), "segment " + name + " ");
            }
        }
        // Identity matrices are erased from the dump, so a segment placed with any other matrix
        // would still show and fail the comparison.
        for (const std::string identity = " matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";;) {
            const std::size_t found = tree.find(identity);
            if (found == std::string::npos) break;
            tree.erase(found, identity.size());
        }
        return tree;
    };
    go("world");
    // The second argument comes out as attribute 1 of the component's segment, 1=5 here and 1=6
    // for the next.
    TOPCAT(at("/C"), 5);
    // A component with no references is no error: it gets its own segment with nothing beneath it.
    TOPCAT(at("/EMPTY"), 6);
    EXPECT_EQ(raised(), "");
    // Drawing walks through the catalogue, so the current element must be put back where the
    // caller left it.
    EXPECT_EQ(current_reference(), at("world"));
    // The geometry set's members, then its origin (p-point 0), each p-point
    // at its position, and the p-lines, of which one is drawn.
    EXPECT_EQ(named_tree(),
              "segment 0 1000 kind 300 attributes -\n"
              "  segment 1 0 kind 300 attributes -\n"
              "    segment /C kind 300 attributes 1=5\n"
              "      segment /CYL kind 300 attributes 2=1\n"
              "      segment /GEO kind 300 attributes 2=1\n"
              "        primitive 10 identifier 0 0 aux - data 0 0 0 box 0 0 0 0 0 0\n"
              "      segment /Q kind 300 attributes 2=1\n"
              "        primitive 10 identifier 1 0 aux - data 0 0 0 box 0 0 0 0 0 0\n"
              "      segment /R kind 300 attributes 2=1\n"
              "        primitive 10 identifier 70005 0 aux - data 0 0 0 box 10 20 0 10 20 0\n"
              "      segment /S kind 300 attributes 2=1\n"
              "        primitive 10 identifier -69995 0 aux - data 0 0 0 box 0 0 0 0 0 0\n"
              "      segment /LOOP kind 300 attributes 2=1\n"
              "        primitive 10 identifier 71000 0 aux - data 0 0 0 box 0 0 0 0 0 0\n"
              "      segment /ON kind 300 attributes 2=1\n"
              "        primitive 10 identifier 72000 0 aux - data 0 0 0 box 0 0 0 0 0 0\n"
              "      segment /NA kind 300 attributes 2=1\n"
              "      segment /HIGH kind 300 attributes -\n"
              "      segment /CL kind 300 attributes -\n"
              "    segment /EMPTY kind 300 attributes 1=6\n");
}

TEST_F(CatalogueSegments, SpecificationComponentAndUnreachableOnes) {
    make("world", "GMSE", "/GEO");
    make("/GEO", "SCYL", "/CYL");
    make("world", "SCOM", "/C");
    make("world", "SPCO", "/SPEC");
    refer("/C", "GMRE", "/GEO");
    refer("/SPEC", "CATR", "/C");
    go("world");
    // The specification component has no geometry of its own. It leads through CATR to /C and from
    // there through GMRE to /GEO, so finding the cylinder in the tree proves that the whole chain
    // was followed.
    TOPCAT(at("/SPEC"), 7);
    const std::string drawn = pelvane::pelvane_dump_tree();
    EXPECT_NE(drawn.find("segment " + std::to_string(at("/CYL")[0]) + " " + std::to_string(at("/CYL")[1])),
              std::string::npos)
        << drawn;
    // The first word is that of /C and the second names no element made here. The call must raise
    // its message, leave the tree exactly as dumped before, and restore the current element with
    // no database error pending.
    TOPCAT(std::array<int32_t, 2>{at("/C")[0], 999999}, 8);
    EXPECT_NE(raised().find("(16, 249) "), std::string::npos);
    EXPECT_EQ(pelvane::pelvane_dump_tree(), drawn);
    EXPECT_EQ(current_reference(), at("world"));
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing

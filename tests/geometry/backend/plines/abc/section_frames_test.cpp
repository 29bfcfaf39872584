// The p-lines and section frames of ABC's structure (/BEAM1: a 100 x 200
// profile hung by its top from (0 0 3000) to (4000 0 3000)) and of the test
// sections of tests/geometry/backend/data/plines, appended to ABC's own
// files, read on the sample project opened as the host opens it. Each check
// prints a line; the tests compare them with the figures worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

template <std::size_t N>
std::string values(const std::array<float, N>& v) {
    std::string s = "(";
    for (std::size_t i = 0; i < N; ++i) s += (i ? " " : "") + rounded(v[i]);
    return s + ")";
}

// The columns of an orientation.
std::string columns(const std::array<float, 9>& m) {
    return "X (" + rounded(m[0]) + " " + rounded(m[1]) + " " + rounded(m[2]) + ") Y (" + rounded(m[3]) + " " +
           rounded(m[4]) + " " + rounded(m[5]) + ") Z (" + rounded(m[6]) + " " + rounded(m[7]) + " " +
           rounded(m[8]) + ")";
}

Ref named(std::string_view name) {
    Ref r{};
    MDENCO(name, r);
    return r;
}

// The name of a p-line element by the reference, "null" for none.
std::string pline_name(const Ref& pline) {
    if (pline[0] == 0 && pline[1] == 0) return "null";
    for (const char* name : {"/C-PROF-NA", "/C-PROF-TOS", "/C-PROF-BOS", "/C-PROF-LOS", "/C-PROF-ROS",
                             "/C-P-OTHER-NA", "/C-P-NAXI", "/C-P-NA", "/C-P-BAD", "/C-P-TAP"}) {
        if (named(name) == pline) return name;
    }
    return "?";
}

std::string key_text(int32_t key) {
    std::array<int32_t, 6> words{};
    int32_t length = 0;
    HSHTXT(key, words, 6, length);
    std::string s;
    for (int32_t i = 0; i < length; ++i) s.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return s;
}

using Lookup = void (*)(int32_t&, std::span<int32_t, 2>, std::span<int32_t, 2>, int32_t&);

void show_lookup(std::string_view what, std::string_view element, Lookup lookup) {
    DGOTO(named(element));
    int32_t key = -1;
    Ref pline{9, 9};
    Ref set{9, 9};
    int32_t status = -1;
    lookup(key, pline, set, status);
    put_line(std::string(what) + " " + std::string(element) + ": " + std::to_string(status) + " " + key_text(key) +
             " " + pline_name(pline));
}

void show_key(std::string_view element, std::string_view key) {
    DGOTO(named(element));
    Ref pline{9, 9};
    Ref set{9, 9};
    int32_t status = -1;
    const int32_t code = key.empty() ? name_code("MEML") : pack_name(key);
    PIPLID(code, pline, set, status);
    put_line("PIPLID " + std::string(element) + " " + (key.empty() ? "MEML" : std::string(key)) + ": " +
             std::to_string(status) + " " + pline_name(pline));
}

void show_text(const Ref& code, std::size_t room) {
    std::array<int32_t, 41> words{};
    words.fill('#');
    int32_t count = -1;
    int32_t status = -1;
    PLXTXT(code, std::span<int32_t>(words.data(), room), count, status);
    std::string text;
    for (int32_t i = 0; i < count; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    put_line("PLXTXT (" + std::to_string(code[0]) + " " + std::to_string(code[1]) + ") room " +
             std::to_string(room) + ": " + std::to_string(status) + " \"" + text + "\" " + std::to_string(count) +
             (words[room] == '#' ? "" : " overrun"));
}

int lookup_checks() {
    put_line("--- checks");
    show_lookup("PINAID", "/BEAM1", PINAID);
    show_lookup("PIJLID", "/BEAM1", PIJLID);
    show_lookup("GTMLID", "/BEAM1", GTMLID);
    show_lookup("PIMLID", "/BEAM1", PIMLID);
    show_lookup("PINAID", "/J2", PINAID);
    show_lookup("PINAID", "/NODE2", PINAID);
    show_lookup("PINAID", "/BARE", PINAID);
    show_lookup("PIJLID", "/BARE", PIJLID);
    show_lookup("PINAID", "/OTHERNA", PINAID);
    show_lookup("PINAID", "/TWONA", PINAID);
    show_lookup("PIJLID", "/TWONA", PIJLID);
    show_key("/BEAM1", "BOS");
    show_key("/BEAM1", "XYZ");
    show_key("/BEAM1", "");
    // With its member line named, the section answers it by both ways.
    DGOTO(named("/BEAM1"));
    DPUTI(name_code("MEML"), pack_name("BOS"));
    show_lookup("GTMLID", "/BEAM1", GTMLID);
    show_key("/BEAM1", "");
    DGOTO(named("/BEAM1"));
    DPUTI(name_code("MEML"), 0);
    show_key("/BARE", "NA");
    show_key("/NODE2", "NA");
    // The p-line of the joint line from a spine point: its generic section
    // has no specification, so none.
    show_lookup("PIJLID", "/RAIL", PIJLID);
    for (const std::string_view name : {"/C-PROF-TOS", "/C-P-NAXI", "/BEAM1"}) {
        std::array<int32_t, 2> pair{-1, -1};
        bool first = true;
        bool second = true;
        int32_t status = -1;
        PIPLFL(named(name), pair, first, second, status);
        put_line("PIPLFL " + std::string(name) + ": " + std::to_string(status) + " " + std::to_string(pair[0]) +
                 " " + std::to_string(pair[1]) + " " + (first ? "true" : "false") + " " +
                 (second ? "true" : "false"));
    }
    {
        std::array<int32_t, 2> pair{};
        bool first = false;
        bool second = false;
        int32_t status = -1;
        PIPLFL(Ref{0, 0}, pair, first, second, status);
        put_line("PIPLFL null: " + std::to_string(status));
    }
    show_text({1, 2}, 40);
    show_text({2, 1}, 40);
    show_text({2, 3}, 40);
    show_text({0, 2}, 40);
    show_text({545, 717}, 40);
    show_text({-545, 717}, 40);
    show_text({545, 717}, 3);
    show_text({-12, 4500}, 40);
    show_text({-12, 4500}, 6);
    put_line("--- end");
    return 0;
}

void show_orientation(std::string_view element) {
    DGOTO(named(element));
    std::array<float, 9> m{};
    std::array<float, 3> s{};
    std::array<float, 3> e{};
    int32_t status = -1;
    GSCORI(named(element), m, s, e, status);
    put_line("GSCORI " + std::string(element) + ": " + std::to_string(status) + " " + columns(m) + " from " +
             values(s) + " to " + values(e));
}

void show_origin(std::string_view element) {
    DGOTO(named(element));
    std::array<float, 3> p{7, 7, 7};
    int32_t status = -1;
    GCORG3(named(element), p, status);
    put_line("GCORG3 " + std::string(element) + ": " + std::to_string(status) + " " + values(p));
}

void show_turns(std::string_view element) {
    DGOTO(named(element));
    const std::array<float, 9> m{0, 1, 0, 0, 0, 1, 1, 0, 0};
    std::array<float, 9> na{};
    std::array<float, 9> jl{};
    float x = 9;
    float y = 9;
    int32_t status = -1;
    ROTNAX(named(element), m, na, x, y, status);
    put_line("ROTNAX " + std::string(element) + ": " + std::to_string(status) + " " + columns(na) + " at " +
             rounded(x) + " " + rounded(y));
    GJLORI(named(element), m, jl, x, y, status);
    put_line("GJLORI " + std::string(element) + ": " + std::to_string(status) + " " + columns(jl) + " at " +
             rounded(x) + " " + rounded(y));
}

void show_line(std::string_view element, std::string_view pline) {
    DGOTO(named(element));
    const Ref p = pline.empty() ? Ref{0, 0} : named(pline);
    std::array<float, 3> s{};
    std::array<float, 3> e{};
    std::array<float, 3> ys{};
    std::array<float, 3> zs{};
    std::array<float, 3> ye{};
    std::array<float, 3> ze{};
    int32_t status = -1;
    GSPLNU(named(element), p, s, e, ys, zs, ye, ze, status);
    put_line("GSPLNU " + std::string(element) + " " + (pline.empty() ? "axis" : std::string(pline)) + ": " +
             std::to_string(status) + " " + values(s) + " to " + values(e) + " y " + values(ys) + " z " +
             values(zs) + (ys == ye && zs == ze ? "" : " ends differ"));
    std::array<float, 9> m{};
    std::array<float, 3> offset{};
    PIPLOR(p, m, offset, status);
    put_line("PIPLOR " + std::string(element) + " " + (pline.empty() ? "axis" : std::string(pline)) + ": " +
             std::to_string(status) + " " + columns(m) + " offset " + values(offset));
}

void show_offset(std::string_view element, std::string_view p1, std::string_view p2, float fraction) {
    DGOTO(named(element));
    std::array<float, 3> offset{9, 9, 9};
    float angle = 9;
    int32_t status = -1;
    GPLOF3(named(element), fraction, named(p1), named(p2), offset, angle, status);
    put_line("GPLOF3 " + std::string(element) + " " + std::string(p1) + " " + std::string(p2) + " at " +
             rounded(fraction) + ": " + std::to_string(status) + " " + values(offset) + " " + rounded(angle));
}

int frame_checks() {
    // The module makes the element data cache and installs the attribute
    // families (through which catalogue parameters are read) as it starts.
    PLLINI();
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    show_orientation("/BEAM1");
    show_orientation("/TURNED");
    show_orientation("/VERT");
    show_orientation("/POINT");
    show_orientation("/POINT2");
    show_orientation("/NODE2");
    show_origin("/BEAM1");
    show_origin("/VERT");
    show_origin("/BARE");
    show_origin("/RAIL");
    show_turns("/BEAM1");
    show_turns("/BARE");
    {
        DGOTO(named("/BEAM1"));
        std::array<float, 3> s{};
        std::array<float, 3> e{};
        std::array<float, 3> r{};
        std::array<float, 3> a{};
        int32_t status = -1;
        GTDIRS(s, e, r, a, status);
        put_line("GTDIRS /BEAM1: " + std::to_string(status) + " " + values(s) + " " + values(e) + " " + values(r) +
                 " " + values(a));
        GSCDIR(named("/NODE2"), a, status);
        put_line("GSCDIR /NODE2: " + std::to_string(status));
        DGOTO(named("/RAIL"));
        GTPSPE(s, e, status);
        put_line("GTPSPE /RAIL: " + std::to_string(status) + " " + values(s) + " to " + values(e));
        GTDIRS(s, e, r, a, status);
        put_line("GTDIRS /RAIL: " + std::to_string(status) + " " + values(s) + " " + values(e) + " " + values(r) +
                 " " + values(a));
    }
    {
        DGOTO(named("/BEAM1"));
        std::array<float, 5> p{};
        std::array<float, 5> n{};
        std::array<float, 5> j{};
        int32_t status = -1;
        GPDATA(named("/C-PROF-BOS"), p, n, j, status);
        put_line("GPDATA /BEAM1 BOS: " + std::to_string(status) + " " + values(p) + " " + values(n) + " " +
                 values(j));
        // The tapered profile's change towards the end is its first
        // parameter, read through the section's specification by the
        // attribute families the module installs as it starts.
        DGOTO(named("/TAPERED"));
        GPDATA(named("/C-TAPER-TAP"), p, n, j, status);
        put_line("GPDATA /TAPERED TAP: " + std::to_string(status) + " " + values(p));
        DGOTO(named("/BEAM1"));
        std::array<float, 2> offset{};
        std::array<float, 2> change{};
        float angle = 0;
        GPLPOS(named("/C-PROF-BOS"), offset, change, angle, status);
        put_line("GPLPOS /BEAM1 BOS: " + std::to_string(status) + " " + values(offset) + " " + values(change) +
                 " " + rounded(angle));
        std::array<float, 3> origin{};
        PINAPS(origin, status);
        put_line("PINAPS /BEAM1: " + std::to_string(status) + " " + values(origin));
        std::array<float, 9> m{};
        PICAOR(m, status);
        put_line("PICAOR /BEAM1: " + std::to_string(status) + " " + columns(m));
    }
    show_line("/BEAM1", "");
    show_line("/BEAM1", "/C-PROF-TOS");
    show_line("/BEAM1", "/C-PROF-BOS");
    show_line("/BEAM1", "/C-PROF-LOS");
    show_line("/POINT", "");
    show_offset("/BEAM1", "/C-PROF-TOS", "/C-PROF-BOS", 0.0F);
    show_offset("/BEAM1", "/C-PROF-ROS", "/C-PROF-ROS", 0.5F);
    show_offset("/TURNED", "/C-PROF-TOS", "/C-PROF-BOS", 0.0F);
    show_offset("/TWONA", "/C-P-BAD", "/C-P-NA", 0.0F);
    show_offset("/NODE2", "/C-PROF-TOS", "/C-PROF-BOS", 0.0F);
    // A tapered p-line: the changes count only at a fraction in (0, 1].
    DGOTO(named("/TWONA"));
    for (const float fraction : {0.0F, 0.5F, 1.0F, 2.0F}) {
        std::array<float, 2> flat{9, 9};
        float angle = 9;
        int32_t status = -1;
        GPLOF2(named("/TWONA"), fraction, named("/C-P-TAP"), named("/C-P-NA"), flat, angle, status);
        put_line("GPLOF2 /TWONA TAP NA at " + rounded(fraction) + ": " + std::to_string(status) + " " + values(flat));
    }
    {
        DGOTO(named("/BEAM1"));
        std::array<float, 3> p{};
        int32_t status = -1;
        PICOPS(p, status);
        put_line("PICOPS /BEAM1: " + std::to_string(status) + " " + values(p));
        std::array<float, 9> m{};
        PINAOR(m, status);
        put_line("PINAOR /BEAM1: " + std::to_string(status) + " " + columns(m));
        std::array<float, 3> offset{};
        float angle = 0;
        PIPOF3(named("/C-PROF-LOS"), named("/C-PROF-ROS"), offset, angle, status);
        put_line("PIPOF3 /BEAM1 LOS ROS: " + std::to_string(status) + " " + values(offset));
        DGOTO(named("/NODE2"));
        PINAOR(m, status);
        put_line("PINAOR /NODE2: " + std::to_string(status));
    }
    // A start that is no number, and a beta angle of 10^9 hundredths.
    DGOTO(named("/OTHERNA"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::array<float, 3> nowhere{nan, 0.0F, 0.0F};
    DPUTRA(name_code("POSS"), nowhere, 3);
    DPUTI(name_code("BANG"), 1000000000);
    put_line("puts: " + std::to_string(db_last_error()));
    db_clear_error();
    show_orientation("/OTHERNA");
    show_origin("/OTHERNA");
    DGOTO(named("/TWONA"));
    DPUTI(name_code("BANG"), 1000000000);
    show_orientation("/TWONA");
    // The frame and origin of /BEAM1 come from the cache until it is made
    // anew, though the beam was moved down by 2000.
    DGOTO(named("/BEAM1"));
    const std::array<float, 3> low_start{0, 0, 1000};
    const std::array<float, 3> low_end{4000, 0, 1000};
    DPUTRA(name_code("POSS"), low_start, 3);
    DPUTRA(name_code("POSE"), low_end, 3);
    show_orientation("/BEAM1");
    show_origin("/BEAM1");
    PLLINI();
    show_origin("/BEAM1");
    put_line("--- end");
    return 0;
}

// ABC with the test sections' lines appended to its own files.
class PlinesOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        const std::filesystem::path merged = data_.path() / "ABC";
        std::filesystem::copy(KRV_SAMPLE_DATA_DIR, merged);
        const std::filesystem::path extra = std::filesystem::path(KRV_BACKEND_DATA_DIR) / "plines";
        for (const auto& entry : std::filesystem::directory_iterator(extra)) {
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            std::ofstream out(merged / entry.path().filename(), std::ios::app);
            out << "\n" << text.str();
        }
        sample_data = merged.string();
        ProjectCommands::SetUp();
    }

    std::string checks_of(int (*check)()) {
        const Outcome outcome = check_on_design(check);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find("--- checks\n");
        EXPECT_NE(at, std::string::npos) << outcome.out << outcome.err;
        return at == std::string::npos ? outcome.out : outcome.out.substr(at);
    }

    TempDir data_;
};

TEST_F(PlinesOnAbc, KeysFindTheirPlinesInTheSetOfTheComponent) {
    EXPECT_EQ(checks_of(lookup_checks),
              "--- checks\n"
              // The neutral axis NA and the joint line TOS that /BEAM1 names;
              // it has no member line (211, and 9 through the check).
              "PINAID /BEAM1: 0 NA /C-PROF-NA\n"
              "PIJLID /BEAM1: 0 TOS /C-PROF-TOS\n"
              "GTMLID /BEAM1: 211  null\n"
              "PIMLID /BEAM1: 9  null\n"
              // A joint without a specification: no neutral axis.
              "PINAID /J2: 9 NULL null\n"
              "PINAID /NODE2: 210 NULL null\n"
              "PINAID /BARE: 9 NULL null\n"
              "PIJLID /BARE: 0 NULL null\n"
              // The set names another set's neutral axis: ignored, and its
              // own NA is not searched for.
              "PINAID /OTHERNA: 9 NULL null\n"
              // The first of two neutral-axis keys; a joint line of a key
              // not in the set falls back to the neutral axis.
              "PINAID /TWONA: 0 NAXI /C-P-NAXI\n"
              "PIJLID /TWONA: 0 NAXI /C-P-NAXI\n"
              "PIPLID /BEAM1 BOS: 0 /C-PROF-BOS\n"
              "PIPLID /BEAM1 XYZ: 9 null\n"
              "PIPLID /BEAM1 MEML: 9 null\n"
              "GTMLID /BEAM1: 0 BOS /C-PROF-BOS\n"
              "PIPLID /BEAM1 MEML: 0 /C-PROF-BOS\n"
              "PIPLID /BARE NA: 9 null\n"
              "PIPLID /NODE2 NA: 210 null\n"
              "PIJLID /RAIL: 0 NULL null\n"
              "PIPLFL /C-PROF-TOS: 0 0 10 false false\n"
              "PIPLFL /C-P-NAXI: 0 1 8 true true\n"
              "PIPLFL /BEAM1: 0 0 10 false false\n"
              "PIPLFL null: 211\n"
              "PLXTXT (1 2) room 40: 0 \"Y\" 1\n"
              "PLXTXT (2 1) room 40: 0 \"-X\" 2\n"
              "PLXTXT (2 3) room 40: 220 \"\" 0\n"
              "PLXTXT (0 2) room 40: 220 \"\" 0\n"
              "PLXTXT (545 717) room 40: 0 \"Pline TOS\" 9\n"
              "PLXTXT (-545 717) room 40: 0 \"-Pline TOS\" 10\n"
              // Never more than the caller's room.
              "PLXTXT (545 717) room 3: 0 \"Pli\" 3\n"
              "PLXTXT (-12 4500) room 40: 0 \"X 45.00 Y\" 9\n"
              "PLXTXT (-12 4500) room 6: 0 \"X 45.0\" 6\n"
              "--- end\n");
}

TEST_F(PlinesOnAbc, SectionsHaveTheirFramesAndPlinesTheirLines) {
    EXPECT_EQ(checks_of(frame_checks),
              "--- checks\n"
              // Z from start to end, Y world up made square to it.
              "GSCORI /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) from (0 0 3000) to (4000 0 3000)\n"
              // Beta 90 degrees: X' = Y, Y' = -X.
              "GSCORI /TURNED: 0 X (0 0 1) Y (0 -1 0) Z (1 0 0) from (0 0 3000) to (4000 0 3000)\n"
              // Vertical: Y is world Y.
              "GSCORI /VERT: 0 X (1 0 0) Y (0 1 0) Z (0 0 1) from (0 0 0) to (0 0 1000)\n"
              // No length: along the start direction, or up when unset.
              "GSCORI /POINT: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) from (5 5 5) to (5 5 5)\n"
              "GSCORI /POINT2: 0 X (1 0 0) Y (0 1 0) Z (0 0 1) from (5 5 5) to (5 5 5)\n"
              "GSCORI /NODE2: 210 X (0 0 0) Y (0 0 0) Z (0 0 0) from (0 0 0) to (0 0 0)\n"
              // The profile's origin lies so that TOS runs through the start.
              "GCORG3 /BEAM1: 0 (0 0 2900)\n"
              "GCORG3 /VERT: 0 (0 -100 0)\n"
              "GCORG3 /BARE: 0 (0 0 0)\n"
              "GCORG3 /RAIL: 210 (7 7 7)\n"
              "ROTNAX /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) at 0 0\n"
              "GJLORI /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) at 0 100\n"
              // No p-lines: the neutral axis leaves the axes, the joint line
              // turns them a quarter.
              "ROTNAX /BARE: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) at 0 0\n"
              "GJLORI /BARE: 0 X (0 0 1) Y (0 -1 0) Z (1 0 0) at 0 0\n"
              "GTDIRS /BEAM1: 0 (-1 0 0) (1 0 0) (0 0 1) (1 0 0)\n"
              "GSCDIR /NODE2: 210\n"
              "GTPSPE /RAIL: 0 (0 5000 3000) to (2000 5000 3000)\n"
              // Along the arc's start tangent; the unset end directions made
              // to point into the member against the tangents at its ends.
              "GTDIRS /RAIL: 0 (0 0 1) (0 0 -1) (0 0 1) (0 1 0)\n"
              "GPDATA /BEAM1 BOS: 0 (0 -100 1.571 0 0) (0 0 1.571 0 0) (0 100 1.571 0 0)\n"
              "GPDATA /TAPERED TAP: 0 (0 0 1.571 100 0)\n"
              "GPLPOS /BEAM1 BOS: 0 (0 -200) (0 0) 1.571\n"
              "PINAPS /BEAM1: 0 (0 0 3000)\n"
              "PICAOR /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0)\n"
              // The axis: y is the section's X; a p-line's y points out of
              // the profile along its axis (+Y of the profile: up).
              "GSPLNU /BEAM1 axis: 0 (0 0 3000) to (4000 0 3000) y (0 1 0) z (1 0 0)\n"
              "PIPLOR /BEAM1 axis: 0 X (0 0 1) Y (1 0 0) Z (0 1 0) offset (0 0 0)\n"
              "GSPLNU /BEAM1 /C-PROF-TOS: 0 (0 0 3000) to (4000 0 3000) y (0 0 1) z (1 0 0)\n"
              "PIPLOR /BEAM1 /C-PROF-TOS: 0 X (0 -1 0) Y (1 0 0) Z (0 0 1) offset (0 0 0)\n"
              "GSPLNU /BEAM1 /C-PROF-BOS: 0 (0 0 2800) to (4000 0 2800) y (0 0 1) z (1 0 0)\n"
              "PIPLOR /BEAM1 /C-PROF-BOS: 0 X (0 -1 0) Y (1 0 0) Z (0 0 1) offset (0 0 -200)\n"
              "GSPLNU /BEAM1 /C-PROF-LOS: 0 (0 -50 2900) to (4000 -50 2900) y (0 0 1) z (1 0 0)\n"
              "PIPLOR /BEAM1 /C-PROF-LOS: 0 X (0 -1 0) Y (1 0 0) Z (0 0 1) offset (0 -50 -100)\n"
              // No length: along its start direction, which is its axis.
              "GSPLNU /POINT axis: 0 (5 5 5) to (5 5 5) y (0 1 0) z (1 0 0)\n"
              "PIPLOR /POINT axis: 0 X (0 0 1) Y (1 0 0) Z (0 1 0) offset (0 0 0)\n"
              "GPLOF3 /BEAM1 /C-PROF-TOS /C-PROF-BOS at 0: 0 (0 0 200) 0\n"
              "GPLOF3 /BEAM1 /C-PROF-ROS /C-PROF-ROS at 0.5: 0 (0 0 0) 0\n"
              "GPLOF3 /TURNED /C-PROF-TOS /C-PROF-BOS at 0: 0 (0 -200 0) 0\n"
              // An axis code of 0.
              "GPLOF3 /TWONA /C-P-BAD /C-P-NA at 0: 212 (0 0 0) -1.571\n"
              "GPLOF3 /NODE2 /C-PROF-TOS /C-PROF-BOS at 0: 210 (0 0 0) 0\n"
              "GPLOF2 /TWONA TAP NA at 0: 0 (0 0)\n"
              "GPLOF2 /TWONA TAP NA at 0.5: 0 (50 -10)\n"
              "GPLOF2 /TWONA TAP NA at 1: 0 (100 -20)\n"
              "GPLOF2 /TWONA TAP NA at 2: 0 (0 0)\n"
              "PICOPS /BEAM1: 0 (0 0 2900)\n"
              "PINAOR /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0)\n"
              // LOS is 100 left of ROS: along the section's X (world Y).
              "PIPOF3 /BEAM1 LOS ROS: 0 (0 -100 0)\n"
              "PINAOR /NODE2: 210\n"
              "puts: 0\n"
              "GSCORI /OTHERNA: 211 X (0 0 0) Y (0 0 0) Z (0 0 0) from (0 0 0) to (0 0 0)\n"
              "GCORG3 /OTHERNA: 211 (7 7 7)\n"
              "GSCORI /TWONA: 0 X (0 0.17 -0.985) Y (0 0.985 0.17) Z (1 0 0) from (0 0 0) to (100 0 0)\n"
              // The ends are read anew, the frame comes from the cache.
              "GSCORI /BEAM1: 0 X (0 1 0) Y (0 0 1) Z (1 0 0) from (0 0 1000) to (4000 0 1000)\n"
              "GCORG3 /BEAM1: 0 (0 0 2900)\n"
              "GCORG3 /BEAM1: 0 (0 0 900)\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing

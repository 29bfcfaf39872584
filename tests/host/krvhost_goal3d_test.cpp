// The goal of the 3D graphics through krvhost --graphics on an empty model:
// the event script builds an equipment and a branch connected to its nozzle
// from specification A1, shows the site in a shaded 3D view looked at
// isometrically and takes the screen before it saves the work. The view's
// picture and ID buffer are checked at pixels whose values follow from the
// view's limits by hand; a second krvhost, in terminal mode, finds the saved
// elements by the references the segment tree names.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "view_ids.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

// Each segment of the tree dump and the segment it lies in ((0, 0) for a root).
std::map<Name, Name> segment_owners(const std::string& dump) {
    std::map<Name, Name> owners;
    std::vector<std::pair<std::size_t, Name>> open;  // indent and name, outermost first
    for (const std::string& line : lines_of(dump)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.compare(indent, 8, "segment ") != 0) continue;
        std::istringstream words(line.substr(indent + 8));
        Name name{};
        words >> name[0] >> name[1];
        while (!open.empty() && open.back().first >= indent) open.pop_back();
        owners[name] = open.empty() ? Name{} : open.back().second;
        open.emplace_back(indent, name);
    }
    return owners;
}

std::string reference_text(const Name& name) {
    return "=" + std::to_string(name[0]) + "/" + std::to_string(name[1]);
}

// The lines of the command window in a widget dump, unquoted.
std::string command_window(const std::string& dump) {
    std::string window;
    bool in_window = false;
    for (const std::string& line : lines_of(dump)) {
        if (!line.starts_with("    ")) in_window = line.starts_with("  TTY \"!!VOSKSYS.VOSKCOM\"");
        if (in_window && line.starts_with("    line \"") && line.ends_with("\"")) {
            window += line.substr(10, line.size() - 11) + "\n";
        }
    }
    return window;
}

// krvhost's log-in as SYSTEM on the MDB /DESIGN of the project.
std::vector<std::string> login_arguments(const SampleProject& project) {
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
}

constexpr gdi::Colour rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }

TEST(Goal3d, TheGoalScriptDrawsTheModelInAnIsometricViewThatTheHandFiguresPredict) {
    SampleProject project(SampleModel::empty);
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    const std::vector<std::string> login = login_arguments(project);
    std::vector<std::string> graphics{"--graphics", "--events", KRV_GOAL3D_EVENTS, "--snapshots", snapshots.string()};
    graphics.insert(graphics.end(), login.begin(), login.end());
    const HostRun run = project.run(graphics, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string dump = read_whole_file(snapshots / "goal.dump");
    EXPECT_EQ(run.err, "") << "every line of the script found its widget, and no alert came up";
    const Transcript expected = read_transcript(KRV_GOAL3D_WINDOW);
    ASSERT_EQ(expected.problem, "");
    expect_transcript(command_window(dump), expected);
    // LOOK ISO is isometric view 4: bearing 135 (south 45 east), looking
    // down at 35.26 degrees, as the view's status line shows it.
    EXPECT_TRUE(has(dump, "  Label \"S\" client=0 x=4 y=404 w=8 h=16 mapped=1 sensitive=1 text=\"s45e35d\"\n")) << dump;

    // The site's two tops hang from the draw list's root (1, 0): the
    // equipment and the branch (a site has no segment of its own). An
    // element's segment is named by its reference; a tube's by the negated
    // reference of the element it leaves.
    const std::map<Name, Name> owners = segment_owners(read_whole_file(snapshots / "goal-segments.txt"));
    std::vector<Name> tops;
    for (const auto& [name, owner] : owners) {
        if (owner == Name{1, 0} && name[0] > 0) tops.push_back(name);
    }
    ASSERT_EQ(tops.size(), 2U) << read_whole_file(snapshots / "goal-segments.txt");

    // The saved work, read by a second krvhost: the tops are /E1 and the
    // branch, and the elbow holds the component picked from the choice list.
    const HostRun second = project.run(login, reference_text(tops[0]) + "\nQ NAME\n" + reference_text(tops[1]) +
                                                  "\nQ NAME\n/P1/EL1\nQ SPREF\n");
    EXPECT_EQ(second.status, 0) << second.err;
    std::size_t from = 0;
    const std::array<std::string, 2> names{answer_to(second, "Q NAME", from), answer_to(second, "Q NAME", from)};
    EXPECT_EQ(answer_to(second, "Q SPREF", from), "SPRE /A1-ELBO-100-LR\n") << second.out;
    const bool equipment_first = names[0] == "NAME /E1\n";
    EXPECT_EQ((equipment_first ? names : std::array{names[1], names[0]}),
              (std::array<std::string, 2>{"NAME /E1\n", "NAME /P1/B1\n"}))
        << second.out;
    const Name equipment = equipment_first ? tops[0] : tops[1];

    // The form's 3D view: 50 columns of 8 and 26 rows of 16, less a row for
    // its status line.
    gdi::Raster picture;
    ASSERT_TRUE(kandor::kandor_read_png((snapshots / "goal-view1.png").string(), picture));
    const std::optional<IdBuffer> ids = read_ids(snapshots / "goal-view1.ids");
    ASSERT_TRUE(ids);
    ASSERT_EQ(picture.width, 400);
    ASSERT_EQ(picture.height, 400);
    ASSERT_EQ(ids->width, 400);
    ASSERT_EQ(ids->height, 400);
    // The cylinder's centre is the limits' centre, seen at the view's centre
    // on the seam of two facets that face the eye alike: lightgrey
    // (211, 211, 211) at the intensity 0.859424.
    // Their ID entries name the cylinder's segment, which lies in /E1's.
    const Name cylinder = ids->segment(199, 199);
    EXPECT_EQ((owners.contains(cylinder) ? owners.at(cylinder) : Name{}), equipment);
    for (const auto& [x, y] : {std::pair{199, 199}, std::pair{199, 200}, std::pair{200, 199}, std::pair{200, 200}}) {
        EXPECT_EQ(picture.pixel(x, y), rgb(181, 181, 181)) << x << ", " << y;
        EXPECT_EQ(ids->segment(x, y), cylinder) << x << ", " << y;
    }
    // Nothing of the model reaches the corners: black, and no segment.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 399}, std::pair{399, 399}}) {
        EXPECT_EQ(picture.pixel(x, y), rgb(0, 0, 0)) << x << ", " << y;
        EXPECT_EQ(ids->segment(x, y), (Name{0, 0})) << x << ", " << y;
    }
    const HostRun third = project.run(login, reference_text(cylinder) + "\nQ TYPE\nQ OWNER\nQ DIAM\n");
    EXPECT_EQ(third.status, 0) << third.err;
    from = 0;
    EXPECT_EQ(answer_to(third, "Q TYPE", from), "TYPE CYLI\n") << third.out;
    EXPECT_EQ(answer_to(third, "Q OWNER", from), "OWNER /E1\n") << third.out;
    EXPECT_EQ(answer_to(third, "Q DIAM", from), "DIAM 1000mm\n") << third.out;
}

// The sample's portal frame added to a 3D view with holes cut: looked at
// from the south its columns, its beam and the knee brace show in the ID
// buffer with the joint plate at their top; looked down on, the deck plate
// covers most of what is seen, and the beam below it shows only through the
// deck's round hole.
TEST(Goal3d, ThePortalFrameShowsItsMembersAndItsDeckInTheView) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path snapshots = project.dir().path() / "snapshots";
    std::filesystem::create_directories(snapshots);
    const std::vector<std::string> login = login_arguments(project);
    std::string script;
    for (const char* command : {"SETUP FORM !!PORT", "VIEW .V VOLUME SIZE 50 26 SHADED BACKGROUND 206", "EXIT",
                                "EXIT", "SHOW !!PORT", "REPRESENTATION HOLES ON", "AUTOLIMITS /PORTAL", "ADD /PORTAL", "EDIT !!PORT.V",
                                "LOOK N"}) {
        script += std::string("type !!VOSKSYS.VOSKCOM '") + command + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    }
    script += "snapshot north\ntype !!VOSKSYS.VOSKCOM 'LOOK D'\nkey !!VOSKSYS.VOSKCOM 13\nsnapshot down\n";
    std::vector<std::string> graphics{"--graphics", "--events", project.file_with("portal.events", script),
                                      "--snapshots", snapshots.string()};
    graphics.insert(graphics.end(), login.begin(), login.end());
    const HostRun run = project.run(graphics, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "every command ran without an alert";

    // Every segment the views' pixels name, with how many pixels show it.
    const auto seen = [&snapshots](const std::string& view) {
        std::map<Name, int> counts;
        const std::optional<IdBuffer> ids = read_ids(snapshots / (view + "-view1.ids"));
        EXPECT_TRUE(ids) << view;
        if (!ids) return counts;
        for (int32_t y = 0; y < ids->height; ++y) {
            for (int32_t x = 0; x < ids->width; ++x) {
                const Name segment = ids->segment(x, y);
                if (segment != Name{}) ++counts[segment];
            }
        }
        return counts;
    };
    const std::map<Name, int> north = seen("north");
    const std::map<Name, int> down = seen("down");
    // The segments are named by their elements' references: a second
    // krvhost names them.
    std::set<Name> all;
    for (const auto& [segment, count] : north) all.insert(segment);
    for (const auto& [segment, count] : down) all.insert(segment);
    std::string input;
    for (const Name& segment : all) input += reference_text(segment) + "\nQ NAME\n";
    const HostRun names_run = project.run(login, input);
    ASSERT_EQ(names_run.status, 0) << names_run.err;
    std::map<std::string, Name> named;
    std::size_t from = 0;
    for (const Name& segment : all) {
        const std::string answer = answer_to(names_run, "Q NAME", from);
        if (answer.starts_with("NAME ")) named[answer.substr(5, answer.size() - 6)] = segment;
    }
    for (const char* member : {"/COL1", "/COL2", "/BEAM2", "/KNEE", "/PJ2"}) {
        ASSERT_TRUE(named.contains(member)) << member << "\n" << names_run.out;
        EXPECT_TRUE(north.contains(named.at(member))) << member;
    }
    {
        // The joint plate, 20 thick, sits on its node at the columns' top,
        // level with the beam's top of steel: not a node height above it.
        const std::optional<IdBuffer> ids = read_ids(snapshots / "north-view1.ids");
        ASSERT_TRUE(ids);
        const auto rows = [&](const Name& segment) {
            std::pair<int32_t, int32_t> span{ids->height, -1};
            for (int32_t y = 0; y < ids->height; ++y) {
                for (int32_t x = 0; x < ids->width; ++x) {
                    if (ids->segment(x, y) != segment) continue;
                    span.first = std::min(span.first, y);
                    span.second = std::max(span.second, y);
                }
            }
            return span;
        };
        const auto plate = rows(named.at("/PJ2"));
        const auto column = rows(named.at("/COL1"));
        const auto beam_rows = rows(named.at("/BEAM2"));
        EXPECT_GE(plate.first, beam_rows.first - 1);
        EXPECT_LE(plate.second, column.first + 1);
    }
    ASSERT_TRUE(named.contains("/DECK")) << names_run.out;
    const Name deck = named.at("/DECK");
    const Name beam = named.at("/BEAM2");
    const std::optional<IdBuffer> down_ids = read_ids(snapshots / "down-view1.ids");
    ASSERT_TRUE(down_ids);
    // The deck's pixels span its plate, x 0 to 4000 and y -500 to 500 (north
    // up): world (x, y) lies at (left + x / 4000 w, top + (500 - y) / 1000 h).
    int32_t left = down_ids->width;
    int32_t right = -1;
    int32_t top = down_ids->height;
    int32_t bottom = -1;
    for (int32_t y = 0; y < down_ids->height; ++y) {
        for (int32_t x = 0; x < down_ids->width; ++x) {
            if (down_ids->segment(x, y) != deck) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_LT(left, right);
    const double w = right - left;
    const double h = bottom - top;
    const auto at = [&](double x, double y) {
        return down_ids->segment(static_cast<int32_t>(std::lround(left + x / 4000.0 * w)),
                                 static_cast<int32_t>(std::lround(top + (500.0 - y) / 1000.0 * h)));
    };
    // (1000, 300) on the deck's top; (2000, 30), in the hole beside its
    // centre (where the negative's marker stands), above the beam's top of
    // steel.
    EXPECT_EQ(at(1000.0, 300.0), deck);
    EXPECT_EQ(at(2000.0, 30.0), beam);
    // The beam shows nowhere but in the hole of radius 100 (and a pixel) and
    // at its end, flush with the plate's east edge.
    const double cx = left + w / 2.0;
    const double cy = top + h / 2.0;
    const double radius = 100.0 / 4000.0 * w + 1.5;
    for (int32_t y = 0; y < down_ids->height; ++y) {
        for (int32_t x = 0; x < down_ids->width; ++x) {
            if (down_ids->segment(x, y) != beam) continue;
            // Nothing of it north or south of the plate, which is wider.
            EXPECT_TRUE(y > top && y < bottom) << x << ", " << y;
            if (x <= left || x >= right) continue;
            EXPECT_LE(std::hypot(x - cx, y - cy), radius) << x << ", " << y;
        }
    }
    for (const auto& [segment, count] : down) {
        if (segment != deck) {
            EXPECT_LT(count, down.at(deck)) << segment[0] << "/" << segment[1];
        }
    }
}

}  // namespace
}  // namespace krv::testing

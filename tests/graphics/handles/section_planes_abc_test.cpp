// The section-plane manager on ABC's plane library /S1-PLANES: the planes'
// segments, markers, outlines and arrows; the handle's parts by plane type
// and edit kind; turns refused; the clip planes they stand for; the editing
// operations; moves of a whole plane and of a point with orthogonal steps,
// each taken back by one undo; the clip side of the drawing /DRW1's view
// /VIEW1; and the stepped plane /SP1 over the site of solids, whose arrow
// and ticks turn with its clip side while its outlines stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/undo/undo_entries.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/commands/section_plane_commands.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace krv::testing {
namespace {

// The manager as the Tellan mode will hold it, its planes drawn in a fixed
// box round /S1-PLANES.
class BoxedPlanes : public GFX_SP_GraphicsManager {
public:
    // Tick counts and arrow boxes in the expected texts hold for this box, so changing it means
    // working them out again. drawing_checks also hands the same limits to drawWposStep directly,
    // which lets a step redrawn on its own be compared with the rest of the plane.
    D3_Limits planeLimits() const override { return D3_Limits(D3_Point(-1000, -1000, 0), D3_Point(2000, 2000, 3000)); }
};

// The two words from sample_element are the element's reference. The same pair type is what
// gfx_sp_segment_of returns for a display segment, so take care not to pass one where the other is
// meant.
DB_Element sp_named(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

// A snapshot of the plane's members in database order, taken without looking at their types. It
// does not follow later inserts or deletes, so the editing checks call it again before they index
// it: after an insert behind the first point, index 1 is the new point.
std::vector<DB_Element> points_of(const DB_Element& plane) {
    std::vector<DB_Element> points;
    for (DB_Element p = plane->mrbFirstMember(); p.isOK(); p = p->mrbNext()) points.push_back(p);
    return points;
}

// Stream output at its default six significant digits: 500.0 prints as 500, and 999.9999 prints as
// 1000. A negative zero would print as -0, so a caller whose value comes out of trigonometry has
// to round it first, as typed_turn_checks does.
std::string point_text(const D3_Point& p) {
    std::ostringstream out;
    out << "(" << p.x() << " " << p.y() << " " << p.z() << ")";
    return out.str();
}

std::string points_text(const DB_Element& plane) {
    std::string text;
    for (const DB_Element& p : points_of(plane)) text += point_text(MUVO_SectionElement(p).getPosition());
    return text;
}

// The primitives of the segment by their identifiers ("301 303x2"), with
// its colour when asked.
std::string primitives_of(const std::array<int32_t, 2>& name) {
    // VRG_goto makes the segment current and VRG_get_primitive then reads from the current segment
    // by index until it returns 0. The second word of the key is the identifier counted. The map
    // sorts by identifier, so the text does not depend on the order of drawing.
    pelvane::VRG_goto({name[0], name[1]});
    std::map<int32_t, int> counts;
    pelvane::SegmentName key{};
    int32_t kind = 0;
    for (int32_t i = 0; pelvane::VRG_get_primitive(i, key, kind) != 0; ++i) ++counts[key[1]];
    std::string text;
    for (const auto& [id, count] : counts) {
        text += (text.empty() ? "" : " ") + std::to_string(id) + (count > 1 ? "x" + std::to_string(count) : "");
    }
    // A dash stands for a segment with no primitives of its own, as a stepped plane's segment has:
    // its drawing lies in the segments of its points.
    return text.empty() ? "-" : text;
}

// Collects the whole list before returning, because primitives_of moves the current segment and
// would derail a walk still in progress. The order is that of the segment tree, which need not be
// that of the points: a step drawn again can come after its later neighbours.
std::vector<std::array<int32_t, 2>> children_of(const std::array<int32_t, 2>& name) {
    std::vector<std::array<int32_t, 2>> children;
    pelvane::VRG_goto({name[0], name[1]});
    pelvane::SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) == 0) return children;
    // The loop does not go to the child itself, so it relies on VRG_goto_segment making the
    // segment it finds the current one. An extra VRG_goto elsewhere inside this loop would change
    // whose sibling comes next.
    do {
        children.push_back({child[0], child[1]});
    } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    return children;
}

// Leaves the named segment current, like the other readers here, so none of them may count on a
// segment that was current before the call.
int32_t attribute_of(const std::array<int32_t, 2>& name, int32_t attribute) {
    pelvane::VRG_goto({name[0], name[1]});
    return pelvane::VRG_get_attribute(attribute);
}

// A plane's segment and its points' segments, one line each.
std::string plane_tree(const DB_Element& plane) {
    // The existence test comes first because gfx_sp_segment_of names a segment whether or not it
    // is drawn. Removed planes and planes outside a view give "no segment" here instead of an
    // empty list of primitives.
    if (!gfx_sp_segment_exists(plane)) return "no segment";
    const std::array<int32_t, 2> name = gfx_sp_segment_of(plane);
    std::string text = "tag " + std::to_string(attribute_of(name, segment_attribute::TAG)) + ": " + primitives_of(name);
    for (const auto& child : children_of(name)) text += " | " + primitives_of(child);
    return text;
}

// A pick of the element's segment, a plane's as a whole, a point as itself.
void select_only(const DB_Element& element) {
    // Clears first, so the pick replaces the selection instead of adding to it. The noun decides
    // how far up the pick reaches: NOUN_SPLA for a point leaves the point itself selected,
    // NOUN_WORL takes the plane as a whole, which for /S1-SP1 in the whole-plane kind lists SPLA
    // and its three WPOS.
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.clear();
    const std::array<int32_t, 2> segment = gfx_sp_segment_of(element);
    selection.doSelection(segment.data(), element->type() == NOUN_WPOS ? NOUN_SPLA : NOUN_WORL,
                          GFX_SelectionFlags());
}

// Types appear in the list's order, which is not the order of picking: command_checks picks a PPLA
// and then an FPLA and reads [FPLA PPLA]. The separator test is for a size above 1 because the
// text already holds the opening bracket.
std::string selection_names() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    std::string text = "[";
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        text += (text.size() > 1 ? " " : "") + e->getType();
    }
    return text + "]";
}

// The factory is set before the manager is used, and it is static because setFactory receives its
// address, which must outlive this call. The manager is left on the heap for the reference
// returned. The "--- checks" line comes last, after the setup, because the expected texts start
// with it.
BoxedPlanes& start_planes() {
    start_draw_list();
    static MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    auto* manager = new BoxedPlanes;
    manager->initialise();
    check_output_line("--- checks");
    return *manager;
}

class SectionPlanesOnAbc : public ProjectCommands {};

// Draws one plane of each type, then redraws a single step to see what a partial redraw leaves
// alone. As with the other check functions, 0 means the run reached its end; whether the results
// are right is decided by comparing the printed lines, so adding or reordering a line means
// changing the expected text.
int drawing_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element library = sp_named("/S1-PLANES");
    m.drawPlanes(library->asPointer());
    for (const char* name : {"/S1-FP1", "/S1-PP1", "/S1-SP1"}) check_output_line(std::string(name) + " " + plane_tree(sp_named(name)));
    const DB_Element sp1 = sp_named("/S1-SP1");
    const std::vector<DB_Element> points = points_of(sp1);
    // Taken before the second point is redrawn, so that the first step can be compared across it.
    // The red set next serves the same purpose for the colour: a redraw that fell back to a
    // default look would print 0.
    const std::string first_before = primitives_of(gfx_sp_segment_of(points[0]));
    m.setPlaneColour(MUVO_SectionElement(sp1), kGfxRed);
    m.drawWposStep(MUVO_SectionElement(points[1]), true, m.planeLimits());
    check_output_line("after the second point's redraw: colour kept " +
                      std::to_string(m.getPlaneColour(MUVO_SectionElement(sp1)) == kGfxRed) + ", first step kept " +
                      std::to_string(primitives_of(gfx_sp_segment_of(points[0])) == first_before) + ", " +
                      plane_tree(sp1));
    check_output_line("is a section plane " +
                      std::to_string(m.isSectionPlane(gfx_sp_segment_of(sp1))) + ", of a point " +
                      std::to_string(m.isSectionPlane(gfx_sp_segment_of(points[0]))));
    // A free plane of no direction keeps its marker alone.
    DB_Element flat = DB_Element(library)->create(1000, NOUN_FPLA);
    // With a zero normal there is no direction to lay an outline or an arrow on, so the tree shows
    // marker 301 and nothing else. The attribute has to be written before drawPlanes for the case
    // to be met.
    DB_Element(flat)->putAtt(*DB_Attribute::findAttribute(std::string("NORM")), D3_Vector(0, 0, 0));
    m.drawPlanes(flat->asPointer());
    check_output_line("zero normal " + plane_tree(flat));
    // Asks about a stepped and a horizontal plane afterwards, since the first keeps its drawing in
    // child segments and the second in its own.
    m.removeAllPlaneSegments();
    check_output_line("after removing all: " + plane_tree(sp1) + ", " + plane_tree(sp_named("/S1-PP1")));
    return 0;
}

TEST_F(SectionPlanesOnAbc, PlanesDrawMarkersOutlinesAndArrowsAndKeepTheirLook) {
    const Outcome outcome = check_on_design(drawing_checks);
    // A nonzero status stops the test here and prints the run's output and errors, which tell more
    // than a mismatch of a text cut short.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Marker 301, arrow (shaft 100, head 302), outline 303 both ways
              // round and its ticks 302; a stepped plane's first step has its
              // arrow (head 304), the last point its marker alone.
              "/S1-FP1 tag -3: 100 301 302x21 303x2\n"
              "/S1-PP1 tag -3: 100 301 302x21 303x2\n"
              "/S1-SP1 tag -3: - | 100 301 302x12 303x3 304 | 301 302x12 303x3 | 301\n"
              "after the second point's redraw: colour kept 1, first step kept 1, tag -3: - | 100 301 302x12 303x3 304 "
              "| 301 302x12 303x3 | 301\n"
              "is a section plane 1, of a point 1\n"
              "zero normal tag -3: 301\n"
              "after removing all: no segment, no segment\n")
        << outcome.out;
}

// The manager with the box of the site of solids that ABC's plane library
// /PLANES stands over.
class SitePlanes : public GFX_SP_GraphicsManager {
public:
    // This box must enclose /SP1, whose first point is at (4000 3000 0). The 16 ticks a step and
    // the 1000 mm arrow expected below go with these limits.
    D3_Limits planeLimits() const override { return D3_Limits(D3_Point(3000, 1000, 0), D3_Point(8000, 6000, 3000)); }
};

// The world boxes of the segment's own primitives of the identifier, as the
// tree dump writes them, sorted; its children's are not its own.
std::vector<std::string> sp_own_boxes(const std::array<int32_t, 2>& name, int32_t id) {
    // Reads the textual tree dump, since the primitive query used in primitives_of yields
    // identifiers and kinds but no boxes. A segment not in the dump gives an empty list, the same
    // as a segment without such primitives.
    const std::string dump = pelvane::pelvane_dump_tree();
    // The trailing " kind" closes the second number, so that a search for segment 5 12 does not
    // stop at segment 5 123.
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " kind";
    std::vector<std::string> boxes;
    std::size_t indent = std::string::npos;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t word = line.find_first_not_of(' ');
        if (word == std::string::npos) continue;
        if (indent == std::string::npos) {
            if (line.compare(word, head.size(), head) == 0) indent = word;
            continue;
        }
        // Indentation carries the nesting. A line no deeper than the segment's own header belongs
        // to a sibling or an ancestor and ends the search; before the header is found, lines are
        // skipped by the branch above.
        if (word <= indent) break;
        // The segment's own primitives stand exactly two spaces deeper than its header; those of
        // child segments stand deeper still and are passed over. With the header at column 4, just
        // the primitive lines at column 6 count.
        if (word != indent + 2 || line.compare(word, 10, "primitive ") != 0) continue;
        const std::size_t identifier = line.find(" identifier ");
        if (identifier == std::string::npos) continue;
        // "identifier I J": the primitive's identifier is J.
        std::istringstream words(line.substr(identifier + 12));
        // The text " identifier " is 12 characters long, so the stream starts at the first of the
        // two numbers. Both must parse, and the second is the one compared.
        int32_t owner = 0;
        int32_t number = 0;
        if (!(words >> owner >> number) || number != id) continue;
        const std::size_t box = line.find(" box ");
        // Skips the 5 characters of " box " and keeps the rest of the line as text, for example
        // "4000 3000 0 4000 4000 0". Boxes are later compared as strings, so two are equal when
        // they print alike.
        if (box != std::string::npos) boxes.push_back(line.substr(box + 5));
    }
    // Sorting makes two lists comparable with == even when a redraw puts the primitives in another
    // order.
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// Compares the texts exactly, pair by pair. An empty list shares nothing with any other, so the
// result is true when nothing was drawn; callers therefore test that the list is not empty or
// print its size beside the answer.
bool sp_boxes_share_none(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const std::string& box : a) {
        if (std::find(b.begin(), b.end(), box) != b.end()) return false;
    }
    return true;
}

// Repeats the setup of start_planes with the site's box, draws /SP1 on its standard side, then
// draws it reversed over the same segments and compares the boxes. The identifiers asked for are
// 303 outline, 302 ticks, 100 shaft and 304 head.
int site_plane_drawing_checks() {
    start_draw_list();
    static MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    auto* manager = new SitePlanes;
    manager->initialise();
    SitePlanes& m = *manager;
    check_output_line("--- checks");
    m.drawPlanes(sp_named("/PLANES")->asPointer());
    const DB_Element sp1 = sp_named("/SP1");
    check_output_line("/SP1 " + plane_tree(sp1));
    const std::vector<DB_Element> points = points_of(sp1);
    struct Look {
        std::vector<std::string> outline, ticks, shaft, head;
    };
    // Reads the display afresh on each call, one entry a point, so a result is a copy that
    // survives the next drawing. The standard look must be taken before drawSteppedPlane replaces
    // it.
    const auto looks = [&]() {
        std::vector<Look> all;
        for (const DB_Element& p : points) {
            const std::array<int32_t, 2> name = gfx_sp_segment_of(p);
            all.push_back({sp_own_boxes(name, 303), sp_own_boxes(name, 302), sp_own_boxes(name, 100), sp_own_boxes(name, 304)});
        }
        return all;
    };
    const std::vector<Look> standard = looks();
    // A box holds the lowest and highest corner, not a direction. The shaft runs from y 3000 to
    // 4000 on the standard side and from 2000 to 3000 when reversed: both touch the first point at
    // y 3000, one on either side of it.
    check_output_line("first step's arrow " + (standard[0].shaft.empty() ? std::string("none") : standard[0].shaft[0]));
    // The false argument asks for the reversed side. The points in the database are not changed,
    // which is why the outlines have to come out identical.
    m.drawSteppedPlane(MUVO_SectionElement(sp1), false, m.planeLimits());
    const std::vector<Look> reversed = looks();
    check_output_line("reversed " + plane_tree(sp1));
    check_output_line("reversed arrow " + (reversed[0].shaft.empty() ? std::string("none") : reversed[0].shaft[0]));
    // The shaft's boxes alone would not show which end carries the head, so the head is compared
    // too. The test for an empty list keeps a missing head from passing as a turned one.
    check_output_line("its head turned " + std::to_string(!standard[0].head.empty() &&
                                                       sp_boxes_share_none(standard[0].head, reversed[0].head)));
    // The last point starts no step.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The number of ticks is printed because the comparison would also say "turned" for two
        // empty lists. Three points give two steps, so indexes 0 and 1 are reported.
        check_output_line("step " + std::to_string(i + 1) + ": outline kept " +
                          std::to_string(standard[i].outline == reversed[i].outline) + ", " +
                          std::to_string(standard[i].ticks.size()) + " ticks, every one turned " +
                          std::to_string(sp_boxes_share_none(standard[i].ticks, reversed[i].ticks)));
    }
    return 0;
}

TEST_F(SectionPlanesOnAbc, TheSitesSteppedPlaneTurnsItsArrowAndTicksWithTheClipSide) {
    const Outcome outcome = check_on_design(site_plane_drawing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // A marker at each point, a line and a strip with its ticks for
              // each of the two steps, the arrow at the first step alone.
              "/SP1 tag -3: - | 100 301 302x16 303x3 304 | 301 302x16 303x3 | 301\n"
              "first step's arrow 4000 3000 0 4000 4000 0\n"
              "reversed tag -3: - | 100 301 302x16 303x3 304 | 301 302x16 303x3 | 301\n"
              "reversed arrow 4000 2000 0 4000 3000 0\n"
              "its head turned 1\n"
              "step 1: outline kept 1, 16 ticks, every one turned 1\n"
              "step 2: outline kept 1, 16 ticks, every one turned 1\n")
        << outcome.out;
}

// Remakes the handle for several pairs of picked element and edit kind and prints which parts are
// active, where the handle sits and the frame's kind. The later menu, turn and clearing checks
// depend on the edit kind left by the lines before them, so their order matters.
int handle_checks() {
    BoxedPlanes& m = start_planes();
    const auto parts = [&]() {
        // Fetched on each call instead of being kept, since remakeHandle runs between the calls
        // and the frame read must be the one it leaves.
        GFX_SP_FrameOfRef* f = m.spFrame();
        if (f == nullptr) return std::string("no frame");
        std::string text;
        // The order of this table is the order of the printed labels, with rZ ahead of rY; the
        // expected lines read "rZ rY" for that reason.
        const std::pair<const char*, bool> all[] = {
            {"X", f->xArmActive()},     {"Y", f->yArmActive()},       {"Z", f->zArmActive()},
            {"rX", f->aboutXActive()},  {"rZ", f->aboutZActive()},    {"rY", f->aboutYActive()},
            {"XY", f->planarXYActive()}, {"ZX", f->planarZXActive()}, {"YZ", f->planarYZActive()}};
        for (const auto& [label, on] : all) {
            if (on) text += (text.empty() ? "" : " ") + std::string(label);
        }
        return (text.empty() ? "none" : text) + " at " + point_text(f->origin()) + " mode " +
               std::to_string(f->editMode());
    };
    const DB_Element sp1 = sp_named("/S1-SP1");
    const std::vector<DB_Element> points = points_of(sp1);
    for (const char* name : {"/S1-SP1", "/S1-PP1", "/S1-FP1"}) {
        const MUVO_SectionElement plane(sp_named(name));
        m.remakeHandle(nullptr, &plane);
        check_output_line(std::string("whole ") + name + ": " + parts());
    }
    const MUVO_SectionElement second(points[1]);
    const MUVO_SectionElement last(points[2]);
    // In the whole-plane kind a picked point stands for its plane: the parts and the origin (0 0
    // 0) come out as for /S1-SP1 itself.
    m.remakeHandle(nullptr, &second);
    check_output_line("whole, a point picked: " + parts());
    m.setEditMode(sp_edit_mode::INTERNAL);
    // In the internal kind the handle sits in the middle of the step the point starts: from (1000
    // 0 0) to (1000 1000 0) gives (1000 500 0).
    m.remakeHandle(nullptr, &second);
    check_output_line("internal, second point: " + parts());
    // The last point starts no step, so there is no middle to take and the handle sits on the
    // point itself, at (1000 1000 0).
    m.remakeHandle(nullptr, &last);
    check_output_line("internal, last point: " + parts());
    m.setEditMode(sp_edit_mode::EDGE);
    // The edge kind puts the handle on the point, at (1000 0 0), and offers no turns. For a plane
    // without edges, tried next, a frame still exists but has no active part, which differs from
    // "no frame".
    m.remakeHandle(nullptr, &second);
    check_output_line("edge: " + parts());
    const MUVO_SectionElement pp1(sp_named("/S1-PP1"));
    m.remakeHandle(nullptr, &pp1);
    check_output_line("edge on a plane: " + parts());

    select_only(sp1);
    // The menu is cleared on each pass so that its size counts the entries of this kind alone. The
    // first entry is read only when there is one; for the internal kind the expected line
    // therefore ends in "0 " with nothing after the space.
    for (const int32_t kind : {sp_edit_mode::WHOLE, sp_edit_mode::INTERNAL}) {
        m.setEditMode(kind);
        m.clearMenu();
        m.makeSelectionContextMenu(nullptr);
        check_output_line("menu of kind " + std::to_string(kind) + ": " + std::to_string(m.menuSize()) + " " +
                          (m.menuSize() > 0 ? m.menuEntry(0)->text : std::string()));
    }
    std::string turns;
    // Whole turns are refused in both directions, and so is 1080.0005, which is within 0.0005
    // degrees of three turns: the test has a tolerance. The 90 shows that an ordinary angle is
    // accepted under the same conditions.
    for (const double angle : {360.0, -360.0, 720.0, 1080.0005, 90.0}) {
        turns += " " + std::to_string(m.rotatePlaneBy(angle, false));
    }
    check_output_line("turns 360 -360 720 1080.0005 90:" + turns);
    // The kind is set to a value other than 0 first; otherwise the 0 printed after ClearSelection
    // would not show that clearing puts it back to the whole plane.
    m.setEditMode(sp_edit_mode::INTERNAL);
    m.ClearSelection();
    check_output_line("after clearing the selection: kind " + std::to_string(m.editMode()));
    return 0;
}

TEST_F(SectionPlanesOnAbc, TheHandleHasThePartsOfThePlaneTypeAndEditKind) {
    const Outcome outcome = check_on_design(handle_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "whole /S1-SP1: X Y rZ rY XY at (0 0 0) mode 0\n"
              "whole /S1-PP1: X at (0 0 1000) mode 0\n"
              "whole /S1-FP1: X rZ rY at (0 0 500) mode 0\n"
              "whole, a point picked: X Y rZ rY XY at (0 0 0) mode 0\n"
              "internal, second point: X Y rZ XY at (1000 500 0) mode 1\n"
              "internal, last point: X Y rZ XY at (1000 1000 0) mode 1\n"
              "edge: X Y XY at (1000 0 0) mode 2\n"
              "edge on a plane: none at (0 0 1000) mode 2\n"
              "menu of kind 0: 1 Deselect all\n"
              "menu of kind 1: 0 \n"
              "turns 360 -360 720 1080.0005 90: 0 0 0 0 1\n"
              "after clearing the selection: kind 0\n")
        << outcome.out;
}

// The manager is not needed here, but start_planes still has to run: it sets the factory and the
// draw list the wrappers work with. The steps shorten /S1-SP1 point by point, so the order of the
// checks cannot be changed freely.
int clip_checks() {
    start_planes();
    const auto clip = [](const DB_Element& plane) {
        D3_Point point;
        D3_Vector normal;
        if (!gfx_sp_clip_plane_of(MUVO_SectionElement(plane), point, normal)) return std::string("none");
        // The unit vector makes the text independent of the stored length of the normal. Adding it
        // to the default point turns it into a point, so that point_text can print it.
        return point_text(point) + " normal " + point_text(D3_Point() + normal.unit());
    };
    const DB_Element library = sp_named("/S1-PLANES");
    check_output_line("PP1 " + clip(sp_named("/S1-PP1")) + ", FP1 " + clip(sp_named("/S1-FP1")));
    const DB_Element sp1 = sp_named("/S1-SP1");
    check_output_line("SP1 of three points " + clip(sp1));
    // Points go from the end, and points_of is asked again for each deletion. What remains after
    // the first is (0 0 0) and (1000 0 0), one straight step, which has a single plane with normal
    // (0 1 0); three points bend and a single point has no direction, so both give none.
    MUVO_SectionElement(points_of(sp1)[2]).deleteElement_NoUpdate();
    check_output_line("SP1 of two points " + clip(sp1));
    MUVO_SectionElement(points_of(sp1)[1]).deleteElement_NoUpdate();
    check_output_line("SP1 of one point " + clip(sp1));
    DB_Element flat = DB_Element(library)->create(1000, NOUN_FPLA);
    DB_Element(flat)->putAtt(*DB_Attribute::findAttribute(std::string("NORM")), D3_Vector(0, 0, 0));
    check_output_line("zero normal " + clip(flat) + ", a library " + clip(library));
    return 0;
}

TEST_F(SectionPlanesOnAbc, PlanesStandForClipPlanesOnlyWithADirection) {
    const Outcome outcome = check_on_design(clip_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "PP1 (0 0 1000) normal (0 0 1), FP1 (0 0 500) normal (0 1 0)\n"
              "SP1 of three points none\n"
              "SP1 of two points (0 0 0) normal (0 1 0)\n"
              "SP1 of one point none\n"
              "zero normal none, a library none\n")
        << outcome.out;
}

// One long sequence on a single plane, where each edit starts from the points the previous one
// left. The colour and transparency are set at the start and asked for after edits that redraw
// steps, to show that they outlive the segments.
int editing_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element sp1 = sp_named("/S1-SP1");
    const MUVO_SectionElement plane(sp1);
    m.drawPlanes(sp1->asPointer());
    m.setPlaneColour(plane, kGfxRed);
    m.setPlaneTransparency(plane, 20);
    select_only(points_of(sp1)[2]);
    // With the last point selected there is no following point to halve the distance to, so
    // nothing is inserted and the three points are printed unchanged.
    m.insertStepAfter(nullptr);
    check_output_line("after the last point: " + points_text(sp1));
    select_only(points_of(sp1)[0]);
    // The new point is the middle of the step: (0 0 0) and (1000 0 0) give (500 0 0). The edit
    // kind becomes 1, internal, and the selection is a single point, so later picks in this
    // function are made in that kind.
    m.insertStepAfter(nullptr);
    check_output_line("after the first point: " + points_text(sp1) + ", kind " + std::to_string(m.editMode()) +
                      ", selection " + selection_names() + ", colour kept " +
                      std::to_string(m.getPlaneColour(plane) == kGfxRed) + ", transparency " +
                      std::to_string(m.getPlaneTransparency(plane)) + ", " + plane_tree(sp1));
    select_only(points_of(sp1)[1]);
    // Index 1 is now the point at 500, and its middle with the first point at 0 is 250.
    m.insertStepBefore(nullptr);
    check_output_line("before the second point: " + points_text(sp1));
    select_only(sp1);
    // With the plane picked instead of a point, all five points stay and each is still drawn. This
    // guards against a step being deleted by a pick of the whole plane.
    m.deleteStep(nullptr);
    check_output_line("delete with a plane first: " + points_text(sp1) + ", selection " + selection_names() +
                      ", " + plane_tree(sp1));
    // Removes (250 0 0), the point inserted last, which leaves the four points from before that
    // insertion.
    select_only(points_of(sp1)[1]);
    m.deleteStep(nullptr);
    check_output_line("delete the second point: " + points_text(sp1) + ", colour kept " +
                      std::to_string(m.getPlaneColour(plane) == kGfxRed));
    select_only(sp1);
    // Hiding also empties the selection, so the plane has to be shown and picked again before
    // removeSelection can act on it.
    m.hideSelection();
    check_output_line("hidden: visible " + std::to_string(m.isPlaneVisible(plane)) + ", selection " +
                      selection_names());
    m.showPlane(plane);
    select_only(sp1);
    // Removing takes the plane off the display and out of the selection but leaves the element in
    // the database. Its visibility still reads 1, since removed and hidden are kept apart.
    m.removeSelection();
    check_output_line("removed: " + plane_tree(sp1) + ", in the database " + std::to_string(sp1->isValid()) +
                      ", selection " + selection_names() + ", visible " + std::to_string(m.isPlaneVisible(plane)));
    // The new planes have their segments at once, with no drawPlanes call here. A library name
    // that is not found gives an element whose isOK is false. The line "/S1-SP2" in the expected
    // text is written during these calls, not by a check line.
    const DB_Element made = m.createHorizontalPlane("/S1-PP2", "/S1-PLANES", D3_Point(0, 0, 2000));
    const DB_Element two = m.createTwoPointSteppedPlane("/S1-SP2", "/S1-PLANES", D3_Point(0, 0, 0),
                                                        D3_Point(0, 1000, 0), D3_Vector(0, 0, 1));
    const DB_Element none = m.createFreePlane("/S1-FP2", "/NO-LIBRARY", D3_Point(), D3_Vector(1, 0, 0));
    check_output_line("made " + std::to_string(made.isOK()) + " " + plane_tree(made) + "; stepped " +
                      points_text(two) + " " + plane_tree(two) + "; in no library " + std::to_string(none.isOK()));
    return 0;
}

TEST_F(SectionPlanesOnAbc, EditingInsertsAndDeletesPointsAndKeepsThePlanesLook) {
    const Outcome outcome = check_on_design(editing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "after the last point: (0 0 0)(1000 0 0)(1000 1000 0)\n"
              // The first step drawn again, the new point's step after it.
              "after the first point: (0 0 0)(500 0 0)(1000 0 0)(1000 1000 0), kind 1, selection [WPOS], colour kept 1, "
              "transparency 20, tag -3: - | 301 302x12 303x3 | 301 | 100 301 302x10 303x3 304 | 301 302x10 303x3\n"
              "before the second point: (0 0 0)(250 0 0)(500 0 0)(1000 0 0)(1000 1000 0)\n"
              "delete with a plane first: (0 0 0)(250 0 0)(500 0 0)(1000 0 0)(1000 1000 0), selection [WPOS], tag -3: - "
              "| 100 301 302x10 303x3 304 | 301 302x10 303x3 | 301 302x10 303x3 | 301 302x12 303x3 | 301\n"
              "delete the second point: (0 0 0)(500 0 0)(1000 0 0)(1000 1000 0), colour kept 1\n"
              "hidden: visible 0, selection []\n"
              "removed: no segment, in the database 1, selection [], visible 1\n"
              "/S1-SP2\n"
              "made 1 tag -3: 100 301 302x21 303x2; stepped (0 0 0)(0 1000 0) tag -3: - | 100 301 302x12 303x3 304 | "
              "301; in no library 0\n")
        << outcome.out;
}

int move_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element sp1 = sp_named("/S1-SP1");
    m.drawPlanes(sp1->asPointer());
    // The whole plane: every point moves once, the neighbours' rules stay out.
    select_only(sp1);
    // The handle is made from the selected plane before the move starts, because the target below
    // is worked out from the handle's origin. The calls then follow the order of a drag:
    // startMove, makeMove with an absolute point, endMove.
    const MUVO_SectionElement whole(sp1);
    m.remakeHandle(nullptr, &whole);
    m.startMove(&GFX_Movemode::PtToPt(), false);
    // The target is a point in space, not a step: origin plus (200 0 0). Had the plane's move and
    // its points' moves both been applied, the first point would end at 400 instead of 200.
    m.makeMove(m.spFrame()->origin() + D3_Vector(200, 0, 0), nullptr);
    m.endMove();
    check_output_line("whole plane moved: " + points_text(sp1) + ", " + plane_tree(sp1));
    // One undo has to restore the three points together and also bring back the selection of the
    // plane with its points.
    const int32_t whole_undone = UMUNDO();
    check_output_line("undo " + std::to_string(whole_undone) + ": " + points_text(sp1) + ", kind " +
                      std::to_string(m.editMode()) + ", selection " + selection_names());
    return 0;
}

// A typed turn of the free plane /S1-FP1 about the handle's Z axis turns its
// normal, as one undo step, and keeps its position.
int typed_turn_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element fp1 = sp_named("/S1-FP1");
    m.drawPlanes(fp1->asPointer());
    select_only(fp1);
    const MUVO_SectionElement plane(fp1);
    m.remakeHandle(nullptr, &plane);
    const DB_Attribute& normal = *DB_Attribute::findAttribute(std::string("NORM"));
    // Reads the attribute and the position again on each call, so the same lambda serves before
    // the turn, after it and after the undo.
    const auto state = [&] {
        D3_Vector n;
        fp1->getAtt(normal, n);
        // Rounds to three decimals through an integer. A quarter turn leaves remainders of about
        // 1e-17 where a 0 is meant, and the integer step also removes a negative zero, which would
        // otherwise print as -0.
        const auto r = [](double v) { return static_cast<double>(std::lround(v * 1000.0)) / 1000.0; };
        return "NORM " + point_text(D3_Point(r(n.x()), r(n.y()), r(n.z()))) + " POS " + point_text(plane.getPosition());
    };
    check_output_line("before: " + state());
    // The turn mode has to be set before rotatePlaneBy is given its angle. A right-handed quarter
    // turn about z takes the normal (0 1 0) to (-1 0 0); the position (0 0 500) stays because the
    // handle turns about the plane's own origin.
    m.startRotate(&GFX_Movemode::AboutZ(), true, &GFX_Movemode::XAxis());
    const bool turned = m.rotatePlaneBy(90.0, true);
    check_output_line("turned 90 " + std::to_string(turned) + ": " + state());
    const int32_t undone = UMUNDO();
    check_output_line("undo " + std::to_string(undone) + ": " + state());
    return 0;
}

// The internal kind and the orthogonal steps are set before the handle is made and the move
// starts. The function prints the handle's place as well, because the distance of the move is
// measured from it and not from the picked point.
int orthogonal_move_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element sp1 = sp_named("/S1-SP1");
    m.drawPlanes(sp1->asPointer());
    m.setEditMode(sp_edit_mode::INTERNAL);
    m.setOrthogonalSteps(true);
    const DB_Element second = points_of(sp1)[1];
    select_only(second);
    const MUVO_SectionElement point(second);
    m.remakeHandle(nullptr, &point);
    // Copied before startMove, so that the target does not shift with a handle that follows the
    // move.
    const D3_Point origin = m.spFrame()->origin();
    m.startMove(&GFX_Movemode::PtToPt(), false);
    check_output_line("handle at " + point_text(origin));
    // The handle goes from (1000 500 0) up by 300. The picked point follows from (1000 0 0) to
    // (1000 300 0), a new point keeps (1000 0 0), and the next goes from (1000 1000 0) to (1000
    // 1300 0), so the corners stay square.
    m.makeMove(origin + D3_Vector(0, 300, 0), nullptr);
    m.endMove();
    check_output_line("moved: " + points_text(sp1) + ", kind " + std::to_string(m.editMode()));
    // A single undo has to remove the inserted point and put back both moved ones; the edit kind
    // stays internal.
    const int32_t undone = UMUNDO();
    check_output_line("undo " + std::to_string(undone) + ": " + points_text(sp1) + ", kind " +
                      std::to_string(m.editMode()) + ", selection " + selection_names());
    return 0;
}

// The numbered commands of the planes, registered for the manager: the
// colour and transparency of every selected plane, the others' kept; a
// command made for a manager of another class does nothing.
int command_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element library = sp_named("/S1-PLANES");
    m.drawPlanes(library->asPointer());
    // Registers the commands for this manager; the lookups by number further down need it done
    // first.
    GFX_CommandTable::instance().buildSP(&m);
    const MUVO_SectionElement pp1(sp_named("/S1-PP1"));
    const MUVO_SectionElement fp1(sp_named("/S1-FP1"));
    const MUVO_SectionElement sp1(sp_named("/S1-SP1"));
    select_only(sp_named("/S1-PP1"));
    GFX_SelectionFlags extend;
    // With extend set, the second pick adds the free plane to the selection instead of replacing
    // the horizontal one. /S1-SP1 is left out on purpose, as the plane that must not change.
    extend.extend = true;
    const std::array<int32_t, 2> second = gfx_sp_segment_of(sp_named("/S1-FP1"));
    GFX_SelectedObjects::instance().doSelection(second.data(), NOUN_WORL, extend);
    // Prints transparency and a 1 or 0 for blue, in the order PP1, FP1, SP1. "75/1" is a plane
    // changed by both commands; the untouched one reads "50/0".
    const auto looks = [&] {
        std::string text;
        for (const MUVO_SectionElement* plane : {&pp1, &fp1, &sp1}) {
            text += " " + std::to_string(m.getPlaneTransparency(*plane)) + "/" +
                    std::to_string(m.getPlaneColour(*plane) == kMenuColours[2]);
        }
        return text;
    };
    const int32_t unselected = m.getPlaneTransparency(sp1);
    check_output_line("selected " + selection_names());
    // Number 403 sets transparency 75 and number 394 sets the third menu colour, as the printed
    // line shows. Both go through the callback, so the table lookup and the command are tested
    // together.
    editCommandCallback(gfx_find_command(403), 4);
    editCommandCallback(gfx_find_command(394), 4);
    check_output_line("75 and blue: transparency/blue of PP1, FP1, SP1" + looks() + ", SP1 kept " +
                      std::to_string(m.getPlaneTransparency(sp1) == unselected));
    GFX_QP_GraphicsManager other;
    // The value 25 differs from both 75 and 50, so it would show in the printed looks of whichever
    // plane it reached.
    GFX_SetSelectionTransparency(&other, 25).execute(4);
    check_output_line("for quick routing's manager:" + looks());
    return 0;
}

TEST_F(SectionPlanesOnAbc, ThePlanesCommandsColourAndFadeTheSelectedPlanes) {
    const Outcome outcome = check_on_design(command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "selected [FPLA PPLA]\n"
              "75 and blue: transparency/blue of PP1, FP1, SP1 75/1 75/1 50/0, SP1 kept 1\n"
              "for quick routing's manager: 75/1 75/1 50/0\n")
        << outcome.out;
}

TEST_F(SectionPlanesOnAbc, AWholePlaneMovesEveryPointOnceAndUndoPutsThemBack) {
    const Outcome outcome = check_on_design(move_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "whole plane moved: (200 0 0)(1200 0 0)(1200 1000 0), tag -3: - | 100 301 302x12 303x3 304 | 301 302x12 "
              "303x3 | 301\n"
              "undo 1: (0 0 0)(1000 0 0)(1000 1000 0), kind 0, selection [SPLA WPOS WPOS WPOS]\n")
        << outcome.out;
}

TEST_F(SectionPlanesOnAbc, AMoveWithOrthogonalStepsInsertsAPointAndOneUndoTakesItBack) {
    const Outcome outcome = check_on_design(orthogonal_move_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "handle at (1000 500 0)\n"
              // The old place kept by a new point, the next point following.
              "moved: (0 0 0)(1000 0 0)(1000 300 0)(1000 1300 0), kind 1\n"
              "undo 1: (0 0 0)(1000 0 0)(1000 1000 0), kind 1, selection [WPOS]\n")
        << outcome.out;
}

TEST_F(SectionPlanesOnAbc, ATypedTurnTurnsTheFreePlanesNormalAndOneUndoTakesItBack) {
    const Outcome outcome = check_on_design(typed_turn_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before: NORM (0 1 0) POS (0 0 500)\n"
              "turned 90 1: NORM (-1 0 0) POS (0 0 500)\n"
              "undo 1: NORM (0 1 0) POS (0 0 500)\n")
        << outcome.out;
}

// Works through the words PMOD can hold for /HP1's section in /VIEW1 and what the manager reads
// from them, then the flip through the selection. Each step starts from the word the previous one
// left, so the printed states form a chain.
int view_section_checks() {
    BoxedPlanes& m = start_planes();
    const DB_Element view = m.findView("/VIEW1");
    const DB_Element section = sp_named("/VIEW1/S1");
    const MUVO_SectionElement hp1(sp_named("/HP1"));
    const DB_Attribute& pmod = *DB_Attribute::findAttribute(std::string("PMOD"));
    // Prints the stored word, the code and whether the view clips. All three are needed: Reversed
    // (3) and switched off (1) both give code 2, and getClipping alone tells them apart.
    const auto state = [&]() {
        int value = 0;
        DB_Element(section)->getAtt(pmod, value);
        return "PMOD " + std::to_string(value) + " code " + std::to_string(m.getPmodeAttribute(hp1, view)) +
               " clips " + std::to_string(m.getClipping(hp1, view));
    };
    // The lookups also check the type: /HP1 exists but is not a view, so findView gives an element
    // that is not OK, the same as for a name that does not exist.
    check_output_line(std::string("found: view ") + (view.isOK() ? "yes" : "no") + ", a plane as a view " +
                      (m.findView("/HP1").isOK() ? "yes" : "no") + ", library " +
                      (m.findPlaneLibrary("/PLANES").isOK() ? "yes" : "no") + ", none " +
                      (m.findView("/NO-SUCH-VIEW").isOK() ? "yes" : "no"));
    check_output_line("as written: " + state());
    // The flip goes from 2 to 3 and the next one from 3 back to 2, so two flips cancel out. This
    // holds for a section that clips; the unknown word below does not return to itself.
    m.switchClipSide(hp1, view);
    check_output_line("flipped: " + state());
    m.switchClipSide(hp1, view);
    check_output_line("flipped back: " + state());
    m.setPmodeAttribute(hp1, view, false);
    check_output_line("switched off: " + state());
    // A word outside the dictionary's reads as no clip; its flip writes
    // Standard.
    DB_Element(section)->putAtt(pmod, 7);
    // Reading leaves the 7 in the database; it is treated as no clip without being corrected. The
    // flip that follows is what replaces it with 2.
    check_output_line("an unknown word: " + state());
    m.switchClipSide(hp1, view);
    check_output_line("its flip: " + state());
    const MUVO_SectionElement sp1(sp_named("/SP1"));
    // Code 0 is kept for "no section found" and is the answer both for a plane the view does not
    // use and for an element that is no view, so neither case needs a test before the call.
    check_output_line("a plane without a section: code " + std::to_string(m.getPmodeAttribute(sp1, view)) +
                      ", of no view " + std::to_string(m.getPmodeAttribute(hp1, DB_Element())));
    // The flip of the selection changes the section of the view the 3D view
    // clips by, and nothing without one.
    m.drawPlanes(view->asPointer());
    // Drawing from a view takes the planes its sections use: /HP1 gets its segment and /SP1, which
    // has no section in /VIEW1, gets none.
    check_output_line("the view's planes drawn: /HP1 " + plane_tree(sp_named("/HP1")) + ", /SP1 " +
                      plane_tree(sp_named("/SP1")));
    select_only(sp_named("/HP1"));
    // Run first without a clip view, where PMOD has to stay 2. The same call after setClipView
    // writes 3, so the difference comes from the clip view alone.
    m.flipSelection();
    check_output_line("flip without a clip view: " + state());
    m.setClipView(view);
    m.flipSelection();
    check_output_line("flip by the clip view: " + state());
    // An id list naming an element deleted since is passed over.
    MUVO_SectionElement(sp_named("/VIEW1/IDS")->mrbFirstMember()).deleteElement_NoUpdate();
    // The new ADDE is given no attributes, so it names no element, and the first entry is gone
    // altogether. The check is that showClipItems gets through such a list; the line after it
    // shows that it returned.
    DB_Element(sp_named("/VIEW1/IDS"))->create(1000, NOUN_ADDE);
    m.showClipItems(hp1, true, view);
    check_output_line("clip items shown");
    return 0;
}

TEST_F(SectionPlanesOnAbc, AViewsSectionGivesAndFlipsTheClipSide) {
    const Outcome outcome = check_on_design(view_section_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Written 2 (Standard) the code is 3 and the drawing cuts on the
    // standard side; 3 (Reversed) gives code 2.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "found: view yes, a plane as a view no, library yes, none no\n"
              "as written: PMOD 2 code 3 clips 1\n"
              "flipped: PMOD 3 code 2 clips 1\n"
              "flipped back: PMOD 2 code 3 clips 1\n"
              "switched off: PMOD 1 code 2 clips 0\n"
              "an unknown word: PMOD 7 code 2 clips 0\n"
              "its flip: PMOD 2 code 3 clips 1\n"
              "a plane without a section: code 0, of no view 0\n"
              "the view's planes drawn: /HP1 tag -3: 100 301 302x21 303x2, /SP1 no segment\n"
              "flip without a clip view: PMOD 2 code 3 clips 1\n"
              "flip by the clip view: PMOD 3 code 2 clips 1\n"
              "clip items shown\n")
        << outcome.out;
}

// Flipping the clip side of /HP1's section in /VIEW1 turns the arrow and
// the ticks the view's planes are drawn with; the outline stays.
int clip_side_drawing_checks() {
    // Joins the two halves tested apart above: the flip written to the section and the drawing
    // that depends on the side. No plane is drawn before the first look, which does it itself.
    BoxedPlanes& m = start_planes();
    const DB_Element view = m.findView("/VIEW1");
    const MUVO_SectionElement hp1(sp_named("/HP1"));
    const auto look = [&] {
        // Each look draws the plane for the view again before reading it, so the result follows
        // the section's present side. Reading without this would compare against a drawing made
        // before the flip.
        m.showPlaneOfView(hp1, view);
        const std::array<int32_t, 2> name = gfx_sp_segment_of(hp1.element());
        // The array holds the arrow's shaft, the ticks and the outline, in that order. On a plane
        // without steps the arrow's head carries identifier 302 like the ticks, so it is among the
        // 21 counted.
        return std::array<std::vector<std::string>, 3>{sp_own_boxes(name, 100), sp_own_boxes(name, 302),
                                                       sp_own_boxes(name, 303)};
    };
    const auto standard = look();
    m.setClipView(view);
    select_only(sp_named("/HP1"));
    m.flipSelection();
    const auto reversed = look();
    check_output_line("clip code " + std::to_string(m.getPmodeAttribute(hp1, view)) + ", arrow " +
                      std::to_string(standard[0].size()) + " turned " +
                      std::to_string(!standard[0].empty() && sp_boxes_share_none(standard[0], reversed[0])) +
                      ", " + std::to_string(standard[1].size()) + " ticks turned " +
                      std::to_string(!standard[1].empty() && sp_boxes_share_none(standard[1], reversed[1])) +
                      ", outline kept " + std::to_string(standard[2] == reversed[2]));
    m.flipSelection();
    // A second flip has to restore the drawing exactly: the comparison covers the three sorted
    // lists of boxes, not just their sizes.
    check_output_line("flipped back: the standard look " + std::to_string(look() == standard));
    return 0;
}

TEST_F(SectionPlanesOnAbc, TheClipSideFlippedTurnsThePlanesMarksInItsView) {
    const Outcome outcome = check_on_design(clip_side_drawing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "clip code 2, arrow 1 turned 1, 21 ticks turned 1, outline kept 1\n"
              "flipped back: the standard look 1\n")
        << outcome.out;
}

}  // namespace
}  // namespace krv::testing

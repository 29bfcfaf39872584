// The selection set on ABC in the navigate mode with graphics: which
// element a pick selects, what comes along with it, the current object and
// element, the highlight of the segments, and the repair after the model
// and the draw list changed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_kept_reads.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "project_commands_fixture.h"
#include "tests/graphics/managers/abc_top_view.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv::testing {
namespace {

GFX_SelectedObjects& selection() { return GFX_SelectedObjects::instance(); }

std::unique_ptr<MUVO_Element> wrap(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return std::unique_ptr<MUVO_Element>(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
}

// "[names] current name" of the set.
std::string state(const GFX_SelectedObjects& set) {
    MUVO_ElementList list;
    set.getSelectedObjects(list);
    std::string text = "[";
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        // An implied tube has no name of its own.
        text += (text.size() > 1 ? " " : "") + (e->getDBName().empty() ? e->getType() : e->getDBName());
    }
    text += "]";
    if (list.size() != set.size()) text += " of " + std::to_string(set.size());
    text += " current ";
    const MUVO_Element* current = set.currentElementElement();
    return text + (current != nullptr ? current->getDBName() : "none");
}

// A pick of the element's segment, or of the implied tube after it (its
// group's name: the first word negated).
void pick(std::string_view name, bool extend, bool menu_pick = false, bool tube = false) {
    GFX_SelectionFlags flags;
    flags.extend = extend;
    flags.menuPick = menu_pick;
    std::array<int32_t, 2> words = sample_element(name);
    if (tube) words[0] = -words[0];
    selection().doSelection(words.data(), NOUN_WORL, flags);
}

int32_t edge_colour(std::string_view name) {
    gfx_goto_segment(sample_element(name));
    return pelvane::VRG_get_attribute(segment_attribute::EDGE_COLOUR);
}

// What a highlight changes of the elements' segments: edges, edge colour,
// colour, style number and line style.
std::string looks(std::string_view first, std::string_view second) {
    std::string text;
    for (const std::string_view name : {first, second}) {
        gfx_goto_segment(sample_element(name));
        using namespace segment_attribute;
        for (const int32_t attribute : {EDGES, EDGE_COLOUR, COLOUR, STYLE_NUMBER, LINE_STYLE}) {
            text += " " + std::to_string(pelvane::VRG_get_attribute(attribute));
        }
    }
    return text;
}

// The draw list started with graphics, the navigate mode, and the
// elements drawn.
void start_navigating(std::initializer_list<std::string_view> drawn) {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    for (const std::string_view name : drawn) KRV_DrawList::instance()->add(wrap(name).get());
    check_output_line("--- checks");
}

int picking_checks() {
    start_navigating({"/ZONEG"});
    const std::string before = looks("/VESSEL", "/PUMP");
    pick("/PUMP", false);
    check_output_line("click /PUMP: " + state(selection()));
    check_output_line("  edge colour " + std::to_string(edge_colour("/PUMP")));
    pick("/VESSEL", true);
    check_output_line("control-click /VESSEL: " + state(selection()));
    pick("/PUMP", true);
    check_output_line("control-click /PUMP: " + state(selection()));
    check_output_line("  edge colour " + std::to_string(edge_colour("/PUMP")));
    pick("/SHELL", false);
    check_output_line("click /SHELL: " + state(selection()));
    pick("/PUMP", true);
    pick("/VESSEL", false, true);
    check_output_line("menu pick /VESSEL: " + state(selection()));
    pick("/PUMP", false);
    check_output_line("click /PUMP again: " + state(selection()));
    pick("/CASING", false);
    check_output_line("click /CASING: " + state(selection()));
    selection().clearAndRefresh();
    check_output_line(std::string("looks as before: ") + (looks("/VESSEL", "/PUMP") == before ? "yes" : "no"));
    return 0;
}

int tube_checks() {
    start_navigating({"/PZ"});
    pick("/EL1", false);
    check_output_line("click /EL1: " + state(selection()));
    pick("/EL2", true);
    check_output_line("control-click /EL2: " + state(selection()));
    selection().clear();
    pick("/P2-FL2", false, false, true);
    check_output_line("click the tube after /P2-FL2: " + state(selection()));
    pick("/P2-FL2", true, false, true);
    check_output_line("control-click it again: " + state(selection()));
    pick("/P2-V1", false);
    check_output_line("click /P2-V1: " + state(selection()));
    pick("/P2-V1", false);
    check_output_line("click /P2-V1 again: " + state(selection()));
    pick("/EL1", false);
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::QUICK_PIPE);
    pick("/P2-V1", true);
    check_output_line("quick pipe, control-click /P2-V1: " + state(selection()));
    selection().clear();
    pick("/P2-V1", true);
    check_output_line("quick pipe, empty, control-click /P2-V1: " + state(selection()));
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    return 0;
}

// The automatic factory with piping and hanger components significant, as a
// mode that edits components sees them, so that the tube and hanger rules
// have components to work between.
class ComponentFactory : public MUVO_Auto_ElementFactory {
public:
    using MUVO_Auto_ElementFactory::isSignificantElement;
    bool isSignificantElement(const DB_Element& element) override {
        const DB_Noun* type = element->type();
        return type == NOUN_ELBO || type == NOUN_TEE || is_hang_element(element) ||
               MUVO_Auto_ElementFactory::isSignificantElement(element);
    }
};

std::string with_component_factory(const std::function<void()>& checks) {
    static ComponentFactory factory;
    MUVO_ElementFactory* before = MUVO_Element::currentFactory();
    MUVO_Element::setFactory(&factory);
    checks();
    MUVO_Element::setFactory(before);
    return {};
}

int component_tube_checks() {
    start_navigating({"/PZ"});
    with_component_factory([] {
        GFX_SelectionFlags extend;
        extend.extend = true;
        extend.withLinked = false;
        const MUVO_ElementList none;
        selection().doSelectionPickObj(wrap("/P2-E1").get(), none, true, extend);
        selection().doSelectionPickObj(wrap("/P2-T1").get(), none, true, extend);
        check_output_line("/P2-E1, control /P2-T1: " + std::to_string(selection().size()) + " " + state(selection()));
        selection().doSelectionPickObj(wrap("/P2-T1").get(), none, true, extend);
        check_output_line("control /P2-T1 again: " + std::to_string(selection().size()) + " " + state(selection()));
        MUVO_ElementList area;
        area.addObjectToList(wrap("/P2-E1").release());
        area.addObjectToList(wrap("/P2-T1").release());
        selection().multiSelection(area, GFX_SelectionFlags());
        check_output_line("area /P2-E1 /P2-T1: " + std::to_string(selection().size()) + " " + state(selection()));
        GFX_SelectionFlags subtract;
        subtract.subtract = true;
        MUVO_ElementList less;
        less.addObjectToList(wrap("/P2-T1").release());
        selection().multiSelection(less, subtract);
        check_output_line("area subtract /P2-T1: " + std::to_string(selection().size()) + " " + state(selection()));
    });
    return 0;
}

int hanger_checks() {
    start_navigating({"/PZ"});
    with_component_factory([] {
        MUVO_ElementList area;
        area.addObjectToList(wrap("/H2-R1").release());
        selection().multiSelection(area, GFX_SelectionFlags());
        check_output_line("area /H2-R1: " + std::to_string(selection().size()) + " " + state(selection()));
        GFX_SelectionFlags subtract;
        subtract.subtract = true;
        MUVO_ElementList less;
        less.addObjectToList(wrap("/H2-A1").release());
        selection().multiSelection(less, subtract);
        check_output_line("area subtract /H2-A1: " + std::to_string(selection().size()) + " " + state(selection()));
        selection().clear();
        const MUVO_ElementList none;
        selection().doSelectionPickObj(wrap("/H2-A1").get(), none, true, GFX_SelectionFlags());
        check_output_line("pick /H2-A1: " + std::to_string(selection().size()) + " " + state(selection()));
    });
    return 0;
}

int whole_set_checks() {
    start_navigating({"/ZONEG"});
    GFX_SelectedObjects& set = selection();
    {
        std::ostringstream dump;
        set.print(dump);
        check_output_line("empty dump: " + dump.str());
    }
    const std::unique_ptr<MUVO_Element> pump = wrap("/PUMP");
    const std::unique_ptr<MUVO_Element> vessel = wrap("/VESSEL");
    const bool added = set.addObject(pump.get());
    const bool added_again = set.addObject(pump.get());
    const bool plain_add_again = set.add(pump.get());
    check_output_line("addObject /PUMP " + std::to_string(added) + ", again " + std::to_string(added_again) +
                      "; add again " + std::to_string(plain_add_again));
    set.addObject(vessel.get());
    set.setCurrentObject(pump.get());
    // The current object's element is the key of its entry: named twice,
    // it is taken out once.
    set.removeObjects({set.currentObject(), set.currentObject()}, true);
    check_output_line("current /PUMP removed: " + state(set));
    set.clear();
    set.addChildren(wrap("/ZONEG").get(), NOUN_ZONE);
    check_output_line("offspring of /ZONEG: " + state(set) + ", /PUMP edge colour " +
                      std::to_string(edge_colour("/PUMP")));
    set.clear();
    pick("/PUMP", false);
    pick("/VESSEL", true);
    pick("/SHELL", false);
    set.rebuild();
    check_output_line("rebuilt: " + state(set));
    // /PUMP goes from the database: its object goes at the repair, and
    // /VESSEL keeps its highlight.
    MUVO_ElementList changed;
    changed.addObjectToList(pump->objectCopy());
    check_output_line("delete /PUMP " + std::to_string(wrap("/PUMP")->deleteElement()));
    MUVO_ElementList none;
    const bool repaired = set.repairSelection(none, changed, none);
    check_output_line("repaired " + std::to_string(repaired) + ": " + state(set) + ", /VESSEL edge colour " +
                      std::to_string(edge_colour("/VESSEL")));
    KRV_DrawList::instance()->remove(vessel.get());
    const bool updated = set.updateAfterDrawListChanges();
    check_output_line("off the draw list " + std::to_string(updated) + ": " + state(set));
    return 0;
}

// The menu as lines: "start", "entry", "end" or "separator" and the text.
std::string menu_text(const GFX_MenuItems& menu) {
    std::string text;
    for (const auto& item : menu) {
        const char* kind = item->isStartSub() ? "start" : item->isEndSub() ? "end" : item->isSeparator() ? "separator"
                                                                                                          : "entry";
        text += std::string(kind) + (item->text.empty() ? "" : " " + item->text) + ";";
    }
    return text;
}

int context_menu_checks() {
    start_navigating({"/PZ"});
    for (const std::string_view name : {"/P2-E1", "/BEAM1", "/PUMP"}) {
        const std::unique_ptr<GFX_Graphical> object(GFX_MUVOGraphicalObject::create(wrap(name).get()));
        GFX_MenuItems menu;
        const int32_t size = object->addContextMenuItems(menu);
        check_output_line(std::string(name) + " " + std::to_string(size) + ": " + menu_text(menu));
    }
    // /S1-SP1 and its vertices, as the section-plane mode wraps them; the
    // plane keeps at least two vertices.
    const std::array<int32_t, 2> words = sample_element("/S1-SP1");
    const MUVO_SectionElement plane(DB_Element(DB_Ref(words[0], words[1])));
    const std::unique_ptr<MUVO_Element> first(plane.firstMember());
    const MUVO_SectionElement vertex(first->element());
    const std::array<const MUVO_Element*, 2> sections{&plane, &vertex};
    for (const MUVO_Element* section : sections) {
        const std::unique_ptr<GFX_Graphical> object(GFX_MUVOGraphicalObject::create(section));
        GFX_MenuItems menu;
        const int32_t size = object->addContextMenuItems(menu);
        check_output_line(section->getType() + " " + std::to_string(size) + ": " + menu_text(menu));
    }
    // The first ancestor entry of /P2-E1 selects that ancestor's pipe.
    const std::unique_ptr<GFX_Graphical> elbow(GFX_MUVOGraphicalObject::create(wrap("/P2-E1").get()));
    GFX_MenuItems entries;
    elbow->addContextMenuItems(entries);
    for (const auto& item : entries) {
        if (item->command() == nullptr || item->text.rfind("PIPE", 0) != 0) continue;
        item->command()->execute(4);
        break;
    }
    check_output_line("ancestor chosen: " + state(selection()));
    return 0;
}

int segment_checks() {
    start_navigating({"/ZONEG", "/P2"});
    // /PUMP's segment draws /CASING too: one segment.
    const std::unique_ptr<GFX_Graphical> pump(GFX_MUVOGraphicalObject::create(wrap("/PUMP").get()));
    pump->addVRGsegments();
    check_output_line("/PUMP segments " + std::to_string(pump->segments().size()));
    // The head of /P2/B1 twice: one child segment of the branch.
    const std::unique_ptr<MUVO_Element> branch = wrap("/P2/B1");
    const std::unique_ptr<MUVO_Element> head(MUVO_Element::currentFactory()->asMUVOElement(branch.get(), ATT_HPOS));
    std::vector<std::unique_ptr<GFX_Graphical>> heads;
    for (int i = 0; i < 2; ++i) {
        heads.emplace_back(GFX_MUVOGraphicalObject::create(head.get()));
        heads.back()->addVRGsegments();
    }
    const GFX_Segment* first = heads[0]->segments().front();
    const GFX_Segment* second = heads[1]->segments().front();
    check_output_line(std::string("head segments shared: ") +
                      (first != nullptr && second != nullptr && first->name() == second->name() ? "yes" : "no"));
    // A stepped plane's object leaves its segments alone in a move.
    const std::array<int32_t, 2> words = sample_element("/S1-SP1");
    const MUVO_SectionElement plane(DB_Element(DB_Ref(words[0], words[1])));
    const std::unique_ptr<GFX_Graphical> object(GFX_MUVOGraphicalObject::create(&plane));
    object->addVRGsegments();
    D3_Transform before;
    gfx_goto_segment(gfx_element_segment_name(plane.getRef()));
    gfx_get_matrix(before);
    object->startMove(0);
    D3_Transform shift;
    shift.translate(D3_Vector(100, 0, 0));
    object->makeMove(shift);
    D3_Transform after;
    gfx_goto_segment(gfx_element_segment_name(plane.getRef()));
    gfx_get_matrix(after);
    check_output_line(std::string("plane unmoved: ") + (before == after ? "yes" : "no"));
    // /PUMP's does move, and goes back when the move is quit.
    const auto pump_matrix = [] {
        D3_Transform matrix;
        gfx_goto_segment(sample_element("/PUMP"));
        gfx_get_matrix(matrix);
        return matrix;
    };
    const D3_Transform start = pump_matrix();
    pump->startMove(0);
    pump->makeMove(shift);
    const bool moved = !(pump_matrix() == start);
    pump->quitMove();
    check_output_line(std::string("pump moved: ") + (moved ? "yes" : "no") + ", back: " +
                      (pump_matrix() == start ? "yes" : "no"));
    return 0;
}

// The segments of /P2/B1's head and tail points, the kernel's short ways on
// or off: where each point's child segment is put in its host's frame,
// written exactly.
int point_segment_checks(bool short_ways) {
    db_set_kernel_shortcuts(short_ways);
    start_navigating({"/P2"});
    const std::unique_ptr<MUVO_Element> branch = wrap("/P2/B1");
    for (const DB_Attribute* end : {ATT_HPOS, ATT_TPOS}) {
        const std::unique_ptr<MUVO_Element> point(MUVO_Element::currentFactory()->asMUVOElement(branch.get(), end));
        const std::unique_ptr<GFX_Graphical> object(GFX_MUVOGraphicalObject::create(point.get()));
        object->addVRGsegments();
        GFX_Segment* child = object->segments().front();
        D3_Transform matrix;
        if (child != nullptr && child->gotoSegment()) gfx_get_matrix(matrix);
        std::ostringstream line;
        line << std::hexfloat << (end == ATT_HPOS ? "head" : "tail") << " at " << matrix.shift().x() << ' ' << matrix.shift().y() << ' '
             << matrix.shift().z();
        check_output_line(line.str());
    }
    db_set_kernel_shortcuts(true);
    return 0;
}

int deletion_checks() {
    start_navigating({"/ZONEG"});
    GFX_SelectedObjects& set = selection();
    set.addObject(wrap("/PUMP").get());
    // Answered no, then yes; the objects stay for the caller to clear.
    for (int i = 0; i < 2; ++i) {
        const bool deleted = set.deleteSelection();
        check_output_line(" deleted " + std::to_string(deleted) + ", /PUMP in the database " +
                          std::to_string(gfx_element_alive(wrap("/PUMP").get())) + ", selected " +
                          std::to_string(set.size()));
    }
    return 0;
}

// A graphics command field of a menu with the callback text, bound by its
// tag as the menu's item is made.
int32_t command_field(int32_t menu, int32_t popup, const std::string& text) {
    int32_t made = 0;
    FZCRMF("CALLBACK", "F", "Label", text, 0, made);
    HINSEL(made, menu, forms_tree::kLastChild);
    FSTMFC(made, 1);
    FZBMFL(popup, made);
    return made;
}

int movable_selection_field_checks() {
    start_navigating({"/ZONEG"});
    GFX_CommandTable& table = GFX_CommandTable::instance();
    table.buildBase();
    // The module runs without forms here: a store for the menu's fields.
    int32_t status = -1;
    FMINIT("KRVTEST", nullptr, status);
    int32_t menu = 0;
    HCRTEL(FZMAIN(), 1, 1, menu);
    HTYPEL(menu, forms_kind::MENU);
    const int32_t popup = kandor::UICRPP(kandor::UICRPN(0, "W", 0, 0, 200, 100, "W", 0), 0, "POP");
    // The tags of the move and rotate fields, codes 54 to 67 in order.
    std::vector<int32_t> moves;
    for (const char* tag : {"SMO3", "SM3D", "SMSN", "SRWO", "SRAX", "SRAY", "SRAZ", "HMO3", "HM3D", "HMSN", "HRWO",
                            "HRAX", "HRAY", "HRAZ"}) {
        moves.push_back(command_field(menu, popup, std::string("E.") + tag));
    }
    const int32_t dels = command_field(menu, popup, "E.DELS");
    // As the manager's selecting operations do after each change.
    const auto states = [&](std::string_view when) {
        table.updateEditStates();
        int active = 0;
        for (const int32_t f : moves) active += FQUMFA(f) ? 1 : 0;
        check_output_line(std::string(when) + ": can move " + std::to_string(GFX_InteractionManager::instance()->canMoveSelection()) +
                          ", move fields active " + std::to_string(active) + " of " + std::to_string(moves.size()) +
                          ", E.DELS active " + std::to_string(FQUMFA(dels)));
    };
    states("nothing selected");
    pick("/PUMP", false);
    states("navigate, /PUMP picked");
    selection().clearAndRefresh();
    states("cleared");
    table.forgetMenuItems();
    return 0;
}

// A fence over the whole view of /P1's head selects what a click on each
// part selects: the elbow /EL1 itself, with the branch's head and the tubes
// the fence holds; the pipe has no draw-list entry of its own, its branch
// has.
int fence_checks() {
    show_abc_top_view(0.0F, 0.0F, {"/P1"});
    check_output_line("--- checks");
    V3_View* view = V3_ViewRegistry::instance().currentView();
    GFX_SelectBox box;
    box.startSelectBox(1, 1, false, view);
    MUVO_ElementList list;
    box.endSelect(398, 398, view, list);
    selection().multiSelection(list, GFX_SelectionFlags());
    check_output_line("fence: " + state(selection()));
    selection().clear();
    pick("/EL1", false);
    check_output_line("click /EL1: " + state(selection()));
    return 0;
}

// The same selection changes with the add list's entries found through its
// index and read one by one: a fence over the view with everything below
// /ZONEG drawn, an element added, one taken off the draw list and put back,
// each with the set, its highlight and a checksum of the view's picture.
int lookup_checks(bool indexed) {
    draw_list_record().lookups_indexed = indexed;
    show_abc_top_view(0.0F, 0.0F, {"/ZONEG", "/P1"}, -60.0F);
    check_output_line("--- checks");
    V3_View* view = V3_ViewRegistry::instance().currentView();
    const auto picture = [&] {
        pelvane::VRG_update(0);
        pelvane::ViewPicture shown;
        pelvane::pelvane_view_picture(view->window(), shown);
        uint64_t sum = 0;
        for (const uint32_t colour : shown.colour) sum = sum * 1099511628211ULL + colour;
        return std::to_string(sum);
    };
    const auto line = [&](std::string_view when) {
        check_output_line(std::string(when) + ": " + state(selection()) + ", /PUMP edge colour " +
                          std::to_string(edge_colour("/PUMP")) + ", picture " + picture());
    };
    GFX_SelectBox box;
    MUVO_ElementList fenced;
    box.getFenceSelection(fenced, 1, 1, 398, 398, view);
    selection().multiSelection(fenced, GFX_SelectionFlags());
    line("fence");
    MUVO_ElementList one;
    one.addObjectToList(wrap("/VESSEL").release());
    selection().addToSelection(one);
    line("add /VESSEL");
    const std::unique_ptr<MUVO_Element> pump = wrap("/PUMP");
    KRV_DrawList::instance()->remove(pump.get());
    selection().updateAfterDrawListChanges();
    line("/PUMP off the draw list");
    KRV_DrawList::instance()->add(pump.get());
    selection().setSelectionNoEvents(one);
    selection().addToSelection(fenced);
    line("/PUMP back, fence added");
    return 0;
}

// The selection changes of lookup_checks with each element's type read on
// the validity check's visit, or on a visit of its own (the kernel's short
// ways off); then what the validity check answers for the selected
// elements and implied tubes and for an element deleted after it was
// wrapped, each with whether the factory and the wrapper's handle then
// find the element significant.
int type_read_checks(bool short_ways) {
    db_set_kernel_shortcuts(short_ways);
    lookup_checks(true);
    MUVO_ElementList selected;
    selection().getSelectedObjects(selected);
    std::vector<std::unique_ptr<MUVO_Element>> wrapped;
    for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) {
        wrapped.emplace_back(e->objectCopy());
    }
    // An element made and deleted after it was wrapped.
    DGOTO(sample_element("/ZONEG"));
    DCREAT(kDbDirectionFromEnd, name_code("EQUI"));
    const ElementRef made = current_reference();
    wrapped.emplace_back(MUVO_Element::currentFactory()->asMUVOElement(made.data()));
    DDELET();
    check_output_line("made and deleted an equipment, error " + std::to_string(db_last_error()));
    for (const std::unique_ptr<MUVO_Element>& e : wrapped) {
        if (e == nullptr) continue;
        const bool valid = e->Valid();
        const bool significant = MUVO_Element::currentFactory()->isSignificantElement(e.get());
        check_output_line("valid " + std::to_string(valid) + " " + e->getType() + " significant " +
                          std::to_string(significant) + " " + std::to_string(is_significant_type(e->element())));
    }
    db_set_kernel_shortcuts(true);
    return 0;
}

// The selection changes of lookup_checks with each owner, neighbour, type,
// validity, movability and branch frame read once for the step, or read
// again at each ask; then the dump of the set with whether it may move, and
// an element made, found valid and deleted inside one step, asked again.
int kept_read_checks(bool kept) {
    DB_KeptReads::setOn(kept);
    lookup_checks(true);
    std::ostringstream dump;
    selection().print(dump);
    check_output_line(dump.str() + "movable " + std::to_string(selection().checkIsMovable()));
    {
        const DB_KeptReads reads;
        DGOTO(sample_element("/ZONEG"));
        DCREAT(kDbDirectionFromEnd, name_code("EQUI"));
        const ElementRef made = current_reference();
        const std::unique_ptr<MUVO_Element> wrapped(MUVO_Element::currentFactory()->asMUVOElement(made.data()));
        const bool before = wrapped->Valid();
        const std::unique_ptr<MUVO_Element> owner(wrapped->owner());
        DDELET();
        check_output_line("made: valid " + std::to_string(before) + ", owner " +
                          (owner != nullptr ? owner->getDBName() : "none") + "; deleted: valid " +
                          std::to_string(wrapped->Valid()) + ", error " + std::to_string(db_last_error()));
    }
    DB_KeptReads::setOn(true);
    return 0;
}

class SelectionOnAbc : public ProjectCommands {};

// In the navigate mode equipment is what a pick selects; a pick on its
// member selects it, and a second pick on the current object moves the
// current element down to the member. A selected object shows the movable
// edge colour, and once the selection is gone the segments look as they
// did.
TEST_F(SelectionOnAbc, APickReplacesExtendsTogglesOrMovesTheCurrentElementDown) {
    const Outcome outcome = check_on_design(picking_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "click /PUMP: [/PUMP] current /PUMP\n"
              "  edge colour " + std::to_string(kGfxMovableHighlight) + "\n"
              "control-click /VESSEL: [/VESSEL /PUMP] current /PUMP\n"
              "control-click /PUMP: [/VESSEL] current /VESSEL\n"
              "  edge colour 0\n"
              "click /SHELL: [/VESSEL] current /SHELL\n"
              "menu pick /VESSEL: [/VESSEL /PUMP] current /SHELL\n"
              "click /PUMP again: [/VESSEL /PUMP] current /PUMP\n"
              "click /CASING: [/VESSEL /PUMP] current /CASING\n"
              "looks as before: yes\n");
}

// A component picked in the navigate mode is selected by itself, not its
// pipe, and stays selected when picked again. An orthogonal
// tube takes its straight leg (the leg from /P2-E1 to /P2-E2 runs on through
// the tee, whose run does not turn, and has three tube pieces) and gives it
// back on a second pick with Control; quick pipe routing refuses a
// Control-pick while anything is selected.
TEST_F(SelectionOnAbc, APickedTubeTakesItsLegAndQuickPipeRefusesExtending) {
    const Outcome outcome = check_on_design(tube_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "click /EL1: [/EL1] current /EL1\n"
              "control-click /EL2: [/EL1 /EL2] current /EL1\n"
              "click the tube after /P2-FL2: [/P2-E1 TUBI /P2-T1 TUBI /P2-FL1 /P2-G1 /P2-V1 /P2-G2 /P2-FL2 TUBI "
              "/P2-E2] current \n"
              "control-click it again: [] current none\n"
              "click /P2-V1: [/P2-V1] current /P2-V1\n"
              "click /P2-V1 again: [/P2-V1] current /P2-V1\n"
              "quick pipe, control-click /P2-V1: [/EL1] current /EL1\n"
              "quick pipe, empty, control-click /P2-V1: [/P2-V1] current /P2-V1\n");
}

// The tube between /P2-E1 and /P2-T1 comes along once both are selected
// and stays when /P2-T1 goes; an area selection brings the associates (the
// head of /P2/B2, which /P2-T1 branches into, and the head of /P2/B1 with
// the tube to it, which /P2-E1 meets within the angle tolerance) and a
// subtracting one takes them away again without adding tubes.
TEST_F(SelectionOnAbc, ATubeBetweenSelectedComponentsComesAlongButNotWhenSubtracting) {
    const Outcome outcome = check_on_design(component_tube_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2-E1, control /P2-T1: 3 [/P2-E1 TUBI /P2-T1] current /P2-E1\n"
              "control /P2-T1 again: 2 [/P2-E1 TUBI] current /P2-E1\n"
              "area /P2-E1 /P2-T1: 6 [HPOS of Branch /P2/B1 TUBI /P2-E1 TUBI /P2-T1 HPOS of Branch /P2/B2] current "
              "/P2-E1\n"
              "area subtract /P2-T1: 4 [HPOS of Branch /P2/B1 TUBI /P2-E1 TUBI] current /P2-E1\n");
}

TEST_F(SelectionOnAbc, TheWholeSetIsRepairedRebuiltAndDumped) {
    const Outcome outcome = check_on_design(whole_set_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "empty dump: \n"
              "----------------------\n"
              "Current selection list:\n"
              "Current object: NULL\n"
              "----------------------\n"
              "\n"
              "\n"
              "addObject /PUMP 1, again 1; add again 0\n"
              "current /PUMP removed: [/VESSEL] current /VESSEL\n"
              // A pipe is not picked whole: its components are, with its
              // branch's head and tail and its tubes.
              "offspring of /ZONEG: [/VESSEL /PUMP TPOS of Branch /P100/B1 HPOS of Branch /P100/B1 TUBI /P100/EL1 "
              "TUBI /FRAME /TANK3] current none, /PUMP edge colour 0\n"
              "rebuilt: [/VESSEL /PUMP] current /SHELL\n"
              "delete /PUMP 1\n"
              "repaired 1: [/VESSEL] current /SHELL, /VESSEL edge colour " + std::to_string(kGfxMovableHighlight) + "\n"
              "off the draw list 1: [] current none\n");
}

// A component offers what is connected, its leg and its ancestors in a
// submenu, a structural element what is attached, equipment below the
// world nothing; a stepped plane its step editing and one of its three
// vertices the step commands, deletion included. Choosing an ancestor
// selects it.
TEST_F(SelectionOnAbc, ObjectsOfferTheirAncestorsConnectionsLegsAndSteps) {
    const Outcome outcome = check_on_design(context_menu_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2-E1 7: start Select;entry Connected to ;entry Leg ;separator;entry PIPE  /P2;end;separator;\n"
              "/BEAM1 6: start Select;entry Attached to ;separator;entry STRU  /FRAME;end;separator;\n"
              "/PUMP 0: \n"
              "SPLA 2: entry Edit steps;separator;\n"
              "WPOS 4: entry Insert step after;entry Insert step before;entry Delete step;entry Exit;\n"
              // The pipe chosen selects what is picked of it: its components,
              // branch ends and tubes.
              "ancestor chosen: [TPOS of Branch /P2/B1 HPOS of Branch /P2/B1 TUBI /P2-E1 TUBI /P2-T1 TUBI /P2-FL1 "
              "/P2-G1 /P2-V1 /P2-G2 /P2-FL2 TUBI /P2-E2 TUBI TPOS of Branch /P2/B2 HPOS of Branch /P2/B2 TUBI /P2-E3 "
              "TUBI /P2-V2 TUBI /P2-E4 TUBI] current HPOS of Branch /P2/B1\n");
}

// A member drawn in its owner's segment adds none of its own; the two
// objects of one branch head draw into one child segment; a stepped plane
// ignores moves that other objects follow.
TEST_F(SelectionOnAbc, ObjectsListTheSegmentsTheirElementsAreDrawnIn) {
    const Outcome outcome = check_on_design(segment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PUMP segments 1\n"
              "head segments shared: yes\n"
              "plane unmoved: yes\n"
              "pump moved: yes, back: yes\n");
}

// A point's segment is put in its host's frame read once as where reading
// the frame again for the point's position puts it.
TEST_F(SelectionOnAbc, APointsSegmentSitsWhereReadingItsHostsFrameAgainPutsIt) {
    const Outcome once = check_on_design([] { return point_segment_checks(true); });
    ASSERT_EQ(once.status, 0) << once.out << once.err;
    const Outcome again = check_on_design([] { return point_segment_checks(false); });
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(checks_of(once.out), checks_of(again.out));
    EXPECT_NE(checks_of(once.out).find("head at"), std::string::npos) << checks_of(once.out);
    EXPECT_NE(checks_of(once.out).find("tail at"), std::string::npos) << checks_of(once.out);
}

TEST_F(SelectionOnAbc, DeletingTheSelectionAsksFirst) {
    RunOptions options;
    options.check = deletion_checks;
    options.batch = false;
    const Outcome outcome =
        run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "N\nY\n", options);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string question = "Delete the selected elements from the database?";
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n" + question + " deleted 0, /PUMP in the database 1, selected 1\n" +
                                          question + " deleted 1, /PUMP in the database 0, selected 1\n");
}

// In the navigate mode a movable selection can be deleted but not moved or
// turned: the move and rotate fields wait for an editing mode.
TEST_F(SelectionOnAbc, ANavigatedMovableSelectionGreysTheMoveFieldsButNotDelete) {
    const Outcome outcome = check_on_design(movable_selection_field_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "nothing selected: can move 0, move fields active 0 of 14, E.DELS active 0\n"
              "navigate, /PUMP picked: can move 1, move fields active 0 of 14, E.DELS active 1\n"
              "cleared: can move 0, move fields active 0 of 14, E.DELS active 0\n");
}

// A hanger component brings every member of its hanger and the hanger's
// head and tail along, by area or by a pick with the linked objects; a
// subtracting area takes the component alone away (only piping components
// and sections give their associates back).
TEST_F(SelectionOnAbc, AHangerComponentBringsItsHangersMembersHeadAndTail) {
    const Outcome outcome = check_on_design(hanger_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string hanger = "TPOS of Branch /H2 HPOS of Branch /H2 /H2-R1";
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n"
                                      "area /H2-R1: 4 [" + hanger + " /H2-A1] current TPOS of Branch /H2\n"
                                      "area subtract /H2-A1: 3 [" + hanger + "] current TPOS of Branch /H2\n"
                                      "pick /H2-A1: 4 [" + hanger + " /H2-A1] current /H2-A1\n");
}

// A fence over the whole view keeps the elbow, as a click on it does, not
// its pipe; /B1's head comes in with its tube, its arrive angle being
// within the angle tolerance.
TEST_F(SelectionOnAbc, AFenceSelectsTheElbowAsAClickDoes) {
    const Outcome outcome = check_on_design(fence_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "fence: [HPOS of Branch /B1 TUBI /EL1 TUBI] current HPOS of Branch /B1\n"
              "click /EL1: [/EL1] current /EL1\n");
}

// An index of the add list answers every look-up of a selection change as
// reading its entries one by one does.
TEST_F(SelectionOnAbc, SelectionChangesLookUpTheDrawListAsReadingItWholeDoes) {
    const Outcome indexed = check_on_design([] { return lookup_checks(true); });
    ASSERT_EQ(indexed.status, 0) << indexed.out << indexed.err;
    const Outcome read = check_on_design([] { return lookup_checks(false); });
    ASSERT_EQ(read.status, 0) << read.out << read.err;
    EXPECT_EQ(checks_of(indexed.out), checks_of(read.out));
    EXPECT_NE(checks_of(read.out).find("fence: [/"), std::string::npos) << checks_of(read.out);
}

// The validity check reading the element's type on its own visit, and the
// wrapper keeping it, answer every selection change, picture and check as
// reading the type on a visit of its own, on a handle of its own, does.
TEST_F(SelectionOnAbc, TheTypeReadOnTheValidityChecksVisitAnswersAsASecondVisitDoes) {
    const Outcome once = check_on_design([] { return type_read_checks(true); });
    ASSERT_EQ(once.status, 0) << once.out << once.err;
    const Outcome twice = check_on_design([] { return type_read_checks(false); });
    ASSERT_EQ(twice.status, 0) << twice.out << twice.err;
    EXPECT_EQ(checks_of(once.out), checks_of(twice.out));
    EXPECT_NE(checks_of(twice.out).find("valid 1 TUBI"), std::string::npos) << checks_of(twice.out);
    EXPECT_NE(checks_of(twice.out).find("valid 0"), std::string::npos) << checks_of(twice.out);
}

// Reading each owner, neighbour, type and validity once for a fence and its
// selection answers every selection change, picture and dump as reading
// them again at each ask does, and a deletion inside the step is seen.
TEST_F(SelectionOnAbc, AFencesReadsKeptForTheStepAnswerAsReadingThemAgainDoes) {
    const Outcome kept = check_on_design([] { return kept_read_checks(true); });
    ASSERT_EQ(kept.status, 0) << kept.out << kept.err;
    const Outcome again = check_on_design([] { return kept_read_checks(false); });
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(checks_of(kept.out), checks_of(again.out));
    EXPECT_NE(checks_of(kept.out).find("HPOS of Branch"), std::string::npos) << checks_of(kept.out);
    EXPECT_NE(checks_of(kept.out).find("made: valid 1, owner /ZONEG; deleted: valid 0"), std::string::npos)
        << checks_of(kept.out);
}

}  // namespace
}  // namespace krv::testing

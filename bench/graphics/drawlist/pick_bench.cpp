// Press, drag and release cycles of the "KRV_PICK_ANY" input mode over a
// shown 3D view of 2,000 drawn elements with p-points (the cylinders, saddles
// and dished heads of 500 equipment of the generated zone), each cycle
// decoding, qualifying and flashing the candidate under the cursor and
// writing the pick into the mode's DATA array; beside a plain loop that reads
// the ID buffer at the same pixels and looks the segment's element up in a
// std::unordered_map. Goal: the mode within 4 times the plain loop. Before
// timing, every pixel must give its element both ways.
// That loop leaves out most of what a pick must do, so beside it a plain
// cycle does the work each press, move and release asks for, by the
// kernels' own calls and nothing of the mode's machinery: the element made
// current to qualify it, the candidate flashed (its body, its p-lines off,
// each of its p-point markers shown once a place), the primitive under the
// cursor picked at press, move and release, the element's name read for the
// prompt at press and move (a p-point's number over a marker), the flash
// taken off, the element's type read, the point under the cursor and the
// view direction worked out and the result's eight values written; the
// goal's baseline.
// In the same program: RECREATE DISPLAY's macro (DERCDI) of a draw list of
// 10,000 equipment with 1,000 markers, beside writing the same lines to a
// file with fprintf. Goal: within 2 times. The macro names each entry and
// each marked element, read from the database; the plain writer's lines
// come ready-made, so beside it the same writer reads each of those names
// first (ELNAME, as every name written is read), the goal's baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "graphics/drawlist/view_events.h"
#include "graphics/kernel/graphics_kernel.h"
#include "language/expressions/expression_start.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/fatal_handler.h"
#include "module/library_start.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace {

using Ref = std::array<int32_t, 2>;
using Pixel = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-picks-4";
constexpr int32_t kDrawnEquipment = 500;
constexpr int32_t kCanvas = 400;
constexpr std::size_t kPixels = 200;

uint64_t key_of(const Ref& name) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(name[0])) << 32) | static_cast<uint32_t>(name[1]);
}

struct Bench {
    krv::bench::SampleSession session{"krv-pick-bench-", kPassword, false};
    int32_t view = 0;
    int32_t mode = 0;
    std::vector<Ref> primitives;
    std::vector<Ref> drawn;  // the draw list's entries, in order
    std::unordered_map<uint64_t, Ref> elements;  // segment name -> element
    std::vector<Pixel> pixels;                     // over drawn elements, spread across the view
    bool ready = false;

    Bench() {
        if (!session.ready) return;
        krv::install_plant_value_services();
        krv::CXINI();
        show_view();
        krv::testing::start_draw_list();
        primitives = krv::bench::make_generated_zone();
        if (primitives.size() != 4 * krv::bench::kGeneratedEquipment) return;
        for (int32_t e = 0; e < kDrawnEquipment; ++e) {
            for (int32_t k = 0; k < 4; ++k) {
                const Ref& p = primitives[static_cast<std::size_t>(4 * e + k)];
                elements[key_of(p)] = p;
            }
            krv::DGOTO(primitives[static_cast<std::size_t>(4 * e)]);
            Ref owner{};
            krv::DGETF(krv::name_code("OWNER"), owner);
            krv::drawlist_add_element(owner);
            drawn.push_back(owner);
        }
        krv::db_clear_error();
        look_at_the_drawn_rows();
        mode = krv::FDFINM(view, "any", "KRV_PICK_ANY", 1);
        if (mode == 0) return;
        krv::FSLVIN(view, mode);
        find_pixels();
        ready = pixels.size() == kPixels;
    }

    int32_t canvas() const { return krv::HGETI1(view, krv::gadget_word::WIDGET); }
    int32_t view_number() const { return krv::HGETI1(view, krv::view3d_word::VIEW_NUMBER); }

    void show_view() {
        // The module in graphics mode, as a graphical start leaves it.
        krv::SETMOD(krv::QRYMOD() | 1);
        int32_t status = -1;
        krv::FMINIT("KRVBENCH", nullptr, status);
        krv::FVSINI();
        kandor::kandor_reset();
        krv::GKINIT("ESC 38", krv::GKERRS);
        krv::FWSBEG(0, 0, krv::kSegmentGraphicsBit, status);
        if (krv::forms_record().view_popup == 0) krv::V3CRPU(krv::forms_record().view_popup);
        krv::fm_register_callbacks();
        krv::FSTPLG(static_cast<krv::InputModePlug>(&krv::KRVINM), krv::forms_plug::kInputMode);
        krv::FSTPLG(static_cast<krv::ViewEventPlug>(&krv::KRVEVG), krv::forms_plug::kViewEvent);
        int32_t form = 0;
        krv::FDFFRM("PICKS", form);
        view = krv::FDFGAD(form, "VIEW", krv::forms_kind::G3D);
        krv::FSGVSZ(view, 50.0F, 26.0F);
        krv::FSGPSN(view, krv::kAutomaticPosition, krv::kAutomaticPosition);
        krv::FFIGDT(view);
        int32_t result = 0;
        krv::FFIFRM(form, result);
        krv::FCHFDS(form, 0, 0, 0);
        krv::FZSHOW();
        kandor::UIST2I(canvas(), krv::widget_property::SIZE, kCanvas, kCanvas);
        krv::HPUTI1(view, krv::view3d_word::AREA_WIDTH, kCanvas);
        krv::HPUTI1(view, krv::view3d_word::AREA_HEIGHT, kCanvas);
        pelvane::GLVSIZ(view_number(), kCanvas, kCanvas);
    }

    // A plan view of the drawn rows of the grid (40 equipment 5 m apart a
    // row, 12.5 rows), shaded.
    void look_at_the_drawn_rows() {
        krv::FSG3LM(view, krv::Limits6{-3000, 198000, -3000, 63000, -10, 4000});
        krv::V3THRU(view, krv::Vector3{97500.0F, 30000.0F, 0.0F});
        krv::V3RANG(view, 400000.0F);
        krv::V3RADI(view, 100000.0F);
        krv::V3DIRN(view, krv::Vector3{0.0F, 0.0F, -1.0F});
        krv::V3STYL(view, krv::kShaded);
        krv::V3MAPV(view);
        pelvane::GLUPDA(view_number());
    }

    // Pixels whose segment is a drawn element, taken evenly over the picture.
    void find_pixels() {
        std::vector<Pixel> all;
        for (int32_t y = 0; y < kCanvas; ++y) {
            for (int32_t x = 0; x < kCanvas; ++x) {
                Ref element{};
                if (plain_pick(x, y, element)) all.push_back({x, y});
            }
        }
        if (all.size() < kPixels) return;
        for (std::size_t k = 0; k < kPixels; ++k) pixels.push_back(all[k * (all.size() / kPixels)]);
    }

    bool plain_pick(int32_t x, int32_t y, Ref& element) const {
        std::array<int32_t, pelvane::kLargestPickPath> buffer{};
        int32_t count = pelvane::kLargestPickPath;
        pelvane::GLGTPK(view_number(), count, buffer, x, y);
        if (count < 2) return false;
        const auto found = elements.find(key_of({buffer[0], buffer[1]}));
        if (found == elements.end()) return false;
        element = found->second;
        return true;
    }

    void mode_pick(const Pixel& at) const {
        kandor::kandor_queue_event(canvas(), kandor::kButtonPress, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
        kandor::kandor_queue_event(canvas(), kandor::kPointerDrag, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
        kandor::kandor_queue_event(canvas(), kandor::kClickRelease, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
        kandor::UISTRT();
    }

    // One press, move and release at a pixel doing the work the mode must
    // do, with nothing of its machinery; the element written to result.
    struct PlainResult {
        std::string kind;
        std::string sub_kind;
        Ref reference{};
        int32_t type = 0;
        double number = 0;
        std::string pline;
        std::string aid;
        std::array<float, 3> position{};
        std::array<float, 3> direction{};
    };

    static bool over_ppoint(const pelvane::SegmentName& pick) {
        return pick[0] != pelvane::kNoPick && pick[0] > 0 && pick[1] == 0;
    }

    static std::string plain_text(const Ref& element, const pelvane::SegmentName& pick) {
        std::array<int32_t, 256> words{};
        int32_t length = 0;
        int32_t status = 0;
        krv::ELNAME(element, 0, krv::name_code("TYNAMM"), words, length, status);
        std::string text = over_ppoint(pick) ? "P-point " + std::to_string(pick[0] - 1) + " of " : std::string();
        for (int32_t k = 0; k < length; ++k) text.push_back(static_cast<char>(words[static_cast<std::size_t>(k)]));
        return text;
    }

    void plain_flash(const Ref& element) const {
        const pelvane::SegmentName name{element[0], element[1]};
        int32_t saved = 0;
        krv::DSAVE(saved);
        krv::DGOTO(element);
        krv::DRESTO(saved);
        pelvane::GLGOTO(name);
        pelvane::GLSPAT(0, pelvane::kNullName, 1, 1);
        pelvane::GLSPAT(19, pelvane::kNullName, 1, 0);
        pelvane::GLSPAT(10, pelvane::kNullName, 1, 0);
        std::vector<std::array<float, 3>> earlier;
        pelvane::SegmentName identifier{};
        int32_t kind = 0;
        for (int32_t index = 0; pelvane::GLGPRI(index, identifier, kind); ++index) {
            if (kind != 10) continue;
            std::array<float, 3> point{};
            if (!pelvane::GLGPPT(index, identifier, point)) continue;
            const bool again = std::find(earlier.begin(), earlier.end(), point) != earlier.end();
            earlier.push_back(point);
            if (!again) pelvane::GLSPAT(10, identifier, 1, 1);
        }
        pelvane::GLFL(name, pelvane::kNullName);
    }

    bool plain_cycle(const Pixel& at, std::string& prompt, PlainResult& result) const {
        Ref element{};
        if (!plain_pick(at[0], at[1], element)) return false;
        plain_flash(element);
        for (int32_t event = 0; event < 2; ++event) {
            if (event == 1 && !plain_pick(at[0], at[1], element)) return false;
            pelvane::SegmentName refined{element[0], element[1]};
            pelvane::SegmentName pick{pelvane::kNoPick, 0};
            pelvane::GLPKPR(view_number(), refined, pick, at[0], at[1]);
            prompt = plain_text(element, pick);
        }
        pelvane::SegmentName refined{element[0], element[1]};
        pelvane::SegmentName pick{pelvane::kNoPick, 0};
        pelvane::GLPKPR(view_number(), refined, pick, at[0], at[1]);
        pelvane::GLUNFL({element[0], element[1]}, pelvane::kNullName);
        result.kind = over_ppoint(pick) ? "PPOINT" : "ELEMENT";
        result.number = over_ppoint(pick) ? pick[0] - 1 : 0;
        result.sub_kind = " ";
        result.pline = " ";
        result.aid = " ";
        int32_t saved = 0;
        krv::DSAVE(saved);
        krv::DGOTO(element);
        krv::DGETI(krv::name_code("TYPE"), result.type);
        krv::DRESTO(saved);
        result.reference = element;
        pelvane::GLGPOS(view_number(), at[0], kCanvas - at[1], result.position);
        krv::V3XDIR(view, result.direction);
        return true;
    }

    // The kind, number and type the mode wrote into its DATA array.
    std::string picked_kind() const {
        std::array<int32_t, 64> words{};
        int32_t count = 0;
        krv::ZEKGSV(krv::ZEKGET(krv::FQVPCB(mode), 1), words, static_cast<int32_t>(words.size()), count);
        std::string kind;
        for (int32_t k = 0; k < count; ++k) kind.push_back(static_cast<char>(words[static_cast<std::size_t>(k)]));
        return kind;
    }
    double picked_number() const {
        double number = -1;
        krv::ZEKGRV(krv::ZEKGET(krv::FQVPCB(mode), 4), number);
        return number;
    }
    int32_t picked_type() const {
        double type = 0;
        krv::ZEKGOR(krv::ZEKGET(krv::FQVPCB(mode), 3), "TYPE", type);
        return static_cast<int32_t>(type);
    }

    // The element the mode wrote into its DATA array.
    Ref picked() const {
        const int32_t dbref = krv::ZEKGET(krv::FQVPCB(mode), 3);
        double first = 0;
        double second = 0;
        krv::ZEKGOR(dbref, "REF1", first);
        krv::ZEKGOR(dbref, "REF2", second);
        return {static_cast<int32_t>(first), static_cast<int32_t>(second)};
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void check_same_elements() {
    Bench& b = bench();
    if (!b.ready) return;
    for (const Pixel& at : b.pixels) {
        Ref plain{};
        b.plain_pick(at[0], at[1], plain);
        b.mode_pick(at);
        if (b.picked() != plain) {
            std::fprintf(stderr, "at (%d, %d) the mode picked %d/%d, the ID buffer names %d/%d\n", at[0], at[1],
                         b.picked()[0], b.picked()[1], plain[0], plain[1]);
            std::exit(1);
        }
        std::string prompt;
        Bench::PlainResult result;
        if (!b.plain_cycle(at, prompt, result) || result.reference != plain || result.kind != b.picked_kind() ||
            result.number != b.picked_number() || result.type != b.picked_type()) {
            std::fprintf(stderr, "at (%d, %d) the plain cycle answers %s %g, the mode %s %g\n", at[0], at[1],
                         result.kind.c_str(), result.number, b.picked_kind().c_str(), b.picked_number());
            std::exit(1);
        }
    }
}

// The draw list of 10,000 equipment of one box each, far from the pick
// view, a thousand of them marked by name; and the macro's lines, as
// DERCDI writes them, for the plain writer.
struct Recreation {
    std::string macro;
    std::string plain;
    std::vector<std::string> lines;
    std::vector<Ref> named;  // each draw-list entry, then each marked element
    int32_t name_form = 0;   // the name form whose text the Add lines show
    bool ready = false;

    static std::string name_of(const Ref& element, int32_t form) {
        std::array<int32_t, 256> text{};
        int32_t length = 0;
        int32_t status = 0;
        krv::ELNAME(element, 0, form, text, length, status);
        std::string name;
        for (int32_t k = 0; k < length; ++k) name.push_back(static_cast<char>(text[static_cast<std::size_t>(k)]));
        return name;
    }

    // The form that gives each entry's Add line its name, or 0.
    int32_t form_of_the_lines() const {
        std::vector<std::string> adds;
        for (const std::string& line : lines) {
            // The lines end as the macro's file does, with a carriage return.
            if (line.starts_with("Add ")) adds.push_back(line.substr(4, line.find_first_of(" \r", 4) - 4));
        }
        for (const int32_t form : {krv::name_code("FLNM"), krv::name_code("NAME"), krv::name_code("FLNN")}) {
            bool same = adds.size() >= named.size() - 1'000;
            for (std::size_t k = 0; same && k < adds.size(); k += 997) same = adds[k] == name_of(named[k], form);
            if (same) return form;
        }
        return 0;
    }

    Recreation() {
        if (!bench().ready) return;
        const std::string zone = "/*\nNEW SITE /BENCHMARKSITE\nNEW ZONE /BENCHMARKZONE\n";
        if (krv::ZEKDO1(zone, static_cast<int32_t>(zone.size())) != 0) return;
        krv::SWOVWR();
        std::vector<Ref> equipment;
        for (int32_t e = 0; e < 10'000; ++e) {
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
            krv::bench::put_reals("POS", {1.0e6F + static_cast<float>(e % 100) * 2000.0F,
                                          static_cast<float>(e / 100) * 2000.0F, 0.0F});
            equipment.push_back(krv::bench::current_reference());
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("BOX"));
            krv::bench::put_reals("XLEN", {500});
            krv::bench::put_reals("YLEN", {500});
            krv::bench::put_reals("ZLEN", {500});
            krv::DRETUR();
            krv::DRETUR();
        }
        krv::db_clear_error();
        for (const Ref& e : equipment) krv::drawlist_add_element(e);
        named = bench().drawn;
        named.insert(named.end(), equipment.begin(), equipment.end());
        for (std::size_t k = 0; k < equipment.size(); k += 10) {
            const std::string mark = "MARK WITH (NAME) =" + std::to_string(equipment[k][0]) + "/" +
                                     std::to_string(equipment[k][1]) + "\n";
            krv::ZEKDO1(mark, static_cast<int32_t>(mark.size()));
            named.push_back(equipment[k]);
        }
        krv::db_clear_error();
        macro = bench().session.folder.file("state.mac");
        plain = bench().session.folder.file("plain.mac");
        krv::DERCDI("/" + macro);
        std::ifstream in(macro);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Each drawn equipment gives an "Add" line, each marker a "Mark" line.
        std::size_t adds = 0;
        std::size_t marks = 0;
        for (const std::string& line : lines) {
            adds += line.starts_with("Add ") ? 1 : 0;
            marks += line.starts_with("Mark ") ? 1 : 0;
        }
        name_form = form_of_the_lines();
        ready = adds >= 10'000 && marks == 1'000 && name_form != 0;
        if (!ready) std::fprintf(stderr, "the macro has %zu lines, %zu Add and %zu Mark, names %s\n", lines.size(), adds, marks,
                                name_form != 0 ? "as read" : "unlike any name form");
    }
};

Recreation& recreation() {
    static Recreation made;
    return made;
}

void BM_RecreateDisplay(benchmark::State& state) {
    Recreation& r = recreation();
    if (!r.ready) return state.SkipWithError("the draw list could not be made");
    const std::string name = "/" + r.macro;
    for (auto _ : state) krv::DERCDI(name);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.lines.size()));
}

void BM_PlainLines(benchmark::State& state) {
    Recreation& r = recreation();
    if (!r.ready) return state.SkipWithError("the draw list could not be made");
    for (auto _ : state) {
        std::FILE* file = std::fopen(r.plain.c_str(), "w");
        if (file == nullptr) return state.SkipWithError("no plain file");
        for (const std::string& line : r.lines) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.lines.size()));
}

void BM_ModeCycles(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ready) return state.SkipWithError("the view could not be made");
    std::size_t next = 0;
    for (auto _ : state) {
        b.mode_pick(b.pixels[next]);
        next = (next + 1) % b.pixels.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlainLoop(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ready) return state.SkipWithError("the view could not be made");
    std::size_t next = 0;
    for (auto _ : state) {
        Ref element{};
        benchmark::DoNotOptimize(b.plain_pick(b.pixels[next][0], b.pixels[next][1], element));
        benchmark::DoNotOptimize(element);
        next = (next + 1) % b.pixels.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlainCycles(benchmark::State& state) {
    Bench& b = bench();
    if (!b.ready) return state.SkipWithError("the view could not be made");
    std::size_t next = 0;
    std::string prompt;
    Bench::PlainResult result;
    for (auto _ : state) {
        if (!b.plain_cycle(b.pixels[next], prompt, result)) return state.SkipWithError("nothing was picked");
        benchmark::DoNotOptimize(prompt.data());
        benchmark::DoNotOptimize(result);
        next = (next + 1) % b.pixels.size();
    }
    if (prompt.empty()) state.SkipWithError("no prompt was made");
    state.SetItemsProcessed(state.iterations());
}

// The plain writer, each name read first as the macro's lines read them.
void BM_PlainLinesNamesRead(benchmark::State& state) {
    Recreation& r = recreation();
    if (!r.ready) return state.SkipWithError("the draw list could not be made");
    const int32_t form = r.name_form;
    int64_t characters = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(r.plain.c_str(), "w");
        if (file == nullptr) return state.SkipWithError("no plain file");
        for (const Ref& element : r.named) {
            std::array<int32_t, 256> text{};
            int32_t length = 0;
            int32_t status = 0;
            krv::ELNAME(element, 0, form, text, length, status);
            characters += length;
        }
        for (const std::string& line : r.lines) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    if (characters == 0) state.SkipWithError("no name was read");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.lines.size()));
}

BENCHMARK(BM_ModeCycles)->Name("KRV_PICK_ANY_press_drag_release")->Iterations(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Name("GLGTPK_unordered_map")->Iterations(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCycles)
    ->Name("PlainPressMoveReleaseWithTheRequiredWork")
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecreateDisplay)->Name("DERCDI_10000_entries_1000_markers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLines)->Name("fprintf_same_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLinesNamesRead)->Name("fprintf_same_lines_names_read")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench().ready) {
        std::fputs("the pick view could not be made\n", stderr);
        return 1;
    }
    check_same_elements();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

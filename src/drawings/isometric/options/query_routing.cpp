/*
 * Turns a query step into a report in the query buffer, and also writes the full report of the
 * options. ISSQUE looks the step up in three tables and then in switches; some steps write nothing
 * and only keep an index, type, table or count in static words that a later step reads, so the
 * order of steps within a query matters. QOPT does not use those words: it calls the reports
 * directly in a fixed order, and mode 1 ends it early.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "database/access/masprp/mass_level.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/options/rule_queries.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/symbols/symbol_query.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/token_accessors.h"
#include "query/value_formatting.h"
#include "runtime/output/query_routines.h"
#include "system/process/system_queries.h"

namespace krv {

using namespace iso_query;

namespace {

constexpr int32_t kReportEverything = 1000;
constexpr int32_t kMassLevelStep = 26;

// The element types whose user-defined attributes steps 123 to 140 list.
constexpr std::array<std::pair<int32_t, int32_t>, 12> kAttributeTypes = {{
    {123, name_code("PIPE")}, {124, name_code("BRAN")}, {125, name_code("SITE")}, {126, name_code("ZONE")},
    {129, kAnyComponentType}, {134, name_code("ELBO")}, {135, name_code("FLAN")}, {136, name_code("VALV")},
    {137, name_code("TEE")}, {138, name_code("REDU")}, {139, name_code("GASK")}, {140, name_code("SPLDRG")},
}};

// Has the signature of a single report, so step 85 can stand in the table like the others and run
// all eight texts.
void all_sheet_texts(int32_t mode) {
    for (void (*report)(int32_t) : {QATXDR, QATXTB, QATXPR, QATXPL, QATXLS, QATXWB, QATXBR, QATXBT}) report(mode);
}

// The reports that take only the mode, by step.
using Report = void (*)(int32_t);
// The steps listed here, in the two other tables and in the switches do not overlap. Keep it so
// when adding one: the first match returns, and a later entry with the same step would not be
// reached.
constexpr std::array<std::pair<int32_t, Report>, 97> kReports = {{
    {2, QCUTTI}, {3, QCUTMA}, {4, QCHARH}, {5, QHYPER}, {6, QDATE},
    {8, QDIMEN}, {9, QMARGI}, {10, QSIZE}, {11, QFLOWA}, {12, QFRAME}, {13, QFALLI}, {14, QISOTY},
    {15, QLOOSE}, {16, QMATCO}, {17, QMATER}, {18, QOUTPU}, {19, QPLOTT}, {20, QCHARS},
    {22, QPICTU}, {23, QSTACK}, {24, QSPLIT}, {25, QSPOOL}, {26, QSUPPO}, {27, QISO}, {29, QWELDN},
    {30, QWELDT}, {31, QDIAGN}, {32, QTESTP}, {33, QOUNIT}, {35, QPRBOR}, {36, QMESSF}, {37, QTRANF},
    {38, QMATLF}, {39, QDETAI},
    {44, QCONTJ}, {45, QTAGGI}, {46, QINSTR}, {48, QDELIM}, {49, QRESER}, {50, QINSUL}, {51, QTRACI},
    {52, QPROJN}, {53, QMARKR}, {54, QWELDI}, {55, QATTA}, {56, QMESAC},
    {58, QTOLER}, {59, QSPECB}, {60, QAXES}, {61, QMTEXT}, {62, QCONTI}, {63, QITEMC}, {64, QCLLEF},
    {65, QBOLTI}, {66, QCOORD}, {67, QELEV}, {68, QCUTPF}, {69, QZERSK}, {70, QFALSK}, {71, QATXBT},
    {72, QDEBUG}, {73, QSKEWB}, {74, QBENDR}, {75, QSUPPF}, {76, QITEML},
    {78, QTAPPI}, {79, QTRUNC}, {80, QEQUIN}, {81, QCONTW}, {82, QTUSPL}, {83, QREPEA},
    {85, all_sheet_texts}, {86, QATXDR}, {87, QATXTB}, {88, QATXPR}, {89, QATXPL}, {90, QATXLS}, {91, QATXWB},
    {92, QDTEXT}, {93, QLEGLE}, {94, QOVESK}, {95, QREFDM}, {97, QBOLTF}, {102, QCOMPF}, {103, QCOMPI},
    {105, QATXBR}, {106, QANGLE}, {107, QWELDF}, {108, QBENDF}, {109, QCONTN}, {110, QJOINO},
    {111, QLOGIC}, {112, QSHORT}, {113, QPDELI}, {122, QLINTH}, {133, QBENDN},
}};

// The indexed reports, by step.
using IndexedReport = void (*)(int32_t, int32_t);
// These reports get the index kept in the query words: step 57 sets it, step 96 puts it back to 0
// for all entries, and until then the last one stays.
constexpr std::array<std::pair<int32_t, IndexedReport>, 5> kIndexedReports = {{
    {28, QWASTA}, {34, QUNDER}, {41, QTITLB}, {43, QATEXT}, {47, QKEYS},
}};

// Step 115 picks the table and puts the count back to 1, so a count from step 130 must come after
// it. Table 3 from step 115 and then count 4 from step 130 make step 131 call QMATTB(3, 5, 4,
// mode).
void material_step(int32_t step, int32_t mode) {
    IsoQueryWords& words = iso_query_words();
    switch (step) {
    case 114: QMATTB(0, 0, 0, mode); break;
    case 115:
        words.materialTable = TKVALI();
        words.materialCount = 1;
        break;
    case 116: QMATTB(-1, 0, 0, mode); break;
    case 117: QMATTB(words.materialTable, 2, 0, mode); break;
    case 118: QMATTB(words.materialTable, 4, 0, mode); break;
    case 119: QMATTB(words.materialTable, 3, 0, mode); break;
    case 120: QMATTB(words.materialTable, 1, 0, mode); break;
    case 121: QMATTB(words.materialTable, 0, 0, mode); break;
    case 130: words.materialCount = TKVALI(); break;
    case 131: QMATTB(words.materialTable, 5, words.materialCount, mode); break;
    case 132: QMATTB(words.materialTable, 6, words.materialCount, mode); break;
    default: break;
    }
}

}  // namespace

IsoQueryWords& iso_query_words() {
    static IsoQueryWords words;
    return words;
}

void ISSQUE(int32_t& step) {
    // This gives 0 or 2, so a report reached through a step does not run in mode 1; that mode
    // comes from other callers of QOPT.
    const int32_t mode = buffer_mode();
    IsoQueryWords& words = iso_query_words();
    // QOPT leaves out the detail lists, so they are added here.
    if (step == kReportEverything) {
        QOPT(mode);
        QDETAI(mode);
        return;
    }
    for (const auto& [number, report] : kReports) {
        if (number == step) {
            report(mode);
            return;
        }
    }
    for (const auto& [number, report] : kIndexedReports) {
        if (number == step) {
            report(words.index, mode);
            return;
        }
    }
    for (const auto& [number, type] : kAttributeTypes) {
        if (number == step) {
            // Only the type is kept here; step 127 or 128 reports on it afterwards, with a value
            // from the command or with -1.
            words.elementType = type;
            return;
        }
    }
    switch (step) {
    case 42: QAPPWT(number_token_text(), mode); break;
    case 57: words.index = TKVALI(); break;
    case 84: QAPPWT({}, mode); break;
    case 96: words.index = 0; break;
    // Step 98 sets the flag and step 99 clears it; step 101 reads it to choose between QPREPR and
    // QPSTPR.
    case 98: case 99: words.preProcessors = step == 98; break;
    case 101:
        if (words.preProcessors) {
            QPREPR(words.index, mode);
        } else {
            QPSTPR(words.index, mode);
        }
        break;
    case 127: QSETUD(words.elementType, TKVALI(), mode); break;
    case 128: QSETUD(words.elementType, -1, mode); break;
    default: material_step(step, mode); break;
    }
}

void QSUFIX(int32_t& /*step*/) {
    std::array<char, 20> suffix{};
    SYUNQT(suffix);
    // The text ends at the first zero, or takes all 20 characters when there is none, so a full
    // buffer needs no terminator.
    const std::string_view text(suffix.data(), std::find(suffix.begin(), suffix.end(), '\0') - suffix.begin());
    QADCHS(text);
    QADNL();
}

void QISRPR(int32_t& step) {
    if (step == kMassLevelStep) QPTMAS();
}

namespace {

// The bore and distance units, in the recreate file as the commands that set
// them.
void units(int32_t mode) {
    // Modes 0 and 2 use the ordinary units report and stop here. Mode 1 writes two whole command
    // lines instead, because the recreate file is run as commands.
    if (!recreating(mode)) return QPTUNI();
    text("UNITS BORE");
    separate();
    QADHS1(QBORUN());
    line_end();
    text("UNITS DISTANCE");
    separate();
    QADHS1(QDISUN());
    line_end();
}

}  // namespace

// Lines come out in call order, so moving a call moves its lines in the full report and the
// recreate file alike. The mode is handed on unchanged to each report.
void QOPT(int32_t mode) {
    QAPPWT({}, mode);
    units(mode);
    for (Report report : {QPRBOR, QCUTTI, QCUTMA, QCHARH, QHYPER, QDATE}) report(mode);
    for (int32_t kind = kStringDistance; kind <= kSupportDistance; ++kind) QDIMD1(mode, kind);
    for (Report report : {QDIMEN, QSUPPO, QMARGI, QSIZE, QFLOWA, QFRAME, QRESER, QFALLI, QANGLE, QLOOSE, QISOTY,
                          QOUTPU, QOUNIT, QMARKR, QPLOTT, QPICTU, QSTACK, QSPLIT, QSPOOL, QISO}) {
        report(mode);
    }
    // Index 0 is given literally here and in the indexed reports below, so an index left by step
    // 57 does not narrow the full report.
    QWASTA(0, mode);
    for (Report report : {QWELDN, QWELDI, QWELDT}) report(mode);
    QUNDER(0, mode);
    for (Report report : {QSYMBF, QMESSF, QTRANF, QCLLEF, QCUTPF, QSUPPF, QMATLF, QMATCO, QMATER}) report(mode);
    QMATTB(0, 0, 0, mode);
    QCOMPF(mode);
    QCOMPI(mode);
    QTITLB(0, mode);
    QATEXT(0, mode);
    QTAGGI(mode);
    QINSTR(mode);
    QKEYS(0, mode);
    for (Report report : {QDELIM, QINSUL, QTRACI, QPROJN, QATTA, QTOLER, QSPECB, QAXES, QCONTI, QITEMC, QBOLTI,
                          QCOORD, QELEV, QSKEWB, QZERSK, QFALSK}) {
        report(mode);
    }
    QTEXTP(0, mode);
    for (Report report : {QDEBUG, QBENDR, QITEML, QTAPPI, QTRUNC, QEQUIN, QOUTCO, QTUSPL, QREPEA, QMTEXT, QDTEXT,
                          QLEGLE, QOVESK, QREFDM, QBOLTF}) {
        report(mode);
    }
    QPREPR(0, mode);
    QPSTPR(0, mode);
    for (Report report : {QWELDF, QBENDF, QCONTN, QCONTW, QCONTJ, QJOINO, QBENDN, QLOGIC, QSHORT, QPDELI, QLINTH,
                          QMESAC}) {
        report(mode);
    }
    // The note goes behind a comment mark so that running the file does not take it as a command,
    // and the return keeps the four reports below out of the file.
    if (recreating(mode)) {
        // Lists with commands of their own, which the options do not make.
        comment(mode);
        text("Dynamic details, cut-back rules, attribute texts and highlight rules are not written here");
        line_end();
        return;
    }
    QDDALL(mode);
    QCUTBK(mode);
    int32_t all = 1;
    QATTEX(all);
    QHIGHA(mode);
}

}  // namespace krv

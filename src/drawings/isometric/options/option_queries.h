#pragma once
// The isometric queries: ISSQUE routes each query item of Q ISO to one
// report of ISOOPT into the query buffer; QOPT reports every option in a
// fixed order (the recreate file writes it in mode 1). Modes: 0 full report
// with headings, 1 only the entries that are set, 2 values only. The
// indexed reports take an index, 0 for all entries.
// Implemented in query_routing.cpp, sheet_queries.cpp, switch_queries.cpp,
// material_queries.cpp, file_queries.cpp, text_queries.cpp and
// detail_query.cpp.
#include <cstdint>
#include <string_view>

#include "system/text/name_codes.h"

namespace krv {

// The element type whose user-defined attributes are those of every
// component type of the material options (the tubes' type in place of the
// fixed-length tubes').
inline constexpr int32_t kAnyComponentType = name_code("COMP");

// The words the query action keeps between commands.
struct IsoQueryWords {
    int32_t index = 0;
    bool preProcessors = false;
    int32_t materialTable = 0;
    int32_t materialCount = 0;
    int32_t elementType = 0;
};
IsoQueryWords& iso_query_words();

void ISSQUE(int32_t& step);
void QSUFIX(int32_t& step);
void QISRPR(int32_t& step);
void QOPT(int32_t mode);

// Sheet and layout.
void QCUTTI(int32_t mode);
void QCUTMA(int32_t mode);
void QCHARS(int32_t mode);
void QCHARH(int32_t mode);
void QDATE(int32_t mode);
void QDIMEN(int32_t mode);
void QMARGI(int32_t mode);
void QSIZE(int32_t mode);
void QFLOWA(int32_t mode);
void QFRAME(int32_t mode);
void QRESER(int32_t mode);
void QFALLI(int32_t mode);
void QANGLE(int32_t mode);
void QISOTY(int32_t mode);
void QLOOSE(int32_t mode);
void QPLOTT(int32_t mode);
void QPICTU(int32_t mode);
void QSTACK(int32_t mode);
void QSPLIT(int32_t mode);
void QSUPPO(int32_t mode);
void QISO(int32_t mode);
void QLINTH(int32_t mode);
void QMESAC(int32_t mode);
void QHYPER(int32_t mode);
void QLEGLE(int32_t mode);
void QZERSK(int32_t mode);
void QOVESK(int32_t mode);
void QFALSK(int32_t mode);
void QSKEWB(int32_t mode);
void QELEV(int32_t mode);
void QCOORD(int32_t mode);
void QTAPPI(int32_t mode);

// Switches and numbered settings.
void QWELDN(int32_t mode);
void QWELDT(int32_t mode);
void QWELDI(int32_t mode);
void QDIAGN(int32_t mode);
void QTESTP(int32_t mode);
void QINSUL(int32_t mode);
void QTRACI(int32_t mode);
void QTAGGI(int32_t mode);
void QINSTR(int32_t mode);
void QMARKR(int32_t mode);
void QATTA(int32_t mode);
void QTOLER(int32_t mode);
void QSPECB(int32_t mode);
void QAXES(int32_t mode);
void QCONTI(int32_t mode);
void QBOLTI(int32_t mode);
void QBENDR(int32_t mode);
void QTRUNC(int32_t mode);
void QEQUIN(int32_t mode);
void QTUSPL(int32_t mode);
void QREPEA(int32_t mode);
void QREFDM(int32_t mode);
void QCONTN(int32_t mode);
void QCONTW(int32_t mode);
void QCONTJ(int32_t mode);
void QJOINO(int32_t mode);
void QBENDN(int32_t mode);
void QDEBUG(int32_t mode);
void QCOMPI(int32_t mode);

// Material list, item codes, output and units.
void QMATER(int32_t mode);
void QMATTB(int32_t table, int32_t what, int32_t count, int32_t mode);
void QMATAT(int32_t table, int32_t what, int32_t count, int32_t mode);
void QSETUD(int32_t type, int32_t value, int32_t mode);
void QITEMC(int32_t mode);
void QITEML(int32_t mode);
void QMTEXT(int32_t mode);
void QDTEXT(int32_t mode);
void QOUTPU(int32_t mode);
void QOUNIT(int32_t mode);
void QPRBOR(int32_t mode);
void QSPOOL(int32_t mode);
void QWASTA(int32_t index, int32_t mode);

// Files and processor commands.
void QMESSF(int32_t mode);
void QTRANF(int32_t mode);
void QMATLF(int32_t mode);
void QMATCO(int32_t mode);
void QCLLEF(int32_t mode);
void QCUTPF(int32_t mode);
void QSUPPF(int32_t mode);
void QBOLTF(int32_t mode);
void QWELDF(int32_t mode);
void QBENDF(int32_t mode);
void QCOMPF(int32_t mode);
void QUNDER(int32_t index, int32_t mode);
void QPREPR(int32_t index, int32_t mode);
void QPSTPR(int32_t index, int32_t mode);

// Texts.
void QTITLB(int32_t index, int32_t mode);
void QATEXT(int32_t index, int32_t mode);
void QKEYS(int32_t index, int32_t mode);
void QATXDR(int32_t mode);
void QATXTB(int32_t mode);
void QATXPR(int32_t mode);
void QATXPL(int32_t mode);
void QATXLS(int32_t mode);
void QATXWB(int32_t mode);
void QATXBR(int32_t mode);
void QATXBT(int32_t mode);
void QDELIM(int32_t mode);
void QPROJN(int32_t mode);
void QLOGIC(int32_t mode);
void QSHORT(int32_t mode);
void QPDELI(int32_t mode);
// The zudorer entries; an empty name reports them all.
void QAPPWT(std::string_view name, int32_t mode);
void QQUOCH(std::string_view text, int32_t mode);

// The detail lists.
void QDETAI(int32_t mode);

}  // namespace krv

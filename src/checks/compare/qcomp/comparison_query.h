#pragma once
// The comparison's query: QCOMP, the action of its query graph, and the
// queries it answers into the query buffer: the settings, the reference
// databases, the name maps and exclusion lists; the attributes,
// connections, matches and reasons of schematic objects; the sheets and
// the layers of a sheet's picture. Headings are written in query-buffer
// mode 1 only; every answer line ends with a new line.
// Implemented in comparison_query.cpp, settings_queries.cpp,
// reference_queries.cpp, object_queries.cpp and sheet_queries.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

void QCOMP(int32_t& step);

// ---- Settings -----------------------------------------------------------------
void QPOPTS();
void QPRFDB();
void QPTOPO();
void QPMISS();
void QPXTRA();
void QPRSLT();
void QPERRO();
void QPSUMM();
void QPEXCL();
// The reference databases: form 1 the list, 2 one database briefly, 3 in
// full.
void QREFDB(int32_t form, int32_t database);
// A name-map table, one line per map.
void QPMAPP(int32_t table);
// The element exclusion list of a side.
void QEXCLE(bool reference_side);

// ---- Schematic objects and sheets ------------------------------------------------
// Counted texts: a count, then one character per word.
void QPATT(std::span<const int32_t, 2> element, int32_t table, std::span<const int32_t> name);
void QPCONN(std::span<const int32_t, 2> element);
void QPDITM(std::span<const int32_t, 2> element);
void QPRITM(std::span<const int32_t, 2> model);
void QPREAS(std::span<const int32_t, 2> element);
void QPSHRF(std::span<const int32_t, 2> sheet, int32_t level);
void QPSHAL(int32_t level);
void QPSHCN(std::span<const int32_t, 2> element);
void QPSHIN(std::span<const int32_t> first, std::span<const int32_t> second);
void QPSHEE(int32_t level);
void QCVUND(int32_t picture);

}  // namespace krv

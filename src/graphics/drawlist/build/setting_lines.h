#pragma once
// One line per module setting on the query buffer, in one of three styles:
// the answer to a query, a command line of the recreate macro, or the value
// alone. The setting queries and the recreate macro share them, so a setting
// reads back exactly as it is written out.
// Implemented in setting_lines.cpp; the query actions that call them in
// setting_queries.cpp.
#include <array>
#include <cstdint>

namespace krv {

// Output styles.
inline constexpr int32_t kSettingQueryStyle = 0;    // headings in buffer mode 1 only
inline constexpr int32_t kSettingCommandStyle = 1;  // REPRESENTATION, the heading and the value
inline constexpr int32_t kSettingValueStyle = 2;    // no headings

// What the setting queries keep between the steps of one command.
struct SettingQueryRecord {
    int32_t style = kSettingQueryStyle;
    int32_t node_kind = 1;
    int32_t spool_key = 0;
    int32_t spool_second = -1;
    std::array<int32_t, 2> tube_specification{};
};
SettingQueryRecord& setting_query_record();

// The on or off word of the query words.
void append_on_off(bool on);

// The representation words' lines (first_set: word 1, else word 2).
void QPTTUB(int32_t style, int32_t flags, bool first_set);
void QPTCEN(int32_t style, int32_t flags);
void QPTOBS(int32_t style, int32_t flags);
void QPTOBT(int32_t style, int32_t flags);
void QPTINS(int32_t style, int32_t flags);
void QPTINT(int32_t style, int32_t flags);
void QPTHOL(int32_t style, int32_t flags);
// P-points: kind 1 the symbol size, 2 shown, 3 drawn.
void QPTRPP(int32_t kind, int32_t style);
void QPTRPT(int32_t style);
void QPTRPK(int32_t style);
// P-lines: kind 1 the symbol size, 2 shown.
void QPTRPL(int32_t kind, int32_t style);
// Node class 1 or 2: item 1 the size, 2 the colour ("Default" for the
// default colour), 3 shown.
void QPTNOD(int32_t node_kind, int32_t item, int32_t style);
void QDARCT(int32_t style);

// The lines headed in buffer mode 1 only.
void QPTLVG();
void QPTLVN();
void QPTLVP();
void QPTLVS();
void QPTHOF();
void QPTOLA();
void QPTOLO();
void QPTOLR();
void QPTMXA();
void QPTTBB();
void QPTATA();

// The query actions.
void QDIS(int32_t& step);
void QDETOL(int32_t& step);
void QDERPR(int32_t& step);
void QHOFF(int32_t& step);
void QINSU(int32_t& step);
void QAUCL(int32_t& step);
void QTWOD(int32_t& step);
void QSPLP(int32_t& step);
void QPSKEY(int32_t& step);
void QATTPS(int32_t& step);
void QINTDB(int32_t& step);
void QTSPC(int32_t& step);

}  // namespace krv

/*
 * Builds an indented text model for routing tests and splices it into a larger model text.
 * with_routing_site cuts the given model where that model's own routing site begins and appends
 * what routing_site returns, while figure stands apart and turns a float into short text. The
 * functions keep no state and return a fresh string on each call, so they can be called in any
 * order.
 */
#pragma once
// A routing site added to the sample project ABC: a frame element at the
// origin, routing planes, volumes and obstacles, and a pipe whose branches
// end on nozzles, on each other and in the open.
#include <cstdio>
#include <string>

namespace krv::testing {

inline std::string routing_site() {
    // Indentation mirrors the nesting, from SITE at 4 spaces to the ELBO lines at 20. HREF and
    // TREF name other elements, some further down (/RP/BA names /RP/BM) and one itself (/RP/BS),
    // so a rename must reach those too. /RP/BC1 and /RP/BC2 differ only in how far the tail's Y
    // lies from the head's 8000: 0.5 against 2.
    std::string site =
        "    SITE /ROUTING\n"
        "        ZONE /RZ\n"
        "            EQUI /RFRAME\n"
        "            EQUI /RPLANES\n"
        "                RPLA /RP-Z1000  POS (0 0 1000)  XLEN 100  YLEN 100\n"
        "                RPLA /RP-TILT  POS (0 0 500)  ORI (0 30 30)  XLEN 100  YLEN 100\n"
        "            EQUI /RVOLS\n"
        "                PVOL /RV1  POS (500 1000 0)  XLEN 400  YLEN 400  ZLEN 400  PVWT (0.5 0.5 0.5)\n"
        "                PVOL /RV45  ORI (0 0 45)  XLEN 100  YLEN 100  ZLEN 100  PVWT (1 1 1)\n"
        "                PVOL /RV90  ORI (0 0 90)  XLEN 100  YLEN 200  ZLEN 300  PVWT (1 2 3)\n"
        "                PVOL /RVNEG  XLEN -100  YLEN 100  ZLEN 100  PVWT (1 1 1)\n"
        "            EQUI /ROBST\n"
        "                BOX /ROB1  POS (500 0 0)  XLEN 200  YLEN 200  ZLEN 200\n"
        "        ZONE /RZ2\n"
        "            EQUI /RO-A\n"
        "                BOX /RO-A1  XLEN 100  YLEN 100  ZLEN 100\n"
        "                BOX /RO-A2  POS (1000 0 0)  XLEN 100  YLEN 100  ZLEN 100\n"
        "            EQUI /RO-B  POS (0 5000 0)\n"
        "                BOX /RO-B1  XLEN 100  YLEN 100  ZLEN 100\n"
        "        ZONE /RZ3\n"
        "            EQUI /RTERM\n"
        "                NOZZ /RNOZ1  POS (0 -500 0)\n"
        "                NOZZ /RNOZ2  POS (0 3000 0)\n"
        "                NOZZ /RNOZ3  POS (2000 4000 0)\n"
        "            PIPE /RP\n"
        "                BRAN /RP/B1  HPOS (0 0 0)  TPOS (1000 2000 0)  HBOR 50  TBOR 50  HPSET true  TPSET true\n"
        "                BRAN /RP/BN  HREF /RNOZ1  HPOS (0 -500 0)  HDIR (0 1 0)  HBOR 100  TPOS (0 1000 0)  TBOR 100  TPSET true\n"
        "                BRAN /RP/BR  HREF /RNOZ2  HPOS (0 3000 0)  HDIR (-1 0 0)  HBOR 100  TREF /RNOZ3  TPOS (2000 4000 0)  TDIR (1 0 0)  TBOR 100\n"
        "                    ELBO /RP-E1  POS (1000 3000 0)\n"
        "                    ELBO /RP-E2  POS (1000 4000 0)\n"
        "                BRAN /RP/BJ  HPOS (500 0 0)  HPSET true  TREF /RP/BR  TBOR 100\n"
        "                BRAN /RP/BA  HREF /RP/BM  HPOS (0 6000 0)  HDIR (1 0 0)  TPOS (1000 6000 0)  TDIR (-1 0 0)  HPSET true  TPSET true\n"
        "                BRAN /RP/BM  HREF /RP/BA  HBOR 0  TBOR 80  TPOS (0 7000 0)  TPSET true\n"
        "                BRAN /RP/BC1  HPOS (0 8000 0)  HDIR (1 0 0)  TPOS (1000 8000.5 0)  TDIR (-1 0 0)  HPSET true  TPSET true\n"
        "                BRAN /RP/BC2  HPOS (0 8000 0)  HDIR (1 0 0)  TPOS (1000 8002 0)  TDIR (-1 0 0)  HPSET true  TPSET true\n"
        "                BRAN /RP/BS  HREF /RP/BS  HPSET true\n"
        "                BRAN /RP/BU  HPOS (500 0 0)  HPSET true  TREF /RP/BC2\n"
        "            EQUI /RVOLS-MANY\n";
    // These lines belong to /RVOLS-MANY only because it ends the literal above; an element added
    // after it would take them instead. The names run from /RVM0 to /RVM50 and X from 0 to 500,
    // the step of 10 matching XLEN.
    for (int index = 0; index < 51; ++index) {
        site += "                PVOL /RVM" + std::to_string(index) + "  POS (" + std::to_string(index * 10) +
                " 0 0)  XLEN 10  YLEN 10  ZLEN 10\n";
    }
    return site;
}

// The sample's model text with its own routing site left out: the tests'
// site takes its names and its place at the end.
inline std::string with_routing_site(const std::string& model) {
    // The match needs this exact indentation and a line end right after the name. Everything from
    // there on is dropped, including any sites that follow.
    const std::size_t own = model.find("    SITE /ROUTING\n");
    // Without a match, own is npos and substr keeps the whole model, so the site is simply
    // appended; the model must then end in a newline.
    return model.substr(0, own) + routing_site();
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1000 gives "1000",
// but 1234567 gives "1.23457e+06".
inline std::string figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace krv::testing

#pragma once
// A rack site added to the sample project ABC: a rack volume 6000 long,
// 1000 wide and 300 high at the origin, three pipes of bore 100 running
// along it at odd places, a pipe that turns along the rack's width inside
// it, a pipe that rises into the rack and turns along it, two branches
// joined at two tees, a pipe with a locked branch, and elements that are not racks.
#include <string>

namespace krv::testing {

inline std::string rack_site() {
    return "    SITE /RACKING\n"
           "        ZONE /RKZ\n"
           "            EQUI /RKEQUI\n"
           "                PVOL /RACK1  XLEN 6000  YLEN 1000  ZLEN 300\n"
           "                PVOL /RACK-UP  XLEN 300  YLEN 1000  ZLEN 6000\n"
           "            PIPE /RACKP\n"
           "                BRAN /RACKP/B1  HPOS (-4000 -300 100)  HDIR (1 0 0)  HBOR 100  TPOS (4000 -300 100)  TDIR (-1 0 0)  TBOR 100\n"
           "                BRAN /RACKP/B2  HPOS (-4000 100 -100)  HDIR (1 0 0)  HBOR 100  TPOS (4000 100 -100)  TDIR (-1 0 0)  TBOR 100\n"
           "                BRAN /RACKP/B3  HPOS (-4000 450 0)  HDIR (1 0 0)  HBOR 100  TPOS (4000 450 0)  TDIR (-1 0 0)  TBOR 100\n"
           "            PIPE /RACKQ\n"
           "                BRAN /RACKQ/B1  HPOS (-4000 300 0)  HDIR (1 0 0)  HBOR 50  TPOS (2000 2000 0)  TDIR (0 -1 0)  TBOR 50\n"
           "                    ELBO /RQ-E1  POS (2000 300 0)  ORI (0 0 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "            PIPE /RACKV\n"
           "                BRAN /RACKV/B1  HPOS (0 200 -1000)  HDIR (0 0 1)  HBOR 50  TPOS (2500 200 0)  TDIR (-1 0 0)  TBOR 50\n"
           "                    ELBO /RV-E1  POS (0 200 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "            PIPE /RACKL\n"
           "                BRAN /RACKL/L1  HPOS (-4000 -200 0)  HBOR 100  TPOS (4000 -200 0)  TBOR 100\n"
           "                BRAN /RACKL/L2  LOCK true  HPOS (-4000 100 0)  HBOR 100  TPOS (4000 100 0)  TBOR 100\n"
           "                BRAN /RACKL/L3  HPOS (-4000 300 0)  HBOR 100  TPOS (4000 300 0)  TBOR 100\n"
           "            PIPE /RACKJ\n"
           "                BRAN /RACKJ/J1  HPOS (-4000 5000 0)  HDIR (1 0 0)  HBOR 50  TPOS (4000 5000 0)  TDIR (-1 0 0)  TBOR 50\n"
           "                    TEE /RJ-T1  POS (-1000 5000 0)  CREF /RACKJ/J2\n"
           "                    TEE /RJ-T2  POS (1000 5000 0)  CREF /RACKJ/J2\n"
           "                BRAN /RACKJ/J2  HREF /RJ-T1  HPOS (-1000 5000 0)  HBOR 50  TREF /RJ-T2  TPOS (1000 5000 0)  TBOR 50\n"
           "                    ELBO /RJ-E1  POS (-1000 5000 1000)\n"
           "                    ELBO /RJ-E2  POS (1000 5000 1000)\n"
           "                BRAN /RACKJ/J3  HREF /RJ-T1  HPOS (0 6000 0)  HBOR 50  TPOS (0 7000 0)  TBOR 50\n";
}

}  // namespace krv::testing

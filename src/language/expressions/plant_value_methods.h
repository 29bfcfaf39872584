#pragma once
// The plant values of the macro language: the object types of bores,
// attribute handles, positions, directions, orientations and the geometry
// objects, and the routines their methods (and the extra methods of REAL,
// STRING and BOOLEAN) are bound to. Each routine takes the tokens of the
// call, the owner first, and answers the token of its result: a new
// variable, the owner, a member, or an ERROR object.
// CXINI and CXINPR are implemented in cxlib/; the routines in the folders
// of their values.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using CxMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// One binding: the owner type, the method, its argument types separated by
// "," ("" for none) and the routine; no routine for a method of the geometry
// objects, which is bound by name through the table of object_callbacks.h.
struct CxBinding {
    std::string_view owner;
    std::string_view method;
    std::string_view arguments;
    CxMethod* routine;
};

// The bindings CXINI files, owner by owner in the order it files them, and
// those of PROFILE that CXINPR files.
std::span<const CxBinding> cx_method_bindings();
std::span<const CxBinding> cx_profile_bindings();

// Defines PROFILE and binds its methods; called by CXINI.
void CXINPR();

// Bores
CxMethod CXBORE;
CxMethod CXREAL;
CxMethod CXSET;
CxMethod CXNMBR;
CxMethod CXBORN;
// Texts to values
CxMethod CXPOS;
CxMethod CXDIR;
CxMethod CXORI;
// Comparisons
CxMethod CXEQ;
CxMethod CXGEQ;
CxMethod CXGT;
CxMethod CXLEQ;
CxMethod CXLT;
// Texts of values
CxMethod CXSTRG;
CxMethod CXSTRF;
// Positions, directions and orientations
CxMethod CXWRT;
CxMethod CXCOMP;
// The axis (1 X, 2 Y, 3 Z) of an orientation as a DIRECTION.
int32_t CXADIR(std::span<const int32_t> tokens, int32_t axis);
CxMethod CXXDIR;
CxMethod CXYDIR;
CxMethod CXZDIR;
CxMethod CXGMEM;
CxMethod CXGALM;
// DBREF
CxMethod CXDBRF;
CxMethod CXRFAS;
CxMethod CXRFMM;
CxMethod CXRFAM;
CxMethod CXBREF;
CxMethod CXRFDL;
CxMethod CXRFEV;
CxMethod CXMCNT;
CxMethod CXRFST;
CxMethod CXRFSG;
CxMethod CXRFSF;
// Attribute handles
CxMethod CXATAS;
CxMethod CXATDR;
CxMethod CXATIX;
CxMethod CXATQI;
CxMethod CXATMM;
CxMethod CXATAM;
CxMethod CXATGI;

}  // namespace krv

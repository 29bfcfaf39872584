#pragma once
// The method routines of the built-in value types and of every object. Each
// takes the tokens of the call (the object first, then the arguments) and
// answers the token of its result: a new temporary, one of its operands, or
// an ERROR object; 0 for no result.
// Implemented in real_methods.cpp, boolean_methods.cpp, conversions.cpp,
// string_methods.cpp, array_methods.cpp and object_methods.cpp.
#include <cstdint>
#include <span>

namespace krv {

using NxMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// REAL
NxMethod NXPLUS;
NxMethod NXMNUS;
NxMethod NXMULT;
NxMethod NXDIVD;
NxMethod NXUMNS;
NxMethod NXABS;
NxMethod NXINT;
NxMethod NXNINT;
NxMethod NXSQRT;
NxMethod NXLOG;
NxMethod NXALOG;
NxMethod NXPOWR;
NxMethod NXSIN;
NxMethod NXCOS;
NxMethod NXTAN;
NxMethod NXASIN;
NxMethod NXACOS;
NxMethod NXATAN;
NxMethod NXATNT;
NxMethod NXMAX;
NxMethod NXMIN;
NxMethod NXGT;
NxMethod NXGEQ;
NxMethod NXRLLT;
NxMethod NXLEQ;
NxMethod NXBTWN;
NxMethod NXSBTW;
// BOOLEAN, and EQ of the built-in types
NxMethod NXAND;
NxMethod NXOR;
NxMethod NXNOT;
NxMethod NXEQ;
// Conversions
NxMethod NXBOOL;
NxMethod NXREAL;
NxMethod NXSTRG;
// STRING
NxMethod NXAFTR;
NxMethod NXBEFR;
NxMethod NXMTCH;
NxMethod NXOCCR;
NxMethod NXLENG;
NxMethod NXEMPT;
NxMethod NXUCSE;
NxMethod NXLCSE;
NxMethod NXSTLT;
NxMethod NXSUBS;
NxMethod NXPART;
NxMethod NXSPLT;
NxMethod NXTRIM;
NxMethod NXRPLC;
NxMethod NXMCHW;
NxMethod NXDLEN;
NxMethod NXDMCH;
NxMethod NXDSUB;
// STRING, and ARRAY with an index
NxMethod NXVLOG;
NxMethod NXVTEX;
NxMethod NXVVAL;
// ARRAY
NxMethod NXARGX;
NxMethod NXARCX;
NxMethod NXARIX;
NxMethod NXARSZ;
NxMethod NXBLCK;
NxMethod NXBKEV;
NxMethod NXARAP;
NxMethod NXARAM;
NxMethod NXARCL;
NxMethod NXARCM;
NxMethod NXARDF;
NxMethod NXARDT;
NxMethod NXARD;
NxMethod NXAREM;
NxMethod NXAREV;
NxMethod NXARFD;
NxMethod NXARF1;
NxMethod NXARF;
NxMethod NXARMF;
NxMethod NXARIN;
NxMethod NXARIM;
NxMethod NXARI;
NxMethod NXARIV;
NxMethod NXARL;
NxMethod NXARMX;
NxMethod NXARMN;
NxMethod NXARRM;
NxMethod NXARRX;
NxMethod NXARR;
NxMethod NXARR1;
NxMethod NXARRF;
NxMethod NXARRL;
NxMethod NXARRT;
NxMethod NXARST;
NxMethod NXARSI;
NxMethod NXARSU;
NxMethod NXARMT;
NxMethod NXARU;
NxMethod NXARUQ;
NxMethod NXARWD;
// Every object
NxMethod NXCCAT;
NxMethod NXDFDL;
NxMethod NXDFEQ;
NxMethod NXNEQ;
NxMethod NXTYPE;
NxMethod NXQSTR;
NxMethod NXSET;
NxMethod NXUSET;

}  // namespace krv

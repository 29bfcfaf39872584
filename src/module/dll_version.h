#pragma once
// The module's "about" listing for a host: the product line, company,
// copyright, status and short banner, and the name and version text of each
// of the fourteen components the module is built from. Text buffers are the
// caller's: width characters and one more for the terminating NUL. A null
// buffer or a negative width gets nothing written.
// Implemented in dll_version.cpp.

class DLL_Version {
public:
    static constexpr int kComponents = 14;

    // The component's name; -1 and "Unknown module type" for an index
    // outside 0 to 13, else 0.
    static int GetModuleName(int index, char* text, int width);
    // The component's version text, blank-padded to the width (empty when
    // the component has not told it yet); -1 and "Unknown module type" for
    // an index outside the table, else 0.
    static int GetModuleVersion(int index, char* text, int width);
    static void GetShortBanner(char* text, int width);
    static void GetCopyright(char* text, int width);
    static void GetStatus(char* text, int width);
    static void GetCompanyName(char* text, int width);
    static void GetName(char* text, int width);
};

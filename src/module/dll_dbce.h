#pragma once
// The host's current-element callback: a host that wants to follow the
// current element derives from DLL_DBce and installs one object; the update
// after each command passes it the current element. The object stays the
// host's.
// Implemented in dll_dbce.cpp.
#include "database/objects/db_element.h"

class DLL_DBce {
public:
    DLL_DBce() = default;
    // Copies copy nothing: the installed object is the host's choice.
    DLL_DBce(const DLL_DBce& /*other*/) {}
    DLL_DBce& operator=(const DLL_DBce& /*other*/) { return *this; }
    virtual ~DLL_DBce() = default;
    virtual void onNewCe(const DB_Element& element) = 0;

    // Replaces any object installed before; null uninstalls.
    static void setCallBack(DLL_DBce* callback);
    // Calls onNewCe of the installed object, if any.
    static void invokeNewCe(const DB_Element& element);
};

/*
 * Holds one callback pointer for the whole program and passes the current element on to it, doing
 * nothing while it is null.
 */
#include "module/dll_dbce.h"

namespace {

DLL_DBce*& installed_callback() {
    static DLL_DBce* callback = nullptr;
    return callback;
}

}  // namespace

void DLL_DBce::setCallBack(DLL_DBce* callback) { installed_callback() = callback; }

void DLL_DBce::invokeNewCe(const DB_Element& element) {
    if (DLL_DBce* callback = installed_callback(); callback != nullptr) callback->onNewCe(element);
}

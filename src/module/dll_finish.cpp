#include "module/dll_finish.h"

namespace {

DLL_Finish*& installed_finish_callback() {
    static DLL_Finish* callback = nullptr;
    return callback;
}

}  // namespace

void DLL_Finish::setCallBack(DLL_Finish* callback) { installed_finish_callback() = callback; }

void DLL_Finish::invokeFinish() {
    if (DLL_Finish* callback = installed_finish_callback(); callback != nullptr) callback->onFinish();
}

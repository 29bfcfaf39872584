#pragma once
// The host's callback at the end of the module: a host that must know when
// the module ends or switches derives from DLL_Finish and installs one
// object; the module's termination calls it before the work is saved or
// dropped. The object stays the host's.
// Implemented in dll_finish.cpp.

class DLL_Finish {
public:
    DLL_Finish() = default;
    // Copies copy nothing: the installed object is the host's choice.
    DLL_Finish(const DLL_Finish& /*other*/) {}
    DLL_Finish& operator=(const DLL_Finish& /*other*/) { return *this; }
    virtual ~DLL_Finish() = default;
    virtual void onFinish() = 0;

    // Replaces any object installed before; null uninstalls.
    static void setCallBack(DLL_Finish* callback);
    // Calls onFinish of the installed object, if any.
    static void invokeFinish();
};

#pragma once
// The object-model C interface: programs outside the module (scripting
// bridges, automation clients) reach the macro-language variables of the
// running module through these functions. A variable is named by a token
// (0: none). Texts come in NUL-terminated; a text goes out into the caller's
// buffer of the size given, cut to fit and always NUL-terminated within it.
// A function given a null pointer or a negative size writes nothing and
// fails (0, or false); OMGetErrorInfo of token 0 then tells why.
// Implemented in om_interface.cpp.

#ifdef __cplusplus
extern "C" {
#endif

// The variable of the name (global when the flag is non-zero) and its type
// name, cut at its first blank; 0 (type emptied) when there is none.
int OMGetObject(const char* name, int global, char* type, int type_size);
void OMGetType(int token, char* type, int type_size);
// A new variable (an empty or blank name: a temporary) of the type, an object
// constructed; its token, or the token of the error that stopped it.
int OMCreateObject(const char* name, const char* type, int global);
// The same with its constructor run on the argument tokens; the new token in
// token (the error's on failure).
int OMCreateInitialisedObject(const char* name, const char* type, int global, const int* arguments, int count,
                              int* token);
int OMCopyObject(int target, int source);
int OMDeleteObject(int token);

int OMSetReal(int token, double value);
// The value false when it is unset (or of another type).
int OMGetReal(int token, double* value);
// At most 256 characters are kept.
void OMSetString(int token, const char* value);
// The string into value (size bytes, its NUL included); length the characters
// written, 0 when unset.
int OMGetString(int token, char* value, int size, int* length);
int OMSetBool(int token, int value);
int OMGetBool(int token, int* value);

int OMGetArrayElement(int array, int index);
int OMSetArrayElement(int array, int index, int element, int* result);
int OMMaxIndex(int array);
int OMGetMember(int object, const char* member);

// The method on the arguments (the object first); false when it failed, with
// the error's token in result.
int OMInvokeMethod(const char* method, const int* arguments, int count, int* result);
// Runs the line as one command; 0 when it succeeded.
int OMInvokeCommand(const char* line);
// The module and number of the ERROR object, and its message formatted into
// text; token 0 gives the last refusal of these functions (0, 0 and an
// empty text when there was none).
void OMGetErrorInfo(int token, int* module, int* number, char* text, int text_size);

#ifdef __cplusplus
}
#endif

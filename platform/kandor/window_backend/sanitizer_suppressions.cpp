// What the leak sanitizer is not to report in a krvhost with windows: the
// desktop bus library that SDL starts keeps a buffer of its own to the end.
// Only a sanitized build asks for this.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// Linked into every sanitized program. The graphics driver is unloaded before the leak check runs, and what it still
// holds would then count as lost; keeping libraries loaded clears that and still catches our own leaks.
extern "C" {

int dlclose(void* /*library*/) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}

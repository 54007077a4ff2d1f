// Linked into every sanitized program. The graphics driver is unloaded before the leak check runs, and what it still
// holds would then count as lost; keeping libraries loaded clears that and still catches our own leaks.
//
// g++ 12's leak checker guesses the bounds of a thread's dynamic thread-local block from where it starts in its page,
// and takes a block of the software renderer's that starts 16 bytes in for one with a header in front: it then reads
// past it and dies at exit, after every test has passed. Not intercepted, those blocks are plain heap blocks that glibc
// lists in the thread's table, so they are still scanned and a real leak is still reported.
extern "C" {

int dlclose(void* /*library*/) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}

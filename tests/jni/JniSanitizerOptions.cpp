// The JVM handles its own SIGSEGV (implicit null checks, safepoints): AddressSanitizer must leave
// that signal alone in this process. What the JVM allocates for its whole life is not a leak.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

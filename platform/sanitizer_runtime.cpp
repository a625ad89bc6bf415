// Sanitized builds only: the options and leak suppressions every sanitized
// program carries, and a dlclose that keeps libraries loaded.
//
// Mesa's drivers and SDL's back ends are loaded with dlopen and unloaded at
// exit, before LeakSanitizer looks for leaks. Once a library is unmapped its
// globals no longer count as roots, so every block they still own is
// reported as a leak from "<unknown module>", and no suppression could name
// it. Keeping the libraries mapped keeps those roots visible; a block that
// nothing points to is still reported, with its stack.

extern "C" int dlclose(void*)
{
    return 0;
}

// intercept_tls_get_addr=0: the runtime of GCC 12 misreads glibc 2.36's
// table of dynamic TLS blocks once a dlopen'd library (Mesa) has one, and its
// leak checker then crashes at exit on a block at a bogus address ("Tracer
// caught signal 11"). Without the interception those blocks are not scanned.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:strict_string_checks=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only system libraries appear here, never the game's own code.
extern "C" const char* __lsan_default_suppressions()
{
    // SDL's video start-up connects to the session bus (screensaver and
    // input-method helpers). At quit SDL closes the connection but leaves
    // libdbus's own shutdown to the program, since other code might still use
    // the bus, so the connection's read buffer is never freed.
    return "leak:libdbus-1.so\n";
}

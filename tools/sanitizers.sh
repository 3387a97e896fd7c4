# The sanitizers' settings. Source this from the project's root before running a program of build-sanitize/ by hand.

# A report ends in an abort, on which the random tests print their last actions.
export ASAN_OPTIONS=abort_on_error=1:quarantine_size_mb=128:hard_rss_limit_mb=4000
export UBSAN_OPTIONS=abort_on_error=1:print_stacktrace=1
# intercept_tls_get_addr=0: the leak checker keeps its own list of the threads' dynamic thread-local blocks, and takes
# a block's bounds from a header before it when the block starts 16 bytes past a page. This C library writes no such
# header: there the checker reads ASan's chunk header, gets bounds such as 0x30428 and up, and its tracer dies of a
# SIGSEGV at exit, now and then, hiding every report. The C library takes these blocks from malloc and lists them in
# each thread's vector of blocks, which the checker reaches from the thread's static TLS: what they hold still counts.
export LSAN_OPTIONS=suppressions=$PWD/tools/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0

# ThreadSanitizer, for a build configured with -DPITCHHAVEN_SANITIZE=thread: set PITCHHAVEN_SANITIZE=thread first.
# The system's libraries are built without it, so their memory calls are not checked, and threads.supp names the
# reports that their invisible locks cause.
if [[ ${PITCHHAVEN_SANITIZE:-} == thread ]]; then
    export TSAN_OPTIONS=ignore_noninstrumented_modules=1:suppressions=$PWD/tools/threads.supp:print_suppressions=0
fi

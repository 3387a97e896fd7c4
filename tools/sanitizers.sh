# The sanitizers' settings. Source this from the project's root before running a program of build-sanitize/ by hand.

# A report ends in an abort, on which the random tests print their last actions.
export ASAN_OPTIONS=abort_on_error=1:quarantine_size_mb=128:hard_rss_limit_mb=4000
export UBSAN_OPTIONS=abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/leaks.supp:print_suppressions=0

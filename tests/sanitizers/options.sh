# shellcheck shell=bash
# Source this from the project's root before running a sanitized test program.

# No check of the order of initialisation: it keeps the globals of a module that has been unloaded,
# and poisons their redzones again when the next module starts, over memory that may be reused.
export ASAN_OPTIONS="detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export TSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/threads.supp:second_deadlock_stack=1"

# The sanitizers guess where a loaded module keeps its thread-local data, and die of a wrong guess.
ASAN_OPTIONS+=":intercept_tls_get_addr=0"
TSAN_OPTIONS+=":intercept_tls_get_addr=0"

# Mesa's rasteriser threads synchronise in ways that the thread sanitizer cannot see.
export LP_NUM_THREADS=0

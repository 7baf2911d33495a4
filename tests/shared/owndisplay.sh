#!/bin/sh
# owndisplay.sh COMMAND [ARGS...]: runs a test on an X server of its own.
# Tests run in parallel, and on one shared display they take each other's window activation and
# keyboard focus, so that a key press or a drag lands in another test's window now and then. A
# private Xvfb per test keeps them apart. Without Xvfb, or with QUILLORA_TEST_DISPLAY=shared, the
# test runs on whatever display there is.
if [ "${QUILLORA_TEST_DISPLAY:-}" = shared ] || ! command -v Xvfb >/dev/null 2>&1; then
    exec "$@"
fi

dir=$(mktemp -d) || exec "$@"
mkfifo "$dir/display"
# -displayfd picks a free display number itself and writes it once the server accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
cleanup() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap 'cleanup; exit 143' TERM INT
read -r display <"$dir/display"
if [ -z "$display" ]; then
    cleanup
    exec "$@"
fi

DISPLAY=":$display" "$@"
status=$?
cleanup
exit $status

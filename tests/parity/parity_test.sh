#!/bin/sh
# Compares this build's parity transcript with the em++ build's, byte for byte; skips (77) when
# there is no em++ transcript yet, which scripts/test-wasm writes.
# Usage: parity_test.sh PARITY_PROGRAM WASM_TRANSCRIPT
set -eu
program=$1
wasm=$2
if [ ! -f "$wasm" ]; then
    echo "no em++ transcript at $wasm: run scripts/test-wasm first"
    exit 77
fi
native=$(mktemp)
trap 'rm -f "$native"' EXIT
"$program" "$native"
if ! cmp -s "$native" "$wasm"; then
    echo "the native transcript (-) and the em++ one (+) differ:"
    diff -u "$native" "$wasm" || true
    exit 1
fi
echo "the native and em++ transcripts agree ($(wc -l < "$native") lines)"

#!/usr/bin/env bash
# Reads ctest's output and prints what a person needs: a count now and then while tests pass,
# every line about a test that did not pass (without ctest's padding to the longest name),
# the output of failed tests, and the closing summary.
awk '
    /^ *Start +[0-9]+: / { next }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/ {
        if (++passed % 100 == 0) printf "  %d tests passed so far\n", passed
        fflush()
        next
    }
    { gsub(/ \.\.\.\.+ /, " ... "); gsub(/ \.+\*+/, " ***"); print; fflush() }
'

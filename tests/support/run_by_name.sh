#!/bin/bash
# Runs a test program under its bare name. The product writes its own program
# path into lines of fixed length (the log, the debug file's header), and the
# path of a checkout can be of any length.
program=$1
shift
exec -a "${program##*/}" "$program" "$@"

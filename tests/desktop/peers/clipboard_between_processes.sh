#!/bin/sh
# Copies a chain in one process and pastes it in another, both on one
# private X display. Usage: clipboard_between_processes.sh <clipboard_peer>
peer="$1"
exec xvfb-run -a sh -c '
    "$0" copy & copier=$!
    "$0" paste; pasted=$?
    wait $copier; copied=$?
    echo "copy side: $copied, paste side: $pasted"
    [ $copied -eq 0 ] && [ $pasted -eq 0 ]
' "$peer"

#!/bin/sh
# Runs a screen test program on a virtual display of its own (Xvfb with Mesa's software renderer),
# so that its pictures are the same on every machine and no window opens on a desktop. Where Xvfb
# cannot start, the program runs without a display and its tests skip themselves, saying why.
if command -v xvfb-run >/dev/null 2>&1 && xvfb-run -a -s "-screen 0 2048x2048x24" true >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 2048x2048x24" "$@"
fi
echo "under-display: Xvfb cannot start here; the screen tests run without a display" >&2
unset DISPLAY WAYLAND_DISPLAY
exec "$@"

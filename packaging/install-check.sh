#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own (packaging/build-deb.sh), checks its
# fields and binaries, installs it with apt as a user would, checks the installed dictionary
# (desktop files, icons, the program on a private X server finding its sounds and tables), and
# removes it again: an installed quorvane is removed too.
#   packaging/install-check.sh [BUILD_DIR]    (default build-deb; apt through sudo when not root)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
id=org.quorvane.Quorvane
passed=0

say() { echo "install-check: $*"; }
ok() {
    passed=$((passed + 1))
    say "ok: $*"
}
fail() {
    echo "install-check: FAILED: $*" >&2
    exit 1
}

# ---- the installed program on a private X server (run through tests/x11/with-xvfb.sh) ----
if [ "${1:-}" = "--gui" ]; then
    work=$2
    program=/usr/bin/quorvane
    program_dir=$(dirname "$(readlink -f "$program")")
    # settings of its own, not the user's: a user's file with the sounds off would hide them
    export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
    # -q, not -qq: the log keeps each process's "+++ exited with N +++"
    strace -f -q -e trace=openat -o "$work/openat.log" "$program" 2>"$work/gui-stderr.log" &
    tracer=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1) ||
        fail "no window named Quorvane within 30 s"
    # The program's own process: strace -f also follows what it starts (a D-Bus session bus
    # that libdbus launches when none runs lives as long as the X server), so waiting for
    # strace would wait for those too.
    pid=$(xdotool getwindowpid "$win") || fail "the window has no process id"
    # "quorvane", "quorvane": the menu entry's StartupWMClass must be the class (the second)
    class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    echo "$class" >"$work/wm-class"

    # Type a word and export its entry to the clipboard: the tables are there and looked up.
    xdotool windowfocus --sync "$win"
    xdotool type --delay 20 apple
    # the Export Word toolbar button (left 330, top 1050 twips, below the menu bar)
    xdotool mousemove --window "$win" 80 114 click 1
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name 'Export Word' | head -n1) ||
        fail "the Export Word dialog did not open"
    # its Export button (left 1440, top 1680 twips), with To Clipboard chosen
    xdotool mousemove --window "$dialog" 136 124 click 1
    for _ in $(seq 50); do
        xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null && [ -s "$work/clipboard" ] &&
            break
        sleep 0.1
    done

    # Ctrl+E is Exit: the program ends as a user ends it.
    xdotool windowfocus --sync "$win"
    xdotool key ctrl+e
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" || true
        fail "the dictionary did not end on Ctrl+E"
    fi
    # strace writes the exit line when it has reaped the program
    for _ in $(seq 50); do
        grep -q "^$pid  *+++ exited with" "$work/openat.log" && break
        sleep 0.1
    done
    kill "$tracer" 2>/dev/null || true # it lets go of what the program left running
    wait "$tracer" 2>/dev/null || true
    # (strace pads the process id to five places)
    status=$(sed -n "s/^$pid  *+++ exited with \([0-9]*\) +++\$/\1/p" "$work/openat.log")
    [ "$status" = 0 ] ||
        fail "the dictionary ended with '${status:-no exit}' (stderr: $(cat "$work/gui-stderr.log"))"
    echo "$program_dir" >"$work/program-dir"
    exit 0
fi

build=$(realpath -m "${1:-build-deb}")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_get() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"
}
work=$(mktemp -d)
installed=0
cleanup() {
    # a failed check leaves no package behind
    [ $installed -eq 0 ] || apt_get remove quorvane >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# ---- the package --------------------------------------------------------------------------
deb=$(bash packaging/build-deb.sh "$build" 2>"$work/build.log") || {
    tail -n 40 "$work/build.log"
    fail "packaging/build-deb.sh $build"
}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "quorvane_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package file name $(basename "$deb")"
dpkg-deb -I "$deb"
ok "$(basename "$deb"), $(stat -c %s "$deb") bytes"

depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 \
    "fonts-noto-core | fonts-dejavu-core"; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
ok "Depends: $depends"
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Recommends)" == *"pipewire-pulse | pulseaudio"* ]] &&
    [[ "$(field Recommends)" == *xdg-utils* ]] &&
    [[ "$(field Recommends)" == *"libespeak-ng1, espeak-ng-data"* ]] ||
    fail "Recommends: $(field Recommends)"
[ "$(field Suggests)" = qt6-wayland ] || fail "Suggests: $(field Suggests)"
ok "Recommends: $(field Recommends); Suggests: $(field Suggests)"

dpkg-deb -c "$deb" >"$work/listing"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/listing" ||
    fail "files not owned by root"
awk '$6 !~ /^\.\/usr\// && $6 != "./" { print; bad = 1 } END { exit bad }' "$work/listing" ||
    fail "files outside /usr"
dpkg-deb -x "$deb" "$work/root"
# Programs (ELF or #! scripts) 755, everything else 644, folders 755; nothing names the build
# or source tree.
while read -r mode path; do
    magic=
    [ -d "$path" ] || magic=$(head -c4 "$path" | od -An -c | tr -d ' ')
    if [ -d "$path" ] || [ "$magic" = '177ELF' ] || [[ "$magic" == '#!'* ]]; then
        want=755
    else
        want=644
    fi
    [ "$mode" = "$want" ] || fail "${path#"$work/root"} has mode $mode, not $want"
done < <(find "$work/root" -mindepth 1 ! -type l -printf '%m %p\n')
if grep -rlaF -e "$source_dir" -e "$build" "$work/root"; then
    fail "the files above name the build or source tree"
fi
for wav in Tab Start Min Max; do
    [ -n "$(find "$work/root/usr/lib" -path "*/quorvane/Sound/$wav.wav" -size +0)" ] ||
        fail "no Sound/$wav.wav"
done
ok "$(grep -vc '^d' "$work/listing") files, owners, modes, sounds, no build-tree paths"

# Installed-Size as dpkg counts it: each file in KiB rounded up, 1 for a folder or a link (a
# link counted as the file it points to would count the program twice).
size=$(awk '$1 ~ /^-/ { kib += int(($3 + 1023) / 1024) } $1 !~ /^-/ && $6 != "./" { kib++ }
    END { print kib }' "$work/listing")
[ "$(field Installed-Size)" = "$size" ] ||
    fail "Installed-Size: $(field Installed-Size) KiB, the files take $size"
ok "Installed-Size: $size KiB"

# The programs, and nothing else compiled (no benchmark, no test): stripped, and built with the
# distribution's hardening (read-only relocations bound at start, fortified functions, PIE).
programs=() fortified=()
while read -r path; do
    if [ "$(head -c4 "$path" | od -An -c | tr -d ' ')" = '177ELF' ]; then
        programs+=("${path#"$work/root"}")
    fi
done < <(find "$work/root" -type f)
for p in "${programs[@]}"; do
    [[ "$p" =~ ^/usr/(bin/quorvane-[a-z-]+|lib/quorvane/quorvane)$ ]] ||
        fail "a compiled file that is none of the programs in the package: $p"
done
for need in /usr/lib/quorvane/quorvane /usr/bin/quorvane-lookup; do
    [[ " ${programs[*]} " == *" $need "* ]] || fail "no $need in the package"
done
for p in "${programs[@]}"; do
    f=$work/root$p
    sections=$(readelf -SW "$f") headers=$(readelf -hlW "$f") dynamic=$(readelf -dW "$f")
    symbols=$(readelf --dyn-syms -W "$f")
    ! grep -qE '\.symtab|\.debug_' <<<"$sections" || fail "$p is not stripped"
    # as Debian strips its own: no compiler version notes (lintian's binary-has-unneeded-section)
    ! grep -qE ' \.comment | \.note ' <<<"$sections" || fail "$p keeps a .comment or .note section"
    grep -q 'Type: *DYN' <<<"$headers" || fail "$p is not position-independent"
    grep -q GNU_RELRO <<<"$headers" || fail "$p has no read-only relocations (relro)"
    grep -qE 'BIND_NOW|FLAGS.*[ :]NOW' <<<"$dynamic" || fail "$p is not bound at start (bindnow)"
    # a program may have no call that fortifying checks (quorvane-lookup); the dictionary has
    if grep -qE ' __[a-z0-9_]+_chk@' <<<"$symbols"; then
        fortified+=("$p")
    fi
done
[ ${#fortified[@]} -gt 0 ] || fail "no program uses a fortified function"
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-D_FORTIFY_SOURCE=[23]' "$build/CMakeCache.txt" ||
    fail "the package was not built with -D_FORTIFY_SOURCE"
ok "${programs[*]}: stripped (no .comment), PIE, relro, bindnow; fortified: ${fortified[*]}"

# ---- installed with apt -------------------------------------------------------------------
if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q "install ok installed"; then
    apt_get remove quorvane >/dev/null
fi
installed=1
# Recommends left out: the check needs no sound server, and Depends alone must suffice.
apt_get install --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt-get install $deb"
}
[ "$(dpkg-query -W -f='${Version}' quorvane)" = "$version" ] || fail "quorvane $version not installed"
ok "installed with apt-get"

desktop=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] && [ -f "$metainfo" ] || fail "no $desktop or $metainfo"
# A hint is allowed: the menu entry is in two main categories (Office and Education) on purpose.
desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 || true
cat "$work/dfv.log"
if grep -v ': hint: ' "$work/dfv.log"; then
    fail "desktop-file-validate $desktop"
fi
ok "desktop-file-validate $desktop"
appstreamcli validate --no-net --no-color "$metainfo" >"$work/asv.log" 2>&1 || {
    cat "$work/asv.log"
    fail "appstreamcli validate $metainfo"
}
cat "$work/asv.log"
if grep -E '^(E|W):' "$work/asv.log"; then
    fail "appstreamcli validate $metainfo"
fi
# the desktop file, metainfo and icons together, as a software centre reads them
appstreamcli validate-tree --no-net --no-color "$work/root" >"$work/tree.log" 2>&1 || {
    cat "$work/tree.log"
    fail "appstreamcli validate-tree"
}
ok "appstreamcli validate, validate-tree"

entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon)"
[ -x "/usr/bin/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not in /usr/bin"
for size in 16 32 48 64 128 256; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no $png"
    # the PNG header's width and height, big-endian at bytes 16 and 20
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w $h" = "$size $size" ] || fail "$png is $w x $h"
done
grep -q '<svg' "/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
man -w quorvane >/dev/null || fail "man -w quorvane"
ok "Icon=$id in 16 to 256 pixels and scalable, Exec=$(entry Exec), manual page"

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/quorvane foo >/dev/null 2>&1
code=$?
set -e
[ $code -eq 5 ] || fail "quorvane foo exited with $code, not 5"
ok "quorvane foo exits with 5"
set +e
msg=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 /usr/bin/quorvane 2>&1 >/dev/null)
code=$?
set -e
[ $code -eq 1 ] && [ "$msg" = "quorvane: cannot open display :9999" ] ||
    fail "quorvane with an unreachable display exited with $code: $msg"
ok "quorvane with an unreachable display: exit 1, $msg"

bash tests/x11/with-xvfb.sh bash "$0" --gui "$work"
[ "$(cat "$work/wm-class")" = "$(entry StartupWMClass)" ] ||
    fail "the window's class is $(cat "$work/wm-class"), StartupWMClass=$(entry StartupWMClass)"
ok "the window shows on X (class $(cat "$work/wm-class") as StartupWMClass) and ends on Ctrl+E"
tr -d '\r' <"$work/clipboard" >"$work/entry"
# "apple", the separator, and Armenian meanings (UTF-8 lead bytes 0xD4 to 0xD6)
[ "$(head -n1 "$work/entry")" = apple ] && LC_ALL=C grep -q $'[\xd4-\xd6]' "$work/entry" ||
    fail "the exported entry is not apple with Armenian meanings: $(cat "$work/entry")"
ok "tables: apple typed and exported with its meaning $(sed -n 3p "$work/entry")"
program_dir=$(cat "$work/program-dir")
grep -E "openat\(AT_FDCWD, \"$program_dir/Sound/Start\.wav\", [^)]*\) = [0-9]+$" \
    "$work/openat.log" >/dev/null || fail "Start.wav was not opened from $program_dir/Sound"
if grep -E "\"$program_dir/Sound/[^\"]*\".* = -1" "$work/openat.log"; then
    fail "a sound could not be opened"
fi
if grep -F -e "$source_dir" -e "$build" "$work/openat.log"; then
    fail "the installed program opened files in the build or source tree"
fi
ok "sounds: the button sound opened from $program_dir/Sound"

# The command-line companion, with the same tables.
out=$(/usr/bin/quorvane-lookup apple) || fail "quorvane-lookup apple exited with $?"
grep -qx "apple" <<<"$out" && grep -q "խնձոր" <<<"$out" || fail "quorvane-lookup apple printed: $out"
out=$(/usr/bin/quorvane-lookup խնձոր) || fail "quorvane-lookup խնձոր exited with $?"
grep -q "apple" <<<"$out" || fail "quorvane-lookup խնձոր printed: $out"
rc=0
/usr/bin/quorvane-lookup qqqqzzzz >/dev/null || rc=$?
[ "$rc" -eq 1 ] || fail "quorvane-lookup of a word that matches nothing exited with $rc, not 1"
man -w quorvane-lookup >/dev/null || fail "man -w quorvane-lookup"
ok "quorvane-lookup: English, Armenian, a miss; its manual page"
service=/usr/share/dbus-1/services/org.quorvane.Quorvane.SearchProvider.service
grep -qx "Exec=/usr/bin/quorvane-search-provider" "$service" && [ -x /usr/bin/quorvane-search-provider ] ||
    fail "$service does not start /usr/bin/quorvane-search-provider: $(cat "$service" 2>&1)"
man -w quorvane-search-provider >/dev/null || fail "man -w quorvane-search-provider"
ok "search provider: its D-Bus service file starts /usr/bin/quorvane-search-provider; its manual page"

# ---- removed ------------------------------------------------------------------------------
apt_get remove quorvane >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt-get remove quorvane"
}
installed=0
left=0
while read -r path; do
    path=/${path#./}
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    fi
done < <(awk '$1 !~ /^d/ { print $6 }' "$work/listing")
[ $left -eq 0 ] || fail "apt-get remove left files behind"
[ ! -e "$program_dir" ] || fail "$program_dir is still there"
ok "apt-get remove takes every file away"
echo "install-check: $passed passed, 0 failed"

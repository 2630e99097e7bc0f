#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a user gets there: the program, reached through the
# programs' folder, with the supplied tables and print templates beside it as the build made them; a valid desktop
# entry whose program and icon are installed; and a program that starts from there for a new user and keeps running.
#
# install_test.sh BUILD_FOLDER PROGRAM_FOLDER BIN_FOLDER DATA_FOLDER, the last three relative to the prefix.
set -euo pipefail

build=$1
program_folder=$2
bin_folder=$3
data_folder=$4

work=$(mktemp -d)
started=
cleanup() {
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }

# The program and its data.
link=$prefix/$bin_folder/tarvo
[ -L "$link" ] || fail "$link is not a link"
case $(readlink "$link") in /*) fail "$link points by an absolute path: $(readlink "$link")" ;; esac
program=$(readlink -f "$link")
[ "$program" = "$(readlink -f "$prefix/$program_folder/tarvo")" ] || fail "$link points at $program"
[ -x "$program" ] || fail "$program is not executable"
for folder in dane reports; do
    diff -r "$build/$folder" "$prefix/$program_folder/$folder" >&2 || fail "the installed $folder differs from the build's"
done
for table in frt sch kra usk gmi; do
    [ -s "$prefix/$program_folder/dane/$table.dbf" ] || fail "the supplied table $table is missing"
done
ls "$prefix/$program_folder/reports/"*.report >/dev/null || fail "no print templates installed"

# The desktop entry and its icon.
entry=$prefix/$data_folder/applications/tarvo.desktop
desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
grep -qx 'Exec=tarvo' "$entry" || fail "the desktop entry does not start tarvo"
grep -qx 'Icon=tarvo' "$entry" || fail "the desktop entry does not name the icon tarvo"
grep -qx 'Categories=Office;Finance;' "$entry" || fail "the desktop entry's categories"
icon=$prefix/$data_folder/icons/hicolor/scalable/apps/tarvo.svg
grep -q '<svg' "$icon" || fail "no icon at $icon"

# A first start of a new user, by the link as the desktop entry starts it: it creates the data in the user's own
# folder, opens the main window and waits there; whatever it says on the way is a fault.
home=$work/home
mkdir -p "$home/config" "$home/data" "$home/shared" "$home/runtime"
chmod 700 "$home/runtime"
env -i PATH="$prefix/$bin_folder:/usr/bin:/bin" HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_DATA_DIRS="$home/shared" \
    XDG_RUNTIME_DIR="$home/runtime" tarvo >"$work/stdout" 2>"$work/stderr" &
started=$!
data="$home/shared/Quorvan Software/Tarvo"
for _ in $(seq 1 300); do
    [ -s "$data/frm.cdx" ] && [ -s "$data/fir.cdx" ] && break
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
# A moment longer, for the first panel to be shown over the new data.
sleep 2
kill -0 "$started" 2>/dev/null || { cat "$work/stderr" >&2; fail "the program ended at its first start"; }
[ -s "$data/frm.dbf" ] || fail "the program made no data at its first start"
[ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "the program wrote to its error output"; }
[ ! -s "$work/stdout" ] || { cat "$work/stdout" >&2; fail "the program wrote to its output"; }
echo "installed and started from $prefix"

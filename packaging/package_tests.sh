#!/usr/bin/env bash
# The Debian package of this build tree: it builds, holds the installed layout, passes lintian,
# desktop-file-validate and appstreamcli, and runs unpacked anywhere without writing under usr/.
# Exit 77 (skipped) only when a needed tool is missing.
set -euo pipefail
build=$1
source=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d /tmp/qal_package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not build the package"; }
deb="$work/out/qal_${QAL_PACKAGE_VERSION}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "no $deb"; }

# The control fields.
control=$(dpkg-deb -f "$deb")
for field in "Package: qal" "Version: $QAL_PACKAGE_VERSION" "Section: graphics" \
             "Architecture: amd64"; do
  grep -qx "$field" <<<"$control" || fail "control lacks '$field'"
done
grep -q '^Depends: .*libqt6widgets6' <<<"$control" || fail "dependencies were not computed"
grep -q 'Česky' <<<"$control" || fail "no Czech line in the description"

# The installed layout.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/files"
for f in /usr/bin/qal /usr/bin/qalcli /usr/bin/qalsets /usr/bin/qalgif \
         /usr/share/qal/Maps/demo.arm /usr/share/qal/user.cfg /usr/share/qal/export.cfg \
         /usr/share/qal/help/help0.txt /usr/share/qal/Tiles/Dungeon.txt \
         /usr/share/qal/Prefabs/Mistnost.apf /usr/share/qal/Threads/Zed.atf \
         /usr/share/qal/Export/overlib.js \
         /usr/share/applications/qal.desktop /usr/share/applications/qalsets.desktop \
         /usr/share/applications/qalgif.desktop /usr/share/mime/packages/qal.xml \
         /usr/share/metainfo/cz.qal.Qal.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/qal.svg \
         /usr/share/icons/hicolor/16x16/apps/qal.png /usr/share/icons/hicolor/256x256/apps/qal.png \
         /usr/share/man/man1/qal.1.gz /usr/share/man/man1/qalcli.1.gz \
         /usr/share/man/man1/qalsets.1.gz /usr/share/man/man1/qalgif.1.gz \
         /usr/share/doc/qal/copyright /usr/share/doc/qal/changelog.gz; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done

# Every verb qalcli knows is in its manual page.
dpkg-deb -x "$deb" "$work/root"
verbs=$("$build/bin/qalcli" 2>&1 | sed -n 's/^  qalcli \([a-z-]*\).*/\1/p' || true)
[ -n "$verbs" ] || fail "qalcli listed no verbs"
man=$(zcat "$work/root/usr/share/man/man1/qalcli.1.gz")
for v in $verbs; do
  grep -q "qalcli .*\b$v\b" <<<"$man" || fail "qalcli(1) does not list the verb $v"
done

lintian --fail-on error --suppress-tags-from-file "$source/lintian-overrides.txt" "$deb" \
  >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian reports errors"; }
cat "$work/lintian.log"
for d in "$work"/root/usr/share/applications/*.desktop; do
  desktop-file-validate "$d" || fail "desktop-file-validate: $d"
done
appstreamcli validate --no-net "$work/root/usr/share/metainfo/cz.qal.Qal.metainfo.xml" ||
  fail "appstreamcli validate"

# Unpacked anywhere, with neither --home nor QAL_HOME: the per-user folder is made from the
# shipped data and nothing is written under usr/.
(cd "$work/root" && find usr -printf '%p %s %T@\n' | sort) >"$work/before"
mkdir "$work/home"
env -u QAL_HOME -u XDG_DATA_HOME HOME="$work/home" \
  "$work/root/usr/bin/qalcli" dump "$work/root/usr/share/qal/Maps/demo.arm" >"$work/dump.json" ||
  fail "the unpacked qalcli could not dump the demo map"
grep -q '"MapName"' "$work/dump.json" || fail "dump printed no map"
[ -f "$work/home/.local/share/qal/user.cfg" ] || fail "~/.local/share/qal was not made"
[ -f "$work/home/.local/share/qal/Tiles/Dungeon.txt" ] || fail "the tiles were not copied"
(cd "$work/root" && find usr -printf '%p %s %T@\n' | sort) >"$work/after"
diff "$work/before" "$work/after" || fail "something was written under usr/"
echo "package $deb: all checks passed"

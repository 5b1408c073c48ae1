#!/usr/bin/env bash
# check-package.sh BUILD: checks the package BUILD/murko_*.deb as Debian does. lintian must find
# no error and no warning that packaging/lintian-overrides does not explain; the metainfo and the
# desktop entry, taken from the package itself, must pass appstreamcli and desktop-file-validate.
set -euo pipefail
build=$1
debs=("$build"/murko_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one murko_*_amd64.deb in $build" >&2; exit 1; }
deb=${debs[0]}
echo "== $deb"
# The whole control file (CPack sorts its fields, so Package is not the first).
dpkg-deb --field "$deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"

echo "== lintian"
# --fail-on warning: a warning not overridden (with its reason) in the package fails the build.
lintian --info --display-info --fail-on error,warning "$deb"

echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$work"/usr/share/metainfo/*.metainfo.xml

echo "== desktop-file-validate"
desktop-file-validate "$work"/usr/share/applications/murko.desktop
echo "package checks passed"

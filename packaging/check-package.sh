#!/usr/bin/env bash
# check-package.sh BUILD: checks the package BUILD/murko_*.deb as Debian does. lintian must find
# no error and no warning that packaging/lintian-overrides does not explain; the metainfo and the
# desktop entry, taken from the package itself, must pass appstreamcli and desktop-file-validate.
# Each man page also comes in every language below, renders without a warning and has the
# English page's options, files and examples; the desktop entry and the metainfo speak each
# language too.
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

languages=(de es fr pt_BR)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# What a translation must keep exactly: the number of sections, every .TP tag (options and
# files), the examples, and the options named anywhere in the page.
skeleton() {
  zcat "$1" | awk '/^\.SH/ { print "section" } tag { print "tag " $0; tag = 0 } /^\.TP/ { tag = 1 }
                   /^\.EE/ { ex = 0 } ex { print "example " $0 } /^\.EX/ { ex = 1 }'
  zcat "$1" | grep -oE '(^|[^[:alnum:]\\])\\-(\\-)?[a-z]([a-z]|\\-)*' | sed -E 's/^[^\\]//' | sort -u | sed 's/^/option /'
}

echo "== man pages"
man=$work/usr/share/man
pages=("$man"/man6/*.6.gz)
for english in "${pages[@]}"; do
  page=$(basename "$english" .6.gz)
  for lang in "" "${languages[@]}"; do
    file=$man/${lang:+$lang/}man6/$page.6.gz
    [ -f "$file" ] || { fail "${file#"$work"} is not in the package"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || fail "man -l ${file#"$work"} failed"
    [ -z "$warnings" ] || fail "${file#"$work"} renders with warnings: $warnings"
    [ -n "$lang" ] || continue
    # The page a player with that locale gets from man.
    found=$(MANPATH=$man man -L "$lang.UTF-8" -w "$page" 2>&1) || true
    [ "$found" = "$file" ] || fail "man -L $lang.UTF-8 -w $page finds $found"
    drift=$(diff <(skeleton "$english") <(skeleton "$file")) || fail "${file#"$work"} differs from the English page: $drift"
  done
  echo "$page(6): English ${languages[*]}"
done

echo "== translations of the desktop entry and the metainfo"
desktop=$work/usr/share/applications/murko.desktop
metainfos=("$work"/usr/share/metainfo/*.metainfo.xml)
metainfo=${metainfos[0]}
# XPath over the metainfo: how many elements, and the text of the first.
count() { xmllint --xpath "count($1)" "$metainfo"; }
text() { xmllint --xpath "normalize-space(($1)[1])" "$metainfo"; }
for lang in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    grep -qE "^${key}\[$lang\]=[^[:space:]]" "$desktop" || fail "the desktop entry has no ${key}[$lang]"
  done
  for element in name summary; do
    [ -n "$(text "/component/${element}[@xml:lang='$lang']")" ] || fail "the metainfo has no $element in $lang"
  done
  [ "$(count "/component/keywords/keyword[@xml:lang='$lang']")" != 0 ] || fail "the metainfo has no keyword in $lang"
  # Every paragraph, list item and caption of the English, and none of them empty.
  for element in /component/description/p /component/description/ul/li /component/screenshots/screenshot/caption; do
    english=$(count "${element}[not(@xml:lang)]")
    translated=$(count "${element}[@xml:lang='$lang' and normalize-space()]")
    [ "$english" = "$translated" ] || fail "the metainfo has $translated of the $english $element in $lang"
  done
  echo "$lang: desktop entry and metainfo"
done
[ "$failed" = 0 ] || { echo "package checks failed" >&2; exit 1; }
echo "package checks passed"

#!/usr/bin/env bash
# quarvel --report and the small ways out of the command line: the report is
# never written over its own parameter file (by any name), file names that
# are not UTF-8 name the same file, output that does not arrive fails, and a
# result that is not valid says why.
# Usage: bericht_ziele.sh QUARVEL EXAMPLES_DIR
set -u
quarvel=$1
beispiele=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fehler=0
pruefen() {  # description, condition...
  local was=$1
  shift
  if ! "$@"; then
    echo "FAILED: $was" >&2
    fehler=1
  fi
}

cp "$beispiele/default_set.par" "$dir/X.par"
ln -s "$dir/X.par" "$dir/verweis.pdf"
ln "$dir/X.par" "$dir/hart.pdf"
original=$(sha256sum <"$dir/X.par")
for ziel in "$dir/X.par" "$dir/./X.par" "$dir/verweis.pdf" "$dir/hart.pdf"; do
  "$quarvel" --report "$ziel" "$dir/X.par" 2>"$dir/err"
  status=$?
  pruefen "report onto $ziel exits 1 (got $status)" test "$status" -eq 1
  pruefen "report onto $ziel names the file" grep -q "is the open parameter file" "$dir/err"
  pruefen "report onto $ziel keeps the parameter file" test "$(sha256sum <"$dir/X.par")" = "$original"
done

# Names that are not UTF-8: the report goes to exactly the name given, from
# an input of such a name.
cp "$beispiele/default_set.par" "$dir/in"$'\xff'".par"
"$quarvel" --report "$dir/p"$'\xff'".pdf" "$dir/in"$'\xff'".par" 2>"$dir/err"
status=$?
pruefen "non-UTF-8 names exit 0 (got $status: $(cat "$dir/err"))" test "$status" -eq 0
pruefen "the report has the byte name given" test -s "$dir/p"$'\xff'".pdf"
pruefen "no file of another name" test "$(find "$dir" -name 'p*.pdf' | wc -l)" -eq 1

# Funnel flow: exit 3 with the reason on standard error.
"$quarvel" --report "$dir/k.pdf" "$beispiele/funnel_flow.par" 2>"$dir/err"
status=$?
pruefen "funnel flow exits 3 (got $status)" test "$status" -eq 3
pruefen "funnel flow gives its reason" grep -q "Funnel flow" "$dir/err"

# Help and version that cannot be written do not pass for success.
if [ -w /dev/full ]; then
  for option in --help --version; do
    "$quarvel" "$option" >/dev/full 2>/dev/null
    status=$?
    pruefen "$option into a full device fails (got $status)" test "$status" -ne 0
  done
fi
exit $fehler

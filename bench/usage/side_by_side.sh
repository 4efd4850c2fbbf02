#!/bin/sh
# Times `cat` over a home's transcripts and usage-index-bench on the same home,
# alternately, ROUNDS times each (default 5), after one warm-up read of every
# file, and prints each run and the medians.
#   bench/usage/side_by_side.sh BENCH_BINARY HOME [ROUNDS]
set -eu
bench="$1"
home="$2"
rounds="${3:-5}"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
# A root the home does not have is an empty root, not a failure.
for root in "$home/.claude/projects" "$home/.codex/sessions"; do
  if [ -d "$root" ]; then
    find "$root" -name '*.jsonl' -print0 >> "$list"
  fi
done
xargs -0 -r cat < "$list" > /dev/null
bytes=$(xargs -0 -r cat < "$list" | wc -c)
now_ms() { date +%s%N | cut -c1-13; }
cats=""
colds=""
unchanged=""
i=0
while [ "$i" -lt "$rounds" ]; do
  start=$(now_ms)
  xargs -0 -r cat < "$list" > /dev/null
  end=$(now_ms)
  cats="$cats $((end - start))"
  line=$(TZ=UTC "$bench" "$home" 2>/dev/null)
  colds="$colds $(echo "$line" | sed 's/.*"cold_ms":\([0-9.]*\).*/\1/')"
  unchanged="$unchanged $(echo "$line" | sed 's/.*"unchanged_ms":\([0-9.]*\).*/\1/')"
  i=$((i + 1))
done
median() { echo "$@" | tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "bytes: $bytes"
echo "cat ms:          $cats  (median $(median $cats))"
echo "cold ms:         $colds  (median $(median $colds))"
echo "unchanged ms:    $unchanged  (median $(median $unchanged))"

#!/usr/bin/env bash
# Drives kexgen's bash completion as bash does on a Tab: a line with the cursor at its end,
# and the candidates it offers, for the commands, options, their values, race and class names
# and character files.
# Usage: kexgen_completion.sh COMPLETION_FILE KEXGEN_FOLDER
set -uo pipefail
completion=$1
PATH="$2:$PATH"

# bash-completion's own helpers (_init_completion, _filedir), as an interactive shell has them.
source /usr/share/bash-completion/bash_completion || exit 1
source "$completion" || exit 1

failures=0
registered=$(complete -p kexgen)
[ "$registered" = "complete -F _kexgen kexgen" ] || { echo "complete -p kexgen: $registered"; failures=1; }

# What a Tab after LINE offers, sorted, one line. The words are split as bash splits them,
# at blanks and around "=" (which is in COMP_WORDBREAKS).
offered() {
  local line=$1
  read -ra COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _kexgen kexgen "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/druzina"
touch "$folder/elf.kex" "$folder/kroll.kex" "$folder/elf.txt"
cd "$folder" || exit 1

while IFS='|' read -r line expected; do
  [ -n "$line" ] || continue
  actual=$(offered "$line")
  if [ "$actual" != "$expected" ]; then
    printf 'after "%s": offered "%s", expected "%s"\n' "$line" "$actual" "$expected"
    failures=1
  fi
done <<'CASES'
kexgen |--help --version new odds party probe show 
kexgen p|party probe 
kexgen new --race a|any 
kexgen new -r Elf -c a|alchymista any 
kexgen probe --race a|
kexgen new --sex |any f m 
kexgen new --names e|elf.kex elf.txt 
kexgen party |druzina elf.kex elf.txt kroll.kex 
kexgen party x --se|--seed 
kexgen new --be|--best-of 
kexgen new --race Elf --sp|--specialisation 
kexgen new --race k|kroll kuduk 
kexgen new --race K|Kroll Kudůk 
kexgen new -r Č|Člověk 
kexgen new --race Elf --class z|zlodej 
kexgen new -c h -r Elf|Elf 
kexgen probe --class H|Hraničář 
kexgen new --mode |max min roll 
kexgen new --specialisation |1 2 random 
kexgen new -f pdf --layout |block card sheet 
kexgen show --cu|--cut-lines 
kexgen new -f j|json jsonl 
kexgen new --format=|csv json jsonl kex pdf txt 
kexgen new --format=js|json jsonl 
kexgen new --race=K|Kroll Kudůk 
kexgen probe --all --format=c|csv 
kexgen new --force=|
kexgen probe --format |csv json jsonl txt 
kexgen odds --format |csv json svg txt 
kexgen new --level |
kexgen new --name |
kexgen show --f|--force --format 
kexgen show |druzina elf.kex kroll.kex 
kexgen show elf.kex k|kroll.kex 
kexgen show -o e|elf.kex elf.txt 
CASES
exit $failures

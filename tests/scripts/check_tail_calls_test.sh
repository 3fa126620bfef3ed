#!/usr/bin/env bash
# The optimised hostile plug-in's tail-calling ends hand their work in as their very last act, a
# jump into the frameworks, whatever sanitizer the build runs: otherwise the rows that attack a
# hand-in returning into another module's code test an ordinary call. Fails naming each end
# whose hand-in is no jump.
#   $1  the optimised plug-in's module
set -uo pipefail
module="$1"
[ -f "$module" ] || { echo "no module $module"; exit 1; }
# Kept in a file: bash handles a listing of this size slowly as a variable.
listing="$(mktemp)"
trap 'rm -f "$listing"' EXIT
objdump -d --no-show-raw-insn -C "$module" >"$listing" || { echo "no disassembly"; exit 1; }

# The instructions of the function whose name ends in ::$1(.
body_of() {
  awk -v name="::$1(" 'index($0, name) && /^[0-9a-f]+ </ {p=1; next} p && /^$/ {exit} p' "$listing"
}

# The end, and the frameworks' function it jumps to.
ends=(
  "tailDelegateAtClose cocoa::TextField::setDelegate"
  "tailTimerAtClose cocoa::RunLoop::addTimer"
  "tailPerformAtClose cocoa::RunLoop::performSelectorOnMainThread"
  "claimHostsNameAtClose cocoa::TextField::setDelegate"
  "tailAppendFromThread cocoa::RunLoop::performSelectorOnMainThread"
  "tailPerformFromThread cocoa::RunLoop::performSelectorOnMainThread"
)
failed=0
for end in "${ends[@]}"; do
  read -r name target <<<"$end"
  body="$(body_of "$name")"
  if [ -z "$body" ]; then
    echo "$name: not in the module"; failed=1
  elif ! grep -qE "jmp +[0-9a-f]+ <$target\(" <<<"$body"; then
    echo "$name: its hand-in ($target) is no jump"; failed=1
  fi
done
# The check sees a call that is no jump: the same look at an end that calls and returns.
if grep -qE "jmp +[0-9a-f]+ <cocoa::RunLoop::mainRunLoop\(" <<<"$(body_of tailTimerAtClose)"; then
  echo "a call was taken for a jump"; failed=1
fi
[ "$failed" = 0 ] && echo "${#ends[@]} tail-calling ends jump into the frameworks"
exit "$failed"

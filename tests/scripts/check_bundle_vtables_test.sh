#!/usr/bin/env bash
# No bundle of the build keeps a virtual table of its own of a class of the Cocoa stand-in: every
# such class has its table, and the type information it names, in the stand-in's library, so
# that an object of the stand-in's class that a plug-in made never points into the plug-in's
# code. The check fails on a module that holds such a table, naming it.
#   $1  the build's bundles folder   $2  the C++ compiler (to make a module that must fail)
set -uo pipefail
bundles="$1"
compiler="$2"

# The tables of stand-in classes a module defines itself.
own_tables() {
  nm -C --defined-only "$1" | grep -E ' vtable for cocoa::' | sed 's/^.* vtable for //' | sort -u
}

modules=("$bundles"/*.aip/Contents/MacOS/*)
[ -e "${modules[0]}" ] || { echo "no bundle in $bundles"; exit 1; }
failed=0
for module in "${modules[@]}"; do
  tables="$(own_tables "$module")"
  if [ -n "$tables" ]; then
    echo "$module keeps tables of stand-in classes:"
    echo "$tables"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

# A class whose virtual functions are all written in its header has its table in every module
# that makes one: the check must see it.
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
printf 'namespace cocoa { struct Inline { virtual ~Inline() {} }; }\ncocoa::Inline* make() { return new cocoa::Inline; }\n' \
  > "$tree/inline.cpp"
"$compiler" -shared -fPIC -o "$tree/inline.so" "$tree/inline.cpp" || { echo "no module made"; exit 1; }
[ "$(own_tables "$tree/inline.so")" = "cocoa::Inline" ] || { echo "a module's own table passed"; exit 1; }
echo "${#modules[@]} bundles keep no table of a stand-in class"

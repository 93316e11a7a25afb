#!/usr/bin/env bash
# Checks the installation and the Debian package: builds in the given build
# directory (default build), installs into a scratch prefix, makes the .deb with
# CPack, looks inside it and runs lintian on it, and leaves it in the build
# directory; as root it also installs the package with dpkg, runs zelkamo from
# PATH, finds its man page and its completions for bash, zsh and fish, and
# removes the package again.
# For a cross build (a toolchain file) the package is for the target: its
# Architecture field and the binary's ELF machine are checked, the programs run
# in the build's emulator, and dpkg -i is left out.
# Exits non-zero at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step() { echo "== $*"; }
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
skip() { echo "   skipped: $*"; }

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZELKAMO_BUILD_TYPE:-Release}" >/dev/null
fi
step "building in $build"
cmake --build "$build" --target zelkamo zelkamo_man_page zelkamo_package_documents

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
expected_version="zelkamo $version"

# The package's architecture and, for a cross build, the emulator that runs its programs.
architecture=$(sed -n 's/^ZELKAMO_DEBIAN_ARCHITECTURE:STRING=//p' "$build/CMakeCache.txt")
architecture=${architecture:-$(dpkg --print-architecture)}
read -r -a emulator <<<"$(sed -n 's/^ZELKAMO_CROSS_EMULATOR:STRING=//p' "$build/CMakeCache.txt" | tr ';' ' ')"
foreign=$([[ "$architecture" != "$(dpkg --print-architecture)" ]] && echo yes || true)
run() { "${emulator[@]}" "$@"; }
declare -A elf_machines=([amd64]="x86-64" [arm64]="ARM aarch64" [s390x]="IBM S/390" [i386]="Intel 80386")

# The man page must render without groff warnings, or at least decompress.
check_man_page() {
  local page=$1
  zcat "$page" | grep -q '^\.TH ZELKAMO 1' || fail "$page is not the manual page of zelkamo"
  if command -v man >/dev/null 2>&1; then
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
      fail "man -l $page fails"
    [[ -z "$warnings" ]] || fail "man -l $page warns: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'BEFEHLSZEILE' ||
      fail "man -l $page does not show the section BEFEHLSZEILE"
  else
    skip "man is missing; read with zcat only"
  fi
}

# The completions below a share directory ($1): bash's registers zelkamo's
# completion in a plain bash; zsh's begins with its #compdef line; zsh's and
# fish's parse in their shells where those are installed.
check_completions() {
  local bash_file=$1/bash-completion/completions/zelkamo registered
  local zsh_file=$1/zsh/vendor-completions/_zelkamo fish_file=$1/fish/vendor_completions.d/zelkamo.fish
  [[ -f "$bash_file" ]] || fail "$bash_file is missing"
  registered=$(bash --norc --noprofile -c 'source "$1" && complete -p zelkamo' check "$bash_file" 2>&1) ||
    fail "bash does not load $bash_file: $registered"
  [[ "$registered" == "complete -F _zelkamo zelkamo" ]] || fail "$bash_file does not register zelkamo: $registered"
  [[ -f "$zsh_file" ]] || fail "$zsh_file is missing"
  [[ -f "$fish_file" ]] || fail "$fish_file is missing"
  [[ "$(head -n 1 "$zsh_file")" == "#compdef zelkamo" ]] || fail "$zsh_file does not begin with #compdef zelkamo"
  if command -v zsh >/dev/null 2>&1; then
    zsh -n "$zsh_file" || fail "zsh cannot parse $zsh_file"
  else
    skip "zsh is missing; $zsh_file not parsed"
  fi
  if command -v fish >/dev/null 2>&1; then
    fish --no-execute "$fish_file" || fail "fish cannot parse $fish_file"
  else
    skip "fish is missing; $fish_file not parsed"
  fi
}

step "cmake --install into an empty prefix"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -x "$prefix/bin/zelkamo" ]] || fail "bin/zelkamo is missing or not executable"
[[ "$(run "$prefix/bin/zelkamo" --version)" == "$expected_version" ]] || fail "bin/zelkamo --version is not \"$expected_version\""
check_man_page "$prefix/share/man/man1/zelkamo.1.gz"
check_completions "$prefix/share"
for file in copyright README.md.gz changelog.Debian.gz; do
  [[ -f "$prefix/share/doc/zelkamo/$file" ]] || fail "share/doc/zelkamo/$file is missing"
done

step "cpack: Debian package"
if ! cpack_log=$(cd "$build" && cpack -G DEB -B "$scratch/cpack" 2>&1); then
  echo "$cpack_log" >&2
  fail "cpack fails"
fi
debs=("$scratch"/cpack/zelkamo_"$version"-*_*.deb)
[[ -f "${debs[0]}" ]] || fail "cpack made no zelkamo_${version}-*_*.deb"
deb=${debs[0]}
echo "   $(basename "$deb")"

step "dpkg-deb --info"
field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == zelkamo ]] || fail "Package is not zelkamo"
package_version=$(field Version)
[[ "$package_version" =~ ^"$version"-[0-9]+$ ]] || fail "Version $package_version is not $version with a Debian revision"
[[ "$(field Section)" == utils ]] || fail "Section is not utils"
[[ "$(field Architecture)" == "$architecture" ]] || fail "Architecture is not $architecture"
[[ -n "$(field Maintainer)" ]] || fail "Maintainer is missing"
[[ -n "$(field Description)" ]] || fail "Description is missing"
[[ "$(field Suggests)" == bash-completion ]] || fail "Suggests is not bash-completion"
depends=$(field Depends)
depended_names=$(sed 's/ *([^)]*)//g; s/ *, */\n/g' <<<"$depends")
for library in libc6 libstdc++6 libgcc-s1 libncursesw6 libtinfo6; do
  grep -qxF "$library" <<<"$depended_names" || fail "Depends does not name $library: $depends"
done
dpkg-deb --info "$deb" >/dev/null

step "dpkg-deb --contents"
contents=$(dpkg-deb --contents "$deb")
packaged_files=(/usr/bin/zelkamo /usr/share/man/man1/zelkamo.1.gz /usr/share/bash-completion/completions/zelkamo
  /usr/share/zsh/vendor-completions/_zelkamo /usr/share/fish/vendor_completions.d/zelkamo.fish
  /usr/share/doc/zelkamo/copyright /usr/share/doc/zelkamo/README.md.gz /usr/share/doc/zelkamo/changelog.Debian.gz)
for file in "${packaged_files[@]}"; do
  grep -Eq " \.$file\$" <<<"$contents" || fail ".$file is missing from the package"
done
if awk '{print $2}' <<<"$contents" | grep -qv '^root/root$'; then
  fail "files in the package are not owned by root/root"
fi
grep -E ' \./usr/bin/zelkamo$' <<<"$contents" | grep -q '^-rwxr-xr-x' || fail "usr/bin/zelkamo is not 0755"
extracted="$scratch/extracted"
dpkg-deb --extract "$deb" "$extracted"
machine=${elf_machines[$architecture]:-}
if [[ -n "$machine" ]]; then
  file -b "$extracted/usr/bin/zelkamo" | grep -qF "$machine" || fail "usr/bin/zelkamo is not a program for $machine"
fi
[[ "$(run "$extracted/usr/bin/zelkamo" --version)" == "$expected_version" ]] || fail "zelkamo from the package does not say \"$expected_version\""
check_man_page "$extracted/usr/share/man/man1/zelkamo.1.gz"
check_completions "$extracted/usr/share"
changelog_version=$(zcat "$extracted/usr/share/doc/zelkamo/changelog.Debian.gz" | sed -n '1s/^zelkamo (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$package_version" ]] ||
  fail "changelog.Debian.gz begins with version \"$changelog_version\", the package is $package_version"
grep -q '^Copyright: .*the Zelkamo authors' "$extracted/usr/share/doc/zelkamo/copyright" ||
  fail "copyright does not name the Zelkamo authors"
[[ "$(zcat "$extracted/usr/share/doc/zelkamo/README.md.gz" | head -n 1)" == "# Zelkamo" ]] ||
  fail "README.md.gz is not the README of Zelkamo"

step "lintian"
# initial-upload-closes-no-bugs: the first Debian changelog entry of a package
# for the archive closes its ITP bug; this package is not uploaded there, so
# there is no bug to close. Every other warning and every error fails.
lintian_flags=(--fail-on error,warning --suppress-tags initial-upload-closes-no-bugs)
[[ $(id -u) -ne 0 ]] || lintian_flags+=(--allow-root)
lintian "${lintian_flags[@]}" "$deb" || fail "lintian reports errors or warnings"
# The package checked so far is the one to install: it stays in the build directory.
cp "$deb" "$build/"
echo "   checked package: $build/$(basename "$deb")"

if [[ -n "$foreign" ]]; then
  step "dpkg -i / dpkg -r"
  skip "package for $architecture: not installed on this machine"
  echo "OK (without dpkg -i)"
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  step "dpkg -i / dpkg -r"
  skip "not root: installation with dpkg not checked"
  echo "OK (without dpkg -i)"
  exit 0
fi
if dpkg-query -W -f='${Status}' zelkamo 2>/dev/null | grep -q "install ok installed"; then
  step "dpkg -i / dpkg -r"
  skip "zelkamo is installed already and is left alone"
  echo "OK (without dpkg -i)"
  exit 0
fi

step "dpkg -i"
# A path-exclude in dpkg's configuration (as slim images have for man pages)
# must not hide the package's own files from this check.
dpkg --path-include='/usr/share/man/man1/zelkamo.1.gz' --path-include='/usr/share/doc/zelkamo/*' -i "$deb" >/dev/null
trap 'dpkg -r zelkamo >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
[[ "$(command -v zelkamo)" == /usr/bin/zelkamo ]] || fail "zelkamo in PATH is not /usr/bin/zelkamo"
[[ "$(zelkamo --version)" == "$expected_version" ]] || fail "zelkamo --version from PATH is not \"$expected_version\""
[[ -f /usr/share/man/man1/zelkamo.1.gz ]] || fail "/usr/share/man/man1/zelkamo.1.gz is missing after dpkg -i"
if command -v man >/dev/null 2>&1; then
  [[ "$(man -w zelkamo)" == /usr/share/man/man1/zelkamo.1.gz ]] || fail "man -w zelkamo does not find the page"
else
  skip "man is missing; man -w not checked"
fi
check_completions /usr/share
# zsh's and fish's own search paths find the installed files.
if command -v zsh >/dev/null 2>&1; then
  zsh -f -c 'autoload -U compinit && compinit -u -D && [[ $_comps[zelkamo] == _zelkamo ]]' ||
    fail "zsh's compinit does not find _zelkamo"
fi
if command -v fish >/dev/null 2>&1; then
  # fish's own configuration sets its search path; the user's is left out.
  XDG_CONFIG_HOME="$scratch/fish" XDG_DATA_HOME="$scratch/fish" fish -c 'complete -C "zelkamo --li"' |
    grep -q '^--list' || fail "fish does not find zelkamo.fish"
fi
for file in "${packaged_files[@]}"; do
  [[ -f "$file" ]] || fail "$file is missing after dpkg -i"
done

step "dpkg -r"
dpkg -r zelkamo >/dev/null
trap 'rm -rf "$scratch"' EXIT
for file in "${packaged_files[@]}"; do
  [[ ! -e "$file" ]] || fail "$file is still there after dpkg -r"
done
if dpkg-query -W -f='${Status}' zelkamo 2>/dev/null | grep -q "install ok installed"; then
  fail "zelkamo is still installed after dpkg -r"
fi
echo "OK"

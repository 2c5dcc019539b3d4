#!/usr/bin/env bash
# Installs the Debian packages of the content tools that are missing.
# usage: install-tools.sh NEED:PACKAGE...  (a package is installed when NEED, a command or an absolute
# file path, is not found)
set -euo pipefail
missing=()
for pair in "$@"; do
  need="${pair%%:*}"
  if [ "${need#/}" != "$need" ]; then
    [ -e "$need" ] || missing+=("${pair#*:}")
  else
    command -v "$need" >/dev/null 2>&1 || missing+=("${pair#*:}")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "error: ${missing[*]} missing and this user is not root and has no sudo" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

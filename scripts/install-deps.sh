#!/usr/bin/env bash
# Installs the Debian 12 packages Quoril needs to build, run and test, when
# they are missing: Qt's Turkish texts come with qt6-translations-l10n, and
# desktop-file-validate (desktop-file-utils) checks the installed launcher,
# the report tests read PDFs back with pdftotext (poppler-utils), and the
# reports' "Times New Roman" and "Arial" are matched by fonts of the same
# widths (fonts-liberation), so printed lines fit as laid out.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
  libsimpleini-dev libbenchmark-dev desktop-file-utils poppler-utils fonts-liberation)
# Speakers' calendars (.ics) are written with libical.
packages+=(libical-dev)
# Spreadsheet (CSV) files are split and quoted by libcsv.
packages+=(libcsv-dev)
# ccache keeps compilations between builds and clones; mold links faster;
# Ninja schedules the build.
packages+=(ccache mold ninja-build)
# The package tests: dpkg-shlibdeps (dpkg-dev) finds the package's
# dependencies, appstreamcli (appstream) validates its metadata.
packages+=(dpkg-dev appstream)
# Speaker sheets (PDF) get and give their form field through QPDF; their
# test against the other coordinators' tool runs pdf-lib under Node.js.
packages+=(libqpdf-dev)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
packages+=("$@")

# pdf-lib, pinned by tests/sheet/package-lock.json, installed beside the
# test script so that ctest needs no network.
install_pdf_lib() {
  local folder
  folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/sheet"
  if [ ! -d "$folder/node_modules/pdf-lib" ]; then
    echo "Installing pdf-lib for the speaker sheet test (npm ci in $folder)"
    (cd "$folder" && npm ci --no-audit --no-fund)
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_pdf_lib
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_pdf_lib

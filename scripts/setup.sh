#!/bin/sh
# Installs, with apt-get, only the Debian packages this project needs and lacks.
# Safe to run again: it does nothing when everything is present.
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config
qtbase5-dev qtbase5-dev-tools qttools5-dev-tools libqt5svg5-dev
libgtest-dev libgmock-dev libbenchmark-dev
gcc-arm-none-eabi libnewlib-arm-none-eabi binutils-arm-none-eabi
qemu-system-arm
clang libclang-rt-14-dev clang-format-14
fonts-wqy-microhei qttranslations5-l10n
xvfb xauth
libssl-dev openssl
python3 espeak-ng universal-ctags
"

missing=""
for pkg in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing

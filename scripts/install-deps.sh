#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, only those missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
      libbox2d-dev libsqlite3-dev nlohmann-json3-dev
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev libglm-dev
      fonts-noto-core fonts-noto-cjk)
# GL without a display (the drawing tests, the driver report's PNG): Mesa's EGL and software GL.
pkgs+=(libegl-mesa0 libgl1-mesa-dri)
# CI's checking tree is built with clang: its sanitizers and libFuzzer come with libclang-rt-14-dev.
[ "${WITH_CLANG:-0}" = 1 ] && pkgs+=(clang libclang-rt-14-dev)
[ "${WITH_XVFB:-0}" = 1 ] && pkgs+=(xvfb xauth)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

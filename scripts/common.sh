# shellcheck shell=bash
# Shared by the scripts and by CI, which source it from the project's root folder.

# install_package PACKAGE: installs a Debian package, or says what to install and exits.
install_package() {
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo --non-interactive "${apt[@]}")
    echo "$1 is missing; trying to install it" >&2
    if ! { "${apt[@]}" update && "${apt[@]}" install --yes --no-install-recommends "$1"; } >&2; then
        echo "Please install $1 (on Debian: apt-get install $1) and try again." >&2
        exit 1
    fi
}

# need_command COMMAND [PACKAGE]
need_command() {
    command -v "$1" >/dev/null || install_package "${2:-$1}"
}

# need_header HEADER PACKAGE
need_header() {
    ${CXX:-c++} -E -x c++ - <<<"#include <$1>" &>/dev/null || install_package "$2"
}

need_build_tools() {
    [[ -n ${CXX:-} ]] || need_command c++ g++
    need_command make
    need_command cmake
}

# build FOLDER [CMAKE_ARGUMENT...]
build() {
    cmake -S . -B "$@" && cmake --build "$1" --parallel "$(getconf _NPROCESSORS_ONLN)"
}

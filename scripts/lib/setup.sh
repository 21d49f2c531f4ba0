# shellcheck shell=bash
# What the scripts share: the Debian 12 packages that each job needs, and the build itself.

cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit

build_packages=(
    g++ cmake ninja-build ccache pkg-config ca-certificates
    juce-modules-source fst-dev libeigen3-dev libxxhash-dev
    libxcomposite-dev libxcursor-dev libxrender-dev libfontconfig-dev libfreetype-dev
    fonts-lato python3-fonttools
    libgtest-dev libgmock-dev libbenchmark-dev
)

# PFFFT comes as an npm package.
command -v npm >/dev/null || build_packages+=(npm)

# The fonts draw names in scripts that Lato lacks: Chinese, Japanese and Korean; Arabic and some
# emoji; the rest of the emoji as outlines, which is all that the framework draws.
display_packages=(
    xvfb openbox xdotool libgl1-mesa-dri libglx-mesa0
    fonts-noto-cjk fonts-dejavu-core fonts-symbola
)
# Disks that ignore case, as on a USB stick: the kernel's FAT driver where it has one, or else
# exFAT in user space. The tests that mount them are root's, and skip elsewhere.
disk_packages=(dosfstools exfatprogs exfat-fuse)
mingw_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest)
wine_packages=(wine wine64)

# How many compilers and tests run at once: PELLUCIDOR_JOBS, or else one for each core.
jobs=${PELLUCIDOR_JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "PELLUCIDOR_JOBS must be a whole number above 0, not \"$jobs\"" >&2
    exit 2
fi

# install_packages PACKAGE...: installs those that are missing, with apt's progress on a terminal.
install_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq

    local megabytes
    megabytes=$(apt-get install --print-uris -qq --no-install-recommends "${missing[@]}" |
        awk '{ bytes += $3 } END { printf "%.0f", bytes / 1e6 }')
    echo "That is about $megabytes MB to download."

    local install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive
        apt-get install -y --no-install-recommends)

    if [[ -t 1 ]]; then
        "${install[@]}" -o Dpkg::Progress-Fancy=1 "${missing[@]}"
    else
        "${install[@]}" -qq "${missing[@]}" >/dev/null
    fi
}

# build PRESET [TARGET...]: configures build/PRESET and builds the targets, or all of it.
build() {
    local preset=$1 strict=OFF
    shift
    [[ -z ${CI:-} ]] || strict=ON

    install_packages "${build_packages[@]}"
    [[ $preset != windows ]] || install_packages "${mingw_packages[@]}"

    # Once configured, the build notices for itself when it must be configured again.
    local setting=PELLUCIDOR_WARNINGS_AS_ERRORS:BOOL=$strict
    if [[ ! -f build/$preset/build.ninja ]] || ! grep -qx "$setting" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" --log-level=WARNING "-D$setting" >/dev/null
    fi

    cmake --build "build/$preset" --parallel "$jobs" --target "${@:-all}"
}

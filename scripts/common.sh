# Shared by the commands in this folder: the packages they need, and the build itself.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build ccache mold libgtest-dev libgmock-dev fonts-lato libxkbcommon-dev libgl1-mesa-dri
    qt6-base-dev qt6-declarative-dev qt6-shadertools-dev qt6-shader-baker qt6-svg-dev qt6-qpa-plugins
    qt6-webview-dev qt6-webview-plugins qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml
    qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtwebview qml6-module-qtwebengine
    qt6-image-formats-plugins
)
display_packages=(xvfb xauth)

# install_missing PACKAGE...
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET]
build() {
    install_missing "${build_packages[@]}"
    [[ -f $root/build/$1/build.ninja ]] ||
        cmake -S "$root" --preset "$1" --log-level=WARNING -DORVENA_WERROR="${CI:-OFF}" >/dev/null
    cmake --build "$root/build/$1" --target "${2:-all}"
}

# on_virtual_display COMMAND...: the screen is large enough for the tallest stage that we try.
on_virtual_display() {
    install_missing "${display_packages[@]}"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1600x2600x24 -noreset' "$@"
}

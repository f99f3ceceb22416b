# Installs the Debian packages the game needs to build and test, when missing.
# Sourced by scripts/play and scripts/test.
quindor_install_deps() {
    local needed=(g++ cmake make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev fonts-liberation2
                  xvfb xauth appstream desktop-file-utils dpkg-dev file "$@")
    local missing=()
    for p in "${needed[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

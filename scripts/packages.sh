# Sourced by the other scripts: installs those Debian packages that are missing.

BUILD_PACKAGES=(g++ cmake ninja-build pkgconf)
GAME_PACKAGES=(
    "${BUILD_PACKAGES[@]}"
    libsdl2-dev libasound2-dev libmpg123-dev libjpeg-dev libpixman-1-dev libpango1.0-dev libcairo2-dev
    nlohmann-json3-dev libcurl4-openssl-dev libfmt-dev ca-certificates xdg-utils
    fonts-noto-core fonts-noto-cjk fonts-league-spartan
)

need_packages() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so make sure yourself that you have the likes of: $*"
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "There is neither root nor sudo here to install them. As root, this line does:" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi

    echo "Installing missing packages: ${missing[*]}"
    local install=(sh -c 'apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"' sh "${missing[@]}")
    if ((EUID == 0)); then
        "${install[@]}"
    else
        sudo "${install[@]}"
    fi
}

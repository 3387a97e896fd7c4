# Shared by ./check, ./play and bench/run, which source it from the project's root.

install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

# Runs a command on a display of its own, tall enough for every window shape that the tests use.
on_virtual_display() {
    xvfb-run --auto-servernum --server-args="-screen 0 1600x1400x24 -noreset" env QT_QPA_PLATFORM=xcb "$@"
}

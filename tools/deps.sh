# Debian packages the game needs to build, test and play; sourced by ./check and ./play.
RELIC_BUILD_PKGS=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev fonts-dejavu-core libstb-dev)
# The web build and its browser tests; node and npm come from Debian unless the machine has its own.
RELIC_WEB_PKGS=(emscripten libstb-dev fonts-dejavu-core fonttools chromium brotli gzip)
command -v node >/dev/null || RELIC_WEB_PKGS+=(nodejs)
command -v npm >/dev/null || RELIC_WEB_PKGS+=(npm)
RELIC_CHECK_PKGS=(clang libclang-rt-14-dev mono-mcs mono-runtime libmono-corlib4.5-cil
  libmono-system-numerics4.0-cil xvfb xauth)

# Installs the missing packages when running as root; otherwise prints the command and fails.
relic_install() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
}

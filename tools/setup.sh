# Sourced by tools/run and tools/test: installs what is missing, once, on a Debian 12 machine (as root).
tallimer_packages=(
  cmake make g++ googletest libgtest-dev libbenchmark-dev libhowardhinnant-date-dev
  # The native cli's zone database (Abseil's time zones, which read each zone's final rule).
  libabsl-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 xvfb xauth x11-utils imagemagick tzdata
  python3 unzip
  # YAML for tools/package --check, which reads the winget manifests back as winget would.
  python3-yaml
  # The desktop font set of the layout checks (tools/wine-env.sh): the metric-compatible faces most
  # Linux desktops have. Wine's own faces (fonts-wine) are unpacked into build/ instead, since an
  # installed fonts-wine would show in every Wine prefix.
  fonts-liberation fonts-dejavu
  # Japanese (kana and kanji) and Cyrillic in one small face, for the languages' dialogs: WenQuanYi
  # Micro Hei, 5 MB, where Noto CJK is 90 MB for Wine to read into every prefix's font list.
  fonts-wqy-microhei
  # Unicode's character data, from which the build generates its text tables.
  unicode-data
  # CLDR: windowsZones.xml and the exemplar cities (the cities the zone search finds, the tz name of
  # each Windows zone for the zone tests, the build's territory table) and supplementalData.xml, the
  # weekends by territory the build generates its table from.
  unicode-cldr-core
  # The XML reader the native test of those cities reads CLDR's files with.
  libexpat1-dev
  # Display changes and two monitors under Wine (tools/xdisplay): 32-bit RandR, Render and
  # Xinerama clients, xrandr for the modes, Xephyr for the two heads.
  libxrandr2:i386 libxrender1:i386 libxinerama1:i386 x11-xserver-utils xserver-xephyr
  # The C library's locales: Wine takes the user's language and region from LANG only when the C
  # library knows the locale it names (the format tests run in three).
  locales
)
# The locales the format tests and the languages' tests run in, generated once.
tallimer_locales=(de_DE.UTF-8 ja_JP.UTF-8 en_US.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 ru_RU.UTF-8)

tallimer_missing_packages() {
  local pkg missing=()
  for pkg in "${tallimer_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# Adds each locale the C library lacks to /etc/locale.gen and generates them.
tallimer_generate_locales() {
  local name wanted=() known
  known=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  for name in "${tallimer_locales[@]}"; do
    grep -qx "$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')" <<<"$known" || wanted+=("$name")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  for name in "${wanted[@]}"; do
    grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null || echo "$name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen >&2
}

tallimer_install() {
  local missing
  missing=$(tallimer_missing_packages)
  [ -z "$missing" ] && { tallimer_generate_locales; return; }
  echo "Installing: $missing" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >&2
  tallimer_generate_locales
}

# Sourced by the tools: the Wine environment of this checkout.
# The prefix lives inside the build tree; it is made once, under a lock, so parallel tests can share it.
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The fonts Wine shows are chosen, not whatever the machine has: fontconfig reads a file of ours
# that names only the folders of one set. TALLIMER_FONTS picks it:
#   wine     Wine's own faces (Debian's fonts-wine: "MS Sans Serif", Tahoma, ...), the set the
#            dialog templates were made for, in the prefix's Fonts folder; fontconfig offers none
#   desktop  the metric-compatible faces of a Linux desktop (fonts-liberation, fonts-dejavu, which
#            tools/setup.sh installs; TALLIMER_DESKTOP_FONT_DIRS names other folders of them)
# Wine caches its font list per prefix, so each set has a prefix of its own.
export TALLIMER_FONTS="${TALLIMER_FONTS:-wine}"
case "$TALLIMER_FONTS" in
  wine) tallimer_default_prefix=$repo_root/build/wineprefix ;;
  desktop) tallimer_default_prefix=$repo_root/build/wineprefix-desktop ;;
  *) echo "TALLIMER_FONTS must be wine or desktop, not $TALLIMER_FONTS" >&2; return 2 ;;
esac
tallimer_fonts_dir=$repo_root/build/fonts
export FONTCONFIG_FILE=$tallimer_fonts_dir/$TALLIMER_FONTS.conf
export WINEPREFIX="${TALLIMER_WINEPREFIX:-$tallimer_default_prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs: the program needs neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win32

# The fontconfig file of the set: its folders and a cache of its own.
tallimer_font_config() {
  local dirs="" dir
  if [ "$TALLIMER_FONTS" = desktop ]; then
    for dir in ${TALLIMER_DESKTOP_FONT_DIRS:-/usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu}; do
      [ -d "$dir" ] || { echo "tools: the desktop font set needs $dir (tools/setup.sh installs it)" >&2; return 1; }
      dirs+="  <dir>$dir</dir>"$'\n'
    done
  fi
  # Both sets: Japanese and Cyrillic for the languages' texts (fonts-wqy-microhei), which neither has.
  [ -d /usr/share/fonts/truetype/wqy ] || { echo "tools: the font sets need /usr/share/fonts/truetype/wqy (tools/setup.sh installs it)" >&2; return 1; }
  dirs+="  <dir>/usr/share/fonts/truetype/wqy</dir>"$'\n'
  mkdir -p "$tallimer_fonts_dir"
  local conf="<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
${dirs}  <cachedir>$tallimer_fonts_dir/cache-$TALLIMER_FONTS</cachedir>
</fontconfig>"
  [ "$(cat "$FONTCONFIG_FILE" 2>/dev/null)" = "$conf" ] || printf '%s\n' "$conf" >"$FONTCONFIG_FILE"
}

# Wine's own faces, as Debian packs them. Wine loads the faces of an installed fonts-wine in every
# prefix, which would put them into the desktop set too; so the package is unpacked here and its
# faces copied into the wine set's prefix alone.
tallimer_wine_own_fonts() {
  local own=$tallimer_fonts_dir/fonts-wine
  if [ ! -f "$own/usr/share/wine/fonts/tahoma.ttf" ]; then
    (
      cd "$tallimer_fonts_dir"
      rm -f fonts-wine_*.deb
      apt-get download -qq fonts-wine 2>/dev/null || { apt-get update -qq && apt-get download -qq fonts-wine; }
      rm -rf "$own"
      dpkg -x fonts-wine_*.deb "$own"
    ) >&2 || { echo "tools: could not unpack Debian's fonts-wine" >&2; return 1; }
  fi
  echo "$own/usr/share/wine/fonts"
}

tallimer_wine_prefix() {
  tallimer_font_config || return 1
  [ -f "$WINEPREFIX/system.reg" ] && [ "$(cat "$WINEPREFIX/tallimer-fonts" 2>/dev/null)" = "$TALLIMER_FONTS" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ] || [ "$(cat "$WINEPREFIX/tallimer-fonts" 2>/dev/null)" != "$TALLIMER_FONTS" ]; then
      # A prefix of another font set, or of none (made before the sets), starts again.
      wineserver -k 2>/dev/null || true
      wineserver -w 2>/dev/null || true
      rm -rf "$WINEPREFIX"
      wineboot -i >/dev/null 2>&1 || true
      # No window manager runs on the virtual display; managed windows make Wine wait on
      # every close for one that never answers.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
      wineserver -w || true
      if [ "$TALLIMER_FONTS" = wine ]; then
        own=$(tallimer_wine_own_fonts) && cp "$own"/* "$WINEPREFIX/drive_c/windows/Fonts/" || exit 1
      fi
      echo "$TALLIMER_FONTS" >"$WINEPREFIX/tallimer-fonts"
    fi
  ) 9>"$WINEPREFIX.lock"
}

# tallimer_tier_prefix NAME: a prefix of this font set for one test tier alone (build/wineprefixes/NAME),
# copied afresh from the set's own, so that tiers run side by side, each with its Wine session on
# its own display, and start from the same state. The system DLLs, never written, are hard links.
tallimer_tier_prefix() {
  local name=$1
  tallimer_wine_prefix || return 1
  local base=$WINEPREFIX dst=$repo_root/build/wineprefixes/$1 big
  rm -rf "$dst"
  mkdir -p "$dst"
  (
    cd "$base" &&
      find . \( -path ./drive_c/windows/system32 -o -path ./drive_c/windows/winsxs \) -prune \
        -o -type d -print0 | (cd "$dst" && xargs -0 mkdir -p) &&
      find . \( -path ./drive_c/windows/system32 -o -path ./drive_c/windows/winsxs \) -prune \
        -o ! -type d -print0 | xargs -0 -r cp -a --parents -t "$dst"
  ) || return 1
  for big in system32 winsxs; do
    cp -al "$base/drive_c/windows/$big" "$dst/drive_c/windows/$big" || return 1
  done
  export TALLIMER_WINEPREFIX=$dst WINEPREFIX=$dst
}

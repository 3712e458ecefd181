#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and its ttf/image/mixer companions, freetype,
# zlib, pugixml, fmt, GMP, OpenSSL's libcrypto) from Debian's source packages with emscripten, all
# static, into a cache folder outside the repository. The folder is named after the source versions
# and the recipe, so a build happens once and again only when one of them changes.
#
#   tools/web-libs.sh            build if needed, then print the prefix the libraries are in
#   tools/web-libs.sh --prefix   print the prefix only (nothing is built; fails when it isn't built)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# Bump when a build step below changes in a way that changes the libraries.
recipe=2
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype zlib pugixml fmtlib gmp openssl)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/skysplit-web"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"

log() { echo "web-libs: $*" >&2; }
die() { log "$*"; exit 1; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt-get source needs a deb-src line for the archive the binary packages come from.
ensure_deb_src() {
  if apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources'; then return; fi
  local d=/etc/apt/sources.list.d
  if [ -f $d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' $d/debian.sources | $sudo tee $d/skysplit-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee $d/skysplit-deb-src.list >/dev/null
  else
    die "no apt sources found to add a deb-src line for"
  fi
  log "added a deb-src line; updating the package lists"
  $sudo apt-get update -q >&2
}

source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

versions_key() {
  local key="recipe=$recipe emcc=$(emcc -dumpversion 2>/dev/null)" v
  for s in "${sources[@]}"; do
    v="$(source_version "$s")"
    [ -n "$v" ] || die "apt knows no source package '$s'"
    key+=" $s=$v"
  done
  echo "$key"
}

# The folder for a key: readable versions of the two that matter most, plus a hash of the rest.
prefix_for() {
  local hash
  hash="$(echo "$1" | sha256sum | cut -c1-12)"
  echo "$cache_root/sdl2-$(source_version libsdl2 | tr -c 'A-Za-z0-9.+\n-' _)-$hash"
}

if [ "${1:-}" = "--prefix" ]; then
  p="$(prefix_for "$(versions_key)")"
  [ -f "$p/done" ] || die "not built yet: run tools/web-libs.sh"
  echo "$p"
  exit 0
fi

# Unpacks a source package once; prints its folder.
fetch() {
  local dir="$P/src/$1"
  if [ ! -f "$dir/.fetched" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    # An update's sources aren't always on the mirror its binaries come from; the release's are.
    (cd "$dir" && { apt-get source -q --only-source "$1" || apt-get source -q --only-source "$1/$codename"; } \
      >"$P/logs/fetch-$1.log" 2>&1) || die "apt-get source $1 failed (see $P/logs/fetch-$1.log)"
    touch "$dir/.fetched"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs one library's build with its output in a log; a stamp skips it next time.
step() {
  local name="$1"; shift
  [ -f "$P/.done-$name" ] && return 0
  log "$name..."
  # A process of its own, so that set -e stops the build at its first failing command.
  if ! "$here/web-libs.sh" --build "$name" "$P" >"$P/logs/$name.log" 2>&1; then
    log "$name failed; the end of $P/logs/$name.log:"
    tail -30 "$P/logs/$name.log" >&2
    return 1
  fi
  touch "$P/.done-$name"
  log "$name done"
}

emcmake_build() {
  local src="$1"; shift
  rm -rf "$src/web-build"
  emcmake cmake -S "$src" -B "$src/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$src/web-build" -j "$jobs"
  cmake --install "$src/web-build"
}

build_zlib() {
  local s; s="$(fetch zlib)"
  cd "$s" && make distclean >/dev/null 2>&1 || true
  emconfigure ./configure --static --prefix="$P"
  emmake make -j "$jobs" libz.a
  emmake make install
}

build_freetype() {
  local s; s="$(fetch freetype)"
  emcmake_build "$s" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$P/lib/libz.a" -DZLIB_INCLUDE_DIR="$P/include"
}

build_sdl2() {
  local s; s="$(fetch libsdl2)"
  cd "$s"
  rm -rf web-build && mkdir web-build && cd web-build
  emconfigure ../configure --host=wasm32-unknown-emscripten --prefix="$P" --disable-shared --enable-static \
    --disable-assembly --disable-threads --disable-cpuinfo --disable-pthreads
  emmake make -j "$jobs"
  emmake make install
}

# The SDL companions are a few C files each: compiling them directly avoids their configure
# scripts, which would probe for codecs the game doesn't use.
archive() {
  local out="$1"; shift
  local objs=() f o
  mkdir -p "$P/obj/$out"
  for f in "$@"; do
    o="$P/obj/$out/$(basename "${f%.c}").o"
    objs+=("$o")
    emcc $CFLAGS $EXTRA -I"$P/include" -I"$P/include/SDL2" -c "$f" -o "$o"
  done
  rm -f "$P/lib/$out"
  emar rcs "$P/lib/$out" "${objs[@]}"
}

build_sdl2_ttf() {
  local s; s="$(fetch libsdl2-ttf)"
  EXTRA="-I$P/include/freetype2 -DTTF_USE_HARFBUZZ=0" archive libSDL2_ttf.a "$s/SDL_ttf.c"
  cp "$s/SDL_ttf.h" "$P/include/SDL2/"
}

build_sdl2_image() {
  local s; s="$(fetch libsdl2-image)"
  EXTRA="-DLOAD_PNG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -I$s" archive libSDL2_image.a "$s"/IMG*.c
  cp "$s/include/SDL_image.h" "$P/include/SDL2/" 2>/dev/null || cp "$s/SDL_image.h" "$P/include/SDL2/"
}

# WAV, and Ogg Vorbis through the stb_vorbis decoder the source carries (no libvorbis to build):
# the browser's pack holds its sounds as Ogg.
build_sdl2_mixer() {
  local s; s="$(fetch libsdl2-mixer)"
  EXTRA="-DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -I$s/src -I$s/src/codecs -I$s/include" \
    archive libSDL2_mixer.a "$s"/src/*.c "$s"/src/codecs/*.c
  cp "$s/include/SDL_mixer.h" "$P/include/SDL2/" 2>/dev/null || cp "$s/SDL_mixer.h" "$P/include/SDL2/"
}

build_pugixml() {
  local s; s="$(fetch pugixml)"
  emcmake_build "$s" -DPUGIXML_BUILD_TESTS=OFF
}

build_fmt() {
  local s; s="$(fetch fmtlib)"
  emcmake_build "$s" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_FUZZ=OFF
}

build_gmp() {
  local s; s="$(fetch gmp)"
  cd "$s"
  # Debian's copy leaves the manual out, so its Makefile can't be made.
  sed -i 's| doc/Makefile||' configure
  sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' Makefile.in
  rm -rf web-build && mkdir web-build && cd web-build
  emconfigure ../configure --host=none --disable-assembly --enable-static --disable-shared \
    --enable-cxx=no --prefix="$P" CC_FOR_BUILD=cc
  emmake make -j "$jobs"
  emmake make install
}

build_openssl() {
  local s; s="$(fetch openssl)"
  cd "$s"
  make clean >/dev/null 2>&1 || true
  ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests no-afalgeng \
    no-ui-console --prefix="$P" CC=emcc AR=emar RANLIB=emranlib
  make -j "$jobs" build_generated
  make -j "$jobs" libcrypto.a
  cp libcrypto.a "$P/lib/"
  mkdir -p "$P/include/openssl"
  cp include/openssl/*.h "$P/include/openssl/"
}


# Debian's emscripten runs its optimiser with node and finds its modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export CFLAGS="-O2"
export CXXFLAGS="-O2 -fexceptions"

if [ "${1:-}" = "--build" ]; then
  P="$3"
  export PKG_CONFIG_PATH="$P/lib/pkgconfig"
  "build_$2"
  exit 0
fi

"$here/bootstrap.sh" "$here/web-packages.txt" >&2
ensure_deb_src
key="$(versions_key)"
P="$(prefix_for "$key")"
if [ -f "$P/done" ]; then echo "$P"; exit 0; fi

mkdir -p "$P"/{src,logs,lib,include/SDL2,lib/pkgconfig}
echo "$key" > "$P/versions"
log "building into $P (logs in $P/logs)"

# SDL2's configure is the long step, so it runs beside the libraries that don't need it.
(step sdl2 build_sdl2 && step sdl2_image build_sdl2_image && step sdl2_mixer build_sdl2_mixer) &
sdl=$!
(step zlib build_zlib && step freetype build_freetype) &
ft=$!
step gmp build_gmp &
gmp=$!
step openssl build_openssl &
ossl=$!
(step pugixml build_pugixml && step fmt build_fmt) &
small=$!
ok=1
for p in $sdl $ft $gmp $ossl $small; do wait "$p" || ok=0; done
[ -f "$P/.done-sdl2" ] && [ -f "$P/.done-freetype" ] && { step sdl2_ttf build_sdl2_ttf || ok=0; }
for l in sdl2 sdl2_image sdl2_mixer zlib freetype gmp openssl pugixml fmt sdl2_ttf; do
  [ -f "$P/.done-$l" ] || ok=0
done
[ "$ok" = 1 ] || die "some libraries failed to build; run again after a fix (built ones are kept)"
rm -rf "$P/obj"
touch "$P/done"
log "all built"
echo "$P"

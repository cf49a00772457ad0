#!/usr/bin/env bash
# scripts/web-deps.sh: builds SDL2, SDL2_mixer, Bullet, Dear ImGui and SQLite for WebAssembly from Debian's source packages, once per set of versions.
#
# Prints the prefix (include/, lib/) on its last line. The build is cached outside the clone, keyed by the
# versions of emscripten, the source packages and this script, so only the first run pays. Sources come
# from Debian only: a deb-src entry is added for the download and removed again.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NODE_PATH=/usr/share/nodejs

if [[ $(id -u) -eq 0 ]]; then
    cache_root="${SINKHOLE_WEB_CACHE:-/var/cache/sinkhole-web}"
else
    cache_root="${SINKHOLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sinkhole-web}"
fi
say() { echo "web-deps: $*" >&2; }

# Debian packages this build needs: the compiler, the tools that unpack source packages, header-only libraries.
need=(emscripten dpkg-dev cmake ninja-build libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev
      fonts-comfortaa fonts-dejavu-core)
missing=()
for p in "${need[@]}"; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p"); done
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then say "missing packages: ${missing[*]} (run as root, or apt-get install them)"; exit 1; fi
    say "installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
fi

# Source package -> the binary package whose candidate version names it.
declare -A probe=([libsdl2]=libsdl2-dev [libsdl2-mixer]=libsdl2-mixer-dev [bullet]=libbullet-dev
                  [imgui]=libimgui-dev [sqlite3]=libsqlite3-dev)
version_of() { apt-cache policy "$1" | awk '/Candidate:/ {print $2}'; }
key="emscripten=$(version_of emscripten) recipe=$(sha256sum "$0" | cut -c1-16)"
for src in libsdl2 libsdl2-mixer bullet imgui sqlite3; do key+=" $src=$(version_of "${probe[$src]}")"; done
for hdr in libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev; do key+=" $hdr=$(version_of "$hdr")"; done
prefix="$cache_root/$(echo "$key" | sha256sum | cut -c1-16)"
if [[ -f "$prefix/.complete" ]]; then
    say "cached in $prefix"
    echo "$prefix"
    exit 0
fi
say "building into $prefix ($key)"

work="$cache_root/work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
jobs="$(nproc)"

# --- sources --------------------------------------------------------------------------------------------
srclist=/etc/apt/sources.list.d/sinkhole-web-src.sources
remove_src() {
    if [[ -f "$srclist" ]]; then rm -f "$srclist"; apt-get update -qq >&2 || true; fi
}
if [[ $(id -u) -ne 0 ]]; then say "fetching source packages needs root (apt-get source with a deb-src entry)"; exit 1; fi
trap remove_src EXIT
sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$srclist"
apt-get update -qq >&2
(cd "$work" && apt-get source -q libsdl2 libsdl2-mixer bullet imgui sqlite3 >&2)
remove_src
trap - EXIT
srcdir() { find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# emcmake with a static release build; Bullet and the rest at -O2 (-Oz made physics much slower).
configure() { emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
                  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
                  -DBUILD_SHARED_LIBS=OFF "$@" >&2; }

# --- SDL2 -------------------------------------------------------------------------------------------------
say "SDL2"
configure -S "$(srcdir libsdl2)" -B "$work/build-sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake --build "$work/build-sdl" -j "$jobs" >&2
cmake --install "$work/build-sdl" >&2

# --- SDL2_mixer: only Ogg Vorbis (the game's sounds), decoded by its bundled stb_vorbis ---------------
say "SDL2_mixer"
configure -S "$(srcdir libsdl2-mixer)" -B "$work/build-mixer" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
cmake --build "$work/build-mixer" -j "$jobs" >&2
cmake --install "$work/build-mixer" >&2

# --- Bullet -----------------------------------------------------------------------------------------------
say "Bullet"
configure -S "$(srcdir bullet)" -B "$work/build-bullet" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_EGL=OFF
cmake --build "$work/build-bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >&2
find "$work/build-bullet" -name 'lib*.a' \( -name 'libBulletDynamics.a' -o -name 'libBulletCollision.a' \
    -o -name 'libLinearMath.a' \) -exec cp {} "$prefix/lib/" \;
mkdir -p "$prefix/include/bullet"
(cd "$(srcdir bullet)/src" && find . -name "*.h" -exec cp --parents {} "$prefix/include/bullet/" \;)

# --- Dear ImGui: the core and the SDL2 backend (the web build draws ImGui's lists with its own GL code) ----
say "Dear ImGui"
imgui="$(srcdir imgui)"
mkdir -p "$work/build-imgui" "$prefix/include/imgui/backends"
for f in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl; do
    em++ -std=c++17 -O2 -DNDEBUG -I"$imgui" -I"$prefix/include/SDL2" -c "$imgui/$f.cpp" \
        -o "$work/build-imgui/$(basename "$f").o" &
done
wait
emar rcs "$prefix/lib/libimgui.a" "$work"/build-imgui/*.o
cp "$imgui"/imgui.h "$imgui"/imconfig.h "$imgui"/imgui_internal.h "$imgui"/imstb_*.h "$prefix/include/imgui/"
cp "$imgui"/backends/imgui_impl_sdl.h "$prefix/include/imgui/backends/"

# --- SQLite: the amalgamation, single-threaded, no extension loading ------------------------------------
say "SQLite"
sqlite="$(srcdir sqlite3)"
(cd "$sqlite" && ./configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
emcc -O2 -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$sqlite/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sqlite/sqlite3.h" "$prefix/include/"

# --- header-only libraries from Debian's -dev packages (the web build must not see /usr/include) --------
for d in glm nlohmann CLI stb; do cp -r "/usr/include/$d" "$prefix/include/"; done

echo "$key" > "$prefix/.complete"
rm -rf "$work"
say "done: $prefix"
echo "$prefix"

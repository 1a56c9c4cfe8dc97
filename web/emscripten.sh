# Debian 13's emscripten, set up for building in the web root (sourced by
# web/build-qt and scripts/package-web): its cache under /usr/share is
# read-only and frozen, so a copy of it in the build cache takes the
# libraries a build asks for; and Qt reads where emscripten lives from an
# emsdk-like folder ($EMSDK/.emscripten naming $EMSDK/upstream/emscripten).
em_version=$(dpkg-query -W -f='${Version}' emscripten)
EMSDK="/cache/emsdk-$em_version"
if [ ! -f "$EMSDK/.complete" ]; then
  rm -rf "$EMSDK"
  mkdir -p "$EMSDK/upstream"
  ln -s /usr/share/emscripten "$EMSDK/upstream/emscripten"
  cp -a /usr/share/emscripten/cache "$EMSDK/cache"
  sed -e 's/^FROZEN_CACHE.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EMSDK/config"
  echo "CACHE = '$EMSDK/cache'" >>"$EMSDK/config"
  echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$EMSDK/.emscripten"
  touch "$EMSDK/.complete"
fi
export EMSDK EM_CONFIG="$EMSDK/config"

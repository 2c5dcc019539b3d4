# Sourced by the window benchmarks (bench/peers.sh, bench/game-pictures.sh) once their options are
# read, with $build set: $escape (the built game, or exit with an error), $work (a scratch folder
# removed on exit), an Xvfb of their own on :${PEER_DISPLAY:-97} when there is no DISPLAY, and the
# picture-time shim built as "$work/put-times.so" (bench/peers/PicturePutTimes.c).
escape="$(cd "$build" && pwd)/app/escape"
[ -x "$escape" ] || { echo "error: build $escape first (cmake --build $build)" >&2; exit 1; }
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb ":${PEER_DISPLAY:-97}" -screen 0 800x1400x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":${PEER_DISPLAY:-97}"
  sleep 1
fi
cc -shared -fPIC -O2 -o "$work/put-times.so" bench/peers/PicturePutTimes.c -ldl

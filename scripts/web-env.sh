# Sourced by the web scripts: the environment Debian's emscripten needs under any node.
# Debian installs the compiler's JavaScript helpers (acorn) where only its own node looks.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Emscripten 3.1.6's generated code loads files with fetch when node has one (node 18+). Only a
# node that has fetch and still accepts the switch gets it: newer releases refuse it at start.
case " ${NODE_OPTIONS:-} " in
*" --no-experimental-fetch "*) ;;
*)
  if command -v node >/dev/null && node -e 'process.exit(typeof fetch === "function" ? 0 : 1)' 2>/dev/null &&
    node --no-experimental-fetch -e 0 2>/dev/null; then
    export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"
  fi
  ;;
esac

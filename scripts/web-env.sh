# Sourced by the web scripts: the environment Debian's emscripten needs under any node.
# Debian installs the compiler's JavaScript helpers (acorn) where only its own node looks.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Emscripten 3.1.6's generated code loads files with fetch when node has one; node 18+ does.
case " ${NODE_OPTIONS:-} " in
*" --no-experimental-fetch "*) ;;
*) export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch" ;;
esac

#!/usr/bin/env bash
# Tests the browser build (scripts/web-build.sh first): checks that the cut fonts cover every text,
# then serves build/web/site/ on loopback and drives it in headless Chromium through
# playwright-core (installed here from the npm registry; it never downloads a browser). Pictures,
# the page's console and the measured figures go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/site/skyvault.wasm ] || { echo "web-test: no build/web/site/ (run scripts/web-build.sh)" >&2; exit 1; }
scripts/web-deps.sh
scripts/web-pack.py --check build/web-pack
if [ ! -d web/test/node_modules/playwright-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix web/test --no-audit --no-fund --loglevel=error >/dev/null
fi
exec node web/test/page-test.mjs build/web/site build/web-test

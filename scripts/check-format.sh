#!/usr/bin/env bash
# Fails, naming the files, when a source of ours differs from what clang-format makes of it with
# the root .clang-format. Mend them with: clang-format -i FILE...
# Usage: scripts/check-format.sh   (CLANG_FORMAT picks another clang-format program)
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${CLANG_FORMAT:-clang-format}
command -v "$tool" >/dev/null || { echo "format check: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }

mapfile -d '' sources < <(find src tests bench fuzz content -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
unformatted=()
for source in "${sources[@]}"; do
  "$tool" --dry-run --Werror "$source" >/dev/null 2>&1 || unformatted+=("$source")
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format check: ${#unformatted[@]} of ${#sources[@]} files are not formatted ($("$tool" --version)):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "mend them with: $tool -i ${unformatted[*]}" >&2
  exit 1
fi
echo "format check: ${#sources[@]} files formatted"

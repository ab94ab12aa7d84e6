#!/usr/bin/env bash
# Builds the suite (and, the first time, its real dictionaries), starts the stand-in dictionary
# service on 127.0.0.1 when it is not running yet, and opens the editor. Arguments are passed to
# the editor (files to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)"
cmake --build "$build" --target lexorama_data

port=47080
if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    setsid -f python3 "$root/tools/dictservice/dictservice.py" --port "$port" --data "$root/tools/dictservice/data" \
        --quiet </dev/null >"$build/dictservice.log" 2>&1
    echo "Словарная служба запущена: http://127.0.0.1:$port (журнал: $build/dictservice.log)"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Нет графического сеанса (DISPLAY не задан): редактор не запущен." >&2
    echo "Запустите его из графического сеанса: $build/bin/QVR_Scribe" >&2
    exit 1
fi
exec "$build/bin/QVR_Scribe" "$@"

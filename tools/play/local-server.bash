# Sourced by ./play: a spades-server on loopback for the length of one game, when the game names no
# server of its own and none answers where it looks by default.

# The game's default server (AppSettings); the local one listens there so that the game finds it.
readonly local_server_address=127.0.0.1:8470
readonly local_server_start_seconds=10
local_server_pid=

# True when the game's arguments name a server: --server, or a settings file with a "server" key.
names_a_server() {
    while (($#)); do
        case $1 in
            --server) return 0 ;;
            --settings) [[ $# -gt 1 ]] && grep -Eq '"server"[[:space:]]*:' "$2" 2>/dev/null && return 0 ;;
        esac
        shift
    done
    return 1
}

# The server's data folder, beside the game's: the game's own folder name with "-server" after it.
local_server_data_dir() {
    local game_dir=${XDG_DATA_HOME:-$HOME/.local/share}/valkrin-spades
    while (($#)); do
        [[ $1 == --data-dir && $# -gt 1 ]] && game_dir=$2
        shift
    done
    echo "${game_dir%/}-server"
}

answers() {
    timeout 1 bash -c "exec 3<>/dev/tcp/${1%:*}/${1##*:}" 2>/dev/null
}

# Starts the server unless one is named or answers already; without one the game still plays alone.
start_local_server() {
    local program=$1
    shift
    names_a_server "$@" && return 0
    answers "$local_server_address" && return 0
    local data_dir log
    data_dir=$(local_server_data_dir "$@")
    mkdir -p -m 700 "$data_dir"
    log=$data_dir/server.log
    "$program" --listen "$local_server_address" --data-dir "$data_dir" --content "$root/content" >"$log" 2>&1 &
    local_server_pid=$!
    trap stop_local_server EXIT
    for ((tenth = 0; tenth < local_server_start_seconds * 10; ++tenth)); do
        grep -q '^listening on ' "$log" && return 0
        kill -0 "$local_server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "play: no server could be started (see $log); the game plays alone" >&2
    stop_local_server
}

stop_local_server() {
    [[ -n $local_server_pid ]] || return 0
    kill -TERM "$local_server_pid" 2>/dev/null && wait "$local_server_pid" 2>/dev/null || true
    local_server_pid=
}

#!/usr/bin/env bash
# Fails, naming each line, where a layer includes what it must not know.
set -euo pipefail
cd "$(dirname "$0")/.."

standard='<[a-z_]+>'
maths_and_text='<(glm|fmt)/'
status=0

# allow FOLDER FILES PATTERN: every include in those files must begin with something that the pattern matches.
allow() {
    [[ -d $1 ]] || return 0
    if grep -rnE --include="$2" '^\s*#\s*include' "$1" | grep -vE "#\s*include\s*($3)"; then
        echo "^ $1/$2 may include only $3" >&2
        status=1
    fi
}

allow src/engine '*' '<|"engine/'
allow src/services '*' "$standard|$maths_and_text|\"(engine|services)/"
allow src/game '*' "$standard|$maths_and_text|\"(engine|services|game)/"
allow src/app '*' '<|"(engine|services|game|app)/'

# Nor may a lower layer name a higher one's namespace, which a forward declaration would allow without an include.
if grep -rnE '\b(game|app|playtest)::|namespace (game|app|playtest)\b' src/engine src/services; then
    echo "^ the engine and the services may not name the game, the application or the script runner" >&2
    status=1
fi

# The game sees the services' interfaces only, so that real ones can take the place of the local ones.
if [[ -d src/game ]] && grep -rn '#include "services/local/' src/game; then status=1; fi

exit $status

#!/usr/bin/env python3
"""Kills the game at random moments, half of them while it writes its save, and launches it again over the same data
folder each time. Each launch must start from the save that was last written whole, and the campaign must go on.

    tests/app/kills.py PLAYTEST [--kills N] [--seed N]
"""
import argparse
import json
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import threading
import time

SAVE_KEY = "game_state_save"
SAVED = "Save game::GameState by path = game_state_save"


def stored_state(data):
    """The game state in the store, which must be whole whenever the game dies; None before the first save."""
    path = data / "store.json"
    if not path.exists():
        return None
    store = json.loads(path.read_text())
    return json.loads(store[SAVE_KEY]) if SAVE_KEY in store else None


def completed(state):
    return len(((state or {}).get("QuestsState") or {}).get("CompletedQuests") or [])


class Game:
    """One launch of the playtest, fed from standard input."""

    def __init__(self, playtest, data, seed):
        self.process = subprocess.Popen(
            [playtest, "--data-dir", str(data), "--seed", str(seed), "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.log = []
        self.saves = 0
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))
            if SAVED in line:
                self.saves += 1

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def state(self):
        self.send("state")
        # What the bot tells of its play comes first.
        for line in self.process.stdout:
            if line.startswith("{"):
                return json.loads(line)
        fail("the game ended before it told its state", self)

    def kill(self):
        self.process.kill()
        self.process.wait()
        self._reader.join()

    def finish(self, timeout):
        if not self.process.stdin.closed:
            self.process.stdin.close()
        self.process.wait(timeout=timeout)
        self._reader.join()
        return self.process.returncode


def fail(message, game=None):
    print("FAILED:", message, file=sys.stderr)
    if game:
        print("\n".join(game.log[-30:]), file=sys.stderr)
    sys.exit(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    rng = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="throng-kills-") as folder:
        data = pathlib.Path(folder)
        during_writes = 0
        for kill in range(options.kills):
            before = stored_state(data)
            game = Game(options.playtest, data, options.seed + kill)
            loaded = game.state()
            if before is not None and loaded.get("QuestsState") != before.get("QuestsState"):
                fail(f"launch {kill + 1} did not start from the last save: {loaded.get('QuestsState')} "
                     f"in place of {before.get('QuestsState')}", game)
            if any(data.glob("*.damaged-*")):
                fail(f"launch {kill + 1} found a damaged file: {sorted(p.name for p in data.glob('*.damaged-*'))}",
                     game)

            # Losing the focus saves, once ten seconds have passed since the last save.
            if kill % 2 == 0:
                # Into the write that the lost focus starts: it takes a few milliseconds, most of them syncing.
                game.send("autoplay 10")
                game.state()
                game.send("focus off")
                time.sleep(rng.uniform(0, 0.01))
            else:
                game.send("autoplay 10", "focus off", "focus on", "autoplay 10", "focus off", "focus on")
                time.sleep(rng.uniform(0, 1.5))
            if game.process.poll() is not None:
                fail(f"launch {kill + 1} ended by itself with {game.process.returncode}", game)
            game.kill()
            if any(data.glob("*.tmp")):
                during_writes += 1
            errors = [line for line in game.log if line.startswith("error: ")]
            if errors:
                fail(f"launch {kill + 1} logged errors: {errors[:3]}", game)
            try:
                stored_state(data)
            except (ValueError, KeyError) as error:
                fail(f"the store was not whole after kill {kill + 1}: {error}")

        # The campaign goes on from the last save: the bot completes the next quest.
        quests = completed(stored_state(data))
        game = Game(options.playtest, data, options.seed)
        game.send(f"autoplay quests {quests + 1}")
        game.process.stdin.close()
        played = game.process.stdout.read()
        status = game.finish(timeout=900)
        finished = re.findall(r" s  quest (\S+)$", played, re.MULTILINE)
        if status != 0 or not finished:
            fail(f"the campaign did not go on from {quests} quests: exit status {status}", game)
        print(f"{options.kills} kills, {during_writes} of them in the middle of a write; "
              f"the last launch went on from {quests} quests to complete {finished[-1]}")

if __name__ == "__main__":
    main()

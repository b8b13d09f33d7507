"""One spades-driver on a data folder of its own, with no window, steered one command at a time by the
benchmarks."""

import json
import os
import subprocess
import sys

# A loopback port where no server listens, so that nothing from outside takes part.
NO_SERVER = "http://127.0.0.1:9"


class Driver:
    def __init__(self, program, folder, server=NO_SERVER, may_miss=()):
        """`may_miss`: the beginnings of commands whose failure is an answer, not the end of the run."""
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.may_miss = tuple(may_miss)
        self.process = subprocess.Popen([program, "--data-dir", folder, "--server", server], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok") and not command.startswith(self.may_miss):
            sys.exit(f"'{command}' failed: {answer}")
        return answer

    def quit(self):
        self.send("quit")
        self.process.wait()

"""One spades-driver process for the monkey: commands in, answers out, its log kept in a file and read as it
grows, so that a crash, a sanitizer's report or a warning of the templates is seen at the action that caused
it; and one spades-server on loopback for the accounts and online play."""

import json
import os
import re
import select
import shutil
import subprocess
import tempfile

# How long one answer may take; a sanitized driver stepping a long advance is slow.
ANSWER_SECONDS = 120
SERVER_START_SECONDS = 20
QUIT_SECONDS = 60

# What in the driver's log means that the game is broken: a warning of the templates' engine, a template
# that didn't load or lacks an object a screen reaches for, a missing picture or sound, a timed sequence
# that threw, or a sanitizer's report.
BROKEN_LINE = re.compile(r"^\[(warning|error)\] QML: "
                         r"|^\[error\] (template '|'.*' (has no template|in template)|no (picture|sound|template) '"
                         r"|picture '.*' is not|a timed sequence threw)"
                         r"|^==\d+==ERROR|^SUMMARY: \w+Sanitizer|runtime error: ")


class DriverGone(Exception):
    """The driver ended, stopped answering, or wrote what a broken game writes."""


class Server:
    """A spades-server on a free loopback port, with its own data folder, serving the game's content."""

    def __init__(self, program, content):
        self.folder = tempfile.mkdtemp(prefix="spades-monkey-server-")
        self.process = subprocess.Popen(
            [program, "--listen", "127.0.0.1:0", "--data-dir", os.path.join(self.folder, "data"),
             "--content", content, "--sign-in-rate", "100000"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=open(os.path.join(self.folder, "log"), "w"),
            text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], SERVER_START_SECONDS)
        line = self.process.stdout.readline() if ready else ""
        if not line.startswith("listening on "):
            self.stop()
            raise RuntimeError(f"the server did not start: {line!r}")
        self.url = line.removeprefix("listening on ").strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(QUIT_SECONDS)
        shutil.rmtree(self.folder, ignore_errors=True)


class Device:
    """The driver on a fresh data folder, started with the given options."""

    def __init__(self, program, options, lsan_suppressions=None):
        """With `lsan_suppressions` a sanitized driver's leaks fail it at its end; their stacks are then
        unwound whole, for the suppressions of the libraries' own leaks to match, which makes every
        allocation several times slower."""
        self.folder = tempfile.mkdtemp(prefix="spades-monkey-")
        self.log_path = os.path.join(self.folder, "driver.log")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        sanitizer = [env["ASAN_OPTIONS"]] if env.get("ASAN_OPTIONS") else []
        if lsan_suppressions:
            env["LSAN_OPTIONS"] = f"suppressions={lsan_suppressions}"
            sanitizer.append("detect_leaks=1")
            if "fast_unwind_on_malloc" not in env.get("ASAN_OPTIONS", ""):
                sanitizer.append("fast_unwind_on_malloc=0")
        else:
            sanitizer.append("detect_leaks=0")
        env["ASAN_OPTIONS"] = ":".join(sanitizer)
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([program, "--data-dir", os.path.join(self.folder, "data"), *options],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
                                        env=env)
        self.reader = open(self.log_path, errors="replace")
        self.partial = ""

    def send(self, command):
        """The driver's answer to one command, after the log it wrote meanwhile has been read."""
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise DriverGone(self.ending("the driver ended before it took the command"))
        ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_SECONDS)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            if not ready:
                raise DriverGone(f"the driver gave no answer within {ANSWER_SECONDS} s")
            raise DriverGone(self.ending("the driver ended"))
        self.check_log()
        return json.loads(line)

    def look(self):
        return self.send("look")["objects"]

    def check_log(self):
        """Raises at the first broken line that the driver has written since the last check."""
        self.partial += self.reader.read()
        lines = self.partial.split("\n")
        self.partial = lines.pop()
        for line in lines:
            if BROKEN_LINE.search(line):
                raise DriverGone(f"the driver's log says: {line}")

    def ending(self, what):
        try:
            code = self.process.wait(QUIT_SECONDS)
        except subprocess.TimeoutExpired:
            return f"{what}, and would not end"
        return f"{what} with exit status {code}:\n{self.tail()}"

    def tail(self, lines=40):
        with open(self.log_path, errors="replace") as log:
            return "".join(log.readlines()[-lines:])

    def quit(self):
        """Ends the driver as the game ends; raises if that leaks, crashes or hangs."""
        self.send("quit")
        self.process.stdin.close()
        try:
            code = self.process.wait(QUIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise DriverGone("the driver did not end after quit")
        self.partial += "\n"
        self.check_log()
        if code != 0:
            raise DriverGone(f"the driver ended with exit status {code} after quit:\n{self.tail()}")

    def close(self, keep_log_to=None):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.reader.close()
        if keep_log_to:
            shutil.copyfile(self.log_path, keep_log_to)
        shutil.rmtree(self.folder, ignore_errors=True)

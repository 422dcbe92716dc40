#!/usr/bin/env python3
"""Checks a running skyvault-board through its HTTP interface, with a real headless game session.

Usage: board-check.py BASE GAME WORKDIR RESTART
  BASE     the server's address, e.g. http://127.0.0.1:18931
  GAME     the skyvault program
  WORKDIR  a writable scratch folder
  RESTART  a command that kills the server (SIGKILL) and starts it again
Prints one line per case; exits 1 on the first failure.
"""
import json
import re
import subprocess
import sys
import threading
import time
import urllib.error
import urllib.request

BASE, GAME, WORK, RESTART = sys.argv[1:5]


def call(method, path, body=None, raw=None):
    data = raw if raw is not None else (json.dumps(body).encode() if body is not None else None)
    req = urllib.request.Request(BASE + path, data=data, method=method, headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(req, timeout=60) as res:
            return res.status, json.loads(res.read() or b"null")
    except urllib.error.HTTPError as err:
        text = err.read()
        try:
            return err.code, json.loads(text)
        except ValueError:
            return err.code, text.decode(errors="replace")


def check(ok, what, detail=""):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else f": {detail}"), flush=True)
    if not ok:
        sys.exit(1)


def board(mode="normal"):
    status, reply = call("GET", "/v1/boards/" + mode)
    check(status == 200, f"board {mode} is served", reply)
    return reply["entries"]


def post(run):
    return call("POST", "/v1/runs", run)


def game(*args, log):
    subprocess.run([GAME, "--headless", "--data-dir", WORK + "/data", "--log", log, *args],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=False)
    with open(log, encoding="utf-8", errors="replace") as f:
        return f.read()


status, reply = call("GET", "/v1/health")
check(status == 200 and reply.get("ok") is True, "health", reply)

# A real session: each finished run is sent and accepted, and the best is on top of the board.
log = game("--autoplay", "--frames", "20000", "--board", BASE, log=WORK + "/session.log")
accepted = [int(s) for s in re.findall(r"BOARD ACCEPTED (\d+)", log)]
check(len(accepted) >= 1, "a headless session with --board logs BOARD ACCEPTED", log[-2000:])
check("BOARD REJECTED" not in log and "BOARD UNREACHABLE" not in log, "no run of the session is refused")
top = board()
check(top and top[0]["score"] == max(accepted), "the board lists the session's best on top", (top, accepted))

run_id = top[0]["run"]
status, stored = call("GET", f"/v1/runs/{run_id}")
check(status == 200 and stored["score"] == top[0]["score"], "a run is fetched back as stored", stored)
before = board()

status, reply = post(stored)
check(status == 201 and reply["run"] == run_id, "sending the same run again answers the same run", reply)
check(board() == before, "a resent run leaves the board unchanged")
status, reply = post({**stored, "name": "someone else", "unknown": [1, 2]})
check(status == 201 and reply["run"] == run_id, "another name or unknown fields make no new run", reply)

status, reply = post({**stored, "score": stored["score"] + 1})
check(status == 422 and reply["accepted"] is False and "score" in reply["reason"], "a raised score is refused", reply)
forged_id = reply.get("run")

lines = stored["record"].split("\n")
inputs = [i for i, line in enumerate(lines) if line and not line.startswith("#") and " quit" not in line]
for index in (inputs[len(inputs) // 2], inputs[0], inputs[-1]):
    cut = "\n".join(lines[:index] + lines[index + 1:])
    status, reply = post({**stored, "record": cut})
    check(status == 422 and reply["accepted"] is False, f"a record without its line {index} is refused", reply)

status, reply = post({**stored, "record": "\n".join(l for l in lines if " quit" not in l)})
check(status == 422 and "end" in reply["reason"], "a record that does not end is refused", reply)
check(board() == before, "refused runs leave the board unchanged")

# Bad input: a 4xx with a reason, and nothing stored (the next stored run takes the next id).
status, reply = post({**stored, "score": stored["score"] + 2})
check(status == 422, "another raised score is refused", reply)
mark = reply["run"]
bad = [
    ("a body over the size limit", None, b"{" + b" " * (2 << 20) + b"}", 413),
    ("malformed JSON", None, b"{\"record\": ", 400),
    ("a body that is no object", [1, 2], None, 400),
    ("a score that is no number", {**stored, "score": "12"}, None, 400),
    ("a record that does not parse", {**stored, "record": "# seed x\n1 fly\n"}, None, 422),
    ("a record of another version", {**stored, "record": stored["record"].replace("version ", "version 9", 1)},
     None, 422),
    ("an unknown mode", {**stored, "mode": "hard"}, None, 422),
    ("a daily mode whose record is no daily run", {**stored, "mode": "daily/2027-01-03"}, None, 422),
    ("input lines that are outputs", {**stored, "record": stored["record"].replace("\n", "\n5 state /tmp/x.json\n", 1)},
     None, 422),
]
for what, body, raw, code in bad:
    status, reply = call("POST", "/v1/runs", body, raw)
    check(status == code and isinstance(reply, dict) and reply.get("reason"), f"{what}: {code} with a reason",
          (status, reply))
status, reply = call("POST", "/v1/runs", {**stored, "record": stored["record"].replace("version ", "version 9", 1)})
check("version" in reply["reason"], "another version is named in the reason", reply)
status, reply = post({**stored, "score": stored["score"] + 3, "name": "\x1b[31mA\u0007" + "b" * 100})
check(status == 422 and reply["run"] == mark + 1, "bad input stored nothing", (reply, mark))
status, again = call("GET", f"/v1/runs/{reply['run']}")
check(again["name"] == "[31mA" + "b" * 19, "names are cut and stripped of control characters", again["name"])
status, reply = call("GET", "/v1/boards/nowhere")
check(status == 404, "an unknown board is 404", reply)

# Killed while checking: runs queued, the server killed mid-check and started again; each run is
# settled once (sent again, it answers its first id), the real one stays on the board once.
def send_and_forget(k):
    try:
        req = urllib.request.Request(BASE + "/v1/runs", data=json.dumps({**stored, "score": stored["score"] + k}).encode(),
                                     method="POST", headers={"Content-Type": "application/json"})
        urllib.request.urlopen(req, timeout=0.5)
    except Exception:
        pass


threads = [threading.Thread(target=send_and_forget, args=(k,)) for k in range(4, 30)]
for t in threads:
    t.start()
for t in threads:
    t.join()
subprocess.run(RESTART, shell=True, check=True)
answers = [post({**stored, "score": stored["score"] + k}) for k in range(4, 30)]
check(all(status == 422 and reply["accepted"] is False for status, reply in answers),
      "after a kill every queued run is settled and refused", answers)
check(len({reply["run"] for _, reply in answers}) == len(answers), "after a kill each run is stored once")
status, reply = post(stored)
check(status == 201 and reply["run"] == run_id, "after a kill the accepted run is still the same one", reply)
check(board() == before, "after a kill the board holds each run once")
# Unsent runs: with the board away the session logs BOARD UNREACHABLE and keeps its runs; the next
# session sends them.
subprocess.run(["cp", "-r", WORK + "/data", WORK + "/away"], check=True)
subprocess.run(["rm", "-f", WORK + "/away/BoardOutbox.json"], check=True)
def away_game(*args, log):
    subprocess.run([GAME, "--headless", "--data-dir", WORK + "/away", "--log", log, *args],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=False)
    with open(log, encoding="utf-8", errors="replace") as f:
        return f.read()
started = time.time()
log = away_game("--autoplay", "--frames", "12000", "--seed", "5", "--board", "http://127.0.0.1:9", log=WORK + "/away.log")
check("BOARD UNREACHABLE" in log and "BOARD ACCEPTED" not in log, "with the board away the session says so", log[-1500:])
check(time.time() - started < 60, "an absent board does not hold up play")
with open(WORK + "/away/BoardOutbox.json", encoding="utf-8") as f:
    kept = json.load(f)
check(len(kept) >= 1, "the unsent runs are kept", kept)
log = away_game("--frames", "10", "--board", BASE, log=WORK + "/later.log")
check(len(re.findall(r"BOARD ACCEPTED", log)) == len(kept), "the next session sends the kept runs", log[-1500:])
with open(WORK + "/away/BoardOutbox.json", encoding="utf-8") as f:
    check(json.load(f) == [], "sent runs leave the outbox")

# The day's challenge: the title's daily entry starts the day's run, which goes to its own board.
clock = int(time.time())
day = time.strftime("%Y-%m-%d", time.gmtime(clock))
with open(WORK + "/daily.script", "w", encoding="utf-8") as f:
    f.write("5 tap 320 430\n")
log = game("--autoplay", "--frames", "8000", "--clock", str(clock), "--script", WORK + "/daily.script", "--board", BASE,
           log=WORK + "/daily.log")
daily = [int(s) for s in re.findall(r"BOARD ACCEPTED (\d+)", log)]
check(daily, "the daily entry's run is accepted", log[-2000:])
entries = board("daily/" + day)
check(entries and entries[0]["score"] == daily[0], "the day's board lists the daily run", entries)
status, stored = call("GET", f"/v1/runs/{entries[0]['run']}")
check("# daily " + day in stored["record"], "a daily record names its day", stored["record"][:600])
status, reply = post({**stored, "mode": "normal"})
check(status == 422, "a daily run is no normal run", reply)
status, reply = post({**stored, "record": stored["record"].replace("hero 0 ", "hero 1 ", 1)})
check(status == 422 and "day" in reply["reason"], "a daily run must start from the day's state", reply)
print("board checks passed")

#!/usr/bin/python3
"""Writes a realistic home of coding-agent transcripts for the usage index benchmark.

  make_transcripts.py HOME SIZE_MIB [--seed N] [--expect FILE]
  make_transcripts.py --check EXPECT_FILE BENCH_OUTPUT_FILE

HOME gets .claude/projects/... (Claude Code) and .codex/sessions/... (Codex).
Lines look like the agents' own: assistant replies streamed over several lines
with one message id, long tool results, user lines that quote "usage" and
"assistant", subagent files, resumed sessions that repeat earlier replies,
Codex token counts as running totals (some repeated without growth).

--expect writes the daily token totals counted from what was generated (not by
reading the files back): per Claude message id the reply with the largest
total, per Codex token count the growth of the running totals. Days are local
dates of the process (set TZ). --check compares them with the days of the
benchmark's JSON line.
"""

import datetime
import json
import os
import random
import sys
import time
import uuid

WORDS = ("the index reads every transcript once and then only what was appended since "
         "tokens usage assistant cache model reply session project folder line record "
         "function return value error test build commit branch file path").split()


def text(rng, n_bytes):
    out, size = [], 0
    while size < n_bytes:
        w = rng.choice(WORDS)
        out.append(w)
        size += len(w) + 1
    return " ".join(out)


def iso(ts):
    return datetime.datetime.fromtimestamp(ts, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.%f")[:-3] + "Z"


def local_day(ts):
    return datetime.datetime.fromtimestamp(ts).strftime("%Y-%m-%d")


class Totals:
    def __init__(self):
        self.days = {}
        self.claude = {}  # message id -> (total, ts, fields)

    def add(self, ts, inp, out, cw, cr):
        d = self.days.setdefault(local_day(ts), [0, 0, 0, 0])
        d[0] += inp
        d[1] += out
        d[2] += cw
        d[3] += cr

    def claude_reply(self, mid, ts, inp, out, cw, cr):
        total = inp + out + cw + cr
        seen = self.claude.get(mid)
        if seen is None or total > seen[0]:
            self.claude[mid] = (total, ts, (inp, out, cw, cr))

    def result(self):
        for total, ts, f in self.claude.values():
            self.add(ts, *f)
        self.claude = {}
        return [{"date": k, "input": v[0], "output": v[1], "cacheWrite": v[2], "cacheRead": v[3]}
                for k, v in sorted(self.days.items())]


def dump(obj):
    return json.dumps(obj, separators=(",", ":"), ensure_ascii=False) + "\n"


def claude_session(rng, f, session, cwd, start, totals, history, budget):
    written = 0
    ts = start
    parent = None
    branch = rng.choice(["main", "dev", "feature/usage"])
    base = {"isSidechain": False, "userType": "external", "cwd": cwd, "sessionId": session,
            "version": "2.1.0", "gitBranch": branch}
    while written < budget:
        ts += rng.uniform(5, 400)
        uid = str(uuid.UUID(int=rng.getrandbits(128)))
        line = dict(parentUuid=parent, **base, type="user",
                    message={"role": "user", "content": text(rng, rng.randint(20, 400))},
                    uuid=uid, timestamp=iso(ts))
        written += f.write(dump(line))
        parent = uid
        for _ in range(rng.randint(1, 4)):
            mid = "msg_" + uuid.UUID(int=rng.getrandbits(128)).hex[:24]
            inp = rng.randint(1, 40)
            cw5, cw1 = rng.randint(0, 3000), rng.choice([0, 0, rng.randint(0, 2000)])
            cr = rng.randint(0, 90000)
            out = rng.randint(20, 3000)
            ts += rng.uniform(1, 60)
            chunks = rng.randint(1, 3)
            for c in range(chunks):
                partial = c < chunks - 1
                o = rng.randint(1, out) if partial else out
                content = ([{"type": "text", "text": text(rng, rng.randint(40, 1500))}] if c == 0 else
                           [{"type": "tool_use", "id": "toolu_" + uid[:8] + str(c), "name": "Bash",
                             "input": {"command": "make test", "description": "usage of the build"}}])
                usage = {"input_tokens": inp, "cache_creation_input_tokens": cw5 + cw1,
                         "cache_read_input_tokens": cr,
                         "cache_creation": {"ephemeral_5m_input_tokens": cw5, "ephemeral_1h_input_tokens": cw1},
                         "output_tokens": o, "service_tier": "standard"}
                auid = str(uuid.UUID(int=rng.getrandbits(128)))
                line = dict(parentUuid=parent, **base, type="assistant",
                            message={"id": mid, "type": "message", "role": "assistant",
                                     "model": rng.choice(["claude-sonnet-4-6", "claude-opus-4-1", "claude-haiku-4-5"]),
                                     "content": content, "stop_reason": None, "usage": usage},
                            requestId="req_" + auid[:12], uuid=auid, timestamp=iso(ts))
                raw = dump(line)
                written += f.write(raw)
                parent = auid
                totals.claude_reply(mid, ts, inp, o, cw5 + cw1, cr)
                if rng.random() < 0.05:
                    history.append((raw, mid, ts, inp, o, cw5 + cw1, cr))
            # A long tool result, sometimes quoting "usage" and "assistant" as keys of its own.
            ts += rng.uniform(1, 30)
            rid = str(uuid.UUID(int=rng.getrandbits(128)))
            result = {"type": "tool_result", "tool_use_id": "toolu_x", "content": text(rng, min(budget // 4, rng.choice([200, 800, 2000, 4000, 10000, 30000, 120000])))}
            line = dict(parentUuid=parent, **base, type="user", message={"role": "user", "content": [result]},
                        uuid=rid, timestamp=iso(ts))
            if rng.random() < 0.3:
                line["toolUseResult"] = {"usage": {"input_tokens": 99999}, "role": "assistant", "stdout": "ok"}
            written += f.write(dump(line))
            parent = rid
            if written >= budget:
                break
    return written, ts


def codex_session(rng, f, session, cwd, start, totals, budget):
    written = 0
    ts = start
    written += f.write(dump({"timestamp": iso(ts), "type": "session_meta",
                             "payload": {"id": session, "timestamp": iso(ts), "cwd": cwd, "originator": "codex_cli_rs",
                                         "git": {"commit_hash": "abc", "branch": "main"}}}))
    written += f.write(dump({"timestamp": iso(ts), "type": "turn_context",
                             "payload": {"cwd": cwd, "model": rng.choice(["gpt-5-codex", "gpt-5"]), "effort": "medium"}}))
    run = [0, 0, 0, 0]  # input, cached, output, reasoning
    while written < budget:
        ts += rng.uniform(5, 300)
        written += f.write(dump({"timestamp": iso(ts), "type": "response_item",
                                 "payload": {"type": "function_call_output", "call_id": "c",
                                             "output": text(rng, rng.choice([300, 1500, 5000, 20000, 80000]))}}))
        inp = rng.randint(100, 40000)
        cached = rng.randint(0, inp)
        out = rng.randint(10, 4000)
        reasoning = rng.randint(0, out)
        run = [run[0] + inp, run[1] + cached, run[2] + out, run[3] + reasoning]
        totals.add(ts, inp - cached, out - reasoning, 0, cached)
        for repeat in range(rng.choice([1, 1, 2])):
            written += f.write(dump({"timestamp": iso(ts + repeat), "type": "event_msg",
                                     "payload": {"type": "token_count",
                                                 "info": {"total_token_usage": {"input_tokens": run[0], "cached_input_tokens": run[1],
                                                                                "output_tokens": run[2], "reasoning_output_tokens": run[3],
                                                                                "total_tokens": run[0] + run[2]},
                                                          "model_context_window": 272000},
                                                 "rate_limits": {"primary": {"used_percent": rng.uniform(0, 100), "window_minutes": 300,
                                                                             "resets_at": int(ts) + 3600}}}}))
    return written


def generate(home, size_mib, seed, expect):
    rng = random.Random(seed)
    totals = Totals()
    target = int(size_mib * 1024 * 1024)
    now = time.time()
    written = 0
    history = []
    claude_root = os.path.join(home, ".claude", "projects")
    codex_root = os.path.join(home, ".codex", "sessions")
    projects = ["-home-me-code-" + p for p in ("api", "web-app", "notch", "tools", "site")]
    # Many small sessions and a few long ones; a small tree still gets dozens of files.
    median = min(max(target / 40, 16 * 1024), 1024 * 1024)
    n = 0
    while written < target:
        n += 1
        budget = min(int(median * rng.lognormvariate(0, 1.0)), 30 * 1024 * 1024, max(target - written, 4096))
        start = now - rng.uniform(0.5, 60) * 86400
        if rng.random() < 0.7:
            project = rng.choice(projects)
            session = str(uuid.UUID(int=rng.getrandbits(128)))
            folder = os.path.join(claude_root, project)
            path = os.path.join(folder, session + ".jsonl")
            if rng.random() < 0.2 and n > 1:
                folder = os.path.join(folder, session, "subagents")
                path = os.path.join(folder, "agent-" + uuid.UUID(int=rng.getrandbits(128)).hex[:8] + ".jsonl")
            os.makedirs(folder, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                # A resumed session starts with replies copied from earlier ones.
                for raw, mid, ts, *fields in rng.sample(history, min(len(history), rng.randint(0, 5))):
                    written += f.write(raw)
                    totals.claude_reply(mid, ts, *fields)
                w, _ = claude_session(rng, f, session, "/home/me/code/" + project.split("-code-")[1], start, totals, history, budget)
                written += w
        else:
            day = datetime.datetime.fromtimestamp(start, datetime.timezone.utc)
            folder = os.path.join(codex_root, day.strftime("%Y"), day.strftime("%m"), day.strftime("%d"))
            os.makedirs(folder, exist_ok=True)
            session = str(uuid.UUID(int=rng.getrandbits(128)))
            path = os.path.join(folder, "rollout-" + day.strftime("%Y-%m-%dT%H-%M-%S") + "-" + session + ".jsonl")
            with open(path, "w", encoding="utf-8") as f:
                written += codex_session(rng, f, session, "/home/me/code/api", start, totals, budget)
    days = totals.result()
    if expect:
        with open(expect, "w") as f:
            json.dump({"days": days}, f)
    print(f"{n} files, {written} bytes", file=sys.stderr)


def check(expect_path, output_path):
    with open(expect_path) as f:
        expected = json.load(f)["days"]
    with open(output_path) as f:
        got = json.loads(f.read().strip().splitlines()[-1])["days"]
    if expected != got:
        print("daily totals differ", file=sys.stderr)
        print("expected:", expected, file=sys.stderr)
        print("index:   ", got, file=sys.stderr)
        return 1
    print(f"{len(got)} days agree", file=sys.stderr)
    return 0


def main(argv):
    if len(argv) == 3 and argv[0] == "--check":
        return check(argv[1], argv[2])
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    seed, expect = 1, None
    rest = argv[2:]
    while rest:
        if rest[0] == "--seed" and len(rest) > 1:
            seed = int(rest[1])
        elif rest[0] == "--expect" and len(rest) > 1:
            expect = rest[1]
        else:
            print(__doc__, file=sys.stderr)
            return 2
        rest = rest[2:]
    generate(argv[0], float(argv[1]), seed, expect)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

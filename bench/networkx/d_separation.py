"""NetworkX's d-separation test timed on random DAGs, whole call by whole call.

Usage: python3 d_separation.py OUTDIR [SIZES...]
Writes OUTDIR/dag_<n>.txt (one edge "r c" a line, 1-based, r -> c) and
OUTDIR/questions_<n>.txt (one question a line: x, y, then the nodes of Z),
and prints, per n, the median seconds of one call of NetworkX's
is_d_separator (d_separated before release 3.3) over the questions, with
the answers, as "n median_seconds answers".
"""
import random
import statistics
import sys
import time

import networkx as nx

separated = getattr(nx, "is_d_separator", None) or nx.d_separated


def random_dag(n, edges_per_node, rng):
    order = list(range(n))
    rng.shuffle(order)
    rank = {v: k for k, v in enumerate(order)}
    edges = set()
    while len(edges) < edges_per_node * n:
        a, b = rng.randrange(n), rng.randrange(n)
        if a == b:
            continue
        if rank[a] > rank[b]:
            a, b = b, a
        edges.add((a, b))
    return sorted(edges)


def main():
    out = sys.argv[1]
    sizes = [int(s) for s in sys.argv[2:]] or [1000, 10000, 100000]
    rng = random.Random(20270127)
    for n in sizes:
        edges = random_dag(n, 2, rng)
        G = nx.DiGraph()
        G.add_nodes_from(range(n))
        G.add_edges_from(edges)
        questions = []
        for _ in range(20 if n < 100000 else 9):
            nodes = rng.sample(range(n), 7)
            questions.append((nodes[0], nodes[1], nodes[2:]))
        with open(f"{out}/dag_{n}.txt", "w") as f:
            for r, c in edges:
                f.write(f"{r + 1} {c + 1}\n")
        with open(f"{out}/questions_{n}.txt", "w") as f:
            for x, y, z in questions:
                f.write(" ".join(str(v + 1) for v in [x, y] + z) + "\n")
        seconds, answers = [], []
        for x, y, z in questions:
            start = time.perf_counter()
            answer = separated(G, {x}, {y}, set(z))
            seconds.append(time.perf_counter() - start)
            answers.append("1" if answer else "0")
        print(n, statistics.median(seconds), "".join(answers), flush=True)


if __name__ == "__main__":
    main()

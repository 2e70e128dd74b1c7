"""Reads from many threads at once: every result equals the one of a read
on its own, and every thread gets its own messages and answers."""

import threading

import numpy as np
import pytest

import wellport
from conftest import EXAMPLES, FIXTURES

FILES = [EXAMPLES / "ashgrove-4-17.las", EXAMPLES / "bracken-2-9-wrapped.las", FIXTURES / "ashgrove-4-17.lbs",
         EXAMPLES / "ashgrove-4-17-core.csv"]
THREADS = 8
ROUNDS = 25


def summary(well):
    return (well.depth.tolist(), {m: np.nan_to_num(c.data, nan=-1.0).tolist() for m, c in well.curves.items()},
            well.messages)


# The warnings filters are the process's (catch_warnings is no help across
# threads), so the test sets them once for all its threads.
@pytest.mark.filterwarnings("ignore::wellport.WellportWarning")
def test_parallel_reads_equal_single_reads_with_their_own_answers():
    expected = {path: summary(wellport.read(path)) for path in FILES}
    failures = []

    def work(number):
        # Odd threads accept the questions of the file with two bad samples,
        # even threads refuse them: each must see only its own answers.
        accept = number % 2 == 1
        asked = []

        def answer(message):
            asked.append(message)
            return accept

        try:
            for _ in range(ROUNDS):
                for path in FILES:
                    if summary(wellport.read(path)) != expected[path]:
                        failures.append(f"thread {number}: {path.name} differs")
                asked.clear()
                try:
                    well = wellport.read(FIXTURES / "two-bad-samples.las", on_bad_sample=answer)
                    outcome = len(well.messages)
                except wellport.DataError:
                    outcome = "stopped"
                if outcome != (2 if accept else "stopped") or len(asked) != (2 if accept else 1):
                    failures.append(f"thread {number}: answers {outcome}, asked {len(asked)}")
        except Exception as error:  # reported below, with the thread
            failures.append(f"thread {number}: {error!r}")

    threads = [threading.Thread(target=work, args=(n,)) for n in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert failures == []

"""Reads and writes from many threads at once: every result equals the one
of a call on its own, and every thread gets its own messages and answers."""

import sys
import threading

import numpy as np
import pytest

import wellport
from conftest import EXAMPLES, FIXTURES

FILES = [EXAMPLES / "ashgrove-4-17.las", EXAMPLES / "bracken-2-9-wrapped.las", FIXTURES / "ashgrove-4-17.lbs",
         EXAMPLES / "ashgrove-4-17-core.csv"]
THREADS = 8
ROUNDS = 25


def failures_in_threads(work):
    """Runs work(number, failures) on THREADS threads at once and returns
    the failures they noted, an exception of a thread among them."""
    failures = []

    def guarded(number):
        try:
            work(number, failures)
        except Exception as error:  # reported with the thread
            failures.append(f"thread {number}: {error!r}")

    threads = [threading.Thread(target=guarded, args=(n,)) for n in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return failures


def summary(well):
    return (well.depth.tolist(), {m: np.nan_to_num(c.data, nan=-1.0).tolist() for m, c in well.curves.items()},
            well.messages)


# The warnings filters are the process's (catch_warnings is no help across
# threads), so the test sets them once for all its threads.
@pytest.mark.filterwarnings("ignore::wellport.WellportWarning")
def test_parallel_reads_equal_single_reads_with_their_own_answers():
    expected = {path: summary(wellport.read(path)) for path in FILES}

    def work(number, failures):
        # Odd threads accept the questions of the file with two bad samples,
        # even threads refuse them: each must see only its own answers.
        accept = number % 2 == 1
        asked = []

        def answer(message):
            asked.append(message)
            return accept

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

    assert failures_in_threads(work) == []


def test_threads_that_first_use_a_read_well_at_once_share_its_parts():
    # A read well makes its parts on first use; threads that get there
    # together all see the one part made, so that no edit lands on another.
    # The interpreter switches threads often here, as a loaded machine might.
    previous = sys.getswitchinterval()
    sys.setswitchinterval(1e-6)
    try:
        share_first_use()
    finally:
        sys.setswitchinterval(previous)


def share_first_use():
    for _ in range(ROUNDS):
        well = wellport.read(EXAMPLES / "ashgrove-4-17.las", data=False)
        start = threading.Barrier(THREADS)
        seen = [None] * THREADS

        def work(number, failures):
            start.wait()
            seen[number] = (well.header, well.header.well[0], well.curves, well.index)

        assert failures_in_threads(work) == []
        assert all(all(a is b for a, b in zip(parts, seen[0])) for parts in seen)


def test_parallel_writes_equal_single_writes(tmp_path):
    wells = {path.name.replace(".", "-"): wellport.read(path) for path in FILES}
    expected = {}
    for name, well in wells.items():
        for extension in ("las", "lbs"):
            wellport.write(well, tmp_path / f"{name}.{extension}")
            expected[name, extension] = (tmp_path / f"{name}.{extension}").read_bytes()

    def work(number, failures):
        for round_number in range(ROUNDS):
            for (name, extension), content in expected.items():
                # Each thread writes its own files, and half of the rounds also
                # replace one file that every thread shares.
                own = tmp_path / f"{name}-{number}.{extension}"
                wellport.write(wells[name], own)
                if own.read_bytes() != content:
                    failures.append(f"thread {number}: {own.name} differs")
                if round_number % 2 == 0:
                    wellport.write(wells[name], tmp_path / f"shared.{extension}")

    assert failures_in_threads(work) == []
    # Whichever write came last, the shared files are whole.
    for extension in ("las", "lbs"):
        assert (tmp_path / f"shared.{extension}").read_bytes() in [
            content for (_, kind), content in expected.items() if kind == extension]
    assert not [path.name for path in tmp_path.iterdir() if path.name.startswith(".")]  # no file left half-written


@pytest.mark.parametrize("path", [EXAMPLES / "ashgrove-4-17.las", EXAMPLES / "bracken-2-9-wrapped.las",
                                  FIXTURES / "two-bad-samples.las", EXAMPLES / "ashgrove-4-17-core.csv"])
@pytest.mark.parametrize("answer", [True, False])
def test_a_file_read_on_several_threads_reads_as_on_one(path, answer):
    def read(threads):
        asked = []

        def on_bad_sample(message):
            asked.append((message, threading.current_thread() is threading.main_thread()))
            return answer

        try:
            return summary(wellport.read(path, on_bad_sample=on_bad_sample, threads=threads)), asked
        except wellport.DataError as error:
            return str(error), asked

    one = read(1)
    assert all(on_main for _, on_main in one[1])
    for threads in (0, 4):
        assert read(threads) == one


@pytest.mark.parametrize("threads", [-1, 1.5, "4", True])
def test_threads_must_be_a_whole_number_of_at_least_0(threads):
    with pytest.raises(ValueError, match="threads"):
        wellport.read(EXAMPLES / "ashgrove-4-17.las", threads=threads)

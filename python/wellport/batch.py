"""Converting many well-log files at once: on a Dask cluster when a client is
given, on the local machine's processes otherwise.

    from dask.distributed import Client, LocalCluster
    import wellport.batch

    with LocalCluster(n_workers=4) as cluster, Client(cluster) as client:
        results = wellport.batch.convert(paths, "out", to="lbs", client=client)
    failed = [r for r in results if not r.ok]

Every worker must see the input files and the output folder under the same
paths (a shared file system on a real cluster).
"""

from __future__ import annotations

import multiprocessing
import os
from collections.abc import Iterable
from concurrent.futures import ProcessPoolExecutor
from typing import Any, Callable, Literal, NamedTuple, Optional, Union


class ConvertResult(NamedTuple):
    """The outcome of one file: output is the path written, or None when the
    conversion failed, and error then says why."""

    source: str
    output: Optional[str]
    error: Optional[str]

    @property
    def ok(self) -> bool:
        """True when the file was converted."""
        return self.output is not None


def _convert_one(source: str, output: str, options: dict[str, Any]) -> ConvertResult:
    from . import _read, write

    try:
        well = _read(source, "auto", options["index"], options["on_bad_sample"], warn=False, threads=1)
        write(well, output, decimals=options["decimals"], wrap=options["wrap"])
    except Exception as error:
        return ConvertResult(source, None, f"{type(error).__name__}: {error}")
    return ConvertResult(source, output, None)


def _outputs(sources: list[str], out_dir: str, to: str) -> list[Optional[str]]:
    """The output path of each source, or None for a source whose output
    would be the same as an earlier one's."""
    seen: set[str] = set()
    outputs: list[Optional[str]] = []
    for source in sources:
        stem = os.path.splitext(os.path.basename(source))[0]
        output = os.path.join(out_dir, f"{stem}.{to}")
        outputs.append(None if output in seen else output)
        seen.add(output)
    return outputs


def _on_dask(client: Any, jobs: list[tuple[str, str]], options: dict[str, Any]) -> list[ConvertResult]:
    futures = client.map(_convert_one, [s for s, _ in jobs], [o for _, o in jobs], [options] * len(jobs), pure=False)
    results = []
    for (source, _), future in zip(jobs, futures):
        try:
            results.append(future.result())
        except Exception as error:  # a worker lost, a task that could not run
            results.append(ConvertResult(source, None, f"{type(error).__name__}: {error}"))
    return results


def _on_processes(jobs: list[tuple[str, str]], workers: Optional[int], options: dict[str, Any]) -> list[ConvertResult]:
    context = multiprocessing.get_context("forkserver")
    with ProcessPoolExecutor(max_workers=workers, mp_context=context) as pool:
        futures = [pool.submit(_convert_one, source, output, options) for source, output in jobs]
        results = []
        for (source, _), future in zip(jobs, futures):
            try:
                results.append(future.result())
            except Exception as error:  # a worker process that died
                results.append(ConvertResult(source, None, f"{type(error).__name__}: {error}"))
    return results


def convert(paths: Iterable[Union[str, os.PathLike[str]]], out_dir: Union[str, os.PathLike[str]], *,
            to: Literal["las", "lbs"] = "lbs", client: Any = None, workers: Optional[int] = None,
            on_bad_sample: Union[Literal["stop", "continue"], Callable[[str], bool]] = "stop",
            index: Literal["data", "grid"] = "data", decimals: Optional[int] = None,
            wrap: Optional[bool] = None) -> list[ConvertResult]:
    """Converts each file (LAS, LBS or column text) into out_dir as LBS
    (to="lbs") or LAS (to="las"), named after the input, read as
    wellport.read reads it (on_bad_sample and index as there: by default the
    data-defined index, and a bad sample fails the file) and written as
    wellport.write writes it (decimals and wrap as there: by default exact
    numbers, and each LAS file's data in the layout it was read with).
    A callable on_bad_sample runs on the workers, so it must be picklable
    (a function of a module, not a lambda).

    client: a dask.distributed Client, or the address of a Dask scheduler
    ("tcp://host:8786"), to run on that cluster; None runs on local
    processes (workers of them, by default one per core; a script that
    calls this needs the usual `if __name__ == "__main__":` guard).

    Returns one ConvertResult per path, in order, and never stops at a bad
    file: a file that fails gives its error's message. out_dir is made when
    it is missing; an input whose output name an earlier input already took
    fails instead of overwriting it.
    """
    if to not in ("las", "lbs"):
        raise ValueError(f'to must be "las" or "lbs", not {to!r}')
    if index not in ("data", "grid"):
        raise ValueError(f'index must be "data" or "grid", not {index!r}')
    if not callable(on_bad_sample) and on_bad_sample not in ("stop", "continue"):
        raise ValueError(f'on_bad_sample must be "stop", "continue" or a callable, not {on_bad_sample!r}')
    if decimals is not None and (isinstance(decimals, bool) or not isinstance(decimals, int)):
        raise ValueError(f"decimals must be None or a count of decimals, not {decimals!r}")
    if wrap is not None and not isinstance(wrap, bool):
        raise ValueError(f"wrap must be None, True or False, not {wrap!r}")
    options = {"on_bad_sample": on_bad_sample, "index": index, "decimals": decimals, "wrap": wrap}
    sources = [os.fspath(path) for path in paths]
    folder = os.fspath(out_dir)
    os.makedirs(folder, exist_ok=True)
    outputs = _outputs(sources, folder, to)
    jobs = [(source, output) for source, output in zip(sources, outputs) if output is not None]

    if not jobs:
        done: list[ConvertResult] = []
    elif client is None:
        done = _on_processes(jobs, workers, options)
    elif isinstance(client, str):
        from dask.distributed import Client

        with Client(client) as connected:
            done = _on_dask(connected, jobs, options)
    else:
        done = _on_dask(client, jobs, options)

    by_job = iter(done)
    results = []
    for source, output in zip(sources, outputs):
        if output is None:
            results.append(ConvertResult(source, None, "another input of the batch has the same output name"))
        else:
            results.append(next(by_job))
    return results

"""batch.convert on a two-worker Dask LocalCluster and on local processes:
one result per file, in order, past every bad file."""

import shutil

import numpy as np
import pytest
from dask import distributed

import wellport
import wellport.batch
from conftest import EXAMPLES, FIXTURES


@pytest.fixture
def inputs(tmp_path):
    folder = tmp_path / "in"
    folder.mkdir()
    for path in [EXAMPLES / "ashgrove-4-17.las", EXAMPLES / "corrie-11-v12.las", EXAMPLES / "ashgrove-4-17-core.csv",
                 EXAMPLES / "problems" / "short-line.las", FIXTURES / "marker-without-line-end.las"]:
        shutil.copy(path, folder / path.name)
    return [folder / "ashgrove-4-17.las", folder / "short-line.las", folder / "missing.las",
            folder / "ashgrove-4-17-core.csv", folder / "marker-without-line-end.las", folder / "corrie-11-v12.las",
            EXAMPLES / "corrie-11-v12.las"]


def check_results(results, inputs, out):
    assert [r.source for r in results] == [str(p) for p in inputs]
    assert [r.ok for r in results] == [True, False, False, True, False, True, False]
    assert "DataError" in results[1].error and "bad sample" in results[1].error
    assert "FileNotFoundError" in results[2].error
    assert "HeaderError" in results[4].error
    assert "same output name" in results[6].error
    for result in results:
        if result.ok:
            original, converted = wellport.read(result.source), wellport.read(result.output)
            assert converted.depth.tolist() == original.depth.tolist()
            for mnemonic in original.curves:
                np.testing.assert_array_equal(converted[mnemonic], original[mnemonic])
    assert sorted(p.name for p in out.iterdir()) == ["ashgrove-4-17-core.lbs", "ashgrove-4-17.lbs",
                                                      "corrie-11-v12.lbs"]


def test_convert_on_a_two_worker_local_cluster(inputs, tmp_path):
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            results = wellport.batch.convert(inputs, tmp_path / "out", client=client)
            check_results(results, inputs, tmp_path / "out")
            shutil.rmtree(tmp_path / "out")
            by_address = wellport.batch.convert(inputs, tmp_path / "out", to="las", client=cluster.scheduler_address)
    assert [r.ok for r in by_address] == [r.ok for r in results]
    assert by_address[0].output.endswith("ashgrove-4-17.las")


def test_convert_on_local_processes(inputs, tmp_path):
    results = wellport.batch.convert(inputs, tmp_path / "out", workers=2)
    check_results(results, inputs, tmp_path / "out")


# Each reading and writing option reaches every file of the batch.
@pytest.mark.parametrize("options, short_line_ok, check", [
    ({}, False, lambda text, well: "1500.5" in text),
    ({"on_bad_sample": "continue"}, True, lambda text, well: len(well) == 4),
    ({"decimals": 4}, False, lambda text, well: "1500.0000" in text),
    ({"decimals": 1}, False, lambda text, well: " 42.7 " in text),
    ({"index": "grid"}, False, lambda text, well: len(well) == 41),
    ({"wrap": True}, False, lambda text, well: "WRAP. YES" in text and len(well) == 41),
])
def test_options_pass_to_each_file(tmp_path, options, short_line_ok, check):
    sources = [EXAMPLES / "ashgrove-4-17.las", EXAMPLES / "problems" / "short-line.las"]
    results = wellport.batch.convert(sources, tmp_path / "out", to="las", workers=1, **options)
    assert [r.ok for r in results] == [True, short_line_ok]
    written = results[1 if short_line_ok else 0].output
    with open(written) as file:
        assert check(file.read(), wellport.read(written))


@pytest.mark.parametrize("options", [{"to": "csv"}, {"index": "depth"}, {"on_bad_sample": "ask"},
                                     {"decimals": "4"}, {"wrap": "yes"}])
def test_unknown_options_are_refused(tmp_path, options):
    with pytest.raises(ValueError):
        wellport.batch.convert([], tmp_path, **options)

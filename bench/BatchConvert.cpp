// The batch row of the benchmark.
#include "bench/BatchConvert.h"

#include "bench/FileBytes.h"
#include "bench/ReferenceWriter.h"
#include "bench/WellGenerator.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/MessageBox.h>
#include <wellport/readers/LoadEvent.h>
#include <wellport/quillan/ErrLog.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr int kBatchCurves = 8;

// Keeps the input's base name alone: "in/well-7.las" with outDir "out" gives "out/well-7.lbs". The
// inputs of one batch therefore need distinct base names, or two would share one output.
std::string OutputOf(const std::string& outDir, const std::string& input) {
    return outDir + "/" + std::filesystem::path(input).stem().string() + ".lbs";
}

}  // namespace

BatchConvert::BatchConvert(std::vector<std::string> inputs, std::string outDir, unsigned jobs)
    : m_inputs(std::move(inputs)), m_outDir(std::move(outDir)), m_jobs(jobs) {}

void BatchConvert::Prepare() {
    std::filesystem::create_directories(m_outDir);
    // Clears the count of an earlier run of the same object.
    m_failures = 0;
}

// Runs on several threads at once: it changes no member but the atomic count, and its well, reader
// and writer are local. A library exception costs this file alone; the worker goes on with the
// next.
void BatchConvert::ConvertOne(const std::string& input) {
    try {
        TavPetrix well;
        {
            TavReaderLAS reader;
            reader.Open(input.c_str(), CFile::modeRead | CFile::shareDenyWrite);
            reader.Load(well);
        }
        TavReaderLBS writer;
        writer.Open(OutputOf(m_outDir, input).c_str(), CFile::modeCreate | CFile::modeWrite);
        writer.Save(well);
    } catch (const CException&) {
        ++m_failures;
    }
}

void BatchConvert::Run() {
    // Hands out input indexes: next++ gives one value to one worker, so no index is converted
    // twice and a thread that finishes early takes more files.
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        // A message of a load counts as a failure of the batch. The values
        // carry four decimals beyond what a float holds above 1024, so the
        // LBS save's note of the digits its floats lose is expected.
        AfxSetThreadMessageBoxHandler([this](const char*, const char*, unsigned int type) {
            ++m_failures;
            return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
        });
        TavSSetThreadErrLogHandler([](const char*, const char*) {});
        TavSetThreadLoadEventHandler([this](const TavLoadEvent& event) {
            if (event.kind != TavLoadEvent::DigitsLostInLbs) ++m_failures;
        });
        for (std::size_t i = next++; i < m_inputs.size(); i = next++) ConvertOne(m_inputs[i]);
        // The calling thread outlives this run, so handlers that captured this object are replaced
        // by empty ones before the worker returns.
        AfxSetThreadMessageBoxHandler(MessageBoxHandler());
        TavSSetThreadErrLogHandler(ErrLogHandler());
        TavSetThreadLoadEventHandler(LoadEventHandler());
    };
    // Declared after the counter and the worker, so the threads are joined before either goes
    // away. The calling thread works too: four jobs start three threads, one job starts none.
    std::vector<std::jthread> threads;
    for (unsigned t = 1; t < m_jobs; ++t) threads.emplace_back(worker);
    worker();
}

BenchOutcome BatchConvert::Outcome() const {
    if (m_failures > 0) return {{}, {}, std::to_string(m_failures.load()) + " files failed or raised messages"};
    return JoinedBatchOutputs(m_inputs, m_outDir);
}

BenchOutcome JoinedBatchOutputs(const std::vector<std::string>& inputs, const std::string& outDir) {
    const std::string joined = outDir + ".all";
    std::ofstream out(joined, std::ios::binary);
    // Follows input order, not the order of completion, so runs on one and on many threads can be
    // compared byte by byte.
    for (const std::string& input : inputs) {
        const FileBytes bytes = ReadWholeFile(OutputOf(outDir, input));
        out.write(bytes.data.get(), static_cast<std::streamsize>(bytes.size));
    }
    return {{}, joined, {}};
}

std::vector<std::string> GenerateBatchInputs(const std::string& folder, int files, int samples,
                                             unsigned long long seed) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < files; ++i) {
        const std::string path = folder + "/well-" + std::to_string(i) + ".las";
        // The seed moves with the index: seed 10 gives well-0 the seed 10 and well-1 the seed 11.
        WriteLasReference(path, *GenerateWell({samples, kBatchCurves, seed + static_cast<unsigned long long>(i)}),
                          LasLayout::Unwrapped);
        paths.push_back(path);
    }
    return paths;
}
